<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>CpChart</name>
    <message>
        <source>upper side</source>
        <translation>верхняя сторона</translation>
    </message>
    <message>
        <source>lower side</source>
        <translation>нижняя сторона</translation>
    </message>
    <message>
        <source>stagnation point</source>
        <translation>критическая точка</translation>
    </message>
    <message>
        <source>x/a</source>
        <translation>x/a</translation>
    </message>
    <message>
        <source>Cp</source>
        <translation>Cp</translation>
    </message>
    <message>
        <source>Save data as CSV…</source>
        <translation>Сохранить данные в CSV…</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Picture copied to the clipboard</source>
        <translation>Рисунок скопирован в буфер обмена</translation>
    </message>
    <message>
        <source>θ is measured from the direction of motion</source>
        <translation>θ отсчитывается от направления движения</translation>
    </message>
    <message>
        <source>Choose one of the menu items to see the theory</source>
        <translation>Для отображения теории выбирите один из пунктов меню</translation>
    </message>
    <message>
        <source>Click the area to draw the pressure distribution</source>
        <translation>Щёлкните по области, чтобы нарисовать распределение давления</translation>
    </message>
    <message>
        <source>Velocity vector components </source>
        <translation>Проекция вектора скорости </translation>
    </message>
    <message>
        <source>Close help</source>
        <translation>Закрыть справку</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Рисовать</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Давление</translation>
    </message>
    <message>
        <source>Stop/start</source>
        <translation>Остановить/запустить</translation>
    </message>
    <message>
        <source>Angle of attack A (alpha)</source>
        <translation>Угол атаки А (альфа)</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Главное меню</translation>
    </message>
    <message>
        <source>Flow past an ellipse</source>
        <translation>Обтекание эллипса</translation>
    </message>
    <message>
        <source>Flow past a fixed cylinder</source>
        <translation>Обтекание не подвижного цилиндра</translation>
    </message>
    <message>
        <source>Cylinder moving through fluid at rest</source>
        <translation>Движение цилиндра в покоящейся жидкости</translation>
    </message>
    <message>
        <source>Flow past a fixed sphere (viscosity)</source>
        <translation>Обтекание не подвижного шара (вязкость)</translation>
    </message>
    <message>
        <source>Save picture as ...</source>
        <translation>Сохранить рисунок как ...</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Копировать рисунок</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Semi-axis a</source>
        <translation>Полуось a</translation>
    </message>
    <message>
        <source>Semi-axis b</source>
        <translation>Полуось b</translation>
    </message>
    <message>
        <source>Number of streamlines n</source>
        <translation>Число линий тока n</translation>
    </message>
    <message>
        <source>Radius R</source>
        <translation>Радиус R</translation>
    </message>
    <message>
        <source>Angle of attack</source>
        <translation>Угол атаки</translation>
    </message>
    <message>
        <source>Pressure at infinity</source>
        <translation>Давление на бесконечности</translation>
    </message>
    <message>
        <source>Flow speed</source>
        <translation>Скорость потока</translation>
    </message>
    <message>
        <source>Fluid</source>
        <translation>Вещество</translation>
    </message>
    <message>
        <source>Streamline picture</source>
        <translation>Рисунок линий тока</translation>
    </message>
    <message>
        <source>Pressure picture</source>
        <translation>Рисунок распределения давления</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Complex potential of the flow past an ellipse</source>
        <translation>Комплексный потенциал обтекания эллипса</translation>
    </message>
    <message>
        <source>Pressure on the surface of the fixed cylinder</source>
        <translation>Давление на поверхности неподвижного цилиндра</translation>
    </message>
    <message>
        <source>Pressure on the surface of the moving cylinder</source>
        <translation>Давление на поверхности движущегося цилиндра</translation>
    </message>
    <message>
        <source>Velocity of the Stokes flow past a sphere</source>
        <translation>Скорость стоксова обтекания шара</translation>
    </message>
    <message>
        <source>Pressure of the Stokes flow past a sphere</source>
        <translation>Давление при стоксовом обтекании шара</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Пусто</translation>
    </message>
    <message>
        <source>Streamlines past a fixed cylinder of radius %1 deforming into an ellipse, semi-axes %2 and %3</source>
        <translation>Линии тока при обтекании неподвижного цилиндра радиуса %1, деформирующегося в эллипс, полуоси %2 и %3</translation>
    </message>
    <message>
        <source>Streamlines of a cylinder of radius %1 moving through fluid at rest, semi-axes %2 and %3</source>
        <translation>Линии тока цилиндра радиуса %1, движущегося в покоящейся жидкости, полуоси %2 и %3</translation>
    </message>
    <message>
        <source>Streamlines past an ellipse, a = %1, b = %2, %3 streamlines, angle of attack %4°</source>
        <translation>Линии тока при обтекании эллипса, a = %1, b = %2, линий тока: %3, угол атаки %4°</translation>
    </message>
    <message>
        <source>Pressure on the surface of an ellipse, a = %1, b = %2, angle of attack %3°, pressure at infinity %4</source>
        <translation>Давление на поверхности эллипса, a = %1, b = %2, угол атаки %3°, давление на бесконечности %4</translation>
    </message>
    <message>
        <source>A = %1</source>
        <translation>А = %1</translation>
    </message>
    <message>
        <source>Vortan 2, version %1.</source>
        <translation>Vortan 2, версия %1.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; already exists. Replace it?</source>
        <translation>Файл &quot;%1&quot; уже существует. Заменить его?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Picture saved to the file %1</source>
        <translation>Рисунок сохранён в файл %1</translation>
    </message>
    <message>
        <source>Could not write the file &quot;%1&quot;.</source>
        <translation>Не удалось записать файл &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Set a, b, n and the angle of attack and press &quot;Draw&quot; (F5); a click on a streamline shows the velocity</source>
        <translation>Задайте a, b, n и угол атаки и нажмите «Рисовать» (F5); щелчок по линии тока покажет скорость</translation>
    </message>
    <message>
        <source>&quot;Draw&quot; (F5) starts the cylinder&apos;s deformation, Space stops and resumes it</source>
        <translation>«Рисовать» (F5) запускает деформацию цилиндра, пробел останавливает и продолжает её</translation>
    </message>
    <message>
        <source>&quot;Draw&quot; (F5) starts the cylinder&apos;s motion, Space stops and resumes it</source>
        <translation>«Рисовать» (F5) запускает движение цилиндра, пробел останавливает и продолжает его</translation>
    </message>
    <message>
        <source>Set R, the speed, the fluid and the pressure and press &quot;Draw&quot; (F5)</source>
        <translation>Задайте R, скорость, вещество и давление и нажмите «Рисовать» (F5)</translation>
    </message>
    <message>
        <source>Streamlines and pressure of a viscous fluid past a sphere, R = %1, speed %2, %3, pressure at infinity %4</source>
        <translation>Линии тока и давление при обтекании шара вязкой жидкостью, R = %1, скорость %2, %3, давление на бесконечности %4</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Рисунок PNG (*.png)</translation>
    </message>
    <message>
        <source>PNG picture, twice the size (*.png)</source>
        <translation>Рисунок PNG, вдвое больше (*.png)</translation>
    </message>
    <message>
        <source>PNG picture, four times the size (*.png)</source>
        <translation>Рисунок PNG, вчетверо больше (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Чертёж SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Документ PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Windows bitmap (*.bmp)</source>
        <translation>Рисунок Windows BMP (*.bmp)</translation>
    </message>
    <message>
        <source>Circulation Γ/(4πV∞R)</source>
        <translation>Циркуляция Γ/(4πV∞R)</translation>
    </message>
    <message>
        <source>Kutta</source>
        <translation>Кутта</translation>
    </message>
    <message>
        <source>Circulation that puts the rear stagnation point on the trailing end</source>
        <translation>Циркуляция, при которой задняя критическая точка находится на задней кромке (постулат Жуковского–Чаплыгина)</translation>
    </message>
    <message>
        <source>d, mm =</source>
        <translation>d, мм =</translation>
    </message>
    <message>
        <source>Diameter of the sphere</source>
        <translation>Диаметр шара</translation>
    </message>
    <message>
        <source>Re &gt; 1: no longer Stokes flow</source>
        <translation>Re &gt; 1: течение уже не стоксово</translation>
    </message>
    <message>
        <source>The Stokes solution describes the flow only for Re up to about 1</source>
        <translation>Решение Стокса описывает течение лишь при Re не больше единицы</translation>
    </message>
    <message>
        <source>Draw the pressure first: the chart has no data yet.</source>
        <translation>Сначала нарисуйте давление: у графика ещё нет данных.</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файлы CSV (*.csv)</translation>
    </message>
    <message>
        <source>Cp data saved to %1</source>
        <translation>Данные Cp сохранены в файл %1</translation>
    </message>
    <message>
        <source>Could not write the file &quot;%1&quot;: %2</source>
        <translation>Не удалось записать файл «%1»: %2</translation>
    </message>
    <message>
        <source>Γ = %1 (Kutta)</source>
        <translation>Γ = %1 (Кутта)</translation>
    </message>
    <message>
        <source>Γ = %1 (%2)</source>
        <translation>Γ = %1 (%2)</translation>
    </message>
    <message>
        <source>cl = %1</source>
        <translation>c_y = %1</translation>
    </message>
    <message>
        <source>x = %1, y = %2</source>
        <translation>x = %1, y = %2</translation>
    </message>
    <message>
        <source>inside the body</source>
        <translation>внутри тела</translation>
    </message>
    <message>
        <source> m/s</source>
        <translation> м/с</translation>
    </message>
    <message>
        <source>Vx = %1%4, Vy = %2%4, |V| = %3%4</source>
        <translation>Vx = %1%4, Vy = %2%4, |V| = %3%4</translation>
    </message>
    <message>
        <source>Cp = %1</source>
        <translation>Cp = %1</translation>
    </message>
    <message>
        <source>p − P∞ = %1 Pa</source>
        <translation>p − P∞ = %1 Па</translation>
    </message>
    <message>
        <source>Re = %1</source>
        <translation>Re = %1</translation>
    </message>
    <message>
        <source>F = %1 N</source>
        <translation>F = %1 Н</translation>
    </message>
    <message>
        <source>Vx = %1 m/s</source>
        <translation>Vx = %1 м/с</translation>
    </message>
    <message>
        <source>Vy = %1 m/s</source>
        <translation>Vy = %1 м/с</translation>
    </message>
    <message>
        <source>Complex potential with the circulation, and the Kutta-Joukowski lift</source>
        <translation>Комплексный потенциал с циркуляцией и подъёмная сила по Жуковскому</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Течение</translation>
    </message>
    <message>
        <source>Particles move with the flow over the picture (F6)</source>
        <translation>Частицы движутся с потоком поверх рисунка (F6)</translation>
    </message>
    <message>
        <source>Speed of the particles</source>
        <translation>Скорость частиц</translation>
    </message>
    <message>
        <source>Dots released along the streamlines, or lines of particles released together</source>
        <translation>Точки, выпускаемые вдоль линий тока, или линии частиц, выпущенных одновременно</translation>
    </message>
    <message>
        <source>Dots</source>
        <translation>Точки</translation>
    </message>
    <message>
        <source>Timelines</source>
        <translation>Линии времени</translation>
    </message>
    <message>
        <source>Particles</source>
        <translation>Частицы</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Streamlines and pressure distribution of a viscous fluid past a sphere</source>
        <translation>Линии тока и распределение давления при обтекании шара вязкой жидкостью</translation>
    </message>
    <message>
        <source>Parameters : </source>
        <translation>Параметры : </translation>
    </message>
    <message>
        <source>Joukowski %1, %2</source>
        <translation>Жуковский %1, %2</translation>
    </message>
    <message>
        <source>Karman-Trefftz %1, %2, %3°</source>
        <translation>Карман–Треффтц %1, %2, %3°</translation>
    </message>
    <message>
        <source>exact</source>
        <translation>точное решение</translation>
    </message>
    <message>
        <source>panels: %1</source>
        <translation>панелей: %1</translation>
    </message>
</context>
<context>
    <name>Sphere</name>
    <message>
        <source> m/s</source>
        <translation> м/с</translation>
    </message>
    <message>
        <source> MPa</source>
        <translation> МПа</translation>
    </message>
    <message>
        <source> N*s/m^2</source>
        <translation> Н*с/м^2</translation>
    </message>
    <message>
        <source>air</source>
        <translation>воздух</translation>
    </message>
    <message>
        <source>water</source>
        <translation>вода</translation>
    </message>
    <message>
        <source>mercury</source>
        <translation>ртуть</translation>
    </message>
    <message>
        <source>alcohol</source>
        <translation>спирт</translation>
    </message>
    <message>
        <source>Fluid - %1</source>
        <translation>Вещество - %1</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AirfoilChart</name>
    <message>
        <source>c_y off the exact by %1 %</source>
        <translation>c_y отличается от точного на %1 %</translation>
    </message>
    <message>
        <source>upper, exact</source>
        <translation>верх, точно</translation>
    </message>
    <message>
        <source>lower, exact</source>
        <translation>низ, точно</translation>
    </message>
    <message>
        <source>upper, panels</source>
        <translation>верх, панели</translation>
    </message>
    <message>
        <source>lower, panels</source>
        <translation>низ, панели</translation>
    </message>
    <message>
        <source>x/c</source>
        <translation>x/c</translation>
    </message>
    <message>
        <source>Cp</source>
        <translation>Cp</translation>
    </message>
    <message>
        <source>Pressure coefficient along the section</source>
        <translation>Коэффициент давления вдоль профиля</translation>
    </message>
    <message>
        <source>panels: %1</source>
        <translation>панелей: %1</translation>
    </message>
    <message>
        <source>Save data as CSV…</source>
        <translation>Сохранить данные в CSV…</translation>
    </message>
</context>
<context>
    <name>AirfoilPanel</name>
    <message>
        <source>Open a section&apos;s coordinates</source>
        <translation>Открыть координаты профиля</translation>
    </message>
    <message>
        <source>Coordinates (*.dat *.txt);;All files (*)</source>
        <translation>Координаты (*.dat *.txt);;Все файлы (*)</translation>
    </message>
    <message>
        <source>larger than 1 MiB</source>
        <translation>больше 1 МиБ</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Не удалось открыть %1: %2</translation>
    </message>
    <message>
        <source>chord c = %1</source>
        <translation>хорда c = %1</translation>
    </message>
    <message>
        <source>Γ = %1</source>
        <translation>Γ = %1</translation>
    </message>
    <message>
        <source>c&lt;sub&gt;y&lt;/sub&gt; = %1</source>
        <translation>c&lt;sub&gt;y&lt;/sub&gt; = %1</translation>
    </message>
    <message>
        <source>c&lt;sub&gt;m&lt;/sub&gt; = %1 (quarter chord)</source>
        <translation>c&lt;sub&gt;m&lt;/sub&gt; = %1 (относительно четверти хорды)</translation>
    </message>
    <message>
        <source>The picture follows the section, the angle and the method as they change; a click on a streamline shows the velocity there</source>
        <translation>Рисунок следует за профилем, углом атаки и методом при их изменении; щелчок по линии тока показывает скорость в этой точке</translation>
    </message>
    <message>
        <source>Streamlines past a wing section at an angle of attack of %1°</source>
        <translation>Линии тока при обтекании профиля крыла под углом атаки %1°</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Открыть…</translation>
    </message>
    <message>
        <source>A section&apos;s coordinates, in Selig&apos;s or Lednicer&apos;s format</source>
        <translation>Координаты профиля в формате Селига или Ледникера</translation>
    </message>
    <message>
        <source>Cp chart</source>
        <translation>График Cp</translation>
    </message>
    <message>
        <source>Cp along the section by both methods, under the picture</source>
        <translation>Cp вдоль профиля обоими методами, под рисунком</translation>
    </message>
    <message>
        <source>Lift curve</source>
        <translation>Кривая подъёмной силы</translation>
    </message>
    <message>
        <source>c_y from −10° to 15°, this angle marked, beside the thin airfoil&apos;s 2π(α − α₀)</source>
        <translation>c_y от −10° до 15° с отмеченным текущим углом, рядом с 2π(α − α₀) тонкого профиля</translation>
    </message>
    <message>
        <source>Circle plane</source>
        <translation>Плоскость круга</translation>
    </message>
    <message>
        <source>The circle and its streamlines that the map turns into the section&apos;s; the mouse over either plane marks its image in the other</source>
        <translation>Круг и его линии тока, которые отображение переводит в линии тока профиля; точка под мышью в одной плоскости отмечается своим образом в другой</translation>
    </message>
</context>
<context>
    <name>CirclePlaneView</name>
    <message>
        <source>Circle plane</source>
        <translation>Плоскость круга</translation>
    </message>
    <message>
        <source>The circle and the flow past it, which the map turns into the section&apos;s flow</source>
        <translation>Круг и его обтекание, которое отображение переводит в обтекание профиля</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option %1 (see vortan --help)</source>
        <translation>неизвестный параметр %1 (см. vortan --help)</translation>
    </message>
    <message>
        <source>usage: vortan [QT-OPTION]... [FILE]
       vortan --version | --help

Vortan 2 draws the streamlines of four classical flows for a course on fluid
mechanics; everything starts from the window&apos;s main menu, in Russian or English
(the system&apos;s language at first, then the one chosen in its Language menu).
Qt&apos;s options are understood, for example -platform offscreen, -style Fusion,
-reverse. See vortan(1); vortan-render(1) draws the same pictures into files.
</source>
        <translation>использование: vortan [ПАРАМЕТР-QT]... [ФАЙЛ]
       vortan --version | --help

Vortan 2 рисует линии тока четырёх классических течений для курса механики
жидкости; всё начинается из главного меню окна, на русском или английском языке
(сначала на языке системы, затем на выбранном в меню «Язык»).
Понимаются параметры Qt, например -platform offscreen, -style Fusion,
-reverse. См. vortan(1); vortan-render(1) рисует те же рисунки в файлы.
</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>не удаётся открыть %1: %2</translation>
    </message>
    <message>
        <source>no display to open the window on; vortan-render draws the same pictures into files without one</source>
        <translation>нет дисплея, на котором можно открыть окно; vortan-render рисует те же рисунки в файлы и без него</translation>
    </message>
</context>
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
    <name>CylinderPanel</name>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Plays the animation from its first frame (F5)</source>
        <translation>Проигрывает анимацию с первого кадра (F5)</translation>
    </message>
    <message>
        <source>Stop/start</source>
        <translation>Остановить/запустить</translation>
    </message>
    <message>
        <source>Stops or resumes the animation (Space)</source>
        <translation>Останавливает или продолжает анимацию (пробел)</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>Speed of the animation: ×1 is a frame every 16 ms</source>
        <translation>Скорость анимации: при ×1 кадр сменяется каждые 16 мс</translation>
    </message>
    <message>
        <source>Speed of the animation</source>
        <translation>Скорость анимации</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>По кругу</translation>
    </message>
    <message>
        <source>After the last frame the animation starts again from the first</source>
        <translation>После последнего кадра анимация начинается снова с первого</translation>
    </message>
    <message>
        <source>Drag to show any frame; comma and period step one frame back and forth</source>
        <translation>Перетащите, чтобы показать любой кадр; запятая и точка — на кадр назад и вперёд</translation>
    </message>
</context>
<context>
    <name>EllipsePanel</name>
    <message>
        <source>Γ = %1</source>
        <translation>Γ = %1</translation>
    </message>
    <message>
        <source> (Kutta)</source>
        <translation> (Кутта)</translation>
    </message>
    <message>
        <source>c&lt;sub&gt;y&lt;/sub&gt; = %1</source>
        <translation>c&lt;sub&gt;y&lt;/sub&gt; = %1</translation>
    </message>
    <message>
        <source>The picture follows a, b, n, the angle and the circulation as they change; a click on a streamline shows the velocity there</source>
        <translation>Рисунок следует за a, b, n, углом атаки и циркуляцией при их изменении; щелчок по линии тока показывает скорость в этой точке</translation>
    </message>
    <message>
        <source>Pressure on the surface of an ellipse, a = %1, b = %2, angle of attack %3°, pressure at infinity %4</source>
        <translation>Давление на поверхности эллипса, a = %1, b = %2, угол атаки %3°, давление на бесконечности %4</translation>
    </message>
    <message>
        <source>Streamlines past an ellipse, a = %1, b = %2, %3 streamlines, angle of attack %4°</source>
        <translation>Линии тока при обтекании эллипса, a = %1, b = %2, линий тока: %3, угол атаки %4°</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Давление</translation>
    </message>
    <message>
        <source>The pressure on the surface and its coefficient Cp</source>
        <translation>Давление на поверхности и его коэффициент Cp</translation>
    </message>
    <message>
        <source>Circulation that puts the rear stagnation point on the trailing end</source>
        <translation>Циркуляция, при которой задняя критическая точка находится на задней кромке (постулат Жуковского–Чаплыгина)</translation>
    </message>
    <message>
        <source>Potential flow has no stall: a real wing would have stalled well before this angle.</source>
        <translation>В потенциальном течении нет срыва: на настоящем крыле поток сорвался бы задолго до этого угла.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>not a regular file (a device, a pipe or a socket)</source>
        <translation>не обычный файл (устройство, канал или сокет)</translation>
    </message>
</context>
<context>
    <name>FixedCylinderPanel</name>
    <message>
        <source>Streamlines past a fixed cylinder of radius %1 deforming into an ellipse, semi-axes %2 and %3</source>
        <translation>Линии тока при обтекании неподвижного цилиндра радиуса %1, деформирующегося в эллипс, полуоси %2 и %3</translation>
    </message>
    <message>
        <source>F5 plays the cylinder&apos;s deformation, Space pauses it, comma and period step it a frame back and forth</source>
        <translation>F5 проигрывает деформацию цилиндра, пробел — пауза, запятая и точка — кадр назад и вперёд</translation>
    </message>
</context>
<context>
    <name>FlowPanel</name>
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
        <source>Particles</source>
        <translation>Частицы</translation>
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
        <source>No field</source>
        <translation>Без поля</translation>
    </message>
    <message>
        <source>Speed |V|</source>
        <translation>Скорость |V|</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Давление</translation>
    </message>
    <message>
        <source>The whole field in colour under the streamlines, with its colour bar</source>
        <translation>Всё поле в цвете под линиями тока, со шкалой цветов</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Поле</translation>
    </message>
    <message>
        <source>Flow net</source>
        <translation>Гидродинамическая сетка</translation>
    </message>
    <message>
        <source>Lines of constant stream function and potential, crossing at right angles</source>
        <translation>Линии постоянной функции тока и постоянного потенциала, пересекающиеся под прямым углом</translation>
    </message>
    <message>
        <source>Lines of the flow net</source>
        <translation>Число линий сетки</translation>
    </message>
    <message>
        <source>%1: this value is not accepted</source>
        <translation>%1: это значение не принимается</translation>
    </message>
</context>
<context>
    <name>Flows</name>
    <message>
        <source>Flow past an elliptic cylinder</source>
        <translation>Обтекание эллиптического цилиндра</translation>
    </message>
    <message>
        <source>Semi-axis a</source>
        <translation>Полуось a</translation>
    </message>
    <message>
        <source>px</source>
        <translation>пкс</translation>
    </message>
    <message>
        <source>Semi-axis b</source>
        <translation>Полуось b</translation>
    </message>
    <message>
        <source>Number of streamlines</source>
        <translation>Число линий тока</translation>
    </message>
    <message>
        <source>Angle of attack</source>
        <translation>Угол атаки</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>Circulation Γ</source>
        <translation>Циркуляция Γ</translation>
    </message>
    <message>
        <source>within ±4π·5·(a + b)/2</source>
        <translation>в пределах ±4π·5·(a + b)/2</translation>
    </message>
    <message>
        <source>Kutta circulation</source>
        <translation>Циркуляция по условию Кутта</translation>
    </message>
    <message>
        <source>Pressure at infinity</source>
        <translation>Давление на бесконечности</translation>
    </message>
    <message>
        <source>the Kutta circulation needs a trailing end: a &gt; b and an angle between -90 and 90</source>
        <translation>для циркуляции по условию Кутта нужна задняя кромка: a &gt; b и угол между -90 и 90</translation>
    </message>
    <message>
        <source>Lift coefficient c_y</source>
        <translation>Коэффициент подъёмной силы c_y</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Кадр</translation>
    </message>
    <message>
        <source>from 1 to the animation&apos;s tick count at radius R</source>
        <translation>от 1 до числа тактов анимации при радиусе R</translation>
    </message>
    <message>
        <source>Flow past a fixed deforming cylinder</source>
        <translation>Обтекание неподвижного деформирующегося цилиндра</translation>
    </message>
    <message>
        <source>Radius R</source>
        <translation>Радиус R</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Число кадров</translation>
    </message>
    <message>
        <source>Deforming cylinder moving through fluid at rest</source>
        <translation>Деформирующийся цилиндр, движущийся в покоящейся жидкости</translation>
    </message>
    <message>
        <source>Flow past a fixed sphere</source>
        <translation>Обтекание неподвижного шара</translation>
    </message>
    <message>
        <source>Speed of the stream</source>
        <translation>Скорость потока</translation>
    </message>
    <message>
        <source>cm/s</source>
        <translation>см/с</translation>
    </message>
    <message>
        <source>Fluid</source>
        <translation>Жидкость</translation>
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
        <source>Pressure at infinity P∞ (0.01 to 0.1 MPa)</source>
        <translation>Давление на бесконечности P∞ (от 0,01 до 0,1 МПа)</translation>
    </message>
    <message>
        <source>Diameter d</source>
        <translation>Диаметр d</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>мм</translation>
    </message>
    <message>
        <source>Reynolds number Re</source>
        <translation>Число Рейнольдса Re</translation>
    </message>
    <message>
        <source>Stokes drag</source>
        <translation>Сила сопротивления по Стоксу</translation>
    </message>
    <message>
        <source>N</source>
        <translation>Н</translation>
    </message>
    <message>
        <source>Flow past a wing section</source>
        <translation>Обтекание профиля крыла</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Профиль</translation>
    </message>
    <message>
        <source>Joukowski</source>
        <translation>Жуковского</translation>
    </message>
    <message>
        <source>Kármán–Trefftz</source>
        <translation>Кармана — Треффца</translation>
    </message>
    <message>
        <source>NACA</source>
        <translation>NACA</translation>
    </message>
    <message>
        <source>coordinates file</source>
        <translation>файл координат</translation>
    </message>
    <message>
        <source>Circle centre μx (thickness)</source>
        <translation>Центр круга μx (толщина)</translation>
    </message>
    <message>
        <source>Circle centre μy (camber)</source>
        <translation>Центр круга μy (кривизна)</translation>
    </message>
    <message>
        <source>Trailing-edge angle τ</source>
        <translation>Угол задней кромки τ</translation>
    </message>
    <message>
        <source>NACA digits</source>
        <translation>Цифры NACA</translation>
    </message>
    <message>
        <source>Coordinates (Selig or Lednicer)</source>
        <translation>Координаты (формат Селига или Ледникера)</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Метод</translation>
    </message>
    <message>
        <source>exact (conformal map)</source>
        <translation>точный (конформное отображение)</translation>
    </message>
    <message>
        <source>panels</source>
        <translation>панельный</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Число панелей</translation>
    </message>
    <message>
        <source>the exact method needs a Joukowski or Kármán–Trefftz section; NACA sections and files take the panels</source>
        <translation>точный метод требует профиля Жуковского или Кармана — Треффца; профили NACA и файлы считаются панельным методом</translation>
    </message>
    <message>
        <source>Chord c</source>
        <translation>Хорда c</translation>
    </message>
    <message>
        <source>Moment coefficient c_m (quarter chord)</source>
        <translation>Коэффициент момента c_m (относительно четверти хорды)</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>м/с</translation>
    </message>
    <message>
        <source>Viscosity η</source>
        <translation>Вязкость η</translation>
    </message>
    <message>
        <source>N·s/m²</source>
        <translation>Н·с/м²</translation>
    </message>
    <message>
        <source>no field</source>
        <translation>без поля</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>скорость</translation>
    </message>
    <message>
        <source>pressure</source>
        <translation>давление</translation>
    </message>
    <message>
        <source>in colour</source>
        <translation>в цвете</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>в оттенках серого</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>обычные</translation>
    </message>
    <message>
        <source>bold</source>
        <translation>жирные</translation>
    </message>
    <message>
        <source>heavy</source>
        <translation>очень жирные</translation>
    </message>
    <message>
        <source>θ is measured from the direction of motion</source>
        <translation>θ отсчитывается от направления движения</translation>
    </message>
    <message>
        <source>Kutta–Joukowski: L = ρ V∞ Γ, c_y = 2Γ/(V∞ c)</source>
        <translation>Кутта–Жуковский: L = ρ V∞ Γ, c_y = 2Γ/(V∞ c)</translation>
    </message>
</context>
<context>
    <name>LessonBar</name>
    <message>
        <source>Lesson</source>
        <translation>Урок</translation>
    </message>
    <message>
        <source>Lesson: %1</source>
        <translation>Урок: %1</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Шаг %1 из %2</translation>
    </message>
    <message>
        <source>No lesson is open</source>
        <translation>Урок не открыт</translation>
    </message>
    <message>
        <source>Open a lesson with File › Open, or start one here: set a picture up and choose **Add this state as a step**.</source>
        <translation>Откройте урок командой Файл › Открыть или начните новый здесь: настройте рисунок и выберите **Добавить это состояние как шаг**.</translation>
    </message>
    <message>
        <source>New lesson</source>
        <translation>Новый урок</translation>
    </message>
    <message>
        <source>Edit step</source>
        <translation>Изменить шаг</translation>
    </message>
    <message>
        <source>Markdown: **bold**, *italic*, lists with -</source>
        <translation>Markdown: **жирный**, *курсив*, списки через -</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Lesson title</source>
        <translation>Заголовок урока</translation>
    </message>
    <message>
        <source>Could not write the file &quot;%1&quot;: %2</source>
        <translation>Не удалось записать файл «%1»: %2</translation>
    </message>
    <message>
        <source>Save lesson</source>
        <translation>Сохранить урок</translation>
    </message>
    <message>
        <source>Vortan lessons (*.vortan)</source>
        <translation>Уроки Vortan (*.vortan)</translation>
    </message>
    <message>
        <source>The lesson has changed. Save it?</source>
        <translation>Урок изменён. Сохранить его?</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>The previous step (Page Up)</source>
        <translation>Предыдущий шаг (Page Up)</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>The next step (Page Down)</source>
        <translation>Следующий шаг (Page Down)</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Make or change the lesson</source>
        <translation>Составить или изменить урок</translation>
    </message>
    <message>
        <source>Add this state as a step</source>
        <translation>Добавить это состояние как шаг</translation>
    </message>
    <message>
        <source>Edit the step&apos;s text ...</source>
        <translation>Изменить текст шага ...</translation>
    </message>
    <message>
        <source>Delete the step</source>
        <translation>Удалить шаг</translation>
    </message>
    <message>
        <source>Move the step up</source>
        <translation>Переместить шаг выше</translation>
    </message>
    <message>
        <source>Move the step down</source>
        <translation>Переместить шаг ниже</translation>
    </message>
    <message>
        <source>Lesson title ...</source>
        <translation>Заголовок урока ...</translation>
    </message>
    <message>
        <source>Save lesson ...</source>
        <translation>Сохранить урок ...</translation>
    </message>
</context>
<context>
    <name>LiftChart</name>
    <message>
        <source>c_y(α)</source>
        <translation>c_y(α)</translation>
    </message>
    <message>
        <source>thin airfoil 2π(α − α₀)</source>
        <translation>тонкий профиль 2π(α − α₀)</translation>
    </message>
    <message>
        <source>this angle</source>
        <translation>этот угол</translation>
    </message>
    <message>
        <source>α, °</source>
        <translation>α, °</translation>
    </message>
    <message>
        <source>c_y</source>
        <translation>c_y</translation>
    </message>
    <message>
        <source>Lift curve</source>
        <translation>Кривая подъёмной силы</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Picture copied to the clipboard</source>
        <translation>Рисунок скопирован в буфер обмена</translation>
    </message>
    <message>
        <source>Stop/start</source>
        <translation>Остановить/запустить</translation>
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
        <source>Streamline picture</source>
        <translation>Рисунок линий тока</translation>
    </message>
    <message>
        <source>Pressure picture</source>
        <translation>Рисунок распределения давления</translation>
    </message>
    <message>
        <source>Vortan 2, version %1.</source>
        <translation>Vortan 2, версия %1.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; already exists. Replace it?</source>
        <translation>Файл «%1» уже существует. Заменить его?</translation>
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
        <source>Particles</source>
        <translation>Частицы</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Save Cp as CSV ...</source>
        <translation>Сохранить Cp в CSV ...</translation>
    </message>
    <message>
        <source>F&amp;low</source>
        <translation>&amp;Течение</translation>
    </message>
    <message>
        <source>Draw again</source>
        <translation>Нарисовать заново</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Руководство</translation>
    </message>
    <message>
        <source>About Vortan 2</source>
        <translation>О программе Vortan 2</translation>
    </message>
    <message>
        <source>Show the pressure first: the chart has no data yet.</source>
        <translation>Сначала покажите давление: у графика ещё нет данных.</translation>
    </message>
    <message>
        <source>By %1.</source>
        <translation>Авторы: %1.</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Поле</translation>
    </message>
    <message>
        <source>No field</source>
        <translation>Без поля</translation>
    </message>
    <message>
        <source>Speed |V|</source>
        <translation>Скорость |V|</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Давление</translation>
    </message>
    <message>
        <source>Flow net</source>
        <translation>Гидродинамическая сетка</translation>
    </message>
    <message>
        <source>Grey colour map, for printing</source>
        <translation>Серая шкала, для печати</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Обычный размер</translation>
    </message>
    <message>
        <source>Zoom: %1 %</source>
        <translation>Масштаб: %1 %</translation>
    </message>
    <message>
        <source>Line width</source>
        <translation>Толщина линий</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычные</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Жирные</translation>
    </message>
    <message>
        <source>Heavy</source>
        <translation>Очень жирные</translation>
    </message>
</context>
<context>
    <name>ManualWindow</name>
    <message>
        <source>Vortan 2 manual</source>
        <translation>Руководство Vortan 2</translation>
    </message>
    <message>
        <source>Find in the manual</source>
        <translation>Найти в руководстве</translation>
    </message>
    <message>
        <source>Previous match (Shift+F3)</source>
        <translation>Предыдущее совпадение (Shift+F3)</translation>
    </message>
    <message>
        <source>Previous match</source>
        <translation>Предыдущее совпадение</translation>
    </message>
    <message>
        <source>Next match (F3)</source>
        <translation>Следующее совпадение (F3)</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>Следующее совпадение</translation>
    </message>
    <message>
        <source>Close the find bar (Esc)</source>
        <translation>Закрыть строку поиска (Esc)</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Закрыть строку поиска</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Не найдено</translation>
    </message>
</context>
<context>
    <name>MovingCylinderPanel</name>
    <message>
        <source>Pressure on the surface of the moving cylinder</source>
        <translation>Давление на поверхности движущегося цилиндра</translation>
    </message>
    <message>
        <source>Streamlines of a cylinder of radius %1 moving through fluid at rest, semi-axes %2 and %3</source>
        <translation>Линии тока цилиндра радиуса %1, движущегося в покоящейся жидкости, полуоси %2 и %3</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Давление</translation>
    </message>
    <message>
        <source>The pressure on the surface and its coefficient Cp</source>
        <translation>Давление на поверхности и его коэффициент Cp</translation>
    </message>
    <message>
        <source>F5 plays the cylinder&apos;s motion, Space pauses it, comma and period step it; &quot;Pressure&quot; shows the pressure on the body that stands</source>
        <translation>F5 проигрывает движение цилиндра, пробел — пауза, запятая и точка — по кадру; «Давление» — давление на остановленное тело</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>unknown flow &apos;%1&apos;</source>
        <translation>неизвестное течение «%1»</translation>
    </message>
    <message>
        <source>this flow has no pressure picture</source>
        <translation>у этого течения нет картины давления</translation>
    </message>
    <message>
        <source>this flow takes no probes</source>
        <translation>в этом течении нельзя измерять скорость щелчком</translation>
    </message>
    <message>
        <source>this flow shows no field</source>
        <translation>это течение не показывает поле</translation>
    </message>
    <message>
        <source>a pressure picture shows no particles</source>
        <translation>на картине давления нет частиц</translation>
    </message>
    <message>
        <source>given more than once</source>
        <translation>задан больше одного раза</translation>
    </message>
    <message>
        <source>takes en or ru</source>
        <translation>принимает en или ru</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>не задан</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>неизвестный ключ</translation>
    </message>
    <message>
        <source>Vx = %1%3, Vy = %2%3</source>
        <translation>Vx = %1%3, Vy = %2%3</translation>
    </message>
    <message>
        <source>Pressure coefficient along the surface</source>
        <translation>Коэффициент давления вдоль поверхности</translation>
    </message>
    <message>
        <source>nothing is drawn yet</source>
        <translation>ещё ничего не нарисовано</translation>
    </message>
    <message>
        <source>this section has no flow</source>
        <translation>для этого профиля течение не найдено</translation>
    </message>
    <message>
        <source>this flow has no Cp chart</source>
        <translation>у этого течения нет графика Cp</translation>
    </message>
    <message>
        <source>unknown call &apos;%1&apos;</source>
        <translation>неизвестный вызов «%1»</translation>
    </message>
    <message>
        <source>Flows past bodies, live in the browser</source>
        <translation>Обтекание тел — прямо в браузере</translation>
    </message>
    <message>
        <source>Loading the flows…</source>
        <translation>Загрузка течений…</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Течение</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Рисунок</translation>
    </message>
    <message>
        <source>Streamlines</source>
        <translation>Линии тока</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Давление</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Поле</translation>
    </message>
    <message>
        <source>Flow net lines</source>
        <translation>Линии гидродинамической сетки</translation>
    </message>
    <message>
        <source>0 = off</source>
        <translation>0 — нет</translation>
    </message>
    <message>
        <source>Colour map</source>
        <translation>Цветовая шкала</translation>
    </message>
    <message>
        <source>Particles</source>
        <translation>Частицы</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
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
        <source>Speed of the particles</source>
        <translation>Скорость частиц</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Анимация</translation>
    </message>
    <message>
        <source>Speed of the animation</source>
        <translation>Скорость анимации</translation>
    </message>
    <message>
        <source>Line width</source>
        <translation>Толщина линий</translation>
    </message>
    <message>
        <source>Save as PNG</source>
        <translation>Сохранить в PNG</translation>
    </message>
    <message>
        <source>Save as SVG</source>
        <translation>Сохранить в SVG</translation>
    </message>
    <message>
        <source>Save Cp as CSV</source>
        <translation>Сохранить Cp в CSV</translation>
    </message>
    <message>
        <source>Save scenario</source>
        <translation>Сохранить сценарий</translation>
    </message>
    <message>
        <source>Open scenario…</source>
        <translation>Открыть сценарий…</translation>
    </message>
    <message>
        <source>Clear probes</source>
        <translation>Убрать пробы</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>The flow&apos;s picture: click to probe the velocity</source>
        <translation>Рисунок течения: щелчок измеряет скорость</translation>
    </message>
    <message>
        <source>Click the picture to probe the velocity on a streamline.</source>
        <translation>Щёлкните по линии тока на рисунке, чтобы измерить скорость.</translation>
    </message>
    <message>
        <source>No streamline there: click on a line.</source>
        <translation>Там нет линии тока: щёлкните по линии.</translation>
    </message>
    <message>
        <source>Move the pointer over the picture for the numbers under it.</source>
        <translation>Наведите указатель на рисунок, чтобы увидеть величины в этой точке.</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Величины</translation>
    </message>
    <message>
        <source>Stagnation points</source>
        <translation>Критические точки</translation>
    </message>
    <message>
        <source>The address had keys that were ignored:</source>
        <translation>В адресе были пропущены ключи:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The file was read with warnings:</source>
        <translation>Файл прочитан с предупреждениями:</translation>
    </message>
    <message>
        <source>Lesson “%1”, its first step of %2</source>
        <translation>Урок «%1», первый шаг из %2</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>Открыт файл %1</translation>
    </message>
    <message>
        <source>Drop a .vortan file to open it</source>
        <translation>Отпустите файл .vortan, чтобы открыть его</translation>
    </message>
    <message>
        <source>The value was not accepted: %1</source>
        <translation>Значение не принято: %1</translation>
    </message>
    <message>
        <source>The flows could not be loaded: %1</source>
        <translation>Не удалось загрузить течения: %1</translation>
    </message>
    <message>
        <source>This page needs http(s): open it from a web server, not as a file.</source>
        <translation>Этой странице нужен http(s): откройте её с веб-сервера, а не как файл.</translation>
    </message>
    <message>
        <source>Works offline after the first visit.</source>
        <translation>После первого посещения работает без сети.</translation>
    </message>
    <message>
        <source>Vortan 2 is also a desktop program for Debian.</source>
        <translation>Vortan 2 есть и как программа для Debian.</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>Не удалось прочитать %1.</translation>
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
        <translation>Карман — Треффц %1, %2, %3°</translation>
    </message>
    <message>
        <source>exact</source>
        <translation>точное решение</translation>
    </message>
    <message>
        <source>panels: %1</source>
        <translation>панелей: %1</translation>
    </message>
    <message>
        <source> (Kutta)</source>
        <translation> (Кутта)</translation>
    </message>
    <message>
        <source>p − P∞, Pa</source>
        <translation>p − P∞, Па</translation>
    </message>
    <message>
        <source>|v|, m/s</source>
        <translation>|v|, м/с</translation>
    </message>
    <message>
        <source>|V| / V∞</source>
        <translation>|V| / V∞</translation>
    </message>
</context>
<context>
    <name>ProbeLabels</name>
    <message>
        <source>Velocity at the point clicked</source>
        <translation>Скорость в точке щелчка</translation>
    </message>
</context>
<context>
    <name>Readout</name>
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
</context>
<context>
    <name>Render</name>
    <message>
        <source>-o FILE is required (a .png, .bmp, .svg or .pdf file)</source>
        <translation>нужен -o ФАЙЛ (файл .png, .bmp, .svg или .pdf)</translation>
    </message>
    <message>
        <source>-o must name a .png, .bmp, .svg or .pdf file</source>
        <translation>-o должен называть файл .png, .bmp, .svg или .pdf</translation>
    </message>
    <message>
        <source>--scale goes with a .png file only</source>
        <translation>--scale применим только к файлу .png</translation>
    </message>
    <message>
        <source>--probe must be X,Y with X from 0 to %1 and Y from 0 to %2</source>
        <translation>--probe должен быть X,Y, где X от 0 до %1 и Y от 0 до %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>не удаётся записать %1: %2</translation>
    </message>
    <message>
        <source>--print-particles needs --particles T or --timelines T</source>
        <translation>--print-particles требует --particles T или --timelines T</translation>
    </message>
    <message>
        <source>-o FILE.csv is required</source>
        <translation>нужен -o ФАЙЛ.csv</translation>
    </message>
    <message>
        <source>-o must name a .csv file</source>
        <translation>-o должен называть файл .csv</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 задан больше одного раза</translation>
    </message>
    <message>
        <source>--lang takes ru or en</source>
        <translation>--lang принимает ru или en</translation>
    </message>
    <message>
        <source>unknown picture &apos;%1&apos; (see --help)</source>
        <translation>неизвестный рисунок «%1» (см. --help)</translation>
    </message>
    <message>
        <source>click at pixel (X, Y) after drawing, as the window&apos;s probe does, and print &apos;probe X Y VX VY&apos; (full precision) or &apos;probe X Y none&apos;; repeatable, X from 0 to 799, Y from 0 to 599</source>
        <translation>щелчок в пиксель (X, Y) после рисования, как зонд окна, и вывод «probe X Y VX VY» (с полной точностью) или «probe X Y none»; можно повторять, X от 0 до 799, Y от 0 до 599</translation>
    </message>
    <message>
        <source>dots released every 10 units of flow time where each streamline enters the picture, drawn after T units (far from the body the stream moves 5 plot units per unit)</source>
        <translation>точки, выпускаемые каждые 10 единиц времени там, где линии тока входят в рисунок, через T единиц (вдали от тела поток проходит 5 единиц рисунка за единицу времени)</translation>
    </message>
    <message>
        <source>lines of 41 particles at x = -380, y = -280..280, released every 40 units, drawn after T units</source>
        <translation>линии из 41 частицы при x = -380, y = -280..280, выпускаемые каждые 40 единиц, через T единиц</translation>
    </message>
    <message>
        <source>one line &apos;particle X Y X0 Y0&apos; (plot coordinates, full precision) per particle in the picture, in release order, after any probe lines</source>
        <translation>по строке «particle X Y X0 Y0» (координаты рисунка, полная точность) на каждую частицу рисунка в порядке выпуска, после строк зонда</translation>
    </message>
    <message>
        <source>points along the surface</source>
        <translation>число точек вдоль поверхности</translation>
    </message>
    <message>
        <source>with .png: the smooth picture at 800*S x 600*S pixels</source>
        <translation>с .png: сглаженный рисунок размером 800*S x 600*S пикселей</translation>
    </message>
    <message>
        <source>streamlines past the ellipse; each probe clicks at pixel (X, Y)</source>
        <translation>линии тока при обтекании эллипса; каждый зонд щёлкает в пиксель (X, Y)</translation>
    </message>
    <message>
        <source>pressure on the ellipse&apos;s surface</source>
        <translation>давление на поверхности эллипса</translation>
    </message>
    <message>
        <source>the pressure coefficient along the surface to a .csv file: theta,x,y,vx,vy,cp at theta = 2 pi k / N</source>
        <translation>коэффициент давления вдоль поверхности в файл .csv: theta,x,y,vx,vy,cp при theta = 2 pi k / N</translation>
    </message>
    <message>
        <source>the deforming fixed cylinder after K ticks of its animation</source>
        <translation>деформирующийся неподвижный цилиндр после K тактов анимации</translation>
    </message>
    <message>
        <source>the moving cylinder after K ticks of its animation</source>
        <translation>движущийся цилиндр после K тактов анимации</translation>
    </message>
    <message>
        <source>pressure on the moving cylinder paused after K ticks</source>
        <translation>давление на движущемся цилиндре, остановленном после K тактов</translation>
    </message>
    <message>
        <source>Stokes flow past a sphere</source>
        <translation>течение Стокса около шара</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>целое число</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>число</translation>
    </message>
    <message>
        <source>a switch</source>
        <translation>переключатель</translation>
    </message>
    <message>
        <source>text</source>
        <translation>текст</translation>
    </message>
    <message>
        <source>one of %1</source>
        <translation>одно из: %1</translation>
    </message>
    <message>
        <source>%1 from %2 to %3</source>
        <translation>%1 от %2 до %3</translation>
    </message>
    <message>
        <source>unknown option %1 (see --help)</source>
        <translation>неизвестный параметр %1 (см. --help)</translation>
    </message>
    <message>
        <source>%1 and %2 exclude each other</source>
        <translation>%1 и %2 исключают друг друга</translation>
    </message>
    <message>
        <source>%1 takes %2, not %3</source>
        <translation>%1 принимает %2, а не %3</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 требует значения</translation>
    </message>
    <message>
        <source>, step %1</source>
        <translation>, шаг %1</translation>
    </message>
    <message>
        <source>on</source>
        <translation>вкл.</translation>
    </message>
    <message>
        <source>off</source>
        <translation>выкл.</translation>
    </message>
    <message>
        <source>; not with %1</source>
        <translation>; не вместе с %1</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Команды:</translation>
    </message>
    <message>
        <source>Other options:</source>
        <translation>Прочие параметры:</translation>
    </message>
    <message>
        <source>the language of the texts in the picture (ru); printed numbers always have a &apos;.&apos; whatever the language</source>
        <translation>язык текстов на рисунке (ru); в выводимых числах всегда точка, каков бы ни был язык</translation>
    </message>
    <message>
        <source>The circulation and --kutta print &apos;circulation G&apos; and &apos;cl CL&apos; first. A bad or out-of-range value ends with status 2 and a line naming the option.</source>
        <translation>С циркуляцией и --kutta сначала выводятся строки «circulation G» и «cl CL». Неверное значение или значение вне диапазона завершает работу с кодом 2 и строкой, называющей параметр.</translation>
    </message>
    <message>
        <source>airfoil-polar needs --from A0, --to A1 and --step S</source>
        <translation>airfoil-polar требует --from A0, --to A1 и --step S</translation>
    </message>
    <message>
        <source>the Joukowski section of the circle with centre (MX, MY): --shape joukowski --mx MX --my MY</source>
        <translation>профиль Жуковского для круга с центром (MX, MY): --shape joukowski --mx MX --my MY</translation>
    </message>
    <message>
        <source>the Kármán–Trefftz section with trailing-edge angle TAU degrees: --shape karman-trefftz --mx MX --my MY --tau TAU</source>
        <translation>профиль Кармана — Треффца с углом задней кромки TAU градусов: --shape karman-trefftz --mx MX --my MY --tau TAU</translation>
    </message>
    <message>
        <source>the polar&apos;s first angle of attack, degrees</source>
        <translation>первый угол атаки поляры, градусы</translation>
    </message>
    <message>
        <source>the polar&apos;s last angle of attack, degrees</source>
        <translation>последний угол атаки поляры, градусы</translation>
    </message>
    <message>
        <source>the polar&apos;s step in degrees (at most 1000 rows)</source>
        <translation>шаг поляры в градусах (не более 1000 строк)</translation>
    </message>
    <message>
        <source>draw N times (as many as fit in 8 s) and print &apos;ms_per_drawing MEDIAN&apos; last</source>
        <translation>нарисовать N раз (сколько уместится в 8 с) и последней строкой вывести «ms_per_drawing МЕДИАНА»</translation>
    </message>
    <message>
        <source>streamlines past a wing section; prints chord, circulation, cl and cm first</source>
        <translation>линии тока при обтекании профиля крыла; сначала выводит хорду, циркуляцию, cl и cm</translation>
    </message>
    <message>
        <source>Cp along the section to a .csv file: x,y,cp in the chord&apos;s frame (the exact method&apos;s N points from the trailing edge, or the panels&apos; control points)</source>
        <translation>Cp вдоль профиля в файл .csv: x,y,cp в системе хорды (N точек точного метода от задней кромки или контрольные точки панелей)</translation>
    </message>
    <message>
        <source>cl and cm from --from A0 to --to A1 by --step S to a .csv file: alpha,cl,cm</source>
        <translation>cl и cm от --from A0 до --to A1 с шагом --step S в файл .csv: alpha,cl,cm</translation>
    </message>
    <message>
        <source>the file&apos;s contents</source>
        <translation>содержимое файла</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>не удаётся прочитать %1: %2</translation>
    </message>
    <message>
        <source>larger than 1 MiB</source>
        <translation>больше 1 МиБ</translation>
    </message>
    <message>
        <source>%1 takes %2</source>
        <translation>%1 принимает %2</translation>
    </message>
    <message>
        <source>draw the scenario of a .vortan file (see docs/scenario.md); options given after it replace its inputs, probes and particles</source>
        <translation>нарисовать сценарий из файла .vortan (см. docs/scenario.md); параметры, заданные после него, заменяют его входные данные, пробы и частицы</translation>
    </message>
    <message>
        <source>with --scenario and a lesson: draw its step K, counted from 1 (1)</source>
        <translation>с --scenario и уроком: нарисовать его шаг K, считая с 1 (1)</translation>
    </message>
    <message>
        <source>A scenario file that cannot be read ends with status 2 and a line naming the file and the key (or the line and column); unknown keys are skipped with a warning.</source>
        <translation>Файл сценария, который нельзя прочитать, завершает работу с кодом 2 и строкой, называющей файл и ключ (или строку и столбец); неизвестные ключи пропускаются с предупреждением.</translation>
    </message>
    <message>
        <source>points across the 800-unit width of a field file</source>
        <translation>число точек файла поля по ширине рисунка (800 единиц)</translation>
    </message>
    <message>
        <source>points down the 600-unit height of a field file</source>
        <translation>число точек файла поля по высоте рисунка (600 единиц)</translation>
    </message>
    <message>
        <source>velocity, Cp, stream function and potential past the ellipse to a .csv file: x,y,vx,vy,speed,cp,psi,phi (plot units, the stream&apos;s speed 5) at the centres of NX x NY cells of the picture, row by row from the top, the body&apos;s points left out; psi is 0 on the body, phi is odd and empty where the circulation is not 0</source>
        <translation>скорость, Cp, функция тока и потенциал обтекания эллипса в файл .csv: x,y,vx,vy,speed,cp,psi,phi (единицы рисунка, скорость потока 5) в центрах NX x NY клеток рисунка, по строкам сверху вниз, без точек тела; psi равна 0 на теле, phi нечётна и пуста там, где циркуляция не равна 0</translation>
    </message>
    <message>
        <source>velocity (m/s) and p - P∞ (Pa) of the Stokes flow past the sphere to a .csv file: x,y,vx,vy,speed,p at the same points, as the readout gives them</source>
        <translation>скорость (м/с) и p - P∞ (Па) стоксова обтекания шара в файл .csv: x,y,vx,vy,speed,p в тех же точках, как их показывает строка под курсором</translation>
    </message>
    <message>
        <source>usage: vortan-render PICTURE [OPTIONS] -o FILE.png|.bmp|.svg|.pdf [--scale S] [--bench N]
       vortan-render NUMBERS [OPTIONS] -o FILE.csv   (ellipse-cp, ellipse-field, sphere-field,
                                                    airfoil-cp, airfoil-polar)
       vortan-render --scenario FILE.vortan [--step K] [OPTIONS] -o FILE
       vortan-render --version | --help

Draws a picture of Vortan 2 to a file: a PNG or BMP pixel for pixel as the window draws it
at its designed size, or the smooth picture as a PNG at any scale, an SVG or a PDF.
Options left out take the window&apos;s defaults (in brackets).
</source>
        <translation>использование: vortan-render РИСУНОК [ПАРАМЕТРЫ] -o ФАЙЛ.png|.bmp|.svg|.pdf [--scale S] [--bench N]
       vortan-render ЧИСЛА [ПАРАМЕТРЫ] -o ФАЙЛ.csv   (ellipse-cp, ellipse-field, sphere-field,
                                                 airfoil-cp, airfoil-polar)
       vortan-render --scenario ФАЙЛ.vortan [--step K] [ПАРАМЕТРЫ] -o ФАЙЛ
       vortan-render --version | --help

Записывает рисунок Vortan 2 в файл: PNG или BMP пиксель в пиксель, как окно рисует его
в расчётном размере, или сглаженный рисунок в PNG любого масштаба, SVG или PDF.
Пропущенные параметры берут значения окна по умолчанию (в скобках).
</translation>
    </message>
    <message>
        <source>--colormap needs --field speed or --field pressure</source>
        <translation>--colormap требует --field speed или --field pressure</translation>
    </message>
    <message>
        <source>the whole field in colour under the streamlines, with a colour bar: the speed (|V|/V∞ from 0 to 2.5; the sphere&apos;s |v| from 0 to 1.25 u) or the pressure (Cp from -3 to 1; the sphere&apos;s p - P∞ from -1 to 1 times 3/2 η u / R); values beyond take the end colours and the bar marks that end with ≤ or ≥</source>
        <translation>всё поле в цвете под линиями тока, со шкалой цветов: скорость (|V|/V∞ от 0 до 2.5; у шара |v| от 0 до 1.25 u) или давление (Cp от -3 до 1; у шара p - P∞ от -1 до 1, умноженное на 3/2 η u / R); значения за пределами шкалы получают цвет её конца, и шкала отмечает этот конец знаком ≤ или ≥</translation>
    </message>
    <message>
        <source>the flow net under the streamlines: lines of constant stream function (dark grey) at equal steps, N of them across the stream&apos;s 600 units (the sphere&apos;s Stokes stream function: N across its 300 units above the axis, equal flow between neighbours), and for the potential flows lines of constant potential (blue, dashed) at the same step; with a circulation the potential is many-valued, and its lines are drawn on the plane cut along the body&apos;s wake</source>
        <translation>гидродинамическая сетка под линиями тока: линии постоянной функции тока (тёмно-серые) с равным шагом, N линий на 600 единиц ширины потока (у шара функция тока Стокса: N линий на 300 единиц над осью, между соседними линиями равный расход), а для потенциальных течений линии постоянного потенциала (синие, штриховые) с тем же шагом; при циркуляции потенциал многозначен, и его линии рисуются на плоскости с разрезом вдоль следа за телом</translation>
    </message>
    <message>
        <source>the field&apos;s colours: viridis for the speed and a cool-warm map for the pressure, or a grey for printing; needs --field</source>
        <translation>цвета поля: viridis для скорости и холодно-тёплая шкала для давления или оттенки серого для печати; требует --field</translation>
    </message>
    <message>
        <source>a scenario file keeps no --colormap</source>
        <translation>файл сценария не хранит --colormap</translation>
    </message>
    <message>
        <source>the file to write; its ending (any case) sets its type: .png, .bmp, .svg or .pdf for a picture (SVG and PDF are the smooth picture on an 800 x 600 page), .json for the picture&apos;s description (its items as data, the same lines printed), .csv for numbers, .vortan for the picture&apos;s scenario (its flow&apos;s inputs, probes and particles; nothing else is drawn or printed)</source>
        <translation>файл для записи; его расширение (в любом регистре) задаёт тип: .png, .bmp, .svg или .pdf для рисунка (SVG и PDF — сглаженный рисунок на странице 800 x 600), .json для описания рисунка (его элементы как данные, выводятся те же строки), .csv для чисел, .vortan для сценария рисунка (параметры течения, пробы и частицы; больше ничего не рисуется и не выводится)</translation>
    </message>
    <message>
        <source>usage: node vortan-render.js COMMAND [OPTIONS] -o FILE.csv|FILE.json|FILE.vortan: the native vortan-render&apos;s numbers commands, and the description (in English) and the scenario of its picture commands, with its options (see its --help)</source>
        <translation>использование: node vortan-render.js КОМАНДА [ПАРАМЕТРЫ] -o ФАЙЛ.csv|ФАЙЛ.json|ФАЙЛ.vortan: команды чисел обычной программы vortan-render, а также описание (на английском) и сценарий её команд рисунков, с её параметрами (см. её --help)</translation>
    </message>
    <message>
        <source>this build draws no pixels: -o must name a .json or .vortan file</source>
        <translation>эта сборка не рисует пикселей: -o должен называть файл .json или .vortan</translation>
    </message>
    <message>
        <source>the smooth picture&apos;s lines (streamlines, outlines, axes, arrows) that many times as wide, for a projector; texts and dots keep their size; 1.5 and 2 draw a .png or .bmp without --scale as the smooth picture at 800 x 600</source>
        <translation>линии сглаженного рисунка (линии тока, контуры, оси, стрелки) во столько раз толще, для проектора; тексты и точки не меняют размера; 1.5 и 2 рисуют .png или .bmp без --scale сглаженным рисунком 800 x 600</translation>
    </message>
</context>
<context>
    <name>Scenario</name>
    <message>
        <source>an object {…}</source>
        <translation>объектом {…}</translation>
    </message>
    <message>
        <source>a list […]</source>
        <translation>списком […]</translation>
    </message>
    <message>
        <source>a text in quotes</source>
        <translation>текстом в кавычках</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>числом</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>целым числом</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true или false</translation>
    </message>
    <message>
        <source>a text in quotes or {&quot;en&quot;: …, &quot;ru&quot;: …}</source>
        <translation>текстом в кавычках или {&quot;en&quot;: …, &quot;ru&quot;: …}</translation>
    </message>
    <message>
        <source>a pixel [X, Y]</source>
        <translation>пикселем [X, Y]</translation>
    </message>
    <message>
        <source>the file&apos;s top level</source>
        <translation>верхний уровень файла</translation>
    </message>
    <message>
        <source>the file has %1 bytes; a scenario has at most %2</source>
        <translation>в файле %1 байт; в сценарии не больше %2</translation>
    </message>
    <message>
        <source>line %1, column %2: not valid JSON</source>
        <translation>строка %1, столбец %2: неверный JSON</translation>
    </message>
    <message>
        <source>line %1, column %2: not valid JSON near &apos;%3&apos;</source>
        <translation>строка %1, столбец %2: неверный JSON около «%3»</translation>
    </message>
    <message>
        <source>lists and objects are nested deeper than %1 levels</source>
        <translation>списки и объекты вложены глубже %1 уровней</translation>
    </message>
    <message>
        <source>the key &apos;%1&apos; is given twice in one object</source>
        <translation>ключ «%1» задан дважды в одном объекте</translation>
    </message>
    <message>
        <source>%1 must be %2, not %3</source>
        <translation>%1 должен быть %2, а не %3</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>нет ключа %1</translation>
    </message>
    <message>
        <source>the file is of version %1 of the format, newer than this program reads (up to %2)</source>
        <translation>файл версии формата %1, новее, чем читает эта программа (до %2)</translation>
    </message>
    <message>
        <source>%1 takes one of %2, not %3</source>
        <translation>%1 принимает одно из значений %2, а не %3</translation>
    </message>
    <message>
        <source>%1 takes a number from %2 to %3, not %4</source>
        <translation>%1 принимает число от %2 до %3, а не %4</translation>
    </message>
    <message>
        <source>%1 takes %2, not %3</source>
        <translation>%1 принимает %2, а не %3</translation>
    </message>
    <message>
        <source>%1 and &apos;%2&apos; exclude each other</source>
        <translation>%1 и «%2» исключают друг друга</translation>
    </message>
    <message>
        <source>%1 has no step</source>
        <translation>в %1 нет ни одного шага</translation>
    </message>
    <message>
        <source>unknown key %1 skipped</source>
        <translation>неизвестный ключ %1 пропущен</translation>
    </message>
    <message>
        <source>cannot read the file: %1</source>
        <translation>не удаётся прочитать файл: %1</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>предупреждение: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be shown on the %2 picture</source>
        <translation>«%1» нельзя показать на рисунке %2</translation>
    </message>
</context>
<context>
    <name>ScenarioFiles</name>
    <message>
        <source>Open ...</source>
        <translation>Открыть ...</translation>
    </message>
    <message>
        <source>Save scenario ...</source>
        <translation>Сохранить сценарий ...</translation>
    </message>
    <message>
        <source>Open recent</source>
        <translation>Недавние файлы</translation>
    </message>
    <message>
        <source>Example lessons</source>
        <translation>Примеры уроков</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Урок</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: %2</source>
        <translation>Не удалось открыть «%1»: %2</translation>
    </message>
    <message>
        <source>Could not write the file &quot;%1&quot;: %2</source>
        <translation>Не удалось записать файл «%1»: %2</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Сохранено: %1</translation>
    </message>
    <message>
        <source>Save scenario</source>
        <translation>Сохранить сценарий</translation>
    </message>
    <message>
        <source>Vortan scenarios (*.vortan)</source>
        <translation>Сценарии Vortan (*.vortan)</translation>
    </message>
    <message>
        <source>Open scenario or lesson</source>
        <translation>Открыть сценарий или урок</translation>
    </message>
    <message>
        <source>Vortan scenarios and lessons (*.vortan);;All files (*)</source>
        <translation>Сценарии и уроки Vortan (*.vortan);;Все файлы (*)</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is no longer there; it is taken off the recent files.</source>
        <translation>Файла «%1» больше нет; он убран из недавних файлов.</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Недавних файлов нет</translation>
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
<context>
    <name>SpherePanel</name>
    <message>
        <source>F = %1 N</source>
        <translation>F = %1 Н</translation>
    </message>
    <message>
        <source>The picture follows R, the speed, the fluid and the pressure as they change; a click on a streamline shows the velocity there</source>
        <translation>Рисунок следует за R, скоростью, жидкостью и давлением при их изменении; щелчок по линии тока показывает скорость в этой точке</translation>
    </message>
    <message>
        <source>Streamlines and pressure of a viscous fluid past a sphere, R = %1, speed %2, %3, pressure at infinity %4</source>
        <translation>Линии тока и давление при обтекании шара вязкой жидкостью, R = %1, скорость %2, %3, давление на бесконечности %4</translation>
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
        <source>Re &gt; 1: no longer Stokes flow</source>
        <translation>Re &gt; 1: течение уже не стоксово</translation>
    </message>
    <message>
        <source>The Stokes solution describes the flow only for Re up to about 1</source>
        <translation>Решение Стокса описывает течение лишь при Re не больше единицы</translation>
    </message>
</context>
</TS>

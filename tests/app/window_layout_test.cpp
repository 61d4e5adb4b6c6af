// The form, its components at start, the menu, the mouse record.
#include "window/plot_view.h"
#include "window/spinedit.h"
#include "window/svgpicture.h"
#include "window/main_window.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QtTest>

class WindowLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void formProperties();
    void geometries_data();
    void geometries();
    void stateAtStart();
    void panelTexts();
    void spinEditsAtStart();
    void sliders();
    void timers();
    void menu();
    void stacking();
    void tabOrder();
    void canvasesWhite();
    void pictures();
    void mouseRecord();
    void clickSetsTheGreenPen();
    void exitCloses();
};

void WindowLayoutTest::formProperties()
{
    MainWindow form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Vortan 2"));
    QCOMPARE(form.centralWidget()->size(), QSize(953, 652));
    const Qt::WindowFlags flags = form.windowFlags();
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Fixed size: the client area and the menu bar above it.
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QCOMPARE(form.centralWidget()->size(), QSize(953, 652));
    QCOMPARE(form.centralWidget()->y(), form.menuBar()->height());
    QCOMPARE(form.font().pixelSize(), 11);
    QCOMPARE(form.palette().color(QPalette::Window), form.palette().color(QPalette::Button));
}

void WindowLayoutTest::geometries_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    QTest::newRow("plotArea") << "plotArea" << QRect(0, 0, 800, 600);
    QTest::newRow("pressureArea") << "pressureArea" << QRect(0, 0, 800, 600);
    QTest::newRow("ellipseFormula") << "ellipseFormula" << QRect(8, 604, 441, 57);
    QTest::newRow("sphereVelocityFormula") << "sphereVelocityFormula" << QRect(8, 600, 441, 49);
    QTest::newRow("spherePressureFormula") << "spherePressureFormula" << QRect(448, 608, 161, 49);
    QTest::newRow("fixedCylinderFormula") << "fixedCylinderFormula" << QRect(8, 604, 257, 49);
    QTest::newRow("movingCylinderFormula") << "movingCylinderFormula" << QRect(8, 602, 257, 49);
    QTest::newRow("ellipsePInfSymbol") << "ellipsePInfSymbol" << QRect(840, 536, 33, 25);
    QTest::newRow("spherePInfSliderSymbol") << "spherePInfSliderSymbol" << QRect(888, 320, 33, 25);
    QTest::newRow("speedSliderSymbol") << "speedSliderSymbol" << QRect(808, 320, 25, 25);
    QTest::newRow("viscositySliderSymbol") << "viscositySliderSymbol" << QRect(848, 320, 25, 25);
    QTest::newRow("viscositySymbol") << "viscositySymbol" << QRect(808, 352, 17, 25);
    QTest::newRow("spherePInfSymbol") << "spherePInfSymbol" << QRect(808, 374, 25, 25);
    QTest::newRow("speedSymbol") << "speedSymbol" << QRect(808, 398, 17, 25);
    QTest::newRow("helpText") << "helpText" << QRect(0, 0, 801, 601);
    QTest::newRow("drawEllipseButton") << "drawEllipseButton" << QRect(808, 216, 121, 25);
    QTest::newRow("drawFixedCylinderButton") << "drawFixedCylinderButton" << QRect(808, 135, 121, 25);
    QTest::newRow("drawMovingCylinderButton") << "drawMovingCylinderButton" << QRect(808, 135, 121, 25);
    QTest::newRow("ellipsePressureButton") << "ellipsePressureButton" << QRect(808, 464, 75, 25);
    QTest::newRow("drawSphereButton") << "drawSphereButton" << QRect(808, 136, 121, 25);
    QTest::newRow("pauseButton") << "pauseButton" << QRect(808, 168, 121, 25);
    QTest::newRow("movingPressureButton") << "movingPressureButton" << QRect(808, 200, 121, 25);
    QTest::newRow("closeHelpButton") << "closeHelpButton" << QRect(704, 608, 99, 25);
    QTest::newRow("aEdit") << "aEdit" << QRect(856, 8, 65, 22);
    QTest::newRow("bEdit") << "bEdit" << QRect(856, 40, 65, 22);
    QTest::newRow("lineCountEdit") << "lineCountEdit" << QRect(856, 72, 65, 22);
    QTest::newRow("radiusEdit") << "radiusEdit" << QRect(856, 104, 65, 22);
    QTest::newRow("ellipsePInfSlider") << "ellipsePInfSlider" << QRect(808, 496, 33, 113);
    QTest::newRow("speedSlider") << "speedSlider" << QRect(808, 168, 41, 150);
    QTest::newRow("fluidSlider") << "fluidSlider" << QRect(848, 168, 41, 150);
    QTest::newRow("spherePInfSlider") << "spherePInfSlider" << QRect(888, 168, 41, 150);
    QTest::newRow("angleGroup") << "angleGroup" << QRect(808, 136, 129, 73);
    QTest::newRow("angleSlider in angleGroup") << "angleSlider" << QRect(2, 16, 121, 33);
}

namespace {

QWidget* component(MainWindow& f, const QString& name)
{
    const QHash<QString, QWidget*> all = {
        {"plotArea", f.plotArea},       {"ellipseFormula", f.ellipseFormula},       {"ellipsePInfSymbol", f.ellipsePInfSymbol},
        {"pressureArea", f.pressureArea},       {"spherePInfSliderSymbol", f.spherePInfSliderSymbol},       {"speedSliderSymbol", f.speedSliderSymbol},
        {"viscositySliderSymbol", f.viscositySliderSymbol},       {"sphereVelocityFormula", f.sphereVelocityFormula},       {"spherePressureFormula", f.spherePressureFormula},
        {"fixedCylinderFormula", f.fixedCylinderFormula},     {"movingCylinderFormula", f.movingCylinderFormula},     {"viscositySymbol", f.viscositySymbol},
        {"spherePInfSymbol", f.spherePInfSymbol},     {"speedSymbol", f.speedSymbol},     {"aLabel", f.aLabel},
        {"bLabel", f.bLabel},       {"angleLabel", f.angleLabel},       {"fluidLabel", f.fluidLabel},
        {"nLabel", f.nLabel},       {"radiusLabel", f.radiusLabel},       {"velocityXLabel", f.velocityXLabel},
        {"velocityYLabel", f.velocityYLabel},       {"velocityCaption", f.velocityCaption},       {"stripHint", f.stripHint},
        {"ellipsePInfLabel", f.ellipsePInfLabel},     {"viscosityLabel", f.viscosityLabel},     {"spherePInfLabel", f.spherePInfLabel},
        {"speedLabel", f.speedLabel},     {"helpText", f.helpText},         {"drawEllipseButton", f.drawEllipseButton},
        {"drawFixedCylinderButton", f.drawFixedCylinderButton},     {"drawMovingCylinderButton", f.drawMovingCylinderButton},     {"ellipsePressureButton", f.ellipsePressureButton},
        {"drawSphereButton", f.drawSphereButton},     {"pauseButton", f.pauseButton},     {"movingPressureButton", f.movingPressureButton},
        {"closeHelpButton", f.closeHelpButton},     {"aEdit", f.aEdit}, {"bEdit", f.bEdit},
        {"lineCountEdit", f.lineCountEdit}, {"radiusEdit", f.radiusEdit}, {"ellipsePInfSlider", f.ellipsePInfSlider},
        {"speedSlider", f.speedSlider}, {"fluidSlider", f.fluidSlider}, {"spherePInfSlider", f.spherePInfSlider},
        {"angleSlider", f.angleSlider}, {"angleGroup", f.angleGroup},
    };
    return all.value(name);
}

} // namespace

void WindowLayoutTest::geometries()
{
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    MainWindow form;
    QWidget* w = component(form, name);
    QVERIFY(w);
    QCOMPARE(w->geometry(), rect);
}

void WindowLayoutTest::stateAtStart()
{
    MainWindow form;
    // Shown at start (the theory strip's pictures lie over each other until
    // the first tick of stripTimer).
    for (const char* name : {"plotArea", "ellipseFormula", "sphereVelocityFormula", "spherePressureFormula", "fixedCylinderFormula", "movingCylinderFormula", "aLabel", "bLabel",
                             "nLabel", "radiusLabel", "stripHint", "aEdit", "bEdit", "lineCountEdit", "radiusEdit"})
        QVERIFY2(!component(form, name)->isHidden(), name);
    for (const char* name : {"ellipsePInfSymbol", "pressureArea", "spherePInfSliderSymbol", "speedSliderSymbol", "viscositySliderSymbol", "viscositySymbol", "spherePInfSymbol", "speedSymbol",
                             "fluidLabel", "velocityXLabel", "velocityYLabel", "velocityCaption", "ellipsePInfLabel", "viscosityLabel", "spherePInfLabel", "speedLabel",
                             "helpText", "drawEllipseButton", "drawFixedCylinderButton", "drawMovingCylinderButton", "ellipsePressureButton", "drawSphereButton", "pauseButton", "movingPressureButton",
                             "closeHelpButton", "ellipsePInfSlider", "speedSlider", "fluidSlider", "spherePInfSlider", "angleGroup"})
        QVERIFY2(component(form, name)->isHidden(), name);
    // Inside the hidden group, angleLabel and angleSlider are themselves shown.
    QVERIFY(!form.angleLabel->isHidden());
    QVERIFY(!form.angleSlider->isHidden());
    for (SpinEdit* s : {form.aEdit, form.bEdit, form.lineCountEdit, form.radiusEdit})
        QVERIFY(!s->isEnabled());
    for (QAction* a : {form.ellipseModeAction, form.fixedCylinderModeAction, form.movingCylinderModeAction, form.sphereModeAction})
        QVERIFY(!a->isChecked());
    QCOMPARE(form.mouseX, 0);
    QCOMPARE(form.mouseY, 0);
}

void WindowLayoutTest::panelTexts()
{
    // The designed captions are those of Russian regional settings.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    MainWindow form;
    QLocale::setDefault(QLocale::c());
    QCOMPARE(form.aLabel->text(), QStringLiteral("a  =  "));
    QCOMPARE(form.bLabel->text(), QStringLiteral("b  =  "));
    QCOMPARE(form.nLabel->text(), QStringLiteral("n  =  "));
    QCOMPARE(form.radiusLabel->text(), QStringLiteral("R  =  "));
    QCOMPARE(form.velocityXLabel->text(), QStringLiteral("Vx  =  0"));
    QCOMPARE(form.velocityYLabel->text(), QStringLiteral("Vy  =  0"));
    QCOMPARE(form.velocityCaption->text(), QStringLiteral("Проекция вектора скорости "));
    QCOMPARE(form.stripHint->text(), QStringLiteral("Для отображения теории выбирите один из пунктов меню"));
    QCOMPARE(form.ellipsePInfLabel->text(), QStringLiteral("= 7"));  // initialiseState
    QCOMPARE(form.viscosityLabel->text(), QStringLiteral("= 1,8E-5 Н*с/м^2"));
    QCOMPARE(form.spherePInfLabel->text(), QStringLiteral("= 0,01 МПа"));
    QCOMPARE(form.speedLabel->text(), QStringLiteral("= 0,01 м/с"));
    QCOMPARE(form.fluidLabel->text(), QStringLiteral("Вещество - воздух"));
    QCOMPARE(form.angleLabel->text(), QStringLiteral("А = 0"));

    // Under a point locale the sliders write points, and so do the captions
    // from the start: moving a slider away and back gives the same text.
    MainWindow pointForm;
    const QStringList designed = {pointForm.viscosityLabel->text(), pointForm.spherePInfLabel->text(), pointForm.speedLabel->text()};
    QCOMPARE(designed, (QStringList{QStringLiteral("= 1.8E-5 Н*с/м^2"), QStringLiteral("= 0.01 МПа"),
                                    QStringLiteral("= 0.01 м/с")}));
    for (QSlider* slider : {pointForm.speedSlider, pointForm.fluidSlider, pointForm.spherePInfSlider}) {
        slider->setValue(2);
        slider->setValue(1);
    }
    QCOMPARE((QStringList{pointForm.viscosityLabel->text(), pointForm.spherePInfLabel->text(), pointForm.speedLabel->text()}), designed);
    QCOMPARE(form.angleLabel->text().at(0), QChar(0x0410));  // Cyrillic А
    QCOMPARE(form.angleGroup->title(), QStringLiteral("Угол атаки А (альфа)"));
    QCOMPARE(form.drawEllipseButton->text(), QStringLiteral("Рисовать"));
    QCOMPARE(form.drawFixedCylinderButton->text(), QStringLiteral("Рисовать"));
    QCOMPARE(form.drawMovingCylinderButton->text(), QStringLiteral("Рисовать"));
    QCOMPARE(form.drawSphereButton->text(), QStringLiteral("Рисовать"));
    QCOMPARE(form.ellipsePressureButton->text(), QStringLiteral("Давление"));
    QCOMPARE(form.movingPressureButton->text(), QStringLiteral("Давление"));
    QCOMPARE(form.pauseButton->text(), QStringLiteral("Остановить/запустить"));
    QCOMPARE(form.closeHelpButton->text(), QStringLiteral("Закрыть справку"));
    // Pixel heights of the fonts as given.
    QCOMPARE(form.aLabel->font().pixelSize(), 16);
    QVERIFY(form.aLabel->font().bold());
    QCOMPARE(form.velocityXLabel->font().pixelSize(), 16);
    QCOMPARE(form.velocityCaption->font().pixelSize(), 13);
    QCOMPARE(form.stripHint->font().pixelSize(), 16);
    QCOMPARE(form.viscosityLabel->font().pixelSize(), 15);
    QCOMPARE(form.angleLabel->font().pixelSize(), 13);
    QCOMPARE(form.drawEllipseButton->font().pixelSize(), 15);
    QCOMPARE(form.pauseButton->font().pixelSize(), 9);
    QVERIFY(form.pauseButton->font().bold() && form.pauseButton->font().italic());
    QCOMPARE(form.ellipsePressureButton->font().pixelSize(), 11);
    // Labels take at least the size of their text.
    for (QLabel* l : {form.aLabel, form.fluidLabel, form.velocityCaption, form.stripHint, form.viscosityLabel})
        QVERIFY2(l->width() >= l->sizeHint().width(), qPrintable(l->text()));
}

void WindowLayoutTest::spinEditsAtStart()
{
    MainWindow form;
    struct Expect {
        SpinEdit* spin;
        int lo, hi, value;
    };
    for (const Expect& e : {Expect{form.aEdit, 1, 500, 200}, Expect{form.bEdit, 1, 400, 100},
                            Expect{form.lineCountEdit, 1, 200, 16}, Expect{form.radiusEdit, 50, 200, 100}}) {
        QCOMPARE(e.spin->minimum(), e.lo);
        QCOMPARE(e.spin->maximum(), e.hi);
        QCOMPARE(e.spin->value(), e.value);
        QCOMPARE(e.spin->text(), QString::number(e.value));
    }
}

void WindowLayoutTest::sliders()
{
    MainWindow form;
    struct Expect {
        QSlider* slider;
        Qt::Orientation o;
        int lo, hi, pos;
    };
    for (const Expect& e : {Expect{form.ellipsePInfSlider, Qt::Vertical, 1, 40, 7}, Expect{form.speedSlider, Qt::Vertical, 1, 100, 1},
                            Expect{form.fluidSlider, Qt::Vertical, 1, 4, 1}, Expect{form.spherePInfSlider, Qt::Vertical, 1, 10, 1},
                            Expect{form.angleSlider, Qt::Horizontal, -18, 18, 0}}) {
        QCOMPARE(e.slider->orientation(), e.o);
        QCOMPARE(e.slider->minimum(), e.lo);
        QCOMPARE(e.slider->maximum(), e.hi);
        QCOMPARE(e.slider->value(), e.pos);
        // A tick at every position, on the bottom or right side.
        QCOMPARE(e.slider->tickInterval(), 1);
        QCOMPARE(e.slider->tickPosition(), QSlider::TicksBelow);  // == TicksRight
        // The minimum of a vertical slider lies at the top end.
        QCOMPARE(e.slider->invertedAppearance(), e.o == Qt::Vertical);
    }
    QCOMPARE(form.angleSlider->parentWidget(), form.angleGroup);
    QCOMPARE(form.angleLabel->parentWidget(), form.angleGroup);
    QCOMPARE(form.angleLabel->pos(), QPoint(48, 48));
}

void WindowLayoutTest::timers()
{
    MainWindow form;
    QVERIFY(!form.fixedCylinderTimer->isActive());
    QVERIFY(!form.movingCylinderTimer->isActive());
    QVERIFY(form.stripTimer->isActive());
    QCOMPARE(form.stripTimer->interval(), 25);
    QCOMPARE(form.fixedCylinderTimer->interval(), 16);
    QCOMPARE(form.movingCylinderTimer->interval(), 16);
    // stripTimer runs by itself: within a few intervals the strip shows only stripHint.
    QTRY_VERIFY_WITH_TIMEOUT(form.ellipseFormula->isHidden(), 2000);
    QVERIFY(!form.stripHint->isHidden());
}

void WindowLayoutTest::menu()
{
    MainWindow form;
    QCOMPARE(form.menuBar(), form.mainMenuBar);
    const QList<QAction*> bar = form.mainMenuBar->actions();
    QCOMPARE(bar.size(), 2);
    QCOMPARE(bar.at(0), form.mainMenuAction);
    QCOMPARE(bar.at(1), form.helpAction);
    QCOMPARE(form.mainMenuAction->text(), QStringLiteral("Главное меню"));
    QCOMPARE(form.helpAction->text(), QStringLiteral("О программе"));
    QVERIFY(form.mainMenuAction->menu());
    QVERIFY(!form.helpAction->menu());  // a single click runs it
    const QList<QAction*> items = form.mainMenuAction->menu()->actions();
    const QList<QAction*> expected = {form.ellipseModeAction, form.fixedCylinderModeAction, form.movingCylinderModeAction, form.sphereModeAction, form.saveAction, form.quitAction};
    QCOMPARE(items, expected);
    QCOMPARE(form.ellipseModeAction->text(), QStringLiteral("Обтекание эллипса"));
    QCOMPARE(form.fixedCylinderModeAction->text(), QStringLiteral("Обтекание не подвижного цилиндра"));
    QCOMPARE(form.movingCylinderModeAction->text(), QStringLiteral("Движение цилиндра в покоящейся жидкости"));
    QCOMPARE(form.sphereModeAction->text(), QStringLiteral("Обтекание не подвижного шара (вязкость)"));
    QCOMPARE(form.saveAction->text(), QStringLiteral("Сохранить рисунок как ..."));
    QCOMPARE(form.quitAction->text(), QStringLiteral("Выход"));
    for (QAction* a : {form.ellipseModeAction, form.fixedCylinderModeAction, form.movingCylinderModeAction, form.sphereModeAction})
        QVERIFY(a->isCheckable());
    for (QAction* a : {form.saveAction, form.quitAction, form.helpAction})
        QVERIFY(!a->isCheckable());
    // Triggering an item runs its handler.
    form.fixedCylinderModeAction->trigger();
    QVERIFY(form.fixedCylinderModeAction->isChecked());
    QVERIFY(!form.drawFixedCylinderButton->isHidden());
}

void WindowLayoutTest::stacking()
{
    MainWindow form;
    const QObjectList order = form.centralWidget()->children();
    auto at = [&order](QObject* o) { return order.indexOf(o); };
    // Among pictures and labels a later one lies on top.
    QVERIFY(at(form.ellipseFormula) < at(form.sphereVelocityFormula));
    QVERIFY(at(form.movingCylinderFormula) < at(form.plotArea));
    QVERIFY(at(form.plotArea) < at(form.pressureArea));
    QVERIFY(at(form.ellipsePInfSymbol) < at(form.ellipsePInfLabel));
    QVERIFY(at(form.stripHint) < at(form.spherePressureFormula));
    QVERIFY(at(form.viscositySymbol) < at(form.spherePInfSymbol));
    // Windowed controls above every picture and label.
    int lastGraphic = 0;
    for (QWidget* w : {(QWidget*)form.plotArea, (QWidget*)form.pressureArea, (QWidget*)form.spherePressureFormula, (QWidget*)form.speedSymbol,
                       (QWidget*)form.fluidLabel, (QWidget*)form.stripHint, (QWidget*)form.viscosityLabel})
        lastGraphic = std::max(lastGraphic, int(at(w)));
    for (QWidget* w : {(QWidget*)form.helpText, (QWidget*)form.drawEllipseButton, (QWidget*)form.aEdit, (QWidget*)form.ellipsePInfSlider,
                       (QWidget*)form.closeHelpButton, (QWidget*)form.angleGroup})
        QVERIFY(at(w) > lastGraphic);
}

void WindowLayoutTest::tabOrder()
{
    MainWindow form;
    const QList<QWidget*> expected = {form.drawEllipseButton,   form.drawFixedCylinderButton,   form.drawMovingCylinderButton,   form.aEdit, form.bEdit,
                                      form.lineCountEdit, form.radiusEdit, form.ellipsePressureButton,   form.ellipsePInfSlider, form.speedSlider,
                                      form.fluidSlider, form.spherePInfSlider, form.drawSphereButton,   form.pauseButton,   form.movingPressureButton,
                                      form.helpText,     form.closeHelpButton,   form.angleSlider};
    // Walk the focus chain from drawEllipseButton and keep the components in the list.
    QList<QWidget*> seen;
    QWidget* w = form.drawEllipseButton;
    for (int guard = 0; guard < 500 && seen.size() < expected.size(); ++guard) {
        for (QWidget* e : expected)
            if ((w == e || w->focusProxy() == e || e->focusProxy() == w) && !seen.contains(e))
                seen.append(e);
        w = w->nextInFocusChain();
    }
    QCOMPARE(seen, expected);
    // Pictures and labels take no focus.
    QCOMPARE(form.plotArea->focusPolicy(), Qt::NoFocus);
    QCOMPARE(form.aLabel->focusPolicy(), Qt::NoFocus);
}

void WindowLayoutTest::canvasesWhite()
{
    MainWindow form;
    for (PlotView* box : {form.plotArea, form.pressureArea}) {
        const QImage& img = box->canvas().image();
        QCOMPARE(img.size(), QSize(800, 600));
        for (int y = 0; y < 600; y += 7)
            for (int x = 0; x < 800; x += 7)
                QCOMPARE(box->canvas().pixel(x, y), vortan::clWhite);
        QCOMPARE(box->canvas().penColor(), vortan::clBlack);
        QCOMPARE(box->canvas().penWidth(), 1);
        QCOMPARE(box->canvas().font().pixelSize(), 19);
    }
}

void WindowLayoutTest::pictures()
{
    MainWindow form;
    struct Expect {
        SvgPicture* p;
        QString resource;
        QSize size;
        SvgPicture::Mode mode;
    };
    using M = SvgPicture::Mode;
    const QList<Expect> all = {
        {form.ellipseFormula, ":/formulas/ellipse_potential.svg", {335, 45}, M::Clip},
        {form.sphereVelocityFormula, ":/formulas/sphere_velocity.svg", {439, 57}, M::Clip},
        {form.spherePressureFormula, ":/formulas/sphere_pressure.svg", {160, 46}, M::Clip},
        {form.fixedCylinderFormula, ":/formulas/fixed_pressure.svg", {255, 45}, M::Clip},
        {form.movingCylinderFormula, ":/formulas/moving_pressure.svg", {256, 61}, M::Clip},
        {form.ellipsePInfSymbol, ":/symbols/p_inf.svg", {49, 37}, M::Stretch},
        {form.spherePInfSliderSymbol, ":/symbols/p_inf.svg", {49, 37}, M::Stretch},
        {form.spherePInfSymbol, ":/symbols/p_inf.svg", {49, 37}, M::Stretch},
        {form.speedSliderSymbol, ":/symbols/upsilon.svg", {29, 34}, M::Stretch},
        {form.speedSymbol, ":/symbols/upsilon.svg", {29, 34}, M::Stretch},
        {form.viscositySliderSymbol, ":/symbols/eta.svg", {29, 40}, M::Stretch},
        {form.viscositySymbol, ":/symbols/eta.svg", {29, 40}, M::Stretch},
    };
    for (const Expect& e : all) {
        QCOMPARE(e.p->resource(), e.resource);
        QCOMPARE(e.p->mode(), e.mode);
        if (!QFile::exists(e.resource))
            continue;  // resources not built in: the picture shows nothing
        const QImage& img = e.p->picture();
        QCOMPARE(img.size(), e.size);
        // Black ink on transparent ground: no opaque white anywhere.
        int ink = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QRgb c = img.pixel(x, y);
                QVERIFY(c != 0xFFFFFFFFu);
                ink += qAlpha(c) > 128;
            }
        QVERIFY2(ink > 20, qPrintable(e.resource));
    }
    // A missing file shows nothing.
    SvgPicture missing(QStringLiteral(":/formulas/none.svg"), {10, 10}, SvgPicture::Mode::Clip);
    QVERIFY(missing.picture().isNull());
}

void WindowLayoutTest::mouseRecord()
{
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::mouseMove(form.plotArea, QPoint(123, 45));
    QTRY_COMPARE(form.mouseX, 123);
    QCOMPARE(form.mouseY, 45);
    form.recordMouse(10, 20);
    QCOMPARE(form.mouseX, 10);
    QCOMPARE(form.mouseY, 20);
    // No range test: whatever the position.
    form.recordMouse(-5, 700);
    QCOMPARE(form.mouseX, -5);
    QCOMPARE(form.mouseY, 700);
    // A move over the panel changes nothing.
    form.recordMouse(10, 20);
    QTest::mouseMove(form.aLabel, QPoint(2, 2));
    QTest::qWait(20);
    QCOMPARE(form.mouseX, 10);
    QCOMPARE(form.mouseY, 20);
}

void WindowLayoutTest::clickSetsTheGreenPen()
{
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // No mode: a click runs only the statements of every click.
    QTest::mouseClick(form.plotArea, Qt::LeftButton, {}, QPoint(100, 100));
    QCOMPARE(form.plotArea->canvas().penColor(), vortan::clGreen);
    QCOMPARE(form.plotArea->canvas().penWidth(), 2);
    QCOMPARE(form.plotArea->canvas().pixel(100, 100), vortan::clWhite);
}

void WindowLayoutTest::exitCloses()
{
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.quit();
    QVERIFY(!form.isVisible());
}

QTEST_MAIN(WindowLayoutTest)
#include "window_layout_test.moc"

// The form, its components at start, the menu, the mouse record.
#include "window/plot_view.h"
#include "window/spinedit.h"
#include "window/svgpicture.h"
#include "window/main_window.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>
#include <QTimer>
#include <QtTest>

// Checks the main window as it stands after construction: size and place of the widgets, captions,
// ranges, menu, stacking, Tab order, pictures and white canvases, then how a PlotView maps points
// and what a click and quit() do. The tests share no state, since each builds its own form or
// view, so they can run alone or in another order. Qt Test calls a slot ending in _data first and
// then runs the slot of the same name once for each row. Tests that look widgets up by name go
// through component(), whose table ties a name to a member of the given form. Tests that need real
// geometry, focus or mouse events show the window and wait until it is exposed; the others read
// the hidden form.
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
    void tabOrder_data();
    void tabOrder();
    void canvasesWhite();
    void pictures();
    void plotViewMapping_data();
    void plotViewMapping();
    void clickSetsTheGreenPen();
    void exitCloses();
};

void WindowLayoutTest::formProperties()
{
    MainWindow form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Vortan 2"));
    // Already the designed size before the form is shown; the same check after show() proves that
    // showing it does not resize the client area.
    QCOMPARE(form.centralWidget()->size(), QSize(953, 652));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The designed client area between the menu bar and the status bar, also
    // on a screen too small to hold a window that sized itself.
    QCOMPARE(form.centralWidget()->size(), QSize(953, 652));
    QCOMPARE(form.centralWidget()->y(), form.menuBar()->height());
    // QRect::bottom() is the last row inside the rectangle, not the one after it, hence the + 1: a
    // central widget at y = 20 and 652 high ends at row 671, and the status bar starts at 672.
    QCOMPARE(form.statusBar()->y(), form.centralWidget()->geometry().bottom() + 1);
    // The three parts add up to the whole height, so no gap or further bar lies between them.
    QCOMPARE(form.height(), form.menuBar()->height() + 652 + form.statusBar()->height());
    // It grows, and shrinks to what a 640 x 480 screen holds.
    QVERIFY(form.maximumWidth() > 4000 && form.maximumHeight() > 4000);
    // The layout must allow a window far smaller than the designed 953 x 652, so a fixed minimum
    // on the central widget or on a panel in it would break this.
    QVERIFY(form.minimumSizeHint().width() <= 640 && form.minimumSizeHint().height() <= 480);
    QCOMPARE(form.font().pixelSize(), 11);
    QCOMPARE(form.palette().color(QPalette::Window), form.palette().color(QPalette::Button));
}

// Each row pairs a name known to component() with the expected rectangle. The row's title is only
// for the test log; the lookup uses the first column, which is why the last row can be titled
// "angleSlider in angleGroup".
void WindowLayoutTest::geometries_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    QTest::newRow("plotArea") << "plotArea" << QRect(0, 0, 800, 600);
    // The same rectangle as plotArea: the two areas cover each other, so which of them is seen
    // depends on hiding and on the order checked in stacking().
    QTest::newRow("pressureArea") << "pressureArea" << QRect(0, 0, 800, 600);
    QTest::newRow("ellipseFormula") << "ellipseFormula" << QRect(8, 604, 441, 57);
    QTest::newRow("sphereVelocityFormula") << "sphereVelocityFormula" << QRect(8, 600, 441, 49);
    QTest::newRow("spherePressureFormula") << "spherePressureFormula" << QRect(472, 608, 161, 49);
    QTest::newRow("fixedCylinderFormula") << "fixedCylinderFormula" << QRect(8, 604, 257, 49);
    QTest::newRow("movingCylinderFormula") << "movingCylinderFormula" << QRect(8, 602, 257, 49);
    QTest::newRow("ellipsePInfSymbol") << "ellipsePInfSymbol" << QRect(840, 536, 33, 25);
    QTest::newRow("spherePInfSliderSymbol") << "spherePInfSliderSymbol" << QRect(888, 320, 33, 25);
    QTest::newRow("speedSliderSymbol") << "speedSliderSymbol" << QRect(808, 320, 25, 25);
    QTest::newRow("viscositySliderSymbol") << "viscositySliderSymbol" << QRect(848, 320, 25, 25);
    QTest::newRow("viscositySymbol") << "viscositySymbol" << QRect(808, 352, 17, 25);
    QTest::newRow("spherePInfSymbol") << "spherePInfSymbol" << QRect(808, 374, 25, 25);
    QTest::newRow("speedSymbol") << "speedSymbol" << QRect(808, 398, 17, 25);
    // One pixel wider and higher than the two 800 x 600 areas, so the help covers them wholly.
    QTest::newRow("helpText") << "helpText" << QRect(0, 0, 801, 601);
    QTest::newRow("drawEllipseButton") << "drawEllipseButton" << QRect(808, 216, 121, 25);
    // Controls of different modes share places in the strip: this rectangle is also that of
    // drawMovingCylinderButton, and pauseButton starts at the same point as speedSlider. Moving
    // one of them means looking at the modes in which its neighbours are shown.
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
    QTest::newRow("ellipsePInfSlider") << "ellipsePInfSlider" << QRect(808, 494, 33, 104);
    QTest::newRow("speedSlider") << "speedSlider" << QRect(808, 168, 41, 150);
    QTest::newRow("fluidSlider") << "fluidSlider" << QRect(848, 168, 41, 150);
    QTest::newRow("spherePInfSlider") << "spherePInfSlider" << QRect(888, 168, 41, 150);
    QTest::newRow("angleGroup") << "angleGroup" << QRect(808, 136, 129, 73);
    // Relative to the group, not to the client area: with the group at (808, 136) the slider lies
    // at (810, 152) there.
    QTest::newRow("angleSlider in angleGroup") << "angleSlider" << QRect(2, 16, 121, 33);
}

namespace {

// Finds a widget of this form by the name used in the test tables. The table is built anew on each
// call because its pointers belong to one form only.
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
        {"circulationSlider", f.circulationSlider}, {"kuttaButton", f.kuttaButton}, {"diameterEdit", f.diameterEdit},
        {"flowButton", f.flowButton}, {"flowSpeedBox", f.flowSpeedBox}, {"flowKindBox", f.flowKindBox},
    };
    // A name absent from the table gives a null pointer. geometries() checks for that, but
    // stateAtStart() and the first lookup in tabOrder() use the result at once, so a name added to
    // their lists must be added to the table too.
    return all.value(name);
}

} // namespace

void WindowLayoutTest::geometries()
{
    // QFETCH reads the column of that name from the current row, so variable and column names must
    // agree, and the types must be those given to addColumn.
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    MainWindow form;
    form.show();
    // Most of the widgets compared are hidden at this point, as no mode is chosen; their geometry
    // is set all the same and can be read.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QWidget* w = component(form, name);
    QVERIFY(w);
    // In the client area's coordinates (the slider's in its group's).
    QWidget* frame = w == form.angleSlider ? form.angleGroup : form.centralWidget();
    // mapTo() adds up the offsets of all parents between the widget and the frame, so a widget
    // nested in a panel is still measured from the frame's corner. It needs the frame to be an
    // ancestor of the widget.
    QCOMPARE(QRect(w->mapTo(frame, QPoint(0, 0)), w->size()), rect);
}

// Asks isHidden() and not isVisible(): the form itself is never shown here, so isVisible() would
// be false for every widget, while isHidden() tells whether the widget itself is marked hidden.
void WindowLayoutTest::stateAtStart()
{
    MainWindow form;
    // Shown at start; the strip shows only its hint from the first moment.
    for (const char* name : {"plotArea", "aLabel", "bLabel", "nLabel", "radiusLabel", "stripHint", "aEdit", "bEdit",
                             "lineCountEdit", "radiusEdit"})
        QVERIFY2(!component(form, name)->isHidden(), name);
    for (const char* name : {"ellipseFormula", "sphereVelocityFormula", "spherePressureFormula",
                             "fixedCylinderFormula", "movingCylinderFormula", "ellipsePInfSymbol", "pressureArea", "spherePInfSliderSymbol", "speedSliderSymbol", "viscositySliderSymbol", "viscositySymbol", "spherePInfSymbol", "speedSymbol",
                             "fluidLabel", "velocityXLabel", "velocityYLabel", "velocityCaption", "ellipsePInfLabel", "viscosityLabel", "spherePInfLabel", "speedLabel",
                             "helpText", "drawEllipseButton", "drawFixedCylinderButton", "drawMovingCylinderButton", "ellipsePressureButton", "drawSphereButton", "pauseButton", "movingPressureButton",
                             "closeHelpButton", "ellipsePInfSlider", "speedSlider", "fluidSlider", "spherePInfSlider", "angleGroup"})
        QVERIFY2(component(form, name)->isHidden(), name);
    // Inside the hidden group, angleLabel and angleSlider are themselves shown.
    QVERIFY(!form.angleLabel->isHidden());
    // Hiding a parent does not mark its children as hidden, so these two appear together with the
    // group and need no show() of their own.
    QVERIFY(!form.angleSlider->isHidden());
    // The four fields are on view from the start but cannot be edited while no mode is chosen.
    for (SpinEdit* s : {form.aEdit, form.bEdit, form.lineCountEdit, form.radiusEdit})
        QVERIFY(!s->isEnabled());
    for (QAction* a : {form.ellipseModeAction, form.fixedCylinderModeAction, form.movingCylinderModeAction, form.sphereModeAction})
        QVERIFY(!a->isChecked());
    QCOMPARE(form.mode(), MainWindow::Mode::None);
}

void WindowLayoutTest::panelTexts()
{
    // The designed captions are those of Russian regional settings.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    // The form must be built while the Russian locale is the default, since that is when its
    // captions get their decimal commas, as in "0,01".
    MainWindow form;
    // Set back before the first check, because a failing QCOMPARE leaves the function at once and
    // the default locale is shared by the whole process. The form's captions keep their commas;
    // pointForm below is built under the C locale and gets points.
    QLocale::setDefault(QLocale::c());
    QCOMPARE(form.aLabel->text(), QStringLiteral("a  =  "));
    QCOMPARE(form.bLabel->text(), QStringLiteral("b  =  "));
    QCOMPARE(form.nLabel->text(), QStringLiteral("n  =  "));
    QCOMPARE(form.radiusLabel->text(), QStringLiteral("R  =  "));
    QCOMPARE(form.velocityXLabel->text(), QStringLiteral("Vx  =  0"));
    QCOMPARE(form.velocityYLabel->text(), QStringLiteral("Vy  =  0"));
    QCOMPARE(form.velocityCaption->text(), QStringLiteral("Проекция вектора скорости "));
    QCOMPARE(form.stripHint->text(), QStringLiteral("Для отображения теории выбирите один из пунктов меню"));
    // The number agrees with the start value 7 of ellipsePInfSlider in sliders().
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
        // The three sliders stand at 1 from the start, and setting a slider to the value it
        // already has emits no valueChanged. Going to 2 first makes the return to 1 a real change,
        // so the captions are written again by the slider's own handler.
        slider->setValue(2);
        slider->setValue(1);
    }
    // Compares the text written by the handlers with the text set at construction; a difference in
    // the decimal sign or in the spacing between the two places would show here.
    QCOMPARE((QStringList{pointForm.viscosityLabel->text(), pointForm.spherePInfLabel->text(), pointForm.speedLabel->text()}), designed);
    // The Latin A looks the same on screen, so a failed comparison of the whole caption would be
    // hard to read; the code point settles which letter it is.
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
    // The pause caption in the window's font, whole within its button.
    QCOMPARE(form.pauseButton->font().pixelSize(), 11);
    QVERIFY(!form.pauseButton->font().bold() && !form.pauseButton->font().italic());
    // Leaves at least 4 pixels for the button's edges: with the designed width of 121 the caption
    // may take up to 117. A longer caption or a larger font has to be checked against this.
    QVERIFY(form.pauseButton->fontMetrics().horizontalAdvance(form.pauseButton->text()) <= form.pauseButton->width() - 4);
    QCOMPARE(form.ellipsePressureButton->font().pixelSize(), 11);
    // Labels take at least the size of their text.
    for (QLabel* l : {form.aLabel, form.fluidLabel, form.velocityCaption, form.stripHint, form.viscosityLabel})
        QVERIFY2(l->width() >= l->sizeHint().width(), qPrintable(l->text()));
}

// Range, value and text of the four number fields before any mode has touched them.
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
        // The text is checked beside the value because the two are separate: a spin box may add a
        // prefix, a suffix or digit grouping. Here 200 must read exactly "200".
        QCOMPARE(e.spin->text(), QString::number(e.value));
    }
}

// Expected values stand in the order orientation, minimum, maximum, start position.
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
        // Orientation is also what decides the last check of the loop: vertical sliders must have
        // an inverted appearance, the horizontal angleSlider must not.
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
    // Measured from the group's corner, as the label is its child; in the client area this is
    // (856, 184), given the group's place at (808, 136).
    QCOMPARE(form.angleLabel->pos(), QPoint(48, 48));
}

// Both timers exist from construction but stand still until a drawing starts them. An interval of
// 16 ms allows about 62 ticks a second.
void WindowLayoutTest::timers()
{
    MainWindow form;
    QVERIFY(!form.fixedCylinderTimer->isActive());
    QVERIFY(!form.movingCylinderTimer->isActive());
    QCOMPARE(form.fixedCylinderTimer->interval(), 16);
    QCOMPARE(form.movingCylinderTimer->interval(), 16);
}

void WindowLayoutTest::menu()
{
    MainWindow form;
    // QMainWindow::menuBar() creates an empty bar if none was set, so the comparison proves that
    // mainMenuBar is the one installed in the window.
    QCOMPARE(form.menuBar(), form.mainMenuBar);
    const QList<QAction*> bar = form.mainMenuBar->actions();
    QCOMPARE(bar.size(), 3);
    QCOMPARE(bar.at(0), form.mainMenuAction);
    QCOMPARE(bar.at(1), form.helpAction);
    // A menu sits in a bar through its menuAction(), so this is the action to compare and not the
    // menu itself.
    QCOMPARE(bar.at(2), form.languageMenu->menuAction());
    QCOMPARE(form.languageMenu->title(), QStringLiteral("Language / Язык"));
    QCOMPARE(form.mainMenuAction->text(), QStringLiteral("Главное меню"));
    QCOMPARE(form.helpAction->text(), QStringLiteral("О программе"));
    QVERIFY(form.mainMenuAction->menu());
    QVERIFY(!form.helpAction->menu());  // a single click runs it
    QList<QAction*> items = form.mainMenuAction->menu()->actions();
    // Separators are actions too. Without them the list compares only the items and their order,
    // so regrouping the menu does not fail the test while moving an item does.
    items.removeIf([](QAction* a) { return a->isSeparator(); });
    // helpAction stands both here and on the bar. It is one object in two places, so a change to
    // its text, shortcut or state shows in both.
    const QList<QAction*> expected = {form.ellipseModeAction, form.fixedCylinderModeAction,
                                      form.movingCylinderModeAction, form.sphereModeAction, form.drawAction,
                                      form.pauseAction, form.flowAction, form.saveAction, form.copyAction,
                                      form.fullScreenAction, form.helpAction, form.quitAction};
    QCOMPARE(items, expected);
    QCOMPARE(form.ellipseModeAction->text(), QStringLiteral("Обтекание эллипса"));
    QCOMPARE(form.fixedCylinderModeAction->text(), QStringLiteral("Обтекание не подвижного цилиндра"));
    QCOMPARE(form.movingCylinderModeAction->text(), QStringLiteral("Движение цилиндра в покоящейся жидкости"));
    QCOMPARE(form.sphereModeAction->text(), QStringLiteral("Обтекание не подвижного шара (вязкость)"));
    QCOMPARE(form.saveAction->text(), QStringLiteral("Сохранить рисунок как ..."));
    QCOMPARE(form.quitAction->text(), QStringLiteral("Выход"));
    // Each shortcut is the action's, so the menu shows it beside the item.
    const QList<QPair<QAction*, QKeySequence>> keys = {
        {form.ellipseModeAction, QKeySequence(Qt::CTRL | Qt::Key_1)},
        {form.fixedCylinderModeAction, QKeySequence(Qt::CTRL | Qt::Key_2)},
        {form.movingCylinderModeAction, QKeySequence(Qt::CTRL | Qt::Key_3)},
        {form.sphereModeAction, QKeySequence(Qt::CTRL | Qt::Key_4)},
        {form.drawAction, QKeySequence(Qt::Key_F5)},
        {form.pauseAction, QKeySequence(Qt::Key_Space)},
        {form.flowAction, QKeySequence(Qt::Key_F6)},
        {form.saveAction, QKeySequence(Qt::CTRL | Qt::Key_S)},
        {form.copyAction, QKeySequence(Qt::CTRL | Qt::Key_C)},
        {form.fullScreenAction, QKeySequence(Qt::Key_F11)},
        {form.helpAction, QKeySequence(Qt::Key_F1)},
        {form.quitAction, QKeySequence(Qt::CTRL | Qt::Key_Q)},
    };
    // Reads the shortcut from the action alone; that the key press really reaches the handler is
    // not tested here.
    for (const auto& [action, key] : keys)
        QCOMPARE(action->shortcut(), key);
    for (QAction* a : {form.ellipseModeAction, form.fixedCylinderModeAction, form.movingCylinderModeAction, form.sphereModeAction})
        QVERIFY(a->isCheckable());
    for (QAction* a : {form.saveAction, form.quitAction, form.helpAction, form.drawAction, form.copyAction})
        QVERIFY(!a->isCheckable());
    // Triggering an item runs its handler.
    form.fixedCylinderModeAction->trigger();
    // The handler has run by now, since trigger() calls directly connected slots before it
    // returns. The form is not shown, so the button is again asked with isHidden().
    QVERIFY(form.fixedCylinderModeAction->isChecked());
    QVERIFY(!form.drawFixedCylinderButton->isHidden());
}

void WindowLayoutTest::stacking()
{
    MainWindow form;
    // The place of a widget among its parent's children, which is the order in which siblings are
    // painted: the later one lies on top, and raise() moves a widget to the end. Two results can
    // be compared only if both widgets have the same parent.
    auto at = [](QObject* o) { return o->parent()->children().indexOf(o); };
    // Among pictures and labels a later one lies on top; the help over the pictures.
    QVERIFY(at(form.ellipseFormula) < at(form.sphereVelocityFormula));
    QVERIFY(at(form.plotArea) < at(form.pressureArea));
    QVERIFY(at(form.pressureArea) < at(form.helpText));
    QVERIFY(at(form.ellipsePInfSymbol) < at(form.ellipsePInfLabel));
    QVERIFY(at(form.viscositySymbol) < at(form.spherePInfSymbol));
    // In the panel, the windowed controls above every picture and label.
    int lastGraphic = 0;
    // Direct children only: a label deeper down, such as angleLabel in its group, has an index in
    // another list, and that number would mean nothing beside these.
    for (QWidget* w : form.panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (qobject_cast<QLabel*>(w) || qobject_cast<SvgPicture*>(w))
            lastGraphic = std::max(lastGraphic, int(at(w)));
    // The casts give the braced list a single element type, without which the loop would not
    // compile. The group stands in for its slider, whose own index counts within the group.
    for (QWidget* w : {(QWidget*)form.drawEllipseButton, (QWidget*)form.aEdit, (QWidget*)form.ellipsePInfSlider,
                       (QWidget*)form.angleGroup, (QWidget*)form.pauseButton, (QWidget*)form.circulationSlider,
                       (QWidget*)form.kuttaButton, (QWidget*)form.diameterEdit})
        QVERIFY(at(w) > lastGraphic);
}

// The mode column is an index into the array of actions in tabOrder(), from 1 to 4. The expected
// names start with the control that gets the focus first and follow the panel once through.
void WindowLayoutTest::tabOrder_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("started");  // the drawing made (pressure area shown for the ellipse)
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("ellipse") << 1 << false
                             << QStringList{"aEdit", "bEdit", "lineCountEdit", "angleSlider", "drawEllipseButton",
                                            "circulationSlider", "kuttaButton", "ellipsePressureButton", "flowButton",
                                            "flowSpeedBox", "flowKindBox"};
    // Differs from the row above by ellipsePInfSlider alone, which is hidden at start and joins
    // the chain between the pressure button and flowButton once the pressure area is shown.
    QTest::newRow("ellipse pressure") << 1 << true
                                      << QStringList{"aEdit", "bEdit", "lineCountEdit", "angleSlider",
                                                     "drawEllipseButton", "circulationSlider", "kuttaButton",
                                                     "ellipsePressureButton", "ellipsePInfSlider", "flowButton",
                                                     "flowSpeedBox", "flowKindBox"};
    // Started, so that pauseButton is part of the chain. The moving cylinder's row below is not
    // started and has no such entry.
    QTest::newRow("fixed cylinder") << 2 << true
                                    << QStringList{"radiusEdit", "drawFixedCylinderButton", "pauseButton"};
    QTest::newRow("moving cylinder") << 3 << false << QStringList{"radiusEdit", "drawMovingCylinderButton"};
    QTest::newRow("sphere") << 4 << false
                            << QStringList{"radiusEdit", "drawSphereButton", "speedSlider", "fluidSlider",
                                           "spherePInfSlider", "diameterEdit", "flowButton", "flowSpeedBox",
                                           "flowKindBox"};
}

// Tab walks the current mode's controls in the order of the panel, and round.
void WindowLayoutTest::tabOrder()
{
    QFETCH(int, mode);
    QFETCH(bool, started);
    QFETCH(QStringList, expected);
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The null at index 0 only shifts the actions so that the row's mode number can be used as it
    // is; no row has mode 0.
    QAction* modes[] = {nullptr, form.ellipseModeAction, form.fixedCylinderModeAction, form.movingCylinderModeAction,
                        form.sphereModeAction};
    modes[mode]->trigger();
    if (started && mode == 1)
        form.ellipsePressureButton->click();
    else if (started)
        form.drawCurrent();
    QWidget* first = component(form, expected.first());
    // Puts the focus on a known control, so that the result does not depend on which widget got it
    // when the window was shown.
    first->setFocus(Qt::TabFocusReason);
    QStringList seen;
    // Runs once more than there are names, to see the focus come round. For the moving cylinder,
    // with two names, it records radiusEdit, drawMovingCylinderButton and radiusEdit again.
    for (int i = 0; i <= expected.size(); ++i) {
        QWidget* w = QApplication::focusWidget();
        // focusWidget() is null when no widget of the program has the focus; the check stops the
        // test before the pointer is used.
        QVERIFY(w);
        // If the focus is reported on the editor inside a SpinEdit, the spin box is taken instead,
        // because component() knows only the box.
        if (w->parentWidget() && qobject_cast<SpinEdit*>(w->parentWidget()))
            w = w->parentWidget();
        QString name;
        // The three added names let a focus that strays into the help or onto another mode's
        // button be reported by name. A widget in neither list is recorded by its class name,
        // which makes the final comparison fail with a readable text.
        for (const QString& n : expected + QStringList{"helpText", "closeHelpButton", "drawEllipseButton"})
            if (component(form, n) == w)
                name = n;
        seen << (name.isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : name);
        QTest::keyClick(w, Qt::Key_Tab);
    }
    QCOMPARE(seen, expected + QStringList{expected.first()});
    // The fixed cylinder's drawing leaves its timer running. In the other modes this does nothing,
    // as stopping an idle timer has no effect.
    form.fixedCylinderTimer->stop();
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
        // A grid of every seventh pixel keeps the test quick: 115 columns by 86 rows, 9890 points
        // for each canvas. A stray mark between the grid points would go unseen.
        for (int y = 0; y < 600; y += 7)
            for (int x = 0; x < 800; x += 7)
                QCOMPARE(box->canvas().pixel(x, y), vortan::clWhite);
        // The pen before any click; clickSetsTheGreenPen() checks what the first click turns it
        // into.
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
        // The size of the image that picture() returns, not of the widget: ellipsePInfSymbol holds
        // 49 x 37 while its widget in geometries_data() measures 33 x 25.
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
                // Adds one for each pixel that is more than half opaque, so faint edges of the
                // strokes do not count as ink.
                ink += qAlpha(c) > 128;
            }
        // Without this a wholly transparent image would pass, since it contains no opaque white
        // either.
        QVERIFY2(ink > 20, qPrintable(e.resource));
    }
    // A missing file shows nothing.
    SvgPicture missing(QStringLiteral(":/formulas/none.svg"), {10, 10}, SvgPicture::Mode::Clip);
    // Construction with a missing resource must not fail; the picture is then a null image, which
    // callers can recognise by isNull().
    QVERIFY(missing.picture().isNull());
}

// A view of any size shows 800:600, centred; a point of it maps to the
// classic pixel and the plot point under it.
void WindowLayoutTest::plotViewMapping_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRectF>("picture");
    QTest::newRow("designed") << QSize(800, 600) << QRectF(0, 0, 800, 600);
    QTest::newRow("twice") << QSize(1600, 1200) << QRectF(0, 0, 1600, 1200);
    // The scale is the smaller of 1000/800 and 600/600, thus 1; the 200 columns left over are
    // halved into margins of 100.
    QTest::newRow("wide") << QSize(1000, 600) << QRectF(100, 0, 800, 600);
    // Here the width decides: 400/800 = 0.5 gives a picture 400 x 300, and the 200 rows left over
    // put its top at 100.
    QTest::newRow("tall, smaller") << QSize(400, 500) << QRectF(0, 100, 400, 300);
    // One spare column gives margins of half a pixel. The margin check below then looks at x =
    // 0.25, which is -0.25 from the picture's edge: it must be rounded down to -1, as cutting it
    // off to 0 would place the point inside the picture.
    QTest::newRow("half-pixel margins") << QSize(801, 600) << QRectF(0.5, 0, 800, 600);
}

void WindowLayoutTest::plotViewMapping()
{
    QFETCH(QSize, size);
    QFETCH(QRectF, picture);
    PlotView view;
    view.resize(size);
    QCOMPARE(view.pictureRect(), picture);
    // True for the designed size alone, not for every view of the same shape: 1600 x 1200 has no
    // margins and still gives false.
    QCOMPARE(view.showsClassicImage(), size == QSize(800, 600));
    const double s = picture.width() / 800;
    // Turns classic coordinates into a point of this view, the reverse of what classicPixel()
    // does. In the 400 x 500 view, (400.5, 300.5) becomes (200.25, 250.25).
    auto point = [&](double X, double Y) { return QPointF(picture.left() + X * s, picture.top() + Y * s); };
    // Anywhere inside a classic pixel is that pixel.
    QCOMPARE(view.classicPixel(point(0, 0)), QPoint(0, 0));
    // Rounded down, not to the nearest: 45.9 belongs to row 45. The next line does the same at the
    // far corner, where rounding to the nearest would give (800, 600), outside the picture.
    QCOMPARE(view.classicPixel(point(123.2, 45.9)), QPoint(123, 45));
    QCOMPARE(view.classicPixel(point(799.9, 599.9)), QPoint(799, 599));
    // The margins lie outside the picture.
    if (picture.left() > 0)
        QCOMPARE(view.classicPixel(QPointF(picture.left() / 2, 1)).x() < 0, true);
    // The centre of pixel (400, 300) is the plot's origin; y grows upward.
    QCOMPARE(view.plotPoint(point(400.5, 300.5)), QPointF(0, 0));
    // One classic pixel is one plot unit whatever the size of the view: 500.5 - 400.5 = 100 to the
    // right and 300.5 - 200.5 = 100 upward.
    QCOMPARE(view.plotPoint(point(500.5, 200.5)), QPointF(100, 100));

    QSignalSpy clicks(&view, &PlotView::clicked);
    QSignalSpy hovers(&view, &PlotView::hovered);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Mouse events take whole pixels, so the point is rounded and may land in the next classic
    // pixel: (251, 151) in the designed view, but (125, 175) in the 400 x 500 one, which is
    // classic (250, 150). That is why the click is compared with classicPixel(inside) and not with
    // fixed numbers.
    const QPoint inside = point(250.5, 150.5).toPoint();
    QTest::mouseMove(&view, inside);
    // The move may arrive only after some turns of the event loop, so the check is repeated until
    // the signal has come or the time runs out.
    QTRY_VERIFY(!hovers.isEmpty());
    QTest::mouseClick(&view, Qt::LeftButton, {}, inside);
    QCOMPARE(clicks.size(), 1);
    QCOMPARE(clicks.first().first().toPoint(), view.classicPixel(inside));

    // The white picture and the window's colour round it: no column between
    // them is left with whatever was painted there before.
    QImage shown(view.size(), QImage::Format_RGB32);
    // Red is the mark for pixels nobody painted; the test relies on the window's colour being
    // another one.
    shown.fill(Qt::red);
    // The empty flags switch off the default drawing of the background, so the view has to fill
    // its margins itself.
    view.render(&shown, {}, {}, QWidget::RenderFlags());  // no background under it
    const QRgb window = view.palette().color(QPalette::Window).rgb();
    // Each column but only every fifth row, because a gap at the picture's left or right edge is a
    // single column running down its whole height.
    for (int y = 0; y < shown.height(); y += 5)
        for (int x = 0; x < shown.width(); ++x) {
            // Forces the alpha byte to opaque, so that only the colour is compared. Just the two
            // pure colours pass: at margins of half a pixel, a column blended from white and the
            // window's colour would fail as well.
            const QRgb c = shown.pixel(x, y) | 0xFF000000u;
            QVERIFY2(c == window || c == qRgb(255, 255, 255), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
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
    // The click changes the pen but draws nothing with it at the clicked point while no mode is
    // chosen.
    QCOMPARE(form.plotArea->canvas().pixel(100, 100), vortan::clWhite);
}

void WindowLayoutTest::exitCloses()
{
    MainWindow form;
    // Needed for the last check to mean something, as a form never shown is not visible anyway.
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.quit();
    QVERIFY(!form.isVisible());
}

// Supplies main() with the application object and runs the slots. The .moc file is included below
// because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(WindowLayoutTest)
#include "window_layout_test.moc"

// The four mode commands, table-driven over the table of what each one does, and
// the theory strip after a tick in each mode. Also the spin edit's bounds.
#include "window/plot_view.h"
#include "window/spinedit.h"
#include "window/svgpicture.h"
#include "window/main_window.h"

#include <QAction>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QtTest>

namespace {

// What a handler does to one control: its column of the table.
enum Do { Show, Hide, Enable, Disable, Tick, Untick, Leave };

struct Row {
    const char* what;
    std::function<QObject*(MainWindow&)> control;
    Do n2, n3, n4, n5;
};

bool visibleOf(QObject* o)
{
    if (auto* a = qobject_cast<QAction*>(o))
        return a->isChecked();
    return !static_cast<QWidget*>(o)->isHidden();
}

bool enabledOf(QObject* o) { return static_cast<QWidget*>(o)->isEnabled(); }

void setVisibleOf(QObject* o, bool on)
{
    if (auto* a = qobject_cast<QAction*>(o))
        a->setChecked(on);
    else
        static_cast<QWidget*>(o)->setVisible(on);
}

#define W(name) [](MainWindow& f) -> QObject* { return f.name; }

// What each mode command does, row by row (the clear, angleSlider, radiusEdit's bound and the
// timers are tested on their own).
const std::vector<Row>& table()
{
    static const std::vector<Row> rows = {
        {"ellipseModeAction", W(ellipseModeAction), Tick, Untick, Untick, Untick},
        {"fixedCylinderModeAction", W(fixedCylinderModeAction), Untick, Tick, Untick, Untick},
        {"movingCylinderModeAction", W(movingCylinderModeAction), Untick, Untick, Tick, Untick},
        {"sphereModeAction", W(sphereModeAction), Untick, Untick, Untick, Tick},
        {"angleGroup", W(angleGroup), Show, Hide, Hide, Hide},
        {"plotArea", W(plotArea), Leave, Show, Show, Show},
        {"pressureArea", W(pressureArea), Leave, Hide, Hide, Hide},
        {"ellipsePInfSymbol", W(ellipsePInfSymbol), Leave, Hide, Hide, Hide},
        {"ellipsePInfLabel", W(ellipsePInfLabel), Leave, Hide, Hide, Hide},
        {"ellipsePInfSlider", W(ellipsePInfSlider), Leave, Hide, Hide, Hide},
        {"drawEllipseButton", W(drawEllipseButton), Show, Hide, Hide, Hide},
        {"drawFixedCylinderButton", W(drawFixedCylinderButton), Hide, Show, Hide, Hide},
        {"drawMovingCylinderButton", W(drawMovingCylinderButton), Hide, Hide, Show, Hide},
        {"drawSphereButton", W(drawSphereButton), Hide, Hide, Hide, Show},
        {"ellipsePressureButton", W(ellipsePressureButton), Show, Hide, Hide, Hide},
        {"pauseButton", W(pauseButton), Hide, Hide, Hide, Hide},
        {"movingPressureButton", W(movingPressureButton), Hide, Hide, Leave, Hide},
        {"speedSlider", W(speedSlider), Hide, Hide, Hide, Show},
        {"fluidSlider", W(fluidSlider), Hide, Hide, Hide, Show},
        {"spherePInfSlider", W(spherePInfSlider), Hide, Hide, Hide, Show},
        {"speedSliderSymbol", W(speedSliderSymbol), Hide, Hide, Hide, Show},
        {"viscositySliderSymbol", W(viscositySliderSymbol), Hide, Hide, Hide, Show},
        {"spherePInfSliderSymbol", W(spherePInfSliderSymbol), Hide, Hide, Hide, Show},
        {"viscositySymbol", W(viscositySymbol), Hide, Hide, Hide, Show},
        {"spherePInfSymbol", W(spherePInfSymbol), Hide, Hide, Hide, Show},
        {"speedSymbol", W(speedSymbol), Hide, Hide, Hide, Show},
        {"viscosityLabel", W(viscosityLabel), Hide, Hide, Hide, Show},
        {"spherePInfLabel", W(spherePInfLabel), Hide, Hide, Hide, Show},
        {"speedLabel", W(speedLabel), Hide, Hide, Hide, Show},
        {"fluidLabel", W(fluidLabel), Hide, Hide, Hide, Show},
        {"velocityXLabel", W(velocityXLabel), Show, Show, Hide, Show},
        {"velocityYLabel", W(velocityYLabel), Show, Show, Hide, Show},
        {"velocityCaption", W(velocityCaption), Show, Show, Hide, Show},
        {"circulationSlider", W(circulationSlider), Show, Hide, Hide, Hide},
        {"kuttaButton", W(kuttaButton), Show, Hide, Hide, Hide},
        {"circulationLabel", W(circulationLabel), Show, Hide, Hide, Hide},
        {"liftLabel", W(liftLabel), Show, Hide, Hide, Hide},
        {"diameterEdit", W(diameterEdit), Hide, Hide, Hide, Show},
        {"reynoldsLabel", W(reynoldsLabel), Hide, Hide, Hide, Show},
        {"dragLabel", W(dragLabel), Hide, Hide, Hide, Show},
        {"flowBox", W(flowBox), Show, Hide, Hide, Show},
        {"aEdit", W(aEdit), Enable, Disable, Disable, Disable},
        {"bEdit", W(bEdit), Enable, Disable, Disable, Disable},
        {"lineCountEdit", W(lineCountEdit), Enable, Disable, Disable, Disable},
        {"radiusEdit", W(radiusEdit), Disable, Enable, Enable, Enable},
    };
    return rows;
}

using Handler = void (MainWindow::*)();
const Handler handlers[4] = {&MainWindow::chooseEllipseMode, &MainWindow::chooseFixedCylinderMode, &MainWindow::chooseMovingCylinderMode, &MainWindow::chooseSphereMode};

Do column(const Row& r, int mode)
{
    const Do d[4] = {r.n2, r.n3, r.n4, r.n5};
    return d[mode];
}

// Every state that a handler might leave alone, set one way or the other.
void presetAll(MainWindow& form, bool on)
{
    for (const Row& r : table()) {
        QObject* o = r.control(form);
        if (column(r, 0) == Enable || column(r, 0) == Disable)
            static_cast<QWidget*>(o)->setEnabled(on);
        else
            setVisibleOf(o, on);
    }
}

} // namespace

class WindowModesTest : public QObject {
    Q_OBJECT

private slots:
    void modeTable_data();
    void modeTable();
    void modeClearsOnlyThePlotArea_data();
    void modeClearsOnlyThePlotArea();
    void modeLeavesValuesAndCaptions();
    void angleOfAttack();
    void spinEditBound();
    void spinEditBehaviour();
    void theoryStrip_data();
    void theoryStrip();
    void stripTexts();
    void idleWindowSleeps();
    void modeAgainOnlyClears();
    void modeChangePausesAnimations_data();
    void modeChangePausesAnimations();
    void ellipseModeFromStart();
};

void WindowModesTest::modeTable_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("preset");
    for (int m = 0; m < 4; ++m)
        for (bool preset : {false, true})
            QTest::addRow("mode %d, preset %s", m, preset ? "on" : "off") << m << preset;
}

void WindowModesTest::modeTable()
{
    QFETCH(int, mode);
    QFETCH(bool, preset);
    MainWindow form;
    presetAll(form, preset);
    (form.*handlers[mode])();
    for (const Row& r : table()) {
        QObject* o = r.control(form);
        const QString what = QStringLiteral("%1 after mode %2").arg(QLatin1String(r.what)).arg(mode);
        switch (column(r, mode)) {
        case Show:
        case Tick:
            QVERIFY2(visibleOf(o), qPrintable(what));
            break;
        case Hide:
        case Untick:
            QVERIFY2(!visibleOf(o), qPrintable(what));
            break;
        case Enable:
            QVERIFY2(enabledOf(o), qPrintable(what));
            break;
        case Disable:
            QVERIFY2(!enabledOf(o), qPrintable(what));
            break;
        case Leave:
            QVERIFY2(visibleOf(o) == preset, qPrintable(what + QStringLiteral(" (left alone)")));
            break;
        }
    }
    // angleSlider and radiusEdit's upper bound.
    const int trackBar5[4] = {5, 0, 18, 5};
    const int bound[4] = {77, 200, 150, 77};
    MainWindow other;
    other.angleSlider->setValue(5);
    other.radiusEdit->setMaximum(77);
    (other.*handlers[mode])();
    QCOMPARE(other.angleSlider->value(), trackBar5[mode]);
    QCOMPARE(other.radiusEdit->maximum(), bound[mode]);
    QCOMPARE(other.radiusEdit->minimum(), 50);
}

void WindowModesTest::modeClearsOnlyThePlotArea_data()
{
    QTest::addColumn<int>("mode");
    for (int m = 0; m < 4; ++m)
        QTest::addRow("mode %d", m) << m;
}

void WindowModesTest::modeClearsOnlyThePlotArea()
{
    QFETCH(int, mode);
    MainWindow form;
    for (PlotView* box : {form.plotArea, form.pressureArea}) {
        vortan::Canvas& c = box->canvas();
        c.setPenColor(vortan::clRed);
        c.setPenWidth(2);
        c.moveTo(0, 0);
        c.lineTo(799, 599);
        c.setPixel(799, 599, vortan::clBlue);
    }
    (form.*handlers[mode])();
    // The plot area is white; the clear used the pen the canvas had (its
    // outline falls outside the picture) and changed no canvas state.
    const vortan::Canvas& plot = form.plotArea->canvas();
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
            if (plot.pixel(x, y) != vortan::clWhite)
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 not white").arg(x).arg(y)));
    QCOMPARE(plot.penColor(), vortan::clRed);
    QCOMPARE(plot.penWidth(), 2);
    // The pressure area is left as it was.
    QCOMPARE(form.pressureArea->canvas().pixel(799, 599), vortan::clBlue);
    QCOMPARE(form.pressureArea->canvas().pixel(0, 0), vortan::clRed);
}

void WindowModesTest::modeLeavesValuesAndCaptions()
{
    MainWindow form;
    form.aEdit->setValue(300);
    form.bEdit->setValue(50);
    form.lineCountEdit->setValue(20);
    form.radiusEdit->setValue(120);
    form.ellipsePInfSlider->setValue(12);
    form.speedSlider->setValue(30);
    form.fluidSlider->setValue(3);
    form.spherePInfSlider->setValue(4);
    QList<QLabel*> labels = {form.aLabel, form.bLabel, form.fluidLabel, form.nLabel, form.radiusLabel,
                             form.velocityCaption, form.stripHint, form.ellipsePInfLabel,
                             form.viscosityLabel, form.spherePInfLabel, form.speedLabel};
    for (QLabel* l : labels)
        l->setText(l->text() + QStringLiteral("!"));
    QStringList captions;
    for (QLabel* l : labels)
        captions << l->text();
    for (Handler h : handlers) {
        (form.*h)();
        QCOMPARE(form.aEdit->value(), 300);
        QCOMPARE(form.bEdit->value(), 50);
        QCOMPARE(form.lineCountEdit->value(), 20);
        QCOMPARE(form.radiusEdit->value(), 120);
        QCOMPARE(form.ellipsePInfSlider->value(), 12);
        QCOMPARE(form.speedSlider->value(), 30);
        QCOMPARE(form.fluidSlider->value(), 3);
        QCOMPARE(form.spherePInfSlider->value(), 4);
        for (int i = 0; i < labels.size(); ++i)
            QCOMPARE(labels[i]->text(), captions[i]);
        // The probe's numbers belong to the last mode's flow (the sphere's in m/s): they start afresh.
        QCOMPARE(form.velocityXLabel->text(), QStringLiteral("Vx  =  0"));
        QCOMPARE(form.velocityYLabel->text(), QStringLiteral("Vy  =  0"));
    }
}

void WindowModesTest::angleOfAttack()
{
    MainWindow form;
    // Moving cylinder, then the ellipse: the slider at its right end, "А = 90".
    form.chooseMovingCylinderMode();
    QCOMPARE(form.angleSlider->value(), 18);
    QCOMPARE(form.angleLabel->text(), QStringLiteral("А = 90"));
    form.chooseEllipseMode();
    QCOMPARE(form.angleSlider->value(), 18);
    QCOMPARE(form.angleLabel->text(), QStringLiteral("А = 90"));
    QVERIFY(!form.angleGroup->isHidden());
    // Fixed cylinder: back to 0.
    form.chooseFixedCylinderMode();
    QCOMPARE(form.angleSlider->value(), 0);
    QCOMPARE(form.angleLabel->text(), QStringLiteral("А = 0"));
    // The sphere and the ellipse leave the slider where it is.
    form.angleSlider->setValue(-7);
    QCOMPARE(form.angleLabel->text(), QStringLiteral("А = -35"));
    form.chooseSphereMode();
    form.chooseEllipseMode();
    QCOMPARE(form.angleSlider->value(), -7);
    QCOMPARE(form.angleLabel->text(), QStringLiteral("А = -35"));
    // When the position does not change, the change handler does not run.
    form.chooseFixedCylinderMode();
    form.angleLabel->setText(QStringLiteral("unchanged"));
    form.chooseFixedCylinderMode();
    QCOMPARE(form.angleLabel->text(), QStringLiteral("unchanged"));
}

void WindowModesTest::spinEditBound()
{
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.chooseFixedCylinderMode();
    QCOMPARE(form.radiusEdit->maximum(), 200);
    // The user types 200 into R.
    form.radiusEdit->setFocus();
    form.radiusEdit->selectAll();
    QTest::keyClicks(form.radiusEdit, QStringLiteral("200"));
    QCOMPARE(form.radiusEdit->text(), QStringLiteral("200"));
    // The menu opening takes the focus only for a moment: no clamp.
    QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(form.radiusEdit, &popup);
    form.chooseMovingCylinderMode();
    QCOMPARE(form.radiusEdit->maximum(), 150);
    QCOMPARE(form.radiusEdit->value(), 200);
    QCOMPARE(form.radiusEdit->text(), QStringLiteral("200"));
    form.chooseSphereMode();  // leaves the bound as chooseMovingCylinderMode set it
    QCOMPARE(form.radiusEdit->maximum(), 150);
    QCOMPARE(form.radiusEdit->value(), 200);
    // Losing the focus to another control brings the value into the range.
    form.drawSphereButton->setFocus();
    QTRY_COMPARE(form.radiusEdit->value(), 150);
    QCOMPARE(form.radiusEdit->text(), QStringLiteral("150"));
}

void WindowModesTest::spinEditBehaviour()
{
    SpinEdit spin;
    spin.setRange(50, 150);
    spin.setValue(100);
    spin.show();
    QVERIFY(QTest::qWaitForWindowExposed(&spin));
    // Setting a bound changes neither text nor value.
    spin.setMaximum(80);
    QCOMPARE(spin.text(), QStringLiteral("100"));
    QCOMPARE(spin.value(), 100);
    spin.setMinimum(120);
    QCOMPARE(spin.value(), 100);
    spin.setRange(50, 80);
    // The arrows bring the value into the range: 100 + 1 -> 80.
    spin.stepBy(1);
    QCOMPARE(spin.value(), 80);
    spin.stepBy(-1);
    QCOMPARE(spin.value(), 79);
    // setValue brings its argument into the range.
    spin.setValue(10);
    QCOMPARE(spin.value(), 50);
    QCOMPARE(spin.text(), QStringLiteral("50"));
    // Only digits, signs and the decimal separator can be typed.
    spin.setText(QString());
    QTest::keyClicks(&spin, QStringLiteral("7x a"));
    QCOMPARE(spin.text(), QStringLiteral("7"));
    spin.setText(QString());
    QTest::keyClicks(&spin, QStringLiteral("-12"));
    QCOMPARE(spin.text(), QStringLiteral("-12"));
    QCOMPARE(spin.value(), -12);
    // A text that is no integer has the lower bound as its value.
    const QString sep = QLocale().decimalPoint();
    spin.setText(QStringLiteral("7") + sep + QStringLiteral("5"));
    QCOMPARE(spin.value(), 50);
    spin.setText(QString());
    QCOMPARE(spin.value(), 50);
    spin.setText(QStringLiteral("+-"));
    QCOMPARE(spin.value(), 50);
    // Losing the focus: a value outside the range is replaced by the nearer bound.
    spin.setText(QStringLiteral("-12"));
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&spin, &out);
    QCOMPARE(spin.text(), QStringLiteral("50"));
    spin.setText(QStringLiteral("999"));
    QApplication::sendEvent(&spin, &out);
    QCOMPARE(spin.text(), QStringLiteral("80"));
    // Inside the range nothing changes, not even a text like "+60".
    spin.setText(QStringLiteral("+60"));
    QApplication::sendEvent(&spin, &out);
    QCOMPARE(spin.text(), QStringLiteral("+60"));
    QCOMPARE(spin.value(), 60);
}

void WindowModesTest::theoryStrip_data()
{
    QTest::addColumn<int>("mode");  // -1: no mode
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("no mode") << -1 << QStringList{"stripHint"};
    QTest::newRow("ellipse") << 0 << QStringList{"ellipseFormula"};
    QTest::newRow("fixed cylinder") << 1 << QStringList{"fixedCylinderFormula"};
    QTest::newRow("moving cylinder") << 2 << QStringList{"movingCylinderFormula", "movingAngleNote"};
    QTest::newRow("sphere") << 3 << QStringList{"sphereVelocityFormula", "spherePressureFormula"};
}

void WindowModesTest::theoryStrip()
{
    QFETCH(int, mode);
    QFETCH(QStringList, shown);
    MainWindow form;
    // From every other mode into this one (no mode only at the start), at once.
    for (int from = -1; from < (mode >= 0 ? 4 : 0); ++from) {
        if (from >= 0)
            (form.*handlers[from])();
        if (mode >= 0)
            (form.*handlers[mode])();
        const QList<QPair<QString, QWidget*>> strip = {
            {"stripHint", form.stripHint},
            {"ellipseFormula", form.ellipseFormula},
            {"sphereVelocityFormula", form.sphereVelocityFormula},
            {"spherePressureFormula", form.spherePressureFormula},
            {"fixedCylinderFormula", form.fixedCylinderFormula},
            {"movingCylinderFormula", form.movingCylinderFormula},
            {"movingAngleNote", form.movingAngleNote}};
        for (const auto& [name, w] : strip)
            QVERIFY2(w->isHidden() != shown.contains(name),
                     qPrintable(QStringLiteral("%1 from mode %2").arg(name).arg(from)));
    }
}

// The sphere's two formulas stand apart; the moving cylinder's pressure has
// its highest value at the nose (theta from the direction of motion), and a
// text says where theta is measured from.
void WindowModesTest::stripTexts()
{
    MainWindow form;
    const QRect velocity = form.sphereVelocityFormula->geometry();
    const QRect pressure = form.spherePressureFormula->geometry();
    QVERIFY(pressure.left() - (velocity.left() + form.sphereVelocityFormula->picture().width()) >= 16);
    QFile svg(form.movingCylinderFormula->resource());
    if (svg.open(QIODevice::ReadOnly)) {
        // MathJax writes each letter as a glyph named by its code: s, i, n.
        const QByteArray text = svg.readAll();
        QVERIFY(text.contains("data-c=\"73\"") && text.contains("data-c=\"69\"") && text.contains("data-c=\"6E\""));
        QVERIFY(!text.contains("data-c=\"63\""));  // no c of cos
    }
    QVERIFY(form.movingAngleNote->text().contains(QStringLiteral("направления движения")));
}

// An idle window sleeps: after the start, a drawing in each mode and an
// animation paused or played to its end, particles paused or out of sight,
// no timer fires.
void WindowModesTest::idleWindowSleeps()
{
    struct TimerCount : QObject {
        QStringList fired;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::Timer)
                fired << QString::fromLatin1(o->metaObject()->className()) + QLatin1Char(' ') + o->objectName();
            return false;
        }
    } count;
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto idle = [&](const char* after) {
        QTest::qWait(50);  // what the last action posted
        count.fired.clear();
        qApp->installEventFilter(&count);
        QTest::qWait(700);
        qApp->removeEventFilter(&count);
        QVERIFY2(count.fired.isEmpty(), qPrintable(QString::fromLatin1(after) + QStringLiteral(": ") +
                                                   count.fired.join(QStringLiteral(", "))));
    };
    idle("start");
    form.ellipseModeAction->trigger();
    form.drawAction->trigger();
    idle("ellipse");
    form.sphereModeAction->trigger();
    form.drawAction->trigger();
    idle("sphere");
    form.flowAction->trigger();
    QVERIFY(form.flowTimer->isActive());
    form.flowAction->trigger();
    idle("particles paused");
    form.flowAction->trigger();
    form.ellipseModeAction->trigger();
    idle("particles stopped by a mode change");
    form.flowAction->trigger();
    QVERIFY(form.flowTimer->isActive());
    form.ellipsePressureButton->click();
    idle("particles behind the pressure area");
    form.ellipsePressureButton->click();
    QVERIFY(form.flowTimer->isActive());
    form.fixedCylinderModeAction->trigger();
    form.radiusEdit->setValue(50);
    form.drawAction->trigger();
    QVERIFY(form.fixedCylinderTimer->isActive());
    form.pauseAction->trigger();
    idle("fixed cylinder paused");
    form.movingCylinderModeAction->trigger();
    form.radiusEdit->setValue(150);
    form.drawAction->trigger();
    for (int i = 0; i < 100000 && form.movingCylinderTimer->isActive(); ++i)
        form.movingCylinderTick();
    QVERIFY(!form.movingCylinderTimer->isActive());
    idle("moving cylinder at its end");
}

void WindowModesTest::modeAgainOnlyClears()
{
    for (Handler h : handlers) {
        MainWindow form;
        (form.*h)();
        form.updateFormulaStrip();
        QHash<QWidget*, QPair<bool, bool>> before;
        for (QWidget* w : form.centralWidget()->findChildren<QWidget*>())
            before.insert(w, {w->isHidden(), w->isEnabled()});
        form.plotArea->canvas().setPixel(5, 5, vortan::clRed);
        (form.*h)();
        form.updateFormulaStrip();
        for (QWidget* w : form.centralWidget()->findChildren<QWidget*>())
            QCOMPARE((QPair<bool, bool>{w->isHidden(), w->isEnabled()}), before.value(w));
        QCOMPARE(form.plotArea->canvas().pixel(5, 5), vortan::clWhite);
    }
}

// A mode chosen while an animation runs pauses it: the new mode's picture
// stays as drawn through the following ticks. Back in its mode the pause
// button resumes it and the draw button restarts it.
void WindowModesTest::modeChangePausesAnimations_data()
{
    QTest::addColumn<bool>("moving");
    QTest::newRow("fixed cylinder") << false;
    QTest::newRow("moving cylinder") << true;
}

void WindowModesTest::modeChangePausesAnimations()
{
    QFETCH(bool, moving);
    MainWindow form;
    QAction* own = moving ? form.movingCylinderModeAction : form.fixedCylinderModeAction;
    QTimer* timer = moving ? form.movingCylinderTimer : form.fixedCylinderTimer;
    auto tick = [&] { moving ? form.movingCylinderTick() : form.fixedCylinderTick(); };
    own->trigger();
    form.radiusEdit->setValue(100);
    form.drawAction->trigger();
    for (int i = 0; i < 20; ++i)
        tick();
    QVERIFY(timer->isActive());

    for (QAction* other : {form.sphereModeAction, form.ellipseModeAction, own}) {
        other->trigger();
        QVERIFY(!timer->isActive());
        if (other == form.sphereModeAction)
            form.drawAction->trigger();
        const QImage drawn = form.plotArea->canvas().image().copy();
        QTest::qWait(100);  // the timer's ticks, if it ran
        QCOMPARE(form.plotArea->canvas().image(), drawn);
    }
    // Back in its own mode (chosen last above): paused, the pause button shown.
    QVERIFY(!form.pauseButton->isHidden());
    QVERIFY(form.pauseAction->isEnabled());
    QCOMPARE(form.movingPressureButton->isHidden(), !moving);
    const QImage cleared = form.plotArea->canvas().image().copy();
    form.pauseAction->trigger();
    QVERIFY(timer->isActive());
    tick();
    QVERIFY(form.plotArea->canvas().image() != cleared);
    // The draw button starts over from the circle.
    form.drawAction->trigger();
    QVERIFY(timer->isActive());
    if (moving)
        QCOMPARE(form.movingCylinder().MovingDeform, 1);
    else
        QCOMPARE(form.fixedCylinder().FixedTick, 0);
    timer->stop();
}

// Start, then "Обтекание эллипса".
void WindowModesTest::ellipseModeFromStart()
{
    MainWindow form;
    form.ellipseModeAction->trigger();
    QCOMPARE(form.angleLabel->text(), QStringLiteral("А = 0"));
    QVERIFY(!form.angleGroup->isHidden());
    QVERIFY(form.aEdit->isEnabled() && form.bEdit->isEnabled() && form.lineCountEdit->isEnabled());
    QVERIFY(!form.radiusEdit->isEnabled());
    QVERIFY(!form.drawEllipseButton->isHidden() && !form.ellipsePressureButton->isHidden());
    QCOMPARE(form.velocityXLabel->text(), QStringLiteral("Vx  =  0"));
    QCOMPARE(form.velocityYLabel->text(), QStringLiteral("Vy  =  0"));
    QVERIFY(!form.velocityXLabel->isHidden() && !form.velocityYLabel->isHidden() && !form.velocityCaption->isHidden());
    QVERIFY(!form.ellipseFormula->isHidden() && form.stripHint->isHidden());
}

QTEST_MAIN(WindowModesTest)
#include "window_modes_test.moc"

// Particles in the window: the toggle and F6, the clock, speed and kind,
// what restarts and stops them, and that they lie over the picture and never
// in it.
#include "window/main_window.h"
#include "window/plot_view.h"
#include "window/spinedit.h"

#include "ellipse/circulation.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QtTest>

#include <functional>

using Chooser = void (MainWindow::*)();
Q_DECLARE_METATYPE(Chooser)

class FlowWindowTest : public QObject {
    Q_OBJECT

private slots:
    void toggleRestartsAndStops_data();
    void toggleRestartsAndStops();
    void speedSetsFlowTimePerFrame();
    void onlyTheSteadyModesHaveIt();
    void drawnOverThePictureNotIntoIt_data();
    void drawnOverThePictureNotIntoIt();
    void changesRestartInTheNewFlow_data();
    void changesRestartInTheNewFlow();
    void closedWhileMoving();
};

void FlowWindowTest::toggleRestartsAndStops_data()
{
    QTest::addColumn<Chooser>("choose");
    QTest::newRow("ellipse") << &MainWindow::chooseEllipseMode;
    QTest::newRow("sphere") << &MainWindow::chooseSphereMode;
}

void FlowWindowTest::toggleRestartsAndStops()
{
    QFETCH(Chooser, choose);
    MainWindow form;
    (form.*choose)();
    QVERIFY(form.flowAction->isEnabled());
    QVERIFY(!form.flowTimer->isActive());

    // On before anything is drawn: the picture is drawn first.
    form.flowAction->trigger();
    QVERIFY(form.flowButton->isChecked());
    QVERIFY(form.flowTimer->isActive());
    QCOMPARE(form.flowTimer->interval(), 33);
    QVERIFY(form.plotArea->picture().size() > 0);
    for (int i = 0; i < 100; ++i)
        form.flowTick();
    const double t = form.particles().time();
    QVERIFY(t > 0);
    QVERIFY(!form.particles().particles().empty());
    QVERIFY(form.plotArea->overlay().size() > 0);

    // The button pauses; the particles stay where they are, and go on from there.
    form.flowButton->click();
    QVERIFY(!form.flowAction->isChecked());
    QVERIFY(!form.flowTimer->isActive());
    QVERIFY(form.plotArea->overlay().size() > 0);
    form.flowButton->click();
    QVERIFY(form.flowTimer->isActive());
    QCOMPARE(form.particles().time(), t);

    // The help over the picture stops the clock; closing it starts it again.
    form.showHelp();
    QVERIFY(!form.flowTimer->isActive());
    form.closeHelp();
    QVERIFY(form.flowTimer->isActive());

    // A new drawing and another kind start again at time 0, still moving.
    form.drawAction->trigger();
    QCOMPARE(form.particles().time(), 0.0);
    QVERIFY(form.flowTimer->isActive());
    form.flowTick();
    form.flowKindBox->setCurrentIndex(1);
    QCOMPARE(form.particles().kind(), vortan::ParticleKind::Timelines);
    QCOMPARE(form.particles().time(), 0.0);
    QCOMPARE(int(form.particles().particles().size()), vortan::TimelineCount);

    // Another mode: off, gone, and the next toggle draws afresh.
    form.chooseFixedCylinderMode();
    QVERIFY(!form.flowTimer->isActive());
    QVERIFY(!form.flowAction->isChecked());
    QVERIFY(!form.flowAction->isEnabled());
    QCOMPARE(form.plotArea->overlay().size(), std::size_t(0));
}

void FlowWindowTest::speedSetsFlowTimePerFrame()
{
    const double speeds[] = {0.25, 0.5, 1, 2, 4};
    MainWindow form;
    form.chooseEllipseMode();
    QCOMPARE(form.flowSpeedBox->count(), int(std::size(speeds)));
    QCOMPARE(form.flowSpeedBox->currentIndex(), 2);
    form.flowAction->trigger();
    for (int i = 0; i < form.flowSpeedBox->count(); ++i) {
        form.flowSpeedBox->setCurrentIndex(i);
        const double before = form.particles().time();
        form.flowTick();
        // x1: 40 units of flow time a second, at 33 ms a frame.
        QCOMPARE(form.particles().time() - before, speeds[i] * vortan::FlowTimePerSecond * 0.033);
    }
}

void FlowWindowTest::onlyTheSteadyModesHaveIt()
{
    MainWindow form;
    QVERIFY(!form.flowAction->isEnabled());
    QCOMPARE(form.flowAction->shortcut(), QKeySequence(Qt::Key_F6));
    for (Chooser c : {&MainWindow::chooseFixedCylinderMode, &MainWindow::chooseMovingCylinderMode}) {
        (form.*c)();
        QVERIFY(!form.flowAction->isEnabled());
        QVERIFY(form.flowBox->isHidden());
    }
    // The pressure area in front of the plot stops the clock.
    form.chooseEllipseMode();
    form.flowAction->trigger();
    QVERIFY(form.flowTimer->isActive());
    form.togglePressureArea();
    QVERIFY(!form.flowTimer->isActive());
    form.togglePressureArea();
    QVERIFY(form.flowTimer->isActive());
}

void FlowWindowTest::drawnOverThePictureNotIntoIt_data()
{
    QTest::addColumn<double>("scale");
    QTest::newRow("classic") << 1.0;
    QTest::newRow("larger") << 2.0;
    QTest::newRow("between, off whole pixels") << 1.37;
}

void FlowWindowTest::drawnOverThePictureNotIntoIt()
{
    QFETCH(double, scale);
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    if (scale > 1)
        form.resize(form.width() + int(801 * (scale - 1)), form.height() + int(600 * (scale - 1)));
    QTRY_COMPARE(form.plotArea->showsClassicImage(), scale == 1);
    form.chooseEllipseMode();
    form.drawAction->trigger();
    const QImage canvas = form.plotArea->canvas().image();
    const QImage bare = form.plotArea->grab().toImage();

    form.flowAction->trigger();
    form.flowAction->trigger();  // paused, so that no frame comes between
    form.plotArea->grab();       // the frame the ticks then change tile by tile
    for (int i = 0; i < 200; ++i)
        form.flowTick();
    const QImage moving = form.plotArea->grab().toImage();
    // Tile by tile, the frame is what painting it whole gives: no dot left behind.
    form.plotArea->pictureExtended();
    QCOMPARE(form.plotArea->grab().toImage(), moving);
    QCOMPARE(moving.size(), bare.size());
    int blue = 0;
    for (int y = 0; y < moving.height(); ++y)
        for (int x = 0; x < moving.width(); ++x)
            if (moving.pixel(x, y) != bare.pixel(x, y)) {
                const QColor c = moving.pixelColor(x, y);
                // Only particles (blue, antialiased on the smooth picture) differ.
                QVERIFY2(c.blue() > c.red() || scale > 1, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                ++blue;
            }
    QVERIFY(blue > 100);
    QCOMPARE(form.plotArea->canvas().image(), canvas);
    form.copyPicture();
    QCOMPARE(QApplication::clipboard()->image().convertToFormat(canvas.format()), canvas);
}

using Change = std::function<void(MainWindow&)>;
Q_DECLARE_METATYPE(Change)

void FlowWindowTest::changesRestartInTheNewFlow_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("angle");
    QTest::addColumn<double>("circulationRatio");  // of the slider's range; -1 for Kutta's
    QTest::newRow("circulation") << Change([](MainWindow& f) { f.circulationSlider->setValue(40); }) << 200 << 0 << 0.4;
    QTest::newRow("Kutta") << Change([](MainWindow& f) { f.kuttaButton->click(); }) << 200 << 10 << -1.0;
    QTest::newRow("angle") << Change([](MainWindow& f) { f.angleSlider->setValue(4); }) << 200 << 20 << 0.0;
    QTest::newRow("body") << Change([](MainWindow& f) {
        f.aEdit->setValue(300);
        emit f.aEdit->editingFinished();
    }) << 300 << 0 << 0.0;
}

// While the particles move, a new body, angle or circulation draws the
// picture again and the particles start again in the new flow.
void FlowWindowTest::changesRestartInTheNewFlow()
{
    QFETCH(Change, change);
    QFETCH(int, a);
    QFETCH(int, angle);
    QFETCH(double, circulationRatio);
    MainWindow form;
    form.chooseEllipseMode();
    if (circulationRatio < 0)
        form.angleSlider->setValue(angle / 5);
    form.flowAction->trigger();
    for (int i = 0; i < 20; ++i)
        form.flowTick();
    change(form);
    QCOMPARE(form.particles().time(), 0.0);
    QVERIFY(form.flowTimer->isActive());
    const double gamma = circulationRatio < 0 ? vortan::kuttaCirculation(a, 100, angle)
                                              : vortan::circulationForSlider(int(circulationRatio * 100), a, 100);
    const vortan::ParticleFlow expected = vortan::ParticleFlow::ellipse(a, 100, 16, angle, gamma);
    for (auto [x, y] : {std::pair{-350.0, 120.0}, std::pair{0.0, 250.0}, std::pair{320.0, -40.0}}) {
        double vx = 0, vy = 0, wx = 0, wy = 0;
        QVERIFY(expected.velocity(x, y, vx, vy));
        QVERIFY(form.particles().flow().velocity(x, y, wx, wy));
        QCOMPARE(wx, vx);
        QCOMPARE(wy, vy);
    }
}

// Closing the window hides it and moves the focus out of a field, whose
// editingFinished would draw again, on a window half destroyed.
void FlowWindowTest::closedWhileMoving()
{
    auto* form = new MainWindow;
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form));
    form->chooseSphereMode();
    form->flowAction->trigger();
    form->radiusEdit->setFocus();
    QTRY_VERIFY(form->radiusEdit->hasFocus());
    QVERIFY(form->flowTimer->isActive());
    delete form;
}

QTEST_MAIN(FlowWindowTest)
#include "flow_window_test.moc"

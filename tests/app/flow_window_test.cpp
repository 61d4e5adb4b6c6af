// Particles in the window: the toggle and F6, the clock, speed and kind,
// what restarts and stops them, and that they lie over the picture and never
// in it.
#include "window/main_window.h"
#include "window/plot_view.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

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
    QCOMPARE(form.flowTimer->interval(), 16);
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
        // x1: 40 units of flow time a second, at 16 ms a frame.
        QCOMPARE(form.particles().time() - before, speeds[i] * vortan::FlowTimePerSecond * 0.016);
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
    QTest::addColumn<int>("scale");
    QTest::newRow("classic") << 1;
    QTest::newRow("larger") << 2;
}

void FlowWindowTest::drawnOverThePictureNotIntoIt()
{
    QFETCH(int, scale);
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    if (scale > 1)
        form.resize(form.width() + 800 * (scale - 1), form.height() + 600 * (scale - 1));
    QTRY_COMPARE(form.plotArea->showsClassicImage(), scale == 1);
    form.chooseEllipseMode();
    form.drawAction->trigger();
    const QImage canvas = form.plotArea->canvas().image();
    const QImage bare = form.plotArea->grab().toImage();

    form.flowAction->trigger();
    form.flowAction->trigger();  // paused, so that no frame comes between
    for (int i = 0; i < 200; ++i)
        form.flowTick();
    const QImage moving = form.plotArea->grab().toImage();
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

QTEST_MAIN(FlowWindowTest)
#include "flow_window_test.moc"

// The cylinders' animation as a teacher paces it: a speed that moves whole
// frames every so many ticks, a loop at the last frame, the Frame slider
// showing any frame as vortan-render draws it, comma and period stepping it
// (but not inside a number box), and the paused moving cylinder's pressure
// and Cp chart following the frame shown.
#include "flows/pictures.h"
#include "qt/canvas_image.h"
#include "window/cp_chart.h"
#include "window/ellipse_panel.h"
#include "window/fixed_cylinder_panel.h"
#include "window/input_control.h"
#include "window/live_drawing.h"
#include "window/main_window.h"
#include "window/moving_cylinder_panel.h"
#include "window/plot_view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "support/window_settled.h"

#include <memory>

namespace {

QTemporaryDir& tempDir()
{
    static QTemporaryDir dir;
    return dir;
}

// The renderer's classic picture for the same inputs.
QImage rendered(const QStringList& args)
{
    const QString file = tempDir().filePath(QStringLiteral("rendered.png"));
    QFile::remove(file);
    QProcess p;
    p.start(QStringLiteral(VORTAN_RENDER), args + QStringList{"--lang", "ru", "-o", file});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        qWarning() << "vortan-render" << args << p.readAllStandardError();
        return {};
    }
    return QImage(file).convertToFormat(QImage::Format_RGB32);
}

QImage shown(const PlotView* view) { return canvasImage(view->canvas()).convertToFormat(QImage::Format_RGB32); }

// The timer's ticks, as many as asked while it runs: no wall clock involved.
void tick(CylinderPanel& panel, int ticks)
{
    for (int i = 0; i < ticks && panel.timer->isActive(); ++i)
        QMetaObject::invokeMethod(panel.timer, "timeout");
}

int frameOf(const CylinderPanel& panel) { return panel.state().whole("frame"); }

// The frame slider as a screen reader finds it: by its name.
QSlider* frameSlider(CylinderPanel* panel)
{
    for (QSlider* s : panel->findChildren<QSlider*>())
        if (s->accessibleName() == QStringLiteral("Кадр"))
            return s;
    return nullptr;
}

MainWindow* activeWindow(std::unique_ptr<MainWindow>& w, CylinderPanel* (*panel)(MainWindow&))
{
    w = std::make_unique<MainWindow>();
    w->show();
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w.get()))
        return nullptr;
    w->choosePanel(panel(*w));
    return w.get();
}

CylinderPanel* fixedOf(MainWindow& w) { return w.fixedCylinderPanel; }
CylinderPanel* movingOf(MainWindow& w) { return w.movingCylinderPanel; }

} // namespace

class CylinderAnimationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(tempDir().isValid());
        QSettings().clear();
    }

    // The frames after each of eight ticks from the first frame: a slow speed
    // waits whole ticks, a fast one skips frames, none lands between frames.
    void theSpeedMovesWholeFramesPerTick_data()
    {
        QTest::addColumn<int>("speed");
        QTest::addColumn<QList<int>>("frames");
        QTest::newRow("×0.25") << 0 << QList<int>{1, 1, 1, 2, 2, 2, 2, 3};
        QTest::newRow("×0.5") << 1 << QList<int>{1, 2, 2, 3, 3, 4, 4, 5};
        QTest::newRow("×1") << 2 << QList<int>{2, 3, 4, 5, 6, 7, 8, 9};
        QTest::newRow("×2") << 3 << QList<int>{3, 5, 7, 9, 11, 13, 15, 17};
    }
    void theSpeedMovesWholeFramesPerTick()
    {
        QFETCH(int, speed);
        QFETCH(QList<int>, frames);
        FixedCylinderPanel panel;
        // ×1 is the pace of before: a frame each 16 ms tick.
        QCOMPARE(panel.speedBox->currentIndex(), 2);
        QCOMPARE(panel.timer->interval(), 16);
        panel.speedBox->setCurrentIndex(speed);
        panel.restart();
        QList<int> seen;
        for (int i = 0; i < frames.size(); ++i) {
            tick(panel, 1);
            seen << frameOf(panel);
        }
        QCOMPARE(seen, frames);
        QCOMPARE(panel.control("frame")->slider->value(), frames.last());
        // A speed changed while it plays takes over from the frame shown.
        panel.speedBox->setCurrentIndex(2);
        tick(panel, 1);
        QCOMPARE(frameOf(panel), frames.last() + 1);
        QVERIFY(panel.running());
    }

    // From the frame before the last, two ticks: without the loop it stays on
    // the last frame, stopped; with it, the first frame follows the last.
    void theLoopStartsAgainAfterTheLastFrame_data()
    {
        QTest::addColumn<bool>("loop");
        QTest::addColumn<int>("speed");
        QTest::addColumn<QList<int>>("frames");  // after each tick; 0 is the last frame, −1 the one before
        QTest::addColumn<bool>("running");
        QTest::newRow("×1, once") << false << 2 << QList<int>{0, 0} << false;
        QTest::newRow("×1, loop") << true << 2 << QList<int>{0, 1} << true;
        QTest::newRow("×2, once") << false << 3 << QList<int>{0, 0} << false;
        QTest::newRow("×2, loop") << true << 3 << QList<int>{1, 3} << true;
        QTest::newRow("×0.5, loop") << true << 1 << QList<int>{-1, 0} << true;
    }
    void theLoopStartsAgainAfterTheLastFrame()
    {
        QFETCH(bool, loop);
        QFETCH(int, speed);
        QFETCH(QList<int>, frames);
        QFETCH(bool, running);
        for (auto panel : {std::shared_ptr<CylinderPanel>(new FixedCylinderPanel),
                           std::shared_ptr<CylinderPanel>(new MovingCylinderPanel)}) {
            const int last = int(panel->control("frame")->range().max);
            panel->speedBox->setCurrentIndex(speed);
            panel->loopToggle->setChecked(loop);
            panel->control("frame")->slider->setValue(last - 1);
            QVERIFY(panel->pauseOrResume());
            QList<int> seen, expected;
            for (int f : frames) {
                tick(*panel, 1);
                seen << frameOf(*panel);
                expected << (f <= 0 ? last + f : f);
            }
            QCOMPARE(seen, expected);
            QCOMPARE(panel->running(), running);
        }
    }

    // Dragged to frame K, the window shows vortan-render's frame K.
    void theFrameSliderShowsAnyFrame_data()
    {
        QTest::addColumn<int>("frame");
        QTest::newRow("early") << 7;
        QTest::newRow("middle") << 33;
        QTest::newRow("last") << 0;
    }
    void theFrameSliderShowsAnyFrame()
    {
        QFETCH(int, frame);
        MainWindow w;
        w.choosePanel(w.fixedCylinderPanel);
        QVERIFY(settled(w));
        w.drawAction->trigger();
        QSlider* slider = frameSlider(w.fixedCylinderPanel);
        QVERIFY(slider);
        QCOMPARE(slider, w.fixedCylinderPanel->control("frame")->slider);
        if (frame == 0)
            frame = slider->maximum();
        slider->setSliderDown(true);
        slider->setValue(frame);
        slider->setSliderDown(false);
        QVERIFY(!w.fixedCylinderPanel->running());
        QVERIFY(settled(w));
        QCOMPARE(w.drawnState(w.plotView)->whole("frame"), frame);
        QCOMPARE(shown(w.plotView), rendered({"fixed-cylinder", "--frame", QString::number(frame)}));
    }

    // Comma and period step the frame shown, and stop a running animation
    // first; in a number box they are the box's characters.
    void theStepKeysMoveOneFrame()
    {
        std::unique_ptr<MainWindow> form;
        MainWindow* w = activeWindow(form, fixedOf);
        QVERIFY(w);
        CylinderPanel* panel = w->fixedCylinderPanel;
        panel->control("frame")->slider->setValue(10);
        w->plotView->setFocus();
        QTest::keyClick(w, Qt::Key_Period);
        QCOMPARE(frameOf(*panel), 11);
        QTest::keyClick(w, Qt::Key_Comma);
        QTest::keyClick(w, Qt::Key_Comma);
        QCOMPARE(frameOf(*panel), 9);
        QVERIFY(settled(*w));
        QCOMPARE(shown(w->plotView), rendered({"fixed-cylinder", "--frame", "9"}));
        // The slider focused steps too; the ends hold.
        panel->control("frame")->slider->setFocus();
        panel->control("frame")->slider->setValue(1);
        QTest::keyClick(panel->control("frame")->slider, Qt::Key_Comma);
        QCOMPARE(frameOf(*panel), 1);
        // Running, a step stops it on the next frame.
        w->drawAction->trigger();
        tick(*panel, 4);
        QTest::keyClick(w, Qt::Key_Period);
        QVERIFY(!panel->running());
        QCOMPARE(frameOf(*panel), 6);
        // In a number box the keys are text: no frame moves.
        for (const char* key : {"radius", "frame"}) {
            QDoubleSpinBox* box = panel->control(key)->box;
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Period);
            QTest::keyClick(box, Qt::Key_Comma);
            QCOMPARE(frameOf(*panel), 6);
        }
        QCOMPARE(panel->state().whole("radius"), 100);
        // Another flow shown: the keys are not the cylinder's.
        w->plotView->setFocus();
        w->choosePanel(w->ellipsePanel);
        QTest::keyClick(w, Qt::Key_Period);
        QCOMPARE(frameOf(*panel), 6);
    }

    // Paused with its pressure shown, the moving cylinder's pressure picture
    // and Cp chart are those of the frame the slider or a key brings.
    void thePausedPressureFollowsTheFrame()
    {
        std::unique_ptr<MainWindow> form;
        MainWindow* w = activeWindow(form, movingOf);
        QVERIFY(w);
        auto* panel = w->movingCylinderPanel;
        panel->control("frame")->slider->setValue(120);
        panel->pressureButton->click();
        QVERIFY(settled(*w));
        QVERIFY(w->cpChart->isVisible());
        const auto before = w->cpChart->samples();
        frameSlider(panel)->setValue(60);
        QVERIFY(settled(*w));
        QCOMPARE(w->drawnState(w->pressureView)->whole("frame"), 60);
        QCOMPARE(shown(w->pressureView), rendered({"moving-pressure", "--frame", "60"}));
        const int points = int(w->cpChart->samples().size());
        const auto cpAt = [&](int frame) {
            vortan::flows::FlowState s = panel->state();
            s.set("frame", {double(frame), {}});
            return vortan::flows::surfaceCp(s, points);
        };
        QVERIFY(points > 0);
        QCOMPARE(w->cpChart->samples()[points / 3].cp, cpAt(60)[std::size_t(points / 3)].cp);
        QVERIFY(w->cpChart->samples()[points / 3].cp != before[std::size_t(points / 3)].cp);
        w->pressureView->setFocus();
        QTest::keyClick(w, Qt::Key_Period);
        QVERIFY(settled(*w));
        QVERIFY(panel->pressureButton->isChecked());
        QCOMPARE(w->drawnState(w->pressureView)->whole("frame"), 61);
        for (int i : {0, points / 4, points / 2})
            QCOMPARE(w->cpChart->samples()[std::size_t(i)].cp, cpAt(61)[std::size_t(i)].cp);
    }
};

QTEST_MAIN(CylinderAnimationTest)
#include "cylinder_animation_test.moc"

// The cylinders in the window, ticks fired by hand: frames equal the
// renderer's pictures, pause, resume and restart follow the animations'
// rules, movingPressureButton comes and goes with the pause, the probe shows the flow of
// the frame on the screen.
#include "cylinders/animation.h"
#include "cylinders/frames.h"
#include "ellipse/probe.h"
#include "support/fptraps.h"
#include "surface/numbers.h"
#include "window/plot_view.h"
#include "window/spinedit.h"
#include "window/main_window.h"

#include <QAction>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

// Each test drives a window of its own through its actions, buttons and tick handlers, then
// compares the canvas with a picture made from the same inputs, mostly by a separate run of the
// renderer. Apart from the test of the real timer, no test runs the event loop itself, so an
// active timer adds no ticks to those counted by hand.
class CylindersWindowTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;

    // Runs the renderer for one frame and loads its file. A failed run gives a null image, which
    // equals no drawn picture, so the comparison in the calling test fails. The conversion gives
    // the loaded file a fixed pixel format to compare in.
    QImage rendered(const QString& picture, int radius, int frame, const QStringList& more = {})
    {
        const QString file = dir_.filePath(QStringLiteral("cylinder.png"));
        // Every call writes the same file name; without the removal a picture left by an earlier
        // call could pass for the new one.
        QFile::remove(file);
        QProcess p;
        p.start(QStringLiteral(VORTAN_RENDER),
                QStringList{picture, "--radius", QString::number(radius), "--frame", QString::number(frame), "-o",
                            file} + more);
        if (!p.waitForFinished(60000) || p.exitCode() != 0)
            return {};
        return QImage(file).convertToFormat(QImage::Format_RGB32);
    }
    QImage fixedFrame(int radius, int frame) { return rendered(QStringLiteral("fixed-cylinder"), radius, frame); }
    QImage movingFrame(int radius, int frame) { return rendered(QStringLiteral("moving-cylinder"), radius, frame); }

    // Reads the canvas itself, not the widget on the screen, so no repaint has to happen first.
    static QImage picture(MainWindow& form) { return form.plotArea->canvas().image(); }
    // Calls the tick handler directly whether or not the timer is active, so ticks after the
    // animation's end are delivered too.
    static void ticks(MainWindow& form, int n, bool moving = false)
    {
        for (int i = 0; i < n; ++i)
            moving ? form.movingCylinderTick() : form.fixedCylinderTick();
    }

private slots:
    void initTestCase() { QVERIFY(dir_.isValid()); }

    void fixedStartPauseResumeRestart()
    {
        MainWindow form;
        form.fixedCylinderModeAction->trigger();
        form.radiusEdit->setValue(100);
        // Taken before the start, to show below that the click alone leaves the canvas as it was.
        const QImage empty = picture(form);
        form.drawFixedCylinderButton->click();
        QVERIFY(form.fixedCylinderTimer->isActive());
        QCOMPARE(form.fixedCylinderTimer->interval(), 16);
        QVERIFY(!form.pauseButton->isHidden());
        QCOMPARE(picture(form), empty);  // the start draws nothing

        ticks(form, 5);
        QCOMPARE(picture(form), fixedFrame(100, 5));
        form.pauseButton->click();  // pause
        QVERIFY(!form.fixedCylinderTimer->isActive());
        form.pauseButton->click();  // resume where it was
        QVERIFY(form.fixedCylinderTimer->isActive());
        // One tick after the resume gives frame 6: the pause neither lost a frame nor went back to
        // the first.
        ticks(form, 1);
        QCOMPARE(picture(form), fixedFrame(100, 6));

        // Restart with the radius the spin edit holds now.
        form.radiusEdit->setValue(60);
        // The new radius comes with the restart, and the count begins again: one tick gives frame
        // 1 at radius 60.
        form.drawFixedCylinderButton->click();
        ticks(form, 1);
        QCOMPARE(picture(form), fixedFrame(60, 1));
        QVERIFY(form.drawFixedCylinderButton->isEnabled());
        QVERIFY(form.radiusEdit->isEnabled());
    }

    // The real timer, one frame per tick at the display's pace, to the end.
    void timerPlaysTheAnimationToItsEnd()
    {
        MainWindow form;
        form.fixedCylinderModeAction->trigger();
        form.radiusEdit->setValue(50);
        form.drawFixedCylinderButton->click();
        // This wait runs the event loop, so the timer fires by itself. The 32 ticks at 16 ms need
        // about half a second; the ten seconds leave room for a slow machine.
        QTRY_VERIFY_WITH_TIMEOUT(!form.fixedCylinderTimer->isActive(), 10000);
        QCOMPARE(picture(form), fixedFrame(50, 32));
    }

    void fixedEndAndPressesAfterIt()
    {
        MainWindow form;
        form.fixedCylinderModeAction->trigger();
        form.radiusEdit->setValue(50);
        form.drawFixedCylinderButton->click();
        int n = 0;
        // The bound turns an animation that fails to stop into a wrong count below instead of an
        // endless loop.
        while (form.fixedCylinderTimer->isActive() && n < 1000) {
            form.fixedCylinderTick();
            ++n;
        }
        QCOMPARE(n, 32);  // T = 30: 31 frames, the last one twice
        const QImage last = fixedFrame(50, 32);
        QCOMPARE(picture(form), last);
        // After the end a press starts the timer again, and a single tick draws the last frame and
        // stops it. The second round shows that this can be repeated.
        for (int press = 0; press < 2; ++press) {
            form.plotArea->canvas().rectangle(0, 0, 800, 600);  // so a redraw shows
            form.pauseButton->click();
            QVERIFY(form.fixedCylinderTimer->isActive());
            form.fixedCylinderTick();
            QVERIFY(!form.fixedCylinderTimer->isActive());
            QCOMPARE(picture(form), last);
        }
    }

    void movingPauseShowsThePressureButton()
    {
        MainWindow form;
        form.movingCylinderModeAction->trigger();
        form.radiusEdit->setValue(100);
        form.drawMovingCylinderButton->click();
        QVERIFY(form.movingCylinderTimer->isActive());
        QVERIFY(form.movingPressureButton->isHidden());
        ticks(form, 40, true);
        QCOMPARE(picture(form), movingFrame(100, 40));

        form.pauseButton->click();
        QVERIFY(!form.movingCylinderTimer->isActive());
        QVERIFY(!form.movingPressureButton->isHidden());
        // The pressure picture belongs to the frame paused at, 40, and showing it does not set the
        // animation going.
        form.movingPressureButton->click();
        QCOMPARE(picture(form), rendered(QStringLiteral("moving-pressure"), 100, 40));
        QVERIFY(!form.movingCylinderTimer->isActive());
        QVERIFY(!form.movingPressureButton->isHidden());

        form.pauseButton->click();
        QVERIFY(form.movingPressureButton->isHidden());
        QVERIFY(form.movingCylinderTimer->isActive());
        // Frame 41 follows 40: the pressure picture drawn in between took no frame, and the tick
        // replaces it on the canvas.
        ticks(form, 1, true);
        QCOMPARE(picture(form), movingFrame(100, 41));

        // A restart hides the pressure button again.
        form.pauseButton->click();
        QVERIFY(!form.movingPressureButton->isHidden());
        form.drawMovingCylinderButton->click();
        QVERIFY(form.movingPressureButton->isHidden());
        QVERIFY(form.movingCylinderTimer->isActive());
    }

    void movingEndThenPressesToggleTheButtonAndRedraw()
    {
        MainWindow form;
        form.movingCylinderModeAction->trigger();
        form.radiusEdit->setValue(150);
        form.drawMovingCylinderButton->click();
        int n = 0;
        while (form.movingCylinderTimer->isActive() && n < 10000) {
            form.movingCylinderTick();
            ++n;
        }
        // The tick count is also the number of the last frame, which is why 449 is asked of the
        // renderer next.
        QCOMPARE(n, 449);
        const QImage last = movingFrame(150, 449);
        QCOMPARE(picture(form), last);
        // Running to the end is not a pause: the button stays hidden until a press.
        QVERIFY(form.movingPressureButton->isHidden());
        // The first press after the end shows the pressure button and the second hides it. Either
        // way the next tick restores the last frame over the rectangle and leaves the timer
        // stopped.
        for (bool shown : {true, false}) {
            form.plotArea->canvas().rectangle(0, 0, 800, 600);
            form.pauseButton->click();
            QCOMPARE(form.movingPressureButton->isHidden(), !shown);
            form.movingCylinderTick();
            QVERIFY(!form.movingCylinderTimer->isActive());
            QCOMPARE(picture(form), last);
        }
    }

    // The radius lowered during the pause: the pressure and the rest of the
    // animation keep the body's own radius, and nothing divides by zero.
    void radiusLoweredDuringThePause()
    {
        MainWindow form;
        form.movingCylinderModeAction->trigger();
        form.radiusEdit->setValue(150);
        form.drawMovingCylinderButton->click();
        // At radius 150 the animation has 449 ticks, so this pause comes nine before the end.
        ticks(form, 440, true);
        form.pauseButton->click();
        form.radiusEdit->setValue(50);
        {
            // The traps cover just the pressure picture, the resume and the remaining ticks; the
            // block ends them before the comparisons and the renderer's run.
            vortan::test::FpTraps traps;
            form.movingPressureButton->click();
            form.pauseButton->click();
            // More ticks than the nine left, so the end is reached and passed while the radius box
            // holds 50.
            ticks(form, 20, true);
        }
        QVERIFY(!form.movingCylinderTimer->isActive());
        QCOMPARE(picture(form), movingFrame(150, 449));
        // The press after the end brings the pressure button back, and its picture must still be
        // that of radius 150.
        form.pauseButton->click();
        form.movingPressureButton->click();
        QCOMPARE(picture(form), rendered(QStringLiteral("moving-pressure"), 150, 449));
    }

    // Another mode pauses a running animation; back in its mode, the pause
    // button resumes it where it stood: the next frame is the renderer's.
    void animationResumesAfterAnotherMode()
    {
        MainWindow form;
        form.fixedCylinderModeAction->trigger();
        form.radiusEdit->setValue(200);
        form.drawFixedCylinderButton->click();
        ticks(form, 3);
        form.sphereModeAction->trigger();
        QVERIFY(form.pauseButton->isHidden());
        QVERIFY(!form.fixedCylinderTimer->isActive());
        form.fixedCylinderModeAction->trigger();
        // Coming back to the mode does not resume by itself; this press does, and the fourth tick
        // in all gives frame 4.
        form.pauseButton->click();
        QVERIFY(form.fixedCylinderTimer->isActive());
        ticks(form, 1);
        QCOMPARE(picture(form), fixedFrame(200, 4));

        // The moving one too, with the fixed-mode radius of 200 it still holds.
        form.movingCylinderModeAction->trigger();
        QCOMPARE(form.radiusEdit->value(), 200);
        form.drawMovingCylinderButton->click();
        ticks(form, 6, true);
        form.ellipseModeAction->trigger();
        QVERIFY(!form.movingCylinderTimer->isActive());
        form.movingCylinderModeAction->trigger();
        form.pauseButton->click();
        ticks(form, 1, true);
        // The renderer takes the moving body's radius up to 150 only: the core draws this one.
        vortan::Canvas expected;
        vortan::SegmentList scratch;
        // Six ticks before the change of mode and one after it make the 7 played here.
        vortan::drawMovingFrame(expected, vortan::playedFor<vortan::MovingCylinder>(200, 7).frame(), scratch);
        QCOMPARE(picture(form), expected.image());
        form.fixedCylinderTimer->stop();
        form.movingCylinderTimer->stop();
    }

    void probeShowsTheFlowOfTheFrame()
    {
        MainWindow form;
        form.fixedCylinderModeAction->trigger();
        form.radiusEdit->setValue(100);
        form.drawFixedCylinderButton->click();
        ticks(form, 30);
        // A second animation, run for the same 30 ticks without a window, supplies the frame's
        // numbers for the probe made by hand.
        vortan::FixedCylinder state;
        state.start(100);
        for (int i = 0; i < 30; ++i)
            state.tick();
        const vortan::FixedFrame f = state.lastFrame();

        // Negative coordinates mean that no point is found yet; the loop below stops as soon as
        // at.x() is set.
        QPoint at(-1, -1);
        // Goes down column 250 and takes the first red pixel, so the click falls on something
        // drawn, wherever this frame has it.
        for (int Y = 20; Y < 560 && at.x() < 0; ++Y)
            if (form.plotArea->canvas().pixel(250, Y) == vortan::clRed)
                at = {250, Y};
        QVERIFY(at.x() >= 0);
        // Copied before the click, so that the direct probe and the window's own start from the
        // same pixels.
        vortan::Canvas copy = form.plotArea->canvas();
        double vx, vy;
        QVERIFY(vortan::ellipseProbe(copy, at.x(), at.y(), {f.b, f.a, 0, 5}, vx, vy));

        form.plotClicked(at);
        QCOMPARE(form.velocityXLabel->text(), QStringLiteral("Vx = ") + vortan::formatGeneral(vx));
        QCOMPARE(form.velocityYLabel->text(), QStringLiteral("Vy = ") + vortan::formatGeneral(vy));
        // The window's canvas must match the copy probed directly, and then the renderer's picture
        // with the same probe, so three ways to one result are compared.
        QCOMPARE(picture(form), copy.image());
        const QString probe = QStringLiteral("%1,%2").arg(at.x()).arg(at.y());
        QCOMPARE(picture(form), rendered(QStringLiteral("fixed-cylinder"), 100, 30, {"--probe", probe}));
    }
};

QTEST_MAIN(CylindersWindowTest)
#include "cylinders_window_test.moc"

// The cylinders in the window, ticks fired by hand: frames equal the
// renderer's pictures, pause, resume and restart follow the animations'
// rules, Button7 comes and goes with the pause, the probe shows the flow of
// the frame on the screen.
#include "cylinders/animation.h"
#include "ellipse/probe.h"
#include "support/fptraps.h"
#include "surface/numbers.h"
#include "window/picturebox.h"
#include "window/spinedit.h"
#include "window/tform1.h"

#include <QAction>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

class CylindersWindowTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;

    QImage rendered(const QString& picture, int radius, int frame, const QStringList& more = {})
    {
        const QString file = dir_.filePath(QStringLiteral("cylinder.png"));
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

    static QImage picture(TForm1& form) { return form.Image1->canvas().image(); }
    static void ticks(TForm1& form, int n, bool moving = false)
    {
        for (int i = 0; i < n; ++i)
            moving ? form.Timer2Timer() : form.Timer1Timer();
    }

private slots:
    void initTestCase() { QVERIFY(dir_.isValid()); }

    void fixedStartPauseResumeRestart()
    {
        TForm1 form;
        form.N3->trigger();
        form.SpinEdit6->setValue(100);
        const QImage empty = picture(form);
        form.Button2->click();
        QVERIFY(form.Timer1->isActive());
        QCOMPARE(form.Timer1->interval(), 16);
        QVERIFY(!form.Button6->isHidden());
        QCOMPARE(picture(form), empty);  // the start draws nothing

        ticks(form, 5);
        QCOMPARE(picture(form), fixedFrame(100, 5));
        form.Button6->click();  // pause
        QVERIFY(!form.Timer1->isActive());
        form.Button6->click();  // resume where it was
        QVERIFY(form.Timer1->isActive());
        ticks(form, 1);
        QCOMPARE(picture(form), fixedFrame(100, 6));

        // Restart with the radius the spin edit holds now.
        form.SpinEdit6->setValue(60);
        form.Button2->click();
        ticks(form, 1);
        QCOMPARE(picture(form), fixedFrame(60, 1));
        QVERIFY(form.Button2->isEnabled());
        QVERIFY(form.SpinEdit6->isEnabled());
    }

    // The real timer, one frame per tick at the display's pace, to the end.
    void timerPlaysTheAnimationToItsEnd()
    {
        TForm1 form;
        form.N3->trigger();
        form.SpinEdit6->setValue(50);
        form.Button2->click();
        QTRY_VERIFY_WITH_TIMEOUT(!form.Timer1->isActive(), 10000);
        QCOMPARE(picture(form), fixedFrame(50, 32));
    }

    void fixedEndAndPressesAfterIt()
    {
        TForm1 form;
        form.N3->trigger();
        form.SpinEdit6->setValue(50);
        form.Button2->click();
        int n = 0;
        while (form.Timer1->isActive() && n < 1000) {
            form.Timer1Timer();
            ++n;
        }
        QCOMPARE(n, 32);  // T = 30: 31 frames, the last one twice
        const QImage last = fixedFrame(50, 32);
        QCOMPARE(picture(form), last);
        for (int press = 0; press < 2; ++press) {
            form.Image1->canvas().rectangle(0, 0, 800, 600);  // so a redraw shows
            form.Button6->click();
            QVERIFY(form.Timer1->isActive());
            form.Timer1Timer();
            QVERIFY(!form.Timer1->isActive());
            QCOMPARE(picture(form), last);
        }
    }

    void movingPauseShowsThePressureButton()
    {
        TForm1 form;
        form.N4->trigger();
        form.SpinEdit6->setValue(100);
        form.Button3->click();
        QVERIFY(form.Timer2->isActive());
        QVERIFY(form.Button7->isHidden());
        ticks(form, 40, true);
        QCOMPARE(picture(form), movingFrame(100, 40));

        form.Button6->click();
        QVERIFY(!form.Timer2->isActive());
        QVERIFY(!form.Button7->isHidden());
        form.Button7->click();
        QCOMPARE(picture(form), rendered(QStringLiteral("moving-pressure"), 100, 40));
        QVERIFY(!form.Timer2->isActive());
        QVERIFY(!form.Button7->isHidden());

        form.Button6->click();
        QVERIFY(form.Button7->isHidden());
        QVERIFY(form.Timer2->isActive());
        ticks(form, 1, true);
        QCOMPARE(picture(form), movingFrame(100, 41));

        // A restart hides the pressure button again.
        form.Button6->click();
        QVERIFY(!form.Button7->isHidden());
        form.Button3->click();
        QVERIFY(form.Button7->isHidden());
        QVERIFY(form.Timer2->isActive());
    }

    void movingEndThenPressesToggleTheButtonAndRedraw()
    {
        TForm1 form;
        form.N4->trigger();
        form.SpinEdit6->setValue(150);
        form.Button3->click();
        int n = 0;
        while (form.Timer2->isActive() && n < 10000) {
            form.Timer2Timer();
            ++n;
        }
        QCOMPARE(n, 449);
        const QImage last = movingFrame(150, 449);
        QCOMPARE(picture(form), last);
        QVERIFY(form.Button7->isHidden());
        for (bool shown : {true, false}) {
            form.Image1->canvas().rectangle(0, 0, 800, 600);
            form.Button6->click();
            QCOMPARE(form.Button7->isHidden(), !shown);
            form.Timer2Timer();
            QVERIFY(!form.Timer2->isActive());
            QCOMPARE(picture(form), last);
        }
    }

    // The radius lowered during the pause: the pressure and the rest of the
    // animation keep the body's own radius, and nothing divides by zero.
    void radiusLoweredDuringThePause()
    {
        TForm1 form;
        form.N4->trigger();
        form.SpinEdit6->setValue(150);
        form.Button3->click();
        ticks(form, 440, true);
        form.Button6->click();
        form.SpinEdit6->setValue(50);
        {
            vortan::test::FpTraps traps;
            form.Button7->click();
            form.Button6->click();
            ticks(form, 20, true);
        }
        QVERIFY(!form.Timer2->isActive());
        QCOMPARE(picture(form), movingFrame(150, 449));
        form.Button6->click();
        form.Button7->click();
        QCOMPARE(picture(form), rendered(QStringLiteral("moving-pressure"), 150, 449));
    }

    // A running animation goes on over another mode's plot until its end.
    void animationGoesOnOverAnotherMode()
    {
        TForm1 form;
        form.N3->trigger();
        form.SpinEdit6->setValue(200);
        form.Button2->click();
        ticks(form, 3);
        form.N5->trigger();
        QVERIFY(form.Button6->isHidden());
        QVERIFY(form.Timer1->isActive());
        ticks(form, 1);
        QCOMPARE(picture(form), fixedFrame(200, 4));

        // The moving one too, with the fixed-mode radius of 200 it still holds.
        form.N4->trigger();
        QCOMPARE(form.SpinEdit6->value(), 200);
        form.Button3->click();
        form.N2->trigger();
        ticks(form, 7, true);
        QCOMPARE(picture(form), movingFrame(200, 7));
    }

    void probeShowsTheFlowOfTheFrame()
    {
        TForm1 form;
        form.N3->trigger();
        form.SpinEdit6->setValue(100);
        form.Button2->click();
        ticks(form, 30);
        vortan::FixedCylinder state;
        state.start(100);
        for (int i = 0; i < 30; ++i)
            state.tick();
        const vortan::FixedFrame f = state.lastFrame();

        QPoint at(-1, -1);
        for (int Y = 20; Y < 560 && at.x() < 0; ++Y)
            if (form.Image1->canvas().pixel(250, Y) == vortan::clRed)
                at = {250, Y};
        QVERIFY(at.x() >= 0);
        vortan::Canvas copy = form.Image1->canvas();
        double vx, vy;
        QVERIFY(vortan::ellipseProbe(copy, at.x(), at.y(), {f.b, f.a, 0, 5}, vx, vy));

        form.Image1MouseMove(at.x(), at.y());
        form.Image1Click();
        QCOMPARE(form.Label7->text(), QStringLiteral("Vx = ") + vortan::formatGeneral(vx));
        QCOMPARE(form.Label8->text(), QStringLiteral("Vy = ") + vortan::formatGeneral(vy));
        QCOMPARE(picture(form), copy.image());
        const QString probe = QStringLiteral("%1,%2").arg(at.x()).arg(at.y());
        QCOMPARE(picture(form), rendered(QStringLiteral("fixed-cylinder"), 100, 30, {"--probe", probe}));
    }
};

QTEST_MAIN(CylindersWindowTest)
#include "cylinders_window_test.moc"

// The sphere mode in the window: the drawing and the probe are the renderer's
// pictures, the sliders rewrite only their labels.
#include "sphere/stokes.h"
#include "window/plot_view.h"
#include "window/spinedit.h"
#include "window/main_window.h"

#include <QAction>
#include <QLabel>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>

class SphereWindowTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;

    // The renderer's picture for the same settings and clicks.
    QImage rendered(const QStringList& args)
    {
        const QString file = dir_.filePath(QStringLiteral("sphere.png"));
        QFile::remove(file);
        QProcess p;
        p.start(QStringLiteral(VORTAN_RENDER), QStringList{"sphere"} + args + QStringList{"-o", file});
        if (!p.waitForFinished(60000) || p.exitCode() != 0)
            return {};
        return QImage(file).convertToFormat(QImage::Format_RGB32);
    }

    static void click(MainWindow& form, int X, int Y)
    {
        form.plotClicked(QPoint(X, Y));
    }

    // The first black streamline pixel in column X going up from row fromY.
    static QPoint streamlinePixel(const vortan::Canvas& canvas, int X, int fromY = 280)
    {
        for (int Y = fromY; Y > 10; --Y)
            if (canvas.pixel(X, Y) == vortan::clBlack)
                return {X, Y};
        return {-1, -1};
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        // Labels are checked under a comma locale, as the design captions read.
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    }

    void drawingAndProbeMatchTheRenderer()
    {
        MainWindow form;
        form.sphereModeAction->trigger();
        QVERIFY(form.sphereModeAction->isChecked());
        form.radiusEdit->setValue(50);
        form.speedSlider->setValue(100);
        form.fluidSlider->setValue(4);
        form.spherePInfSlider->setValue(3);
        form.drawSphereButton->click();
        const QStringList settings = {"--radius", "50", "--speed", "100", "--fluid", "4", "--p0", "3"};
        QCOMPARE(form.plotArea->canvas().image(), rendered(settings));

        const QPoint at = streamlinePixel(form.plotArea->canvas(), 250);
        QVERIFY(at.x() >= 0);
        click(form, at.x(), at.y());
        click(form, 400, 300);  // the centre mark: nothing
        const QImage withArrow = form.plotArea->canvas().image();
        QVERIFY(withArrow != rendered(settings));
        QCOMPARE(withArrow, rendered(settings + QStringList{"--probe", QStringLiteral("%1,%2").arg(at.x()).arg(at.y()),
                                                            "--probe", "400,300"}));
    }

    void slidersRewriteOnlyTheirLabels()
    {
        MainWindow form;
        form.sphereModeAction->trigger();
        form.drawSphereButton->click();
        const QImage before = form.plotArea->canvas().image();

        form.speedSlider->setValue(100);
        QCOMPARE(form.speedLabel->text(), QStringLiteral("= 1 м/с"));
        form.speedSlider->setValue(1);
        QCOMPARE(form.speedLabel->text(), QStringLiteral("= 0,01 м/с"));
        form.spherePInfSlider->setValue(10);
        QCOMPARE(form.spherePInfLabel->text(), QStringLiteral("= 0,1 МПа"));
        form.spherePInfSlider->setValue(1);
        QCOMPARE(form.spherePInfLabel->text(), QStringLiteral("= 0,01 МПа"));
        form.fluidSlider->setValue(4);
        QCOMPARE(form.viscosityLabel->text(), QStringLiteral("= 1,8E-3 Н*с/м^2"));
        QCOMPARE(form.fluidLabel->text(), QStringLiteral("Вещество - спирт"));
        // Back to air: the same separator as the caption the form starts with.
        form.fluidSlider->setValue(1);
        QCOMPARE(form.viscosityLabel->text(), QStringLiteral("= 1,8E-5 Н*с/м^2"));
        QCOMPARE(form.fluidLabel->text(), QStringLiteral("Вещество - воздух"));

        QCOMPARE(form.plotArea->canvas().image(), before);
    }

    void probeReadsTheRadiusAtTheClick()
    {
        MainWindow form;
        form.sphereModeAction->trigger();
        form.radiusEdit->setValue(100);
        form.drawSphereButton->click();
        const QImage drawn = form.plotArea->canvas().image();
        // A streamline pixel 100 < r < 200 from the centre, above the sphere.
        const QPoint at = streamlinePixel(form.plotArea->canvas(), 400, 300 - 104);
        QVERIFY(at.x() >= 0);
        QVERIFY(300 - at.y() < 200);

        // Now inside a sphere of radius 200: nothing.
        form.radiusEdit->setValue(200);
        click(form, at.x(), at.y());
        QCOMPARE(form.plotArea->canvas().image(), drawn);
        // White ground, the blue outline, a red bar: nothing.
        click(form, 20, 20);
        click(form, 400, 300 - 100);
        click(form, 504, 300);
        QCOMPARE(form.plotArea->canvas().image(), drawn);

        form.radiusEdit->setValue(100);
        click(form, at.x(), at.y());
        QVERIFY(form.plotArea->canvas().image() != drawn);
        QCOMPARE(form.plotArea->canvas().pixel(at.x(), at.y()), vortan::clGreen);
    }
};

QTEST_MAIN(SphereWindowTest)
#include "sphere_window_test.moc"

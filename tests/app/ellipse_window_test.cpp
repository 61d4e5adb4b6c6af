// The ellipse mode in the window: the plot, the probe and the pressure are
// the renderer's pictures; the probe works at every angle; the pressure area
// switch, its slider and the angle message.
#include "ellipse/pressure.h"
#include "support/fptraps.h"
#include "surface/numbers.h"
#include "window/picturebox.h"
#include "window/spinedit.h"
#include "window/svgpicture.h"
#include "window/tform1.h"

#include <QAction>
#include <QLabel>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>

class EllipseWindowTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    QString lastOutput_;

    // The renderer's picture for the same settings and clicks; its output in lastOutput_.
    QImage rendered(const QString& picture, const QStringList& args)
    {
        const QString file = dir_.filePath(QStringLiteral("ellipse.png"));
        QFile::remove(file);
        QProcess p;
        p.start(QStringLiteral(VORTAN_RENDER), QStringList{picture} + args + QStringList{"-o", file});
        if (!p.waitForFinished(60000) || p.exitCode() != 0)
            return {};
        lastOutput_ = QString::fromUtf8(p.readAllStandardOutput());
        return QImage(file).convertToFormat(QImage::Format_RGB32);
    }

    static void click(TForm1& form, QPoint at)
    {
        form.Image1MouseMove(at.x(), at.y());
        form.Image1Click();
    }

    static QPoint redPixel(const vortan::Canvas& canvas, int X)
    {
        for (int Y = 0; Y < 560; ++Y)
            if (canvas.pixel(X, Y) == vortan::clRed)
                return {X, Y};
        return {-1, -1};
    }

    static void setEllipse(TForm1& form, int a, int b, int n, int position)
    {
        form.SpinEdit1->setValue(a);
        form.SpinEdit2->setValue(b);
        form.SpinEdit5->setValue(n);
        form.TrackBar5->setValue(position);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        // Labels are checked under a comma locale.
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    }

    void plotAndProbeMatchTheRenderer_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("position");
        QTest::newRow("defaults") << 200 << 100 << 16 << 0;
        QTest::newRow("A = 90") << 200 << 100 << 16 << 18;
        // Other angles are probed too now: no message.
        QTest::newRow("A = -25, tall") << 100 << 250 << 40 << -5;
    }

    void plotAndProbeMatchTheRenderer()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, n);
        QFETCH(int, position);
        TForm1 form;
        form.N2->trigger();
        QVERIFY(form.N2->isChecked());
        setEllipse(form, a, b, n, position);
        form.Button1->click();
        const QStringList settings = {"--a", QString::number(a), "--b", QString::number(b), "--n", QString::number(n),
                                      "--angle", QString::number(5 * position)};
        QCOMPARE(form.Image1->canvas().image(), rendered(QStringLiteral("ellipse"), settings));

        const QPoint at = redPixel(form.Image1->canvas(), 120);
        QVERIFY(at.x() >= 0);
        click(form, at);
        click(form, {400, 300});  // inside the body: nothing
        const QImage withArrow = form.Image1->canvas().image();
        QCOMPARE(withArrow, rendered(QStringLiteral("ellipse"),
                                     settings + QStringList{"--probe", QStringLiteral("%1,%2").arg(at.x()).arg(at.y()),
                                                            "--probe", "400,300"}));
        QVERIFY(form.lastMessage.isEmpty());

        // The labels show the renderer's values in the general format.
        const QStringList fields = lastOutput_.section('\n', 0, 0).split(' ');
        QCOMPARE(fields.size(), 5);
        const double vx = fields[3].toDouble(), vy = fields[4].toDouble();
        QCOMPARE(form.Label7->text(), QStringLiteral("Vx = ") + vortan::formatGeneral(vx, QLatin1Char(',')));
        QCOMPARE(form.Label8->text(), QStringLiteral("Vy = ") + vortan::formatGeneral(vy, QLatin1Char(',')));
        QVERIFY(vx > 0);
    }

    void clicksOffTheLinesChangeNothing()
    {
        TForm1 form;
        form.N2->trigger();
        form.Button1->click();
        const QString vx = form.Label7->text(), vy = form.Label8->text();
        const QImage drawn = form.Image1->canvas().image();
        // A white, a black (axis), a blue (outline) pixel, and the body's centre.
        for (vortan::TColor c : {vortan::clWhite, vortan::clBlack, vortan::clBlue}) {
            QPoint at(-1, -1);
            for (int Y = 0; Y < 560 && at.x() < 0; ++Y)
                for (int X = 0; X < 800 && at.x() < 0; ++X)
                    if (drawn.pixel(X, Y) == vortan::toArgb(c))
                        at = {X, Y};
            QVERIFY(at.x() >= 0);
            click(form, at);
        }
        click(form, {400, 300});
        QCOMPARE(form.Image1->canvas().image(), drawn);
        QCOMPARE(form.Label7->text(), vx);
        QCOMPARE(form.Label8->text(), vy);
    }

    void pressureAreaSwitchAndDrawing()
    {
        TForm1 form;
        form.N2->trigger();
        form.Button1->click();
        const QImage streamlines = form.Image1->canvas().image();
        QVERIFY(form.Image4->isHidden());

        form.Button4->click();
        QVERIFY(form.Image1->isHidden());
        QVERIFY(!form.Image4->isHidden());
        QVERIFY(!form.Image3->isHidden() && !form.Label11->isHidden() && !form.TrackBar1->isHidden());

        form.TrackBar1->setValue(12);
        QCOMPARE(form.Label11->text(), QStringLiteral("= 12"));
        for (int position : {0, 18, -18}) {
            form.TrackBar5->setValue(position);
            form.Image4Click();
            QVERIFY(form.TrackBar1->isEnabled());
            QCOMPARE(form.Image4->canvas().image(),
                     rendered(QStringLiteral("ellipse-pressure"),
                              {"--angle", QString::number(5 * position), "--p-inf", "12"}));
        }
        QVERIFY(form.lastMessage.isEmpty());

        // A = 15: the message, the old picture, the slider usable.
        const QImage before = form.Image4->canvas().image();
        form.TrackBar5->setValue(3);
        form.Image4Click();
        QCOMPARE(form.lastMessage, vortan::pressureAngleMessage());
        QCOMPARE(form.Image4->canvas().image(), before);
        QVERIFY(form.TrackBar1->isEnabled());

        // Back: the streamlines are still there.
        form.Button4->click();
        QVERIFY(!form.Image1->isHidden());
        QVERIFY(form.Image4->isHidden());
        QVERIFY(form.Image3->isHidden() && form.Label11->isHidden() && form.TrackBar1->isHidden());
        QCOMPARE(form.Image1->canvas().image(), streamlines);
    }

    void singularShapesUnderTraps()
    {
        TForm1 form;
        form.N2->trigger();
        const int shapes[][2] = {{150, 150}, {500, 300}, {500, 57}, {1, 400}};
        for (const auto& s : shapes)
            for (int position : {0, 18}) {
                setEllipse(form, s[0], s[1], 16, position);
                form.Button1->click();
                vortan::test::FpTraps traps;
                const QPoint at = redPixel(form.Image1->canvas(), 120);
                if (at.x() >= 0)
                    click(form, at);
                click(form, {400, 300});
                click(form, {0, 300});
                form.Image4Click();
                QVERIFY(form.TrackBar1->isEnabled());
            }
    }
};

QTEST_MAIN(EllipseWindowTest)
#include "ellipse_window_test.moc"

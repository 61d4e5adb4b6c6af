// The ellipse mode in the window: the plot, the probe and the pressure are
// the renderer's pictures; the probe works at every angle; the pressure area
// switch, its slider and the angle message.
#include "ellipse/circulation.h"
#include "ellipse/pressure.h"
#include "ellipse/surface_cp.h"
#include "window/cp_chart.h"
#include "support/fptraps.h"
#include "surface/numbers.h"
#include "window/plot_view.h"
#include "window/spinedit.h"
#include "window/svgpicture.h"
#include "window/main_window.h"

#include <QAction>
#include <QStatusBar>
#include <QLabel>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <tuple>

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

    static void click(MainWindow& form, QPoint at)
    {
        form.plotClicked(at);
    }

    static QPoint redPixel(const vortan::Canvas& canvas, int X)
    {
        for (int Y = 0; Y < 560; ++Y)
            if (canvas.pixel(X, Y) == vortan::clRed)
                return {X, Y};
        return {-1, -1};
    }

    static void setEllipse(MainWindow& form, int a, int b, int n, int position)
    {
        form.aEdit->setValue(a);
        form.bEdit->setValue(b);
        form.lineCountEdit->setValue(n);
        form.angleSlider->setValue(position);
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
        MainWindow form;
        form.ellipseModeAction->trigger();
        QVERIFY(form.ellipseModeAction->isChecked());
        setEllipse(form, a, b, n, position);
        form.drawEllipseButton->click();
        const QStringList settings = {"--a", QString::number(a), "--b", QString::number(b), "--n", QString::number(n),
                                      "--angle", QString::number(5 * position)};
        QCOMPARE(form.plotArea->canvas().image(), rendered(QStringLiteral("ellipse"), settings));

        const QPoint at = redPixel(form.plotArea->canvas(), 120);
        QVERIFY(at.x() >= 0);
        click(form, at);
        click(form, {400, 300});  // inside the body: nothing
        const QImage withArrow = form.plotArea->canvas().image();
        QCOMPARE(withArrow, rendered(QStringLiteral("ellipse"),
                                     settings + QStringList{"--probe", QStringLiteral("%1,%2").arg(at.x()).arg(at.y()),
                                                            "--probe", "400,300"}));
        QVERIFY(form.lastMessage.isEmpty());

        // The labels show the renderer's values in the general format.
        const QStringList fields = lastOutput_.section('\n', 0, 0).split(' ');
        QCOMPARE(fields.size(), 5);
        const double vx = fields[3].toDouble(), vy = fields[4].toDouble();
        QCOMPARE(form.velocityXLabel->text(), QStringLiteral("Vx = ") + vortan::formatGeneral(vx, QLatin1Char(',')));
        QCOMPARE(form.velocityYLabel->text(), QStringLiteral("Vy = ") + vortan::formatGeneral(vy, QLatin1Char(',')));
        QVERIFY(vx > 0);
    }

    void clicksOffTheLinesChangeNothing()
    {
        MainWindow form;
        form.ellipseModeAction->trigger();
        form.drawEllipseButton->click();
        const QString vx = form.velocityXLabel->text(), vy = form.velocityYLabel->text();
        const QImage drawn = form.plotArea->canvas().image();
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
        QCOMPARE(form.plotArea->canvas().image(), drawn);
        QCOMPARE(form.velocityXLabel->text(), vx);
        QCOMPARE(form.velocityYLabel->text(), vy);
    }

    void pressureAreaSwitchAndDrawing()
    {
        MainWindow form;
        form.ellipseModeAction->trigger();
        form.drawEllipseButton->click();
        const QImage streamlines = form.plotArea->canvas().image();
        QVERIFY(form.pressureArea->isHidden());

        form.ellipsePressureButton->click();
        QVERIFY(form.plotArea->isHidden());
        QVERIFY(!form.pressureArea->isHidden());
        QVERIFY(!form.ellipsePInfSymbol->isHidden() && !form.ellipsePInfLabel->isHidden() && !form.ellipsePInfSlider->isHidden());

        form.ellipsePInfSlider->setValue(12);
        QCOMPARE(form.ellipsePInfLabel->text(), QStringLiteral("= 12"));
        // Every angle the slider allows, as the renderer draws it; the chart follows each drawing.
        for (int position : {0, 18, -18, 3, -7}) {
            form.angleSlider->setValue(position);
            form.drawPressure();
            QVERIFY(form.ellipsePInfSlider->isEnabled());
            QCOMPARE(form.pressureArea->canvas().image(),
                     rendered(QStringLiteral("ellipse-pressure"),
                              {"--angle", QString::number(5 * position), "--p-inf", "12"}));
            QVERIFY(!form.cpChart->isHidden());
            QCOMPARE(form.cpChart->samples().size(), std::size_t(360));
            QCOMPARE(form.cpChart->samples().front().cp,
                     vortan::ellipseSurfaceCp(200, 100, 5 * position, 0, 360).front().cp);
        }
        QVERIFY(form.lastMessage.isEmpty());

        // Back: the streamlines are still there.
        form.ellipsePressureButton->click();
        QVERIFY(!form.plotArea->isHidden());
        QVERIFY(form.pressureArea->isHidden());
        QVERIFY(form.ellipsePInfSymbol->isHidden() && form.ellipsePInfLabel->isHidden() && form.ellipsePInfSlider->isHidden());
        QVERIFY(form.cpChart->isHidden());
        QCOMPARE(form.plotArea->canvas().image(), streamlines);
    }

    // The slider's Gamma and the Kutta button's exact one reach the picture,
    // the pressure and the chart; Kutta follows a, b and A until the slider moves.
    void circulationAndKutta()
    {
        MainWindow form;
        form.ellipseModeAction->trigger();
        setEllipse(form, 200, 40, 16, 2);
        form.angleChanged();
        // Without circulation the strip shows the plain potential; with it,
        // the potential's circulation term and the lift.
        QVERIFY(!form.ellipseFormula->isHidden());
        QVERIFY(form.circulationFormula->isHidden());
        QVERIFY(form.kuttaButton->isEnabled());
        form.kuttaButton->click();
        QVERIFY(form.ellipseFormula->isHidden());
        QVERIFY(!form.circulationFormula->isHidden());
        const double kutta = vortan::kuttaCirculation(200, 40, 10);
        QVERIFY(form.circulationLabel->text().contains(vortan::formatGeneral(kutta)));
        QCOMPARE(form.liftLabel->text(), MainWindow::tr("cl = %1").arg(vortan::formatGeneral(vortan::liftCoefficient(kutta, 200))));
        form.drawEllipseButton->click();
        QCOMPARE(form.plotArea->canvas().image(),
                 rendered(QStringLiteral("ellipse"), {"--a", "200", "--b", "40", "--angle", "10", "--kutta"}));
        QVERIFY(lastOutput_.contains(QStringLiteral("circulation %1").arg(kutta, 0, 'g', 17)));

        // The pressure and its chart: Cp = 1 at the trailing end.
        form.ellipsePressureButton->click();
        form.drawPressure();
        QCOMPARE(form.pressureArea->canvas().image(),
                 rendered(QStringLiteral("ellipse-pressure"), {"--a", "200", "--b", "40", "--angle", "10", "--kutta"}));
        QCOMPARE(form.cpChart->samples().front().cp, vortan::ellipseSurfaceCp(200, 40, 10, kutta, 360).front().cp);
        QVERIFY(std::abs(form.cpChart->samples().front().cp - 1) < 1e-9);
        form.ellipsePressureButton->click();

        // A new angle keeps the Kutta condition.
        form.angleSlider->setValue(4);
        QVERIFY(form.circulationLabel->text().contains(vortan::formatGeneral(vortan::kuttaCirculation(200, 40, 20))));

        // The slider takes over, in hundredths of 4 pi V R.
        form.circulationSlider->setValue(-30);
        const double slider = vortan::circulationForSlider(-30, 200, 40);
        QVERIFY(form.circulationLabel->text().contains(vortan::formatGeneral(slider)));
        form.drawEllipseButton->click();
        QCOMPARE(form.plotArea->canvas().image(),
                 rendered(QStringLiteral("ellipse"), {"--a", "200", "--b", "40", "--angle", "20", "--circulation",
                                                      QString::number(slider, 'g', 17)}));

        form.circulationSlider->setValue(0);
        QVERIFY(!form.ellipseFormula->isHidden());
        QVERIFY(form.circulationFormula->isHidden());
        // Another mode's strip has neither.
        form.sphereModeAction->trigger();
        QVERIFY(form.ellipseFormula->isHidden());
        QVERIFY(form.circulationFormula->isHidden());
        form.ellipseModeAction->trigger();

        // No trailing end: a circle, a < b, A = 90.
        for (auto [a, b, position] : {std::tuple{150, 150, 2}, std::tuple{100, 200, 2}, std::tuple{200, 100, 18}}) {
            setEllipse(form, a, b, 16, position);
            emit form.aEdit->editingFinished();
            QVERIFY(!form.kuttaButton->isEnabled());
        }
    }

    void singularShapesUnderTraps()
    {
        MainWindow form;
        form.ellipseModeAction->trigger();
        const int shapes[][2] = {{150, 150}, {500, 300}, {500, 57}, {1, 400}};
        for (const auto& s : shapes)
            for (int position : {0, 18}) {
                setEllipse(form, s[0], s[1], 16, position);
                form.drawEllipseButton->click();
                vortan::test::FpTraps traps;
                const QPoint at = redPixel(form.plotArea->canvas(), 120);
                if (at.x() >= 0)
                    click(form, at);
                click(form, {400, 300});
                click(form, {0, 300});
                form.drawPressure();
                QVERIFY(form.ellipsePInfSlider->isEnabled());
            }
    }

    // Typed values not yet brought into range are read as |value| within the
    // field's range, the most negative integer too (its |value| is no int).
    void extremeTypedValues()
    {
        MainWindow form;
        form.ellipseModeAction->trigger();
        setEllipse(form, 500, 400, 200, 0);
        form.drawEllipse();
        const QImage largest = form.plotArea->canvas().image().copy();
        for (SpinEdit* edit : {form.aEdit, form.bEdit, form.lineCountEdit})
            edit->setText(QStringLiteral("-2147483648"));
        form.drawEllipse();
        QCOMPARE(form.plotArea->canvas().image(), largest);
    }
};

QTEST_MAIN(EllipseWindowTest)
#include "ellipse_window_test.moc"

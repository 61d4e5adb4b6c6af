// The live window against vortan-render: it opens drawn, a control's step
// redraws with nothing else pressed and the picture is the renderer's for the
// new value, requests within a frame make one drawing, drawings off the GUI
// thread end on the last value set, each flow keeps its inputs and picture,
// particles carry on through a change, the probe and the status bar agree.
#include "support/fptraps.h"
#include "qt/canvas_image.h"
#include "airfoil/coordinates.h"
#include "airfoil/shape.h"
#include "airfoil/streamlines.h"
#include "flows/models.h"
#include "window/airfoil_chart.h"
#include "window/airfoil_panel.h"
#include "window/circle_plane_view.h"
#include "window/lift_chart.h"
#include "window/cp_chart.h"
#include "window/ellipse_panel.h"
#include "window/fixed_cylinder_panel.h"
#include "window/input_control.h"
#include "window/live_drawing.h"
#include "window/main_window.h"
#include "window/scenario_files.h"
#include "window/moving_cylinder_panel.h"
#include "window/picture_area.h"
#include "window/plot_view.h"
#include "window/sphere_panel.h"
#include "surface/numbers.h"

#include <QAbstractButton>
#include <QAction>
#include <QChart>
#include <QGraphicsTextItem>
#include <QLegend>
#include <QXYSeries>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QDeadlineTimer>
#include <QtTest>

#include "support/window_settled.h"

using vortan::flows::PictureKind;

namespace {

QTemporaryDir& tempDir()
{
    static QTemporaryDir dir;
    return dir;
}

// The renderer's classic picture for the same inputs; its printed lines in `out`.
QImage rendered(const QStringList& args, QString* out = nullptr)
{
    const QString file = tempDir().filePath(QStringLiteral("rendered.png"));
    QFile::remove(file);
    QProcess p;
    p.start(QStringLiteral(VORTAN_RENDER), args + QStringList{"--lang", "ru", "-o", file});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        qWarning() << "vortan-render" << args << p.readAllStandardError();
        return {};
    }
    if (out)
        *out = QString::fromUtf8(p.readAllStandardOutput());
    return QImage(file).convertToFormat(QImage::Format_RGB32);
}

QImage shown(const PlotView* view) { return canvasImage(view->canvas()).convertToFormat(QImage::Format_RGB32); }

// A mark's centre in its view.
QPointF centreOf(const QWidget* mark) { return QRectF(mark->geometry()).center(); }

bool near(QPointF a, QPointF b, double reach = 1.5) { return std::hypot(a.x() - b.x(), a.y() - b.y()) <= reach; }

// vortan-render airfoil-cp's file for these inputs.
QByteArray renderedCp(const QStringList& args)
{
    const QString csv = tempDir().filePath(QStringLiteral("rendered-cp.csv"));
    QFile::remove(csv);
    QProcess p;
    p.start(QStringLiteral(VORTAN_RENDER), QStringList{"airfoil-cp"} + args + QStringList{"-o", csv});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    QFile f(csv);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The chart's corner button covers neither its plot area, its title nor its legend.
bool buttonHidesNothing(QChartView* view)
{
    auto* button = view->findChild<QAbstractButton*>(QStringLiteral("saveCsvButton"));
    if (!button || !button->isVisible())
        return false;
    const QRect b = button->geometry();
    const QRect plot = view->mapFromScene(view->chart()->plotArea()).boundingRect();
    const QRect legend = view->mapFromScene(view->chart()->legend()->geometry()).boundingRect();
    QRect title;
    for (QGraphicsItem* item : view->chart()->childItems())
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text && text->isVisible() && !text->toPlainText().isEmpty() &&
                                                                 text->toPlainText() == view->chart()->title())
            title = view->mapFromScene(text->sceneBoundingRect()).boundingRect();
    if (b.intersects(plot) || (view->chart()->legend()->isVisible() && b.intersects(legend)) || b.intersects(title)) {
        qWarning() << "button" << b << "plot" << plot << "legend" << legend << "title" << title;
        return false;
    }
    return true;
}

// Events run until every requested drawing is on screen.

QPoint redPixel(const vortan::Canvas& canvas, int X)
{
    for (int Y = 0; Y < 560; ++Y)
        if (canvas.pixel(X, Y) == vortan::clRed)
            return {X, Y};
    return {-1, -1};
}

} // namespace

class LiveWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(tempDir().isValid());
        QSettings().clear();
    }

    void opensDrawnAtItsDesignedSize()
    {
        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(settled(w));
        QCOMPARE(w.currentPanel(), static_cast<FlowPanel*>(w.ellipsePanel));
        QCOMPARE(w.plotView->size(), QSize(800, 600));
        QVERIFY(w.plotView->showsClassicImage());
        QCOMPARE(shown(w.plotView), rendered({"ellipse"}));
    }

    // One step of a control and nothing else: the picture is the renderer's
    // for the new value (whole degrees, and the multiples of 5 as ever).
    void aStepRedraws_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("keyPress");
        QTest::addColumn<QStringList>("render");
        QTest::newRow("angle up 1°") << "angle" << int(Qt::Key_Up) << QStringList{"ellipse", "--angle", "1"};
        QTest::newRow("angle page up 5°") << "angle" << int(Qt::Key_PageUp) << QStringList{"ellipse", "--angle", "5"};
        QTest::newRow("angle down 1°") << "angle" << int(Qt::Key_Down) << QStringList{"ellipse", "--angle", "-1"};
        QTest::newRow("a up") << "a" << int(Qt::Key_Up) << QStringList{"ellipse", "--a", "201"};
        QTest::newRow("n down") << "n" << int(Qt::Key_Down) << QStringList{"ellipse", "--n", "15"};
    }
    void aStepRedraws()
    {
        QFETCH(QString, key);
        QFETCH(int, keyPress);
        QFETCH(QStringList, render);
        MainWindow w;
        QVERIFY(settled(w));
        QSlider* slider = w.ellipsePanel->control(key.toStdString())->slider;
        QTest::keyClick(slider, Qt::Key(keyPress));
        QVERIFY(settled(w));
        QCOMPARE(shown(w.plotView), rendered(render));
    }

    void aTypedNumberCountsAfterEnter()
    {
        MainWindow w;
        QVERIFY(settled(w));
        QDoubleSpinBox* box = w.ellipsePanel->control("angle")->box;
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("-23"));
        QVERIFY(settled(w));
        QCOMPARE(w.drawnState(w.plotView)->whole("angle"), 0);
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY(settled(w));
        QCOMPARE(shown(w.plotView), rendered({"ellipse", "--angle", "-23"}));
    }

    // A hundred moves within one frame: the last value drawn, in at most two drawings.
    void movesWithinAFrameCoalesce()
    {
        MainWindow w;
        QVERIFY(settled(w));
        const int before = w.live->count();
        QSlider* slider = w.ellipsePanel->control("angle")->slider;
        for (int i = 0; i < 100; ++i)
            slider->setValue(-50 + i);
        QVERIFY(settled(w));
        QVERIFY2(w.live->count() - before <= 2, qPrintable(QString::number(w.live->count() - before)));
        QCOMPARE(w.drawnState(w.plotView)->whole("angle"), 49);
    }

    // Drawn on the worker while the slider goes on moving: the last value
    // set is the one on screen, with its numbers.
    void drawingsAwayEndOnTheLastValue()
    {
        MainWindow w;
        QVERIFY(settled(w));
        w.live->alwaysAway = true;
        QSlider* slider = w.ellipsePanel->control("angle")->slider;
        w.ellipsePanel->control("n")->box->setValue(200);
        for (int angle = -20; angle <= 20; angle += 4) {
            slider->setValue(angle);
            QCoreApplication::processEvents();
        }
        QVERIFY(settled(w));
        QCOMPARE(w.drawnState(w.plotView)->whole("angle"), 20);
        QCOMPARE(shown(w.plotView), rendered({"ellipse", "--n", "200", "--angle", "20"}));
    }

    void kuttaFollowsTheAngle()
    {
        MainWindow w;
        QVERIFY(settled(w));
        EllipsePanel* e = w.ellipsePanel;
        e->control("b")->box->setValue(40);
        e->control("kutta")->toggle->click();
        for (int angle : {-20, -7, 12, 20}) {
            e->control("angle")->slider->setValue(angle);
            QVERIFY(settled(w));
            QString out;
            const QImage expected =
                rendered({"ellipse", "--b", "40", "--angle", QString::number(angle), "--kutta"}, &out);
            QCOMPARE(shown(w.plotView), expected);
            // Γ and cl in the panel are the picture's.
            const QString gamma = out.section(QLatin1Char('\n'), 0, 0).section(QLatin1Char(' '), 1);
            QVERIFY(e->circulationLabel->text().contains(QStringLiteral("(")));
            // Rounded to the label's four digits, with a true minus sign.
            const QString typeset = QString::number(gamma.toDouble(), 'g', 4).replace(QLatin1Char('-'), QChar(0x2212));
            QVERIFY2(e->circulationLabel->text().contains(typeset), qPrintable(e->circulationLabel->text() + " vs " + gamma));
            QCOMPARE(e->stallNote->isHidden(), std::abs(angle) <= 15);
        }
        // Moving the circulation turns Kutta off; a ≤ b has no trailing end.
        e->control("circulation")->slider->triggerAction(QSlider::SliderSingleStepAdd);
        QVERIFY(!e->state().flag("kutta"));
        QVERIFY(!e->control("kutta")->toggle->isChecked());
        e->control("b")->box->setValue(300);
        QVERIFY(!e->control("kutta")->toggle->isEnabled());
    }

    // The pressure view and its chart follow the angle too.
    void thePressureFollows()
    {
        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(settled(w));
        w.ellipsePanel->pressureButton->click();
        QVERIFY(settled(w));
        QVERIFY(w.pressureView->isVisible());
        QVERIFY(w.cpChart->isVisible());
        const auto before = w.cpChart->samples();
        w.ellipsePanel->control("angle")->slider->setValue(10);
        QVERIFY(settled(w));
        QCOMPARE(shown(w.pressureView), rendered({"ellipse-pressure", "--angle", "10"}));
        QVERIFY(w.cpChart->samples().size() == before.size() && w.cpChart->samples()[10].cp != before[10].cp);
    }

    // Switching flows and back: the inputs, the picture and a paused animation as they were.
    void eachFlowKeepsItsState()
    {
        MainWindow w;
        QVERIFY(settled(w));
        w.ellipsePanel->control("a")->box->setValue(150);
        w.ellipsePanel->control("angle")->box->setValue(20);
        QVERIFY(settled(w));
        const QImage ellipse = shown(w.plotView);

        w.flowActions[1]->trigger();
        QVERIFY(settled(w));
        QCOMPARE(shown(w.plotView), rendered({"fixed-cylinder"}));
        w.drawAction->trigger();
        QVERIFY(w.fixedCylinderPanel->running());
        QTRY_VERIFY(w.fixedCylinderPanel->state().whole("frame") > 5);
        w.flowActions[3]->trigger();
        QVERIFY(!w.fixedCylinderPanel->running());
        const int frame = w.fixedCylinderPanel->state().whole("frame");
        w.spherePanel->control("speed")->box->setValue(30);
        QVERIFY(settled(w));
        QCOMPARE(shown(w.plotView), rendered({"sphere", "--speed", "30"}));

        const int drawings = w.live->count();
        w.flowActions[0]->trigger();
        QVERIFY(settled(w));
        QCOMPARE(w.live->count(), drawings);  // its own picture again, not drawn anew
        QCOMPARE(w.ellipsePanel->state().whole("a"), 150);
        QCOMPARE(w.ellipsePanel->control("angle")->slider->value(), 20);
        QCOMPARE(shown(w.plotView), ellipse);

        w.flowActions[1]->trigger();
        QVERIFY(settled(w));
        QCOMPARE(w.fixedCylinderPanel->state().whole("frame"), frame);
        QVERIFY(!w.fixedCylinderPanel->running());
        QCOMPARE(shown(w.plotView), rendered({"fixed-cylinder", "--frame", QString::number(frame)}));
        // The other flows never touched the ellipse's angle.
        QCOMPARE(w.ellipsePanel->state().whole("angle"), 20);
    }

    void theMovingCylinderShowsItsPressureWhenPaused()
    {
        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.choosePanel(w.movingCylinderPanel);
        w.movingCylinderPanel->control("frame")->box->setValue(120);
        QVERIFY(settled(w));
        QCOMPARE(shown(w.plotView), rendered({"moving-cylinder", "--frame", "120"}));
        w.movingCylinderPanel->pressureButton->click();
        QVERIFY(settled(w));
        QCOMPARE(shown(w.pressureView), rendered({"moving-pressure", "--frame", "120"}));
        QVERIFY(w.cpChart->isVisible());
        // Playing again puts the pressure away.
        w.drawAction->trigger();
        QVERIFY(!w.movingCylinderPanel->pressureButton->isChecked());
        QVERIFY(!w.movingCylinderPanel->pressureButton->isEnabled());
        QVERIFY(w.plotView->isVisible());
    }

    // Particles keep their places and time through a change of angle; those
    // the new body covers are gone.
    void particlesCarryOn()
    {
        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(settled(w));
        w.particlesAction->trigger();
        QVERIFY(w.ellipsePanel->particlesOn());
        QVERIFY(w.particleTimer->isActive());
        for (int i = 0; i < 60; ++i)
            QMetaObject::invokeMethod(w.particleTimer, "timeout");
        // Paused (Space), so that no tick comes between here and the change.
        w.pauseAction->trigger();
        QVERIFY(!w.particleTimer->isActive());
        const double time = w.ellipsePanel->particles().time();
        const auto before = w.ellipsePanel->particles().particles();
        QVERIFY(time > 0 && before.size() > 20);
        w.ellipsePanel->control("angle")->slider->setValue(30);
        QVERIFY(settled(w));
        const auto& after = w.ellipsePanel->particles().particles();
        QCOMPARE(w.ellipsePanel->particles().time(), time);
        QVERIFY(!after.empty() && after.size() <= before.size());
        QCOMPARE(after.front().born, before.front().born);
        for (const vortan::Particle& p : after)
            QVERIFY(!w.ellipsePanel->particles().flow().inBody(p.x, p.y));
    }

    // One click, one reading: the panel's numbers and the status bar's are the same point's.
    void theProbeAndTheStatusBarAgree()
    {
        MainWindow w;
        QVERIFY(settled(w));
        const QPoint at = redPixel(w.plotView->canvas(), 150);
        QVERIFY(at.x() >= 0);
        w.plotClicked(at);
        QString out;
        QCOMPARE(shown(w.plotView), rendered({"ellipse", "--probe", QStringLiteral("%1,%2").arg(at.x()).arg(at.y())}, &out));
        QVERIFY(out.startsWith(QStringLiteral("probe ")));
        const QString vx = w.ellipsePanel->probe->vx->text().section(QLatin1Char(' '), -1);
        QVERIFY2(w.statusBar()->currentMessage().contains(vx), qPrintable(w.statusBar()->currentMessage() + " / " + vx));
        QVERIFY(w.statusBar()->currentMessage().contains(
            QStringLiteral("x = %1").arg(vortan::plotX(at.x()))));
    }

    // The field and the net under the streamlines, per flow, from the panel
    // or the View menu: the renderer's picture for the same options.
    void fieldsAndNets()
    {
        MainWindow w;
        QVERIFY(settled(w));
        EllipsePanel* e = w.ellipsePanel;
        e->control("b")->box->setValue(40);
        e->control("angle")->box->setValue(10);
        e->control("kutta")->toggle->click();
        e->fieldBox()->setCurrentIndex(2);
        e->netToggle()->click();
        QVERIFY(settled(w));
        QCOMPARE(shown(w.plotView), rendered({"ellipse", "--b", "40", "--angle", "10", "--kutta", "--field", "pressure",
                                              "--net", "20"}));
        QVERIFY(w.fieldActions[2]->isChecked() && w.netAction->isChecked());

        w.flowActions[3]->trigger();
        QVERIFY(!w.fieldActions[2]->isChecked() && w.fieldActions[0]->isChecked());
        w.spherePanel->control("fluid")->choice->setCurrentIndex(1);
        w.fieldActions[2]->trigger();
        w.greyAction->trigger();
        QVERIFY(settled(w));
        QCOMPARE(shown(w.plotView), rendered({"sphere", "--fluid", "2", "--field", "pressure", "--colormap", "grey"}));
        w.greyAction->trigger();

        w.flowActions[1]->trigger();
        w.fixedCylinderPanel->control("frame")->box->setValue(40);
        w.fieldActions[1]->trigger();
        QVERIFY(settled(w));
        QCOMPARE(shown(w.plotView), rendered({"fixed-cylinder", "--frame", "40", "--field", "speed"}));

        // Each flow keeps its own; the ellipse's picture comes back as it was.
        w.flowActions[0]->trigger();
        QVERIFY(settled(w));
        QCOMPARE(e->fieldView().quantity, vortan::FieldQuantity::Pressure);
        QCOMPARE(shown(w.plotView), rendered({"ellipse", "--b", "40", "--angle", "10", "--kutta", "--field", "pressure",
                                              "--net", "20"}));
    }

    // The wing section: its picture is vortan-render's for the same inputs,
    // a tenth of a degree at a time, by either method, from a file too.
    void theAirfoilIsDrawnAsTheRendererDrawsIt()
    {
        MainWindow w;
        QVERIFY(settled(w));
        w.flowActions[4]->trigger();
        QVERIFY(settled(w));
        AirfoilPanel* a = w.airfoilPanel;
        QCOMPARE(shown(w.plotView), rendered({"airfoil"}));
        QTest::keyClick(a->control("angle")->slider, Qt::Key_Up);
        QVERIFY(settled(w));
        QCOMPARE(shown(w.plotView), rendered({"airfoil", "--angle", "0.1"}));
        QVERIFY(a->numbers->text().contains(QStringLiteral("c<sub>y</sub>")));
        // Cp by both methods under the picture: airfoil-cp's numbers, each surface from the leading edge.
        a->chartButton->click();
        QVERIFY(settled(w));
        QVERIFY(!w.pictureArea->airfoilChart->isHidden());
        const vortan::flows::AirfoilCpCurves& curves = w.pictureArea->airfoilChart->curves();
        for (const auto& [method, curve] : {std::pair<QString, const vortan::flows::CpCurve*>{"exact", &curves.exact},
                                            {"panel", &curves.panel}}) {
            QVERIFY(curve->valid);
            const QString csv = tempDir().filePath(QStringLiteral("cp.csv"));
            QProcess cp;
            cp.start(QStringLiteral(VORTAN_RENDER),
                     {"airfoil-cp", "--angle", "0.1", "--method", method, "--points", "360", "-o", csv});
            QVERIFY(cp.waitForFinished(60000) && cp.exitCode() == 0);
            QFile f(csv);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QList<QByteArray> rows = f.readAll().trimmed().split('\n');
            rows.removeFirst();
            std::vector<std::pair<double, double>> file, chart;
            for (const QByteArray& r : rows) {
                const QList<QByteArray> v = r.split(',');
                file.push_back({v[0].toDouble(), v[2].toDouble()});
            }
            for (std::size_t i = 0; i < curve->upperX.size(); ++i)
                chart.push_back({curve->upperX[i], curve->upperCp[i]});
            for (std::size_t i = 0; i < curve->lowerX.size(); ++i)
                chart.push_back({curve->lowerX[i], curve->lowerCp[i]});
            std::sort(file.begin(), file.end());
            std::sort(chart.begin(), chart.end());
            QCOMPARE(chart, file);
        }
        QVERIFY(w.pictureArea->airfoilChart->summary().contains(QStringLiteral("160")));
        a->chartButton->click();
        // The lift curve: airfoil-polar's numbers from -10° to 15°, α₀ where they cross zero.
        a->liftButton->click();
        QVERIFY(settled(w));
        QVERIFY(!w.pictureArea->liftChart->isHidden());
        QCOMPARE(w.pictureArea->liftChart->accessibleName(), QStringLiteral("Кривая подъёмной силы"));
        {
            const vortan::flows::LiftCurve& lift = w.pictureArea->liftChart->curve();
            const QString csv = tempDir().filePath(QStringLiteral("polar.csv"));
            QProcess polar;
            polar.start(QStringLiteral(VORTAN_RENDER), {"airfoil-polar", "--from", "-10", "--to", "15", "--step", "0.5", "-o", csv});
            QVERIFY(polar.waitForFinished(60000) && polar.exitCode() == 0);
            QFile f(csv);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QList<QByteArray> rows = f.readAll().trimmed().split('\n');
            rows.removeFirst();
            QCOMPARE(std::size_t(rows.size()), lift.alpha.size());
            for (int i = 0; i < rows.size(); ++i) {
                const QList<QByteArray> v = rows[i].split(',');
                QCOMPARE(lift.alpha[std::size_t(i)], v[0].toDouble());
                QCOMPARE(lift.cl[std::size_t(i)], v[1].toDouble());
            }
            // A cambered section lifts at zero angle: α₀ is below zero, where the curve crosses.
            QVERIFY(lift.zeroLift < 0 && lift.zeroLift > -10);
        }
        a->liftButton->click();
        a->control("method")->choice->setCurrentIndex(1);
        a->control("angle")->box->setValue(4.5);
        QVERIFY(settled(w));
        QCOMPARE(shown(w.plotView), rendered({"airfoil", "--method", "panel", "--angle", "4.5"}));
        a->control("shape")->choice->setCurrentIndex(2);
        QVERIFY(settled(w));
        QCOMPARE(shown(w.plotView), rendered({"airfoil", "--naca", "2412", "--angle", "4.5"}));

        const QString dat = tempDir().filePath(QStringLiteral("section.dat"));
        const vortan::airfoil::ShapePtr section = vortan::airfoil::naca("4415").shape;
        std::vector<vortan::airfoil::Point> points;
        for (int j = 0; j <= 90; ++j) {
            const vortan::airfoil::Complex z = section->point(j, 90);
            points.push_back({z.real(), z.imag()});
        }
        QFile f(dat);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromStdString(
            vortan::airfoil::writeCoordinates("NACA 4415", points, vortan::airfoil::CoordinatesFormat::Lednicer)));
        f.close();
        a->chooseFileName = [&] { return dat; };
        a->openButton->click();
        QVERIFY(settled(w));
        QCOMPARE(shown(w.plotView), rendered({"airfoil", "--coordinates", dat, "--angle", "4.5"}));
        QVERIFY(a->fileLabel->text().contains(QStringLiteral("section.dat")));
        // A file that cannot be read: a box with the reason, the section kept.
        a->chooseFileName = [&] { return tempDir().filePath(QStringLiteral("no-such.dat")); };
        a->openButton->click();
        QVERIFY(w.lastMessage.contains(QStringLiteral("no-such.dat")));
        QCOMPARE(a->state().text("shape"), std::string("coordinates"));
    }

    // A wing section's Cp chart and its outline mark each other, on both
    // curves; its data saved are airfoil-cp's for the picture's inputs.
    void theAirfoilChartFollowsTheOutline()
    {
        QSettings().clear();
        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(settled(w));
        w.flowActions[4]->trigger();
        AirfoilPanel* a = w.airfoilPanel;
        a->control("angle")->box->setValue(4);
        a->chartButton->click();
        QVERIFY(settled(w));
        AirfoilChart* chart = w.pictureArea->airfoilChart;
        QVERIFY(chart->isVisible());
        const vortan::flows::AirfoilCpCurves curves = chart->curves();
        QVERIFY(curves.exact.valid && curves.panel.valid);
        auto* outline = w.plotView->findChild<QWidget*>(QStringLiteral("outlineMark"));
        QVERIFY(outline);

        // From the chart: a sample of each curve's upper and lower side, its place on the outline marked
        // (blue there), the nearest sample of the other curve with it.
        const auto series = chart->chart()->series();
        QCOMPARE(series.size(), 5);  // exact upper, lower, panels upper, lower, the mark
        for (int k = 0; k < 4; ++k) {
            const vortan::flows::CpCurve& c = k < 2 ? curves.exact : curves.panel;
            const bool upper = k % 2 == 0;
            const std::size_t i = (upper ? c.upperX.size() : c.lowerX.size()) / 3;
            const QPointF value(upper ? c.upperX[i] : c.lowerX[i], upper ? c.upperCp[i] : c.lowerCp[i]);
            const vortan::airfoil::Point plot = upper ? c.upperPlot[i] : c.lowerPlot[i];
            emit static_cast<QXYSeries*>(series[k])->hovered(value + QPointF(0.002, 0), true);
            QVERIFY2(outline->isVisible(), qPrintable(QString::number(k)));
            QVERIFY(near(centreOf(outline), w.plotView->viewPoint({plot.x, plot.y})));
            const QPoint pixel = w.plotView->classicPixel(centreOf(outline));
            int X = pixel.x(), Y = pixel.y();
            vortan::nearestPixelOf(w.plotView->canvas(), vortan::clBlue, 2, X, Y);
            QCOMPARE(w.plotView->canvas().pixel(X, Y), vortan::clBlue);
            QCOMPARE(chart->marked().size(), 2);
            QVERIFY(chart->marked().contains(value));
            emit static_cast<QXYSeries*>(series[k])->hovered(value, false);
            QVERIFY(outline->isHidden());
            QVERIFY(chart->marked().isEmpty());
        }

        // From the outline: the mouse beside a panel's control point marks it and the exact curve's nearest.
        const std::size_t j = curves.panel.lowerX.size() / 2;
        const vortan::airfoil::Point p = curves.panel.lowerPlot[j];
        QTest::mouseMove(w.plotView, w.plotView->viewPoint({p.x + 1, p.y - 2}).toPoint());
        QTRY_VERIFY(outline->isVisible());
        QCOMPARE(chart->marked().size(), 2);
        QVERIFY(chart->marked().contains(QPointF(curves.panel.lowerX[j], curves.panel.lowerCp[j])));
        QVERIFY(near(centreOf(outline), w.plotView->viewPoint({p.x, p.y})));
        // Far from the outline nothing is marked.
        QTest::mouseMove(w.plotView, w.plotView->viewPoint({-300, 200}).toPoint());
        QTRY_VERIFY(outline->isHidden());
        QVERIFY(chart->marked().isEmpty());

        // Saved from the chart's button: airfoil-cp's file by the picture's method, either one.
        QVERIFY(buttonHidesNothing(chart));
        a->liftButton->click();  // half the width
        QVERIFY(settled(w));
        QVERIFY(buttonHidesNothing(chart));
        const QString file = tempDir().filePath(QStringLiteral("chart-cp.csv"));
        w.chooseSaveFileName = [&] { return file; };
        auto* button = chart->findChild<QAbstractButton*>(QStringLiteral("saveCsvButton"));
        button->click();
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray expected = renderedCp({"--angle", "4"});
            QVERIFY(!expected.isEmpty());
            QCOMPARE(f.readAll(), expected);
        }
        a->control("method")->choice->setCurrentIndex(1);
        a->control("panels")->box->setValue(120);
        QVERIFY(settled(w));
        QFile::remove(file);
        w.saveCpAction->trigger();  // the File menu's item saves the same
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), renderedCp({"--angle", "4", "--method", "panel", "--panels", "120"}));
        }
        // The ellipse's button keeps out of its chart's way too.
        w.flowActions[0]->trigger();
        w.ellipsePanel->pressureButton->click();
        QVERIFY(settled(w));
        QVERIFY(buttonHidesNothing(w.cpChart));
    }

    // The circle plane: under the picture for a conformal section only; the
    // mouse over either plane marks the point's image in the other.
    void theCirclePlaneMarksTheMapBothWays()
    {
        QSettings().clear();
        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(settled(w));
        w.flowActions[4]->trigger();
        AirfoilPanel* a = w.airfoilPanel;
        a->control("angle")->box->setValue(6);
        QVERIFY(a->circleButton->isVisible() && a->circleButton->isEnabled());
        a->circleButton->click();
        QVERIFY(settled(w));
        CirclePlaneView* plane = w.pictureArea->circlePlane;
        QVERIFY(plane->isVisible() && plane->hasPlane());
        QCOMPARE(plane->accessibleName(), QStringLiteral("Плоскость круга"));
        QCOMPARE(a->circleButton->text(), QStringLiteral("Плоскость круга"));
        // Beside the picture, not over it.
        QVERIFY(!plane->geometry().intersects(w.plotView->geometry()));
        const auto flow = vortan::flows::airfoilFlow(a->state());
        QVERIFY(flow);
        const vortan::airfoil::Shape& s = flow->shape();
        const vortan::airfoil::PlotFrame f = vortan::airfoil::PlotFrame::of(*flow);
        // The circle is drawn in blue where the frame puts it.
        for (double theta : {0.5, 2.0, 4.0}) {
            const vortan::airfoil::Complex c = f.toPlot(s.mu() + std::polar(s.radius(), theta));
            int X = vortan::nearestPixelX(c.real()), Y = vortan::nearestPixelY(c.imag());
            vortan::nearestPixelOf(plane->canvas(), vortan::clBlue, 2, X, Y);
            QCOMPARE(plane->canvas().pixel(X, Y), vortan::clBlue);
        }

        // Over the section's picture: its point's preimage marked in the circle plane.
        const vortan::airfoil::Complex z(-150, 90);
        vortan::airfoil::Complex c;
        QVERIFY(vortan::airfoil::pictureToCircle(*flow, z, c));
        QTest::mouseMove(w.plotView, w.plotView->viewPoint({z.real(), z.imag()}).toPoint());
        QTRY_VERIFY(plane->mark->isVisible());
        const QPointF hovered = w.plotView->plotPoint(w.plotView->viewPoint({z.real(), z.imag()}).toPoint());
        QVERIFY(vortan::airfoil::pictureToCircle(*flow, {hovered.x(), hovered.y()}, c));
        QVERIFY(near(centreOf(plane->mark), plane->viewPoint({c.real(), c.imag()})));
        // Over the circle plane: its point's image marked on the section's picture.
        const vortan::airfoil::Complex q = f.toPlot(s.mu() + std::polar(1.3 * s.radius(), 2.2));
        QTest::mouseMove(plane, plane->viewPoint({q.real(), q.imag()}).toPoint());
        QTRY_VERIFY(plane->sectionMark->isVisible());
        QVERIFY(plane->mark->isHidden());
        const QPointF over = plane->plotPoint(plane->viewPoint({q.real(), q.imag()}).toPoint());
        vortan::airfoil::Complex image;
        QVERIFY(vortan::airfoil::circleToPicture(*flow, {over.x(), over.y()}, image));
        QVERIFY(near(centreOf(plane->sectionMark), w.plotView->viewPoint({image.real(), image.imag()})));
        // Inside the circle there is no image.
        QTest::mouseMove(plane, plane->viewPoint({f.toPlot(s.mu()).real(), f.toPlot(s.mu()).imag()}).toPoint());
        QTRY_VERIFY(plane->sectionMark->isHidden());

        // The plane follows the angle.
        const QImage before = shown(plane);
        a->control("angle")->box->setValue(9);
        QVERIFY(settled(w));
        QVERIFY(shown(plane) != before);
        // A NACA section has no circle plane, nor its button.
        a->control("shape")->choice->setCurrentIndex(2);
        QVERIFY(settled(w));
        QVERIFY(a->circleButton->isHidden() && !a->circleButton->isEnabled());
        QVERIFY(plane->isHidden());
        a->control("shape")->choice->setCurrentIndex(0);
        QVERIFY(settled(w));
        QVERIFY(plane->isVisible() && plane->hasPlane());
    }

    // Closed and opened again: the flow and the inputs it was closed with, drawn.
    void theSessionComesBack()
    {
        QSettings().clear();
        QFile::remove(ScenarioFiles::sessionFile());
        {
            MainWindow w;
            w.restoreSession();
            w.ellipsePanel->control("a")->box->setValue(123);
            w.ellipsePanel->control("kutta")->toggle->click();
            w.choosePanel(w.spherePanel);
            w.spherePanel->control("fluid")->choice->setCurrentIndex(2);
            w.close();
        }
        MainWindow w;
        w.restoreSession();
        QVERIFY(settled(w));
        QCOMPARE(w.currentPanel(), static_cast<FlowPanel*>(w.spherePanel));
        QCOMPARE(w.ellipsePanel->state().whole("a"), 123);
        QVERIFY(w.ellipsePanel->state().flag("kutta"));
        QCOMPARE(w.spherePanel->state().text("fluid"), std::string("3"));
        QCOMPARE(shown(w.plotView), rendered({"sphere", "--fluid", "3"}));
        // A remembered state the model refuses leaves the flow at its defaults.
        QFile session(ScenarioFiles::sessionFile());
        QVERIFY(session.open(QIODevice::WriteOnly | QIODevice::Truncate));
        session.write(R"({"vortan": 1, "title": "s", "steps": [{"flow": "ellipse", "inputs": {"a": 9999, "b": 40}}]})");
        session.close();
        MainWindow again;
        again.restoreSession();
        QCOMPARE(again.ellipsePanel->state(), vortan::flows::ellipseModel().defaults());
        QSettings().clear();
        QFile::remove(ScenarioFiles::sessionFile());
    }

    // Bold and heavy: the screen shows the smooth picture even at the
    // designed size, a saved picture is vortan-render's --line-width one, the
    // choice is remembered, and normal brings the classic picture back.
    void lineWidthOnScreenAndInSavedPictures()
    {
        QSettings().clear();
        {
            MainWindow w;
            w.show();
            QVERIFY(settled(w));
            QVERIFY(w.plotView->showsClassicImage());
            QCOMPARE(w.lineWidthActions.size(), std::size_t(3));
            w.lineWidthActions[1]->trigger();
            QVERIFY(!w.plotView->showsClassicImage());
            QCOMPARE(w.pressureView->lineWidth(), 1.5);
            const QString file = tempDir().filePath(QStringLiteral("bold.png"));
            w.saveKind = 1;  // PNG at the designed size
            w.chooseSaveFileName = [&] { return file; };
            w.savePicture();
            QVERIFY(settled(w));
            const QImage expected = rendered({"ellipse", "--line-width", "1.5"});
            QVERIFY(!expected.isNull());
            QCOMPARE(QImage(file).convertToFormat(QImage::Format_RGB32), expected);
            QVERIFY(QImage(file).convertToFormat(QImage::Format_RGB32) != rendered({"ellipse"}));
        }
        {
            MainWindow w;
            QVERIFY(w.lineWidthActions[1]->isChecked());
            QCOMPARE(w.plotView->lineWidth(), 1.5);
            w.lineWidthActions[0]->trigger();
            w.show();
            QVERIFY(settled(w));
            QVERIFY(w.plotView->showsClassicImage());
        }
        QSettings().clear();
    }
};

QTEST_MAIN(LiveWindowTest)
#include "live_window_test.moc"

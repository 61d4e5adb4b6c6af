// The numbers the window shows besides its pictures: the readout under the
// cursor in every mode, the sphere's Reynolds number and drag, the Cp chart
// linked to the outline and saved as CSV.
#include "cylinders/readout.h"
#include "ellipse/circulation.h"
#include "ellipse/readout.h"
#include "ellipse/surface_cp.h"
#include "sphere/numbers.h"
#include "support/fptraps.h"
#include "surface/numbers.h"
#include "window/cp_chart.h"
#include "window/main_window.h"
#include "window/plot_view.h"

#include <QAction>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>
#include <QTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

class WindowNumbersTest : public QObject {
    Q_OBJECT

private:
    static QString status(MainWindow& form) { return form.statusBar()->currentMessage(); }

    // The moving cylinder started, run for a while and paused.
    static void pausedMovingCylinder(MainWindow& form)
    {
        form.movingCylinderModeAction->trigger();
        form.drawMovingCylinderButton->click();
        for (int i = 0; i < 40; ++i)
            form.movingCylinderTick();
        form.pauseButton->click();
    }

private slots:
    // In every mode: the flow's numbers at a point outside the body, "inside
    // the body" inside it, and the picture untouched.
    void readoutInEveryMode()
    {
        MainWindow form;
        struct Case {
            const char* name;
            QAction* MainWindow::*mode;
            QPushButton* MainWindow::*draw;
            const char* unit;  // what the potential flows and the sphere add
        };
        const Case cases[] = {{"ellipse", &MainWindow::ellipseModeAction, &MainWindow::drawEllipseButton, "Cp = "},
                              {"fixed", &MainWindow::fixedCylinderModeAction, &MainWindow::drawFixedCylinderButton, "Cp = "},
                              {"moving", &MainWindow::movingCylinderModeAction, &MainWindow::drawMovingCylinderButton, "Cp = "},
                              {"sphere", &MainWindow::sphereModeAction, &MainWindow::drawSphereButton, " Pa"}};
        for (const Case& c : cases) {
            (form.*c.mode)->trigger();
            (form.*c.draw)->click();
            if (form.fixedCylinderTimer->isActive() || form.movingCylinderTimer->isActive()) {
                for (int i = 0; i < 5; ++i)
                    form.mode() == MainWindow::Mode::FixedCylinder ? form.fixedCylinderTick() : form.movingCylinderTick();
                form.pauseButton->click();
            }
            const QImage before = form.plotArea->canvas().image();
            {
                vortan::test::FpTraps traps;
                emit form.plotArea->hovered(QPointF(-300, 200));
            }
            QVERIFY2(status(form).contains(QStringLiteral("Vx = ")), c.name);
            // The unit in the window's language: the sphere's pascals are "Па" in Russian.
            const QString unit = QLatin1String(c.unit) == QLatin1String(" Pa")
                ? MainWindow::tr("p − P∞ = %1 Pa").section(QLatin1Char(' '), -1).prepend(QLatin1Char(' '))
                : QString::fromLatin1(c.unit);
            QVERIFY2(status(form).contains(unit), c.name);
            emit form.plotArea->hovered(QPointF(form.mode() == MainWindow::Mode::MovingCylinder
                                                    ? form.movingCylinder().frame().shift
                                                    : 0,
                                                0));
            QVERIFY2(status(form).contains(MainWindow::tr("inside the body")), c.name);
            QCOMPARE(form.plotArea->canvas().image(), before);
        }
    }

    // The ellipse's readout is the core's, circulation included.
    void ellipseReadoutTakesCirculation()
    {
        MainWindow form;
        form.ellipseModeAction->trigger();
        form.circulationSlider->setValue(40);
        emit form.plotArea->hovered(QPointF(0, 150));
        vortan::EllipseField field{200, 100, 0, 5, vortan::circulationForSlider(40, 200, 100)};
        const vortan::FlowReadout r = vortan::ellipseReadout(field, 0, 150);
        QVERIFY(status(form).contains(QStringLiteral("Cp = ") + vortan::formatGeneral(r.cp)));
    }

    // Water at 1 m/s past a 1 mm sphere: Re about 1000, no longer Stokes flow;
    // a small slow sphere in air is.
    void sphereReynoldsAndDrag()
    {
        MainWindow form;
        form.sphereModeAction->trigger();
        QVERIFY(!form.diameterEdit->isHidden() && !form.reynoldsLabel->isHidden() && !form.dragLabel->isHidden());
        form.fluidSlider->setValue(2);
        form.speedSlider->setValue(100);
        QCOMPARE(form.reynoldsLabel->text(),
                 QStringLiteral("Re = ") + vortan::formatGeneral(vortan::sphereReynolds(2, 1, 1)));
        QVERIFY(!form.stokesNote->isHidden());
        form.fluidSlider->setValue(1);
        form.speedSlider->setValue(1);
        form.diameterEdit->setValue(0.1);
        QCOMPARE(form.dragLabel->text(),
                 MainWindow::tr("F = %1 N").arg(vortan::formatGeneral(vortan::stokesDrag(1, 0.01, 0.1))));
        QVERIFY(form.stokesNote->isHidden());
        // Other modes show none of it.
        form.fluidSlider->setValue(2);
        form.speedSlider->setValue(100);
        form.ellipseModeAction->trigger();
        QVERIFY(form.stokesNote->isHidden() && form.diameterEdit->isHidden());
    }

    // Hover on the outline marks the chart's point; hover on the chart marks the outline.
    void chartAndOutlineFollowEachOther()
    {
        MainWindow form;
        form.ellipseModeAction->trigger();
        form.angleSlider->setValue(6);
        form.ellipsePressureButton->click();
        form.drawPressure();
        const auto& samples = form.cpChart->samples();
        QCOMPARE(samples.size(), std::size_t(360));
        emit form.pressureArea->hovered(QPointF(samples[45].x + 1, samples[45].y));
        QCOMPARE(form.cpChart->markedSample(), 45);
        emit form.pressureArea->hovered(QPointF(0, 0));
        QCOMPARE(form.cpChart->markedSample(), -1);

        auto* marker = form.pressureArea->findChild<OutlineMarker*>();
        QVERIFY(marker);
        emit form.cpChart->sampleHovered(90);
        QVERIFY(!marker->isHidden());
        const QPointF at = form.pressureArea->viewPoint({samples[90].x, samples[90].y});
        QVERIFY(std::abs(marker->geometry().center().x() - at.x()) <= 1);
        QVERIFY(std::abs(marker->geometry().center().y() - at.y()) <= 1);
        emit form.cpChart->sampleHovered(-1);
        QVERIFY(marker->isHidden());
    }

    // The moving body's chart comes with its pressure and goes when it moves on.
    void movingCylinderChart()
    {
        MainWindow form;
        pausedMovingCylinder(form);
        QVERIFY(form.cpChart->isHidden());
        form.movingPressureButton->click();
        QVERIFY(!form.cpChart->isHidden());
        const auto expected = vortan::movingSurfaceCp(form.movingCylinder().frame(), 360);
        QCOMPARE(form.cpChart->samples().size(), expected.size());
        QCOMPARE(form.cpChart->samples()[10].cp, expected[10].cp);
        QVERIFY(form.plotArea->geometry().bottom() < form.cpChart->geometry().top());
        form.pauseButton->click();
        QVERIFY(form.cpChart->isHidden());
        QCOMPARE(form.plotArea->height(), 600);
    }

    // The CSV is the core's text, written atomically; a failure is said and
    // keeps the old file; an answer "no" to replacing keeps it too.
    void chartCsv()
    {
        QTemporaryDir dir;
        MainWindow form;
        form.ellipseModeAction->trigger();
        form.ellipsePressureButton->click();
        QString answer;
        form.chooseSaveFileName = [&] { return answer; };
        bool replace = false;
        form.confirmOverwrite = [&](const QString&) { return replace; };

        form.cpChart->saveCsvAction->trigger();
        QVERIFY(!form.lastMessage.isEmpty());  // nothing drawn yet
        form.lastMessage.clear();
        form.drawPressure();

        answer = dir.filePath(QStringLiteral("cp.csv"));
        form.cpChart->saveCsvAction->trigger();
        QFile f(answer);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), vortan::surfaceCpCsv(form.cpChart->samples()));
        f.close();

        form.angleSlider->setValue(2);
        form.drawPressure();
        form.cpChart->saveCsvAction->trigger();
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll() != vortan::surfaceCpCsv(form.cpChart->samples()));
        f.close();
        replace = true;
        form.cpChart->saveCsvAction->trigger();
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), vortan::surfaceCpCsv(form.cpChart->samples()));
        f.close();

        answer = dir.filePath(QStringLiteral("no/such/dir/cp.csv"));
        form.cpChart->saveCsvAction->trigger();
        QVERIFY(form.lastMessage.contains(QStringLiteral("cp.csv")));
    }
};

QTEST_MAIN(WindowNumbersTest)
#include "window_numbers_test.moc"

// Each panel through its own interface: its controls are its model's inputs
// (ranges, steps, defaults, captions), the angle moves by whole degrees,
// Kutta's rules, the cylinders' animation as a frame that moves by itself,
// the sphere's numbers and its sliders' direction.
#include "window/airfoil_panel.h"
#include "window/ellipse_panel.h"
#include "window/fixed_cylinder_panel.h"
#include "window/input_control.h"
#include "window/moving_cylinder_panel.h"
#include "window/sphere_panel.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <memory>

using vortan::flows::Input;
using vortan::flows::Kind;

class PanelsTest : public QObject {
    Q_OBJECT

private slots:
    // One walk over every panel: every input of its model has a control, and
    // the control offers exactly what the model describes.
    void controlsMatchTheirModels()
    {
        std::vector<std::unique_ptr<FlowPanel>> panels;
        panels.emplace_back(new EllipsePanel);
        panels.emplace_back(new FixedCylinderPanel);
        panels.emplace_back(new MovingCylinderPanel);
        panels.emplace_back(new SpherePanel);
        panels.emplace_back(new AirfoilPanel);
        for (const auto& panel : panels) {
            const vortan::flows::FlowModel& model = panel->model();
            QCOMPARE(panel->state(), model.defaults());
            for (const Input& input : model.inputs()) {
                const QString where = QStringLiteral("%1: %2").arg(model.key(), input.key);
                InputControl* c = panel->control(input.key);
                QVERIFY2(c, qPrintable(where + " has no control"));
                const QString label = QCoreApplication::translate("Flows", input.label);
                switch (input.kind) {
                case Kind::Whole:
                case Kind::Real: {
                    // The model's range, as far inside as the box's digits show it.
                    const vortan::flows::Range model = input.rangeIn(panel->state());
                    const double unit = std::pow(10.0, -c->box->decimals());
                    const vortan::flows::Range r = c->range();
                    QVERIFY2(r.min >= model.min && r.min - model.min < unit && r.max <= model.max &&
                                 model.max - r.max < unit,
                             qPrintable(where));
                    QVERIFY2(c->box->minimum() == r.min && c->box->maximum() == r.max, qPrintable(where));
                    QCOMPARE(c->box->singleStep(), input.step);
                    QCOMPARE(c->box->value(), input.def < r.min ? r.min : input.def);
                    QCOMPARE(c->box->decimals(), input.kind == Kind::Whole ? 0 : input.decimals);
                    QCOMPARE(c->slider->minimum(), int(std::ceil(r.min / input.step - 1e-9)));
                    QCOMPARE(c->slider->maximum(), int(std::floor(r.max / input.step + 1e-9)));
                    QVERIFY2(c->caption->text().startsWith(label), qPrintable(where));
                    QCOMPARE(c->slider->accessibleName(), label);
                    break;
                }
                case Kind::Bool:
                    QCOMPARE(c->toggle->isChecked(), input.def != 0);
                    QVERIFY(c->toggle->text().startsWith(label));
                    break;
                case Kind::Choice:
                    QCOMPARE(c->choice->count(), int(input.options.size()));
                    QCOMPARE(c->choice->currentData().toString(), QString::fromLatin1(input.defaultKey()));
                    break;
                case Kind::Text:
                    QCOMPARE(c->line->text(), QString::fromUtf8(input.text));
                    break;
                }
            }
            QCOMPARE(panel->controls().size(), model.inputs().size());
        }
    }

    void theAngleMovesByWholeDegrees()
    {
        EllipsePanel panel;
        QSlider* s = panel.control("angle")->slider;
        QCOMPARE(s->minimum(), -90);
        QCOMPARE(s->maximum(), 90);
        QCOMPARE(s->singleStep(), 1);
        QCOMPARE(s->pageStep(), 5);
        QSignalSpy changed(&panel, &FlowPanel::changed);
        QTest::keyClick(s, Qt::Key_Up);
        QCOMPARE(panel.state().whole("angle"), 1);
        QCOMPARE(panel.control("angle")->box->value(), 1.0);
        QTest::keyClick(s, Qt::Key_PageUp);
        QCOMPARE(panel.state().whole("angle"), 6);
        QCOMPARE(changed.count(), 2);
        // The box beside it sets the slider.
        panel.control("angle")->box->setValue(-37);
        QCOMPARE(s->value(), -37);
        QCOMPARE(panel.state().whole("angle"), -37);
    }

    // While Kutta is on the circulation follows a, b and A (to its nearest
    // step); moving the circulation turns it off; no trailing end, no Kutta.
    void kuttaRules()
    {
        EllipsePanel panel;
        InputControl* kutta = panel.control("kutta");
        InputControl* gamma = panel.control("circulation");
        panel.control("angle")->box->setValue(10);
        kutta->toggle->click();
        QVERIFY(panel.state().flag("kutta"));
        const double g10 = gamma->box->value();
        QVERIFY(g10 < 0 && g10 == std::round(g10));
        panel.control("angle")->box->setValue(20);
        QVERIFY(gamma->box->value() < g10);
        QCOMPARE(panel.state().number("circulation"), gamma->box->value());
        gamma->slider->triggerAction(QSlider::SliderSingleStepAdd);
        QVERIFY(!panel.state().flag("kutta"));
        QVERIFY(!kutta->toggle->isChecked());
        panel.control("b")->box->setValue(250);
        QVERIFY(!kutta->toggle->isEnabled());
        panel.control("b")->box->setValue(50);
        QVERIFY(kutta->toggle->isEnabled());
        // The circulation's range follows a and b, its value brought into it.
        gamma->box->setValue(gamma->box->maximum());
        const double wide = gamma->box->maximum();
        panel.control("a")->box->setValue(20);
        QVERIFY(gamma->box->maximum() < wide);
        QCOMPARE(panel.state().number("circulation"), gamma->box->maximum());
    }

    void theDrawnNumbersReadAsTypeset()
    {
        EllipsePanel panel;
        vortan::flows::FlowState s = panel.state();
        s.set("kutta", {1, {}});
        s.set("angle", {20, {}});
        panel.showDrawn(s);
        QVERIFY(panel.liftLabel->text().contains(QStringLiteral("c<sub>y</sub>")));
        QVERIFY(!panel.stallNote->isHidden());
        s.set("angle", {10, {}});
        panel.showDrawn(s);
        QVERIFY(panel.stallNote->isHidden());
        s.set("kutta", {0, {}});
        s.set("angle", {40, {}});
        panel.showDrawn(s);
        QVERIFY(panel.stallNote->isHidden());  // no circulation, no lift, nothing to stall
    }

    void theAnimationIsAFrameMovingByItself()
    {
        FixedCylinderPanel panel;
        QSignalSpy changed(&panel, &FlowPanel::changed);
        panel.control("frame")->box->setValue(30);
        panel.restart();
        QVERIFY(panel.running());
        QCOMPARE(panel.state().whole("frame"), 1);
        for (int i = 0; i < 9; ++i)
            QMetaObject::invokeMethod(panel.timer, "timeout");
        QCOMPARE(panel.state().whole("frame"), 10);
        QCOMPARE(panel.control("frame")->slider->value(), 10);
        QVERIFY(panel.pauseOrResume());
        QVERIFY(!panel.running());
        QVERIFY(panel.pauseOrResume());
        QVERIFY(panel.running());
        // A frame set by hand stops it there; a flow put away pauses.
        panel.control("frame")->slider->setValue(20);
        QVERIFY(!panel.running());
        panel.restart();
        panel.leave();
        QVERIFY(!panel.running());
        // At the end it stops on the last frame; a resume plays again from the start.
        const int last = int(panel.control("frame")->range().max);
        panel.control("frame")->box->setValue(last);
        panel.pauseOrResume();
        QCOMPARE(panel.state().whole("frame"), 1);
        panel.control("frame")->box->setValue(last - 1);
        panel.restart();
        panel.control("frame")->box->setValue(last - 1);
        panel.pauseOrResume();
        QMetaObject::invokeMethod(panel.timer, "timeout");
        QMetaObject::invokeMethod(panel.timer, "timeout");
        QCOMPARE(panel.state().whole("frame"), last);
        QVERIFY(!panel.running());
        // R changes the frames' count; the frame stays within it.
        panel.control("radius")->box->setValue(50);
        QVERIFY(panel.state().whole("frame") <= panel.control("frame")->box->maximum());
    }

    void theMovingCylindersPressureIsForABodyAtRest()
    {
        MovingCylinderPanel panel;
        QVERIFY(panel.pressureButton->isEnabled());
        panel.restart();
        QVERIFY(!panel.pressureButton->isEnabled());
        panel.pauseOrResume();
        QVERIFY(panel.pressureButton->isEnabled());
        panel.pressureButton->click();
        QCOMPARE(panel.pictureKind(), vortan::flows::PictureKind::Pressure);
        panel.pauseOrResume();
        QCOMPARE(panel.pictureKind(), vortan::flows::PictureKind::Streamlines);
    }

    void theSpheresNumbersAreThePictures()
    {
        SpherePanel panel;
        // Vertical sliders with their smallest value at the bottom.
        for (const char* key : {"speed", "p0"}) {
            QSlider* s = panel.control(key)->slider;
            QCOMPARE(s->orientation(), Qt::Vertical);
            QVERIFY(!s->invertedAppearance());
        }
        QVERIFY(panel.stokesNote->isHidden());
        panel.control("fluid")->choice->setCurrentIndex(1);  // water
        panel.control("speed")->box->setValue(100);
        // The numbers are the picture's: they follow once it is drawn.
        QVERIFY(panel.stokesNote->isHidden());
        panel.showDrawn(panel.state());
        QVERIFY(!panel.stokesNote->isHidden());
        QVERIFY(panel.reynoldsLabel->text().startsWith(QStringLiteral("Re = ")));
        QVERIFY(panel.speedLabel->text().contains(QStringLiteral("1 ")));
        QVERIFY(panel.viscosityLabel->text().contains(QStringLiteral("0,001")) ||
                panel.viscosityLabel->text().contains(QStringLiteral("0.001")));
    }

    // The section's own numbers only; the panels for a section that is no
    // conformal map's; digits that name no section are refused, the last kept.
    void theAirfoilPanelFollowsItsShape()
    {
        AirfoilPanel panel;
        QVERIFY(!panel.control("mx")->widget()->isHidden());
        QVERIFY(panel.control("tau")->widget()->isHidden());
        QCOMPARE(panel.control("angle")->slider->maximum(), 900);  // tenths of a degree
        panel.control("shape")->choice->setCurrentIndex(2);       // NACA
        QCOMPARE(panel.state().text("method"), std::string("panel"));
        QVERIFY(!panel.control("naca")->widget()->isHidden());
        QVERIFY(panel.control("mx")->widget()->isHidden());
        QSignalSpy refused(&panel, &FlowPanel::refused);
        panel.control("naca")->line->setText(QStringLiteral("12"));
        emit panel.control("naca")->line->editingFinished();
        QCOMPARE(refused.count(), 1);
        QCOMPARE(panel.state().text("naca"), std::string("2412"));
        QCOMPARE(panel.control("naca")->line->text(), QStringLiteral("2412"));
        // A file that names no section: the reason, and the shape as it was.
        QTemporaryDir dir;
        const QString broken = dir.filePath(QStringLiteral("broken.dat"));
        QFile f(broken);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a section\n1 2 3\n");
        f.close();
        QString why;
        QVERIFY(!panel.openCoordinates(broken, &why));
        QVERIFY2(why.contains(QStringLiteral("broken.dat")), qPrintable(why));
        QCOMPARE(panel.state().text("shape"), std::string("naca"));
        QVERIFY(!panel.openCoordinates(dir.filePath(QStringLiteral("missing.dat")), &why));
        QCOMPARE(panel.state().text("shape"), std::string("naca"));
    }

    void numbersAreTypeset_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << 0.0123 << "0,0123";
        QTest::newRow("small") << 1.8e-5 << "1,8·10<sup>−5</sup>";
        QTest::newRow("large") << 2.5e7 << "2,5·10<sup>7</sup>";
        QTest::newRow("zero") << 0.0 << "0";
    }
    void numbersAreTypeset()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        QCOMPARE(typesetNumber(value), text);
    }
};

QTEST_MAIN(PanelsTest)
#include "panels_test.moc"

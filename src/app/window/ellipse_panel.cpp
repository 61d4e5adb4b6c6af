/*
 * Sets up the ellipse's inputs and keeps the circulation tied to the Kutta condition while that is
 * switched on. Each edit passes through edited() to followKutta(), which may rewrite the
 * circulation before the base class checks the state and announces it. The labels for Γ and the
 * lift follow another path: they describe the state last given to showDrawn(), kept in drawn_ so
 * that a language change can word it again, and not the inputs as they stand.
 */
#include "window/ellipse_panel.h"
#include "qt/labels.h"

#include "window/input_control.h"

#include "surface/numbers.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include <cmath>

using vortan::flows::FlowState;
using vortan::flows::PictureKind;

namespace {

// Potential flow has no stall: past this angle a real wing would have stalled.
constexpr int StallAngle = 15;

} // namespace

EllipsePanel::EllipsePanel(QWidget* parent) : FlowPanel(vortan::flows::ellipseModel(), parent)
{
    addInputs({"a", "b", "n", "angle"});
    control("angle")->slider->setTickPosition(QSlider::TicksBelow);
    control("angle")->slider->setTickInterval(15);
    probe = new ProbeLabels(this);
    column()->addWidget(probe);
    addInputs({"circulation", "kutta"});
    circulationLabel = addNote();
    circulationLabel->setObjectName(QStringLiteral("circulationLabel"));
    liftLabel = addNote();
    liftLabel->setObjectName(QStringLiteral("liftLabel"));
    stallNote = addNote();
    stallNote->setObjectName(QStringLiteral("stallNote"));
    // A palette, not a style sheet: a style sheet would keep it out of the zoom.
    stallNote->setPalette(warningPalette(stallNote->palette()));
    stallNote->hide();
    pressureButton = new QPushButton(this);
    pressureButton->setObjectName(QStringLiteral("pressureButton"));
    pressureButton->setCheckable(true);
    pressureButton->setAutoDefault(false);
    column()->addWidget(pressureButton);
    addInputs({"p-inf"});
    // P∞ matters to the pressure view alone, so it is shown with it. Its value stays in the state
    // while it is hidden.
    control("p-inf")->widget()->hide();
    connect(pressureButton, &QPushButton::toggled, this, [this](bool on) {
        control("p-inf")->widget()->setVisible(on);
        emit viewChanged();
    });
    addFieldControls();
    addParticleControls();
    // retranslate() ends in showDrawn(drawn_), which derives numbers from that state, so it must
    // hold one first. retranslate() comes last because it writes into widgets made above.
    drawn_ = state_;
    followKutta();
    retranslate();
}

PictureKind EllipsePanel::pictureKind() const
{
    return pressureButton->isChecked() ? PictureKind::Pressure : PictureKind::Streamlines;
}

void EllipsePanel::edited(const std::string& key)
{
    // A circulation set by hand overrides the Kutta value; without this followKutta() would put
    // the computed one straight back.
    if (key == "circulation" && state_.flag("kutta"))
        setValue("kutta", {0, {}});
    followKutta();
}

void EllipsePanel::followKutta()
{
    // Tried on a copy: the toggle is enabled only if the model accepts the present inputs with
    // Kutta switched on, whether or not it is on now.
    FlowState kutta = state_;
    kutta.set("kutta", {1, {}});
    const bool available = !model().check(kutta);
    control("kutta")->toggle->setEnabled(available);
    // Inputs that leave no Kutta circulation switch it off, rather than have the model refuse the
    // edit that led there.
    if (!available && state_.flag("kutta"))
        setValue("kutta", {0, {}});
    if (state_.flag("kutta")) {
        InputControl* c = control("circulation");
        // The range may depend on the other inputs, so it is renewed before it bounds the value. A
        // derived 12.6 is stored as 13, or as the range's end if that is lower.
        c->setRange(c->input().rangeIn(state_));
        const double gamma = std::round(derivedNumber(state_, "circulation"));
        state_.set("circulation", {std::clamp(gamma, c->range().min, c->range().max), {}});
        c->setValue(state_.values().at("circulation"));
    }
}

void EllipsePanel::showDrawn(const FlowState& drawn)
{
    drawn_ = drawn;
    const double gamma = derivedNumber(drawn, "circulation"), cl = derivedNumber(drawn, "cl");
    QString g = tr("Γ = %1").arg(signedText(gamma));
    if (drawn.flag("kutta"))
        g += tr(" (Kutta)");
    // The note reads its text as HTML, so plain text is escaped; the next label needs its
    // subscript tags and is not.
    circulationLabel->setText(g.toHtmlEscaped());
    liftLabel->setText(tr("c<sub>y</sub> = %1").arg(signedText(cl)));
    // Without circulation there is no lift to lose, so no warning. With it, 15° shows none and 16°
    // or -16° does.
    stallNote->setVisible(gamma != 0 && std::abs(drawn.whole("angle")) > StallAngle);
}

QString EllipsePanel::hint() const
{
    return tr("The picture follows a, b, n, the angle and the circulation as they change; "
              "a click on a streamline shows the velocity there");
}

QString EllipsePanel::describe(const FlowState& s, PictureKind kind) const
{
    // Goes by the kind and state passed in, not by the button or the controls, which may have
    // moved on since the drawing.
    if (kind == PictureKind::Pressure)
        return tr("Pressure on the surface of an ellipse, a = %1, b = %2, angle of attack %3°, "
                  "pressure at infinity %4")
            .arg(s.whole("a"))
            .arg(s.whole("b"))
            .arg(s.whole("angle"))
            .arg(s.whole("p-inf"));
    return tr("Streamlines past an ellipse, a = %1, b = %2, %3 streamlines, angle of attack %4°")
        .arg(s.whole("a"))
        .arg(s.whole("b"))
        .arg(s.whole("n"))
        .arg(s.whole("angle"));
}

void EllipsePanel::showProbe(double vx, double vy)
{
    probe->show(QStringLiteral("Vx = ") + vortan::formatGeneral(vx), QStringLiteral("Vy = ") + vortan::formatGeneral(vy));
}

void EllipsePanel::retranslate()
{
    FlowPanel::retranslate();
    probe->retranslate();
    pressureButton->setText(tr("Pressure"));
    pressureButton->setToolTip(tr("The pressure on the surface and its coefficient Cp"));
    control("kutta")->toggle->setToolTip(
        tr("Circulation that puts the rear stagnation point on the trailing end"));
    stallNote->setText(tr("Potential flow has no stall: a real wing would have stalled well before this angle."));
    showDrawn(drawn_);
}

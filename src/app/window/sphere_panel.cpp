/*
 * Builds the controls and readouts for viscous flow past a sphere and keeps the readouts matched
 * to the drawn picture. The constructor creates the widgets, then fills their texts through
 * retranslate. showDrawn remembers the state it is given in drawn_ and writes speed, viscosity,
 * Reynolds number and drag from it; retranslate replays that stored state, so a change of language
 * needs no new picture. describe works from the state passed to it and leaves drawn_ alone.
 */
#include "window/sphere_panel.h"
#include "qt/labels.h"

#include "window/input_control.h"

#include "sphere/stokes.h"
#include "surface/numbers.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QLocale>

#include <cmath>

using vortan::flows::FlowState;

namespace {

// Looks the text up in the "Flows" translation context, not in the panel's own, which tr would
// use.
QString flowsText(const char* source) { return QCoreApplication::translate("Flows", source); }

} // namespace

QString typesetNumber(double value)
{
    // Zero has no logarithm, and converting an infinite or NaN exponent to int is undefined; all
    // of these are shown as 0.
    if (value == 0 || !std::isfinite(value))
        return QLocale().toString(0);
    const int exponent = int(std::floor(std::log10(std::abs(value))));
    if (exponent >= -3 && exponent <= 5)
        return QLocale().toString(value, 'g', 4);
    // For 0.000018 the logarithm is about -4.74, and rounding down gives the exponent -5, below
    // the plain range. Dividing by 10 to the -5 leaves 1.8, shown as 1.8·10 with a raised −5.
    // Truncating would give -4 and a mantissa of 0.18.
    const double mantissa = value / std::pow(10.0, exponent);
    QString power = QString::number(std::abs(exponent));
    if (exponent < 0)
        power.prepend(QStringLiteral("−"));
    return QLocale().toString(mantissa, 'g', 3) + QStringLiteral("·10<sup>") + power + QStringLiteral("</sup>");
}

SpherePanel::SpherePanel(QWidget* parent) : FlowPanel(vortan::flows::sphereModel(), parent)
{
    addInputs({"radius"});
    // The speed and the pressure as vertical sliders side by side, as the
    // original panel stood; the smallest value at the bottom.
    auto* pair = new QHBoxLayout;
    column()->addLayout(pair);
    addInput("speed", Qt::Vertical, pair);
    addInput("p0", Qt::Vertical, pair);
    speedLabel = addNote();
    addInputs({"fluid"});
    viscosityLabel = addNote();
    addInputs({"diameter"});
    reynoldsLabel = addNote();
    dragLabel = addNote();
    stokesNote = addNote();
    // A palette, not a style sheet: a style sheet would keep it out of the zoom.
    stokesNote->setPalette(warningPalette(stokesNote->palette()));
    probe = new ProbeLabels(this);
    column()->addWidget(probe);
    addFieldControls();
    addParticleControls();
    // Has to be set before retranslate, which shows drawn_. The labels and the probe must exist by
    // then too, as it writes to them.
    drawn_ = state_;
    retranslate();
}

void SpherePanel::showDrawn(const FlowState& drawn)
{
    drawn_ = drawn;
    const FlowState& s = drawn;
    speedLabel->setText(QStringLiteral("υ = %1 %2").arg(typesetNumber(derivedNumber(s, "speed")), flowsText("m/s")));
    viscosityLabel->setText(QStringLiteral("η = %1 %2").arg(typesetNumber(derivedNumber(s, "viscosity")), flowsText("N·s/m²")));
    const double re = derivedNumber(s, "reynolds");
    reynoldsLabel->setText(QStringLiteral("Re = ") + typesetNumber(re));
    dragLabel->setText(tr("F = %1 N").arg(typesetNumber(derivedNumber(s, "drag"))));
    // Judged by the drawn state; at exactly 1 the note stays hidden.
    stokesNote->setVisible(re > 1);
}

QString SpherePanel::hint() const
{
    return tr("The picture follows R, the speed, the fluid and the pressure as they change; "
              "a click on a streamline shows the velocity there");
}

QString SpherePanel::describe(const FlowState& s, vortan::flows::PictureKind) const
{
    // mid(2) cuts the first two characters off the speed and pressure labels, so this depends on
    // how those labels begin. The fluid's text must start with an integer, or std::stoi throws.
    return tr("Streamlines and pressure of a viscous fluid past a sphere, R = %1, speed %2, %3, "
              "pressure at infinity %4")
        .arg(s.whole("radius"))
        .arg(vortan::sphereSpeedLabel(s.whole("speed")).mid(2))
        .arg(vortan::sphereFluidLabel(std::stoi(s.text("fluid"))))
        .arg(vortan::spherePressureLabel(s.whole("p0")).mid(2));
}

void SpherePanel::showProbe(double vx, double vy)
{
    probe->show(tr("Vx = %1 m/s").arg(vortan::formatGeneral(vx)), tr("Vy = %1 m/s").arg(vortan::formatGeneral(vy)));
}

void SpherePanel::retranslate()
{
    FlowPanel::retranslate();
    probe->retranslate();
    stokesNote->setText(tr("Re > 1: no longer Stokes flow"));
    stokesNote->setToolTip(tr("The Stokes solution describes the flow only for Re up to about 1"));
    // Writes the numbers and units again in the new language.
    showDrawn(drawn_);
}

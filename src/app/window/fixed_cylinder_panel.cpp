/*
 * Adds the velocity probe to the shared cylinder panel and words its hint and description. Frames,
 * timer and buttons are handled by the base class.
 */
#include "window/fixed_cylinder_panel.h"
#include "qt/labels.h"

#include "surface/numbers.h"

#include <QBoxLayout>

FixedCylinderPanel::FixedCylinderPanel(QWidget* parent) : CylinderPanel(vortan::flows::fixedCylinderModel(), parent)
{
    probe = new ProbeLabels(this);
    column()->addWidget(probe);
    column()->addStretch(1);
    // Last, since it writes into the probe; this call also gives the buttons made by the base
    // class their first texts and fills the speed box.
    retranslate();
}

QString FixedCylinderPanel::hint() const
{
    return tr("F5 plays the cylinder's deformation, Space pauses it, comma and period step it a frame back and forth");
}

QString FixedCylinderPanel::describe(const vortan::flows::FlowState& s, vortan::flows::PictureKind) const
{
    return tr("Streamlines past a fixed cylinder of radius %1 deforming into an ellipse, semi-axes %2 and %3")
        .arg(s.whole("radius"))
        .arg(derivedNumber(s, "a"))
        .arg(derivedNumber(s, "b"));
}

void FixedCylinderPanel::showProbe(double vx, double vy)
{
    probe->show(QStringLiteral("Vx = ") + vortan::formatGeneral(vx), QStringLiteral("Vy = ") + vortan::formatGeneral(vy));
}

void FixedCylinderPanel::retranslate()
{
    CylinderPanel::retranslate();
    probe->retranslate();
}

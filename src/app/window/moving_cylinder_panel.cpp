/*
 * Adds a pressure switch to the cylinder panel for the moving-cylinder model. The button's checked
 * state is the only record of the chosen view: pictureKind() reads it, and each toggle raises
 * viewChanged. runningChanged() ties the button to the animation, so the pressure can be chosen
 * only while the motion stands.
 */
#include "window/moving_cylinder_panel.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QTimer>

MovingCylinderPanel::MovingCylinderPanel(QWidget* parent) : CylinderPanel(vortan::flows::movingCylinderModel(), parent)
{
    pressureButton = new QPushButton(this);
    pressureButton->setObjectName(QStringLiteral("pressureButton"));
    pressureButton->setCheckable(true);
    pressureButton->setAutoDefault(false);
    column()->addWidget(pressureButton);
    column()->addStretch(1);
    connect(pressureButton, &QPushButton::toggled, this, &MovingCylinderPanel::viewChanged);
    // Called here because the base constructor cannot reach this class's override; it needs the
    // button to exist.
    retranslate();
}

vortan::flows::PictureKind MovingCylinderPanel::pictureKind() const
{
    return pressureButton->isChecked() ? vortan::flows::PictureKind::Pressure : vortan::flows::PictureKind::Streamlines;
}

// The pressure belongs to a body standing still.
void MovingCylinderPanel::runningChanged()
{
    pressureButton->setEnabled(!running());
    // Disabling a button leaves it checked, so it is also released; that fires toggled, and
    // pictureKind() returns to the streamlines.
    if (running() && pressureButton->isChecked())
        pressureButton->setChecked(false);
}

QString MovingCylinderPanel::hint() const
{
    return tr("F5 plays the cylinder's motion, Space pauses it, comma and period step it; \"Pressure\" shows the "
              "pressure on the body that stands");
}

QString MovingCylinderPanel::describe(const vortan::flows::FlowState& s, vortan::flows::PictureKind kind) const
{
    // Goes by the kind passed in, not by the button, which may have changed since that picture was
    // drawn.
    if (kind == vortan::flows::PictureKind::Pressure)
        return tr("Pressure on the surface of the moving cylinder");
    return tr("Streamlines of a cylinder of radius %1 moving through fluid at rest, semi-axes %2 and %3")
        .arg(s.whole("radius"))
        .arg(derivedNumber(s, "a"))
        .arg(derivedNumber(s, "b"));
}

void MovingCylinderPanel::retranslate()
{
    CylinderPanel::retranslate();
    pressureButton->setText(tr("Pressure"));
    pressureButton->setToolTip(tr("The pressure on the surface and its coefficient Cp"));
}

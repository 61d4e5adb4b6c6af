#pragma once
// The deforming cylinder moving through fluid at rest: R, the frame, the
// animation, and the pressure on the body once it is paused.

#include "window/cylinder_panel.h"

class MovingCylinderPanel : public CylinderPanel {
    Q_OBJECT

public:
    explicit MovingCylinderPanel(QWidget* parent = nullptr);

    vortan::flows::PictureKind pictureKind() const override;
    QString hint() const override;
    QString describe(const vortan::flows::FlowState& drawn, vortan::flows::PictureKind kind) const override;
    void retranslate() override;

    QPushButton* pressureButton = nullptr;  // checkable, while the animation stands

protected:
    void runningChanged() override;
};

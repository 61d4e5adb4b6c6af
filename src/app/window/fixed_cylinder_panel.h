#pragma once
// The fixed cylinder deforming into an ellipse in a stream: R, the frame,
// the animation, the probe's numbers.

#include "window/cylinder_panel.h"

class FixedCylinderPanel : public CylinderPanel {
    Q_OBJECT

public:
    explicit FixedCylinderPanel(QWidget* parent = nullptr);

    QString hint() const override;
    QString describe(const vortan::flows::FlowState& drawn, vortan::flows::PictureKind kind) const override;
    void showProbe(double vx, double vy) override;
    void retranslate() override;

    ProbeLabels* probe = nullptr;
};

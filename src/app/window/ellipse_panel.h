#pragma once
// The ellipse's panel: a, b, n, the angle of attack, the probe's numbers, the
// circulation with its Kutta toggle, Γ and the lift, the pressure view with
// its P∞, the particles.

#include "window/flow_panel.h"

class EllipsePanel : public FlowPanel {
    Q_OBJECT

public:
    explicit EllipsePanel(QWidget* parent = nullptr);

    vortan::flows::PictureKind pictureKind() const override;
    void showDrawn(const vortan::flows::FlowState& drawn) override;
    QString hint() const override;
    QString describe(const vortan::flows::FlowState& drawn, vortan::flows::PictureKind kind) const override;
    void showProbe(double vx, double vy) override;
    void retranslate() override;

    QPushButton* pressureButton = nullptr;  // checkable: the pressure view
    ProbeLabels* probe = nullptr;
    QLabel* circulationLabel = nullptr;  // Γ of the picture on screen
    QLabel* liftLabel = nullptr;         // its c_y
    QLabel* stallNote = nullptr;

protected:
    void edited(const std::string& key) override;

private:
    // The Kutta toggle enabled where the Kutta circulation exists; while it
    // is on, the circulation's control shows its value.
    void followKutta();
    vortan::flows::FlowState drawn_;
};

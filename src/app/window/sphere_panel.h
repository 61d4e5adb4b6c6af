#pragma once
// Stokes flow past a sphere: R, the stream's speed, the fluid, P∞ and the
// diameter; the speed and viscosity they mean, Re, the drag, and a note
// where the flow is no longer Stokes flow; the probe's numbers; the particles.

#include "window/flow_panel.h"

class SpherePanel : public FlowPanel {
    Q_OBJECT

public:
    explicit SpherePanel(QWidget* parent = nullptr);

    void showDrawn(const vortan::flows::FlowState& drawn) override;
    QString hint() const override;
    QString describe(const vortan::flows::FlowState& drawn, vortan::flows::PictureKind kind) const override;
    void showProbe(double vx, double vy) override;
    void retranslate() override;

    QLabel* speedLabel = nullptr;
    QLabel* viscosityLabel = nullptr;
    QLabel* reynoldsLabel = nullptr;
    QLabel* dragLabel = nullptr;
    QLabel* stokesNote = nullptr;
    ProbeLabels* probe = nullptr;

private:
    vortan::flows::FlowState drawn_;
};

// A number as a reader writes it: 0.0123, or 1.8·10⁻⁵ (rich text) where an
// exponent is needed.
QString typesetNumber(double value);

#pragma once
// The lift curve of a wing section: c_y over the angle of attack from −10°
// to 15° by the section's method, the current angle marked, and the thin
// airfoil's line 2π(α − α₀) beside it for comparison.

#include "flows/models.h"

#include <QChartView>

class QLineSeries;
class QScatterSeries;
class QValueAxis;

class LiftChart : public QChartView {
    Q_OBJECT

public:
    explicit LiftChart(QWidget* parent = nullptr);

    void setCurve(const vortan::flows::LiftCurve& curve, double alpha, double cl);
    const vortan::flows::LiftCurve& curve() const { return curve_; }

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void retranslate();
    vortan::flows::LiftCurve curve_;
    QLineSeries* lift_ = nullptr;
    QLineSeries* thin_ = nullptr;
    QScatterSeries* now_ = nullptr;
    QValueAxis* alphaAxis_ = nullptr;
    QValueAxis* clAxis_ = nullptr;
};

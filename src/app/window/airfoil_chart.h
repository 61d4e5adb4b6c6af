#pragma once
// Cp along a wing section by both methods: the exact curve where the section
// is a conformal map's and the panel method's beside it, the upper and the
// lower surface told apart, the Cp axis pointing down as aerodynamics draws
// it; the panel count and how far the panels' c_y lies from the exact one.

#include "flows/models.h"

#include <QChartView>

class QLineSeries;
class QScatterSeries;
class QValueAxis;

class AirfoilChart : public QChartView {
    Q_OBJECT

public:
    explicit AirfoilChart(QWidget* parent = nullptr);

    void setCurves(const vortan::flows::AirfoilCpCurves& curves);
    const vortan::flows::AirfoilCpCurves& curves() const { return curves_; }
    // The panel count and the c_y error, as the chart's title says them.
    QString summary() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    vortan::flows::AirfoilCpCurves curves_;
    QLineSeries* exactUpper_ = nullptr;
    QLineSeries* exactLower_ = nullptr;
    QScatterSeries* panelUpper_ = nullptr;
    QScatterSeries* panelLower_ = nullptr;
    QValueAxis* xAxis_ = nullptr;
    QValueAxis* cpAxis_ = nullptr;
};

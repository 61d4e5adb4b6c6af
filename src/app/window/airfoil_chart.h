#pragma once
// Cp along a wing section by both methods: the exact curve where the section
// is a conformal map's and the panel method's beside it, the upper and the
// lower surface told apart, the Cp axis pointing down as aerodynamics draws
// it; the panel count and how far the panels' c_y lies from the exact one.
// A hovered sample is reported as its point in the picture, and the samples
// nearest a point of the picture can be marked from outside (the outline's
// hover), on each curve; a button asks to save the data.

#include "flows/models.h"

#include <QChartView>
#include <QPointF>

class QAction;
class QLineSeries;
class QToolButton;
class QScatterSeries;
class QValueAxis;
class QXYSeries;

class AirfoilChart : public QChartView {
    Q_OBJECT

public:
    explicit AirfoilChart(QWidget* parent = nullptr);

    void setCurves(const vortan::flows::AirfoilCpCurves& curves);
    const vortan::flows::AirfoilCpCurves& curves() const { return curves_; }
    // The panel count and the c_y error, as the chart's title says them.
    QString summary() const;

    // Marks on each curve the sample nearest `plot` (the picture's plot
    // units) when it lies within `reach` of it; false, and nothing marked,
    // when none does. `at` gets the nearest of those marked.
    bool markNear(QPointF plot, double reach, QPointF* at = nullptr);
    void clearMark();
    // The marked samples, in the chart's numbers (x/c, Cp).
    QList<QPointF> marked() const;
    QAction* saveCsvAction = nullptr;

signals:
    // The mouse over a sample (its point in the picture), or off the curves.
    void sampleHovered(bool over, QPointF plot);

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void retranslate();
    void hovered(QXYSeries* series, QPointF value, bool over);
    vortan::flows::AirfoilCpCurves curves_;
    QLineSeries* exactUpper_ = nullptr;
    QLineSeries* exactLower_ = nullptr;
    QScatterSeries* panelUpper_ = nullptr;
    QScatterSeries* panelLower_ = nullptr;
    QValueAxis* xAxis_ = nullptr;
    QValueAxis* cpAxis_ = nullptr;
    QScatterSeries* marker_ = nullptr;
    QToolButton* saveCsvButton_ = nullptr;
};

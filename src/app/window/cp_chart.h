#pragma once
// The pressure coefficient along the body's surface: Cp against x/a, the
// upper and the lower side as two curves, the Cp axis pointing down as
// aerodynamics draws it, the stagnation points marked. A hovered point is
// reported as the index of its sample, and a sample can be marked from
// outside (the outline's hover); the context menu asks to save the data.

#include "qt/surface_cp.h"

#include <QChartView>
#include <QPointF>
#include <QWidget>
#include <vector>

class QLineSeries;
class QScatterSeries;
class QValueAxis;

class CpChart : public QChartView {
    Q_OBJECT

public:
    explicit CpChart(QWidget* parent = nullptr);

    // The samples of one drawing, and where their stagnation points lie on
    // the chart's x axis (x/a).
    void setSamples(std::vector<vortan::SurfaceSample> samples, const std::vector<double>& stagnationXOverA);
    const std::vector<vortan::SurfaceSample>& samples() const { return samples_; }
    // The marked sample, -1 for none.
    void markSample(int index);
    int markedSample() const { return marked_; }
    // The sample nearest to a chart point (x/a, Cp) on the given side; -1 when there are none.
    int nearestSample(QPointF value, bool upper) const;
    QAction* saveCsvAction = nullptr;

signals:
    void sampleHovered(int index);  // -1 when the mouse leaves the curves

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    class QToolButton* saveCsvButton_ = nullptr;
    std::vector<vortan::SurfaceSample> samples_;
    QLineSeries* upper_ = nullptr;
    QLineSeries* lower_ = nullptr;
    QScatterSeries* stagnation_ = nullptr;
    QScatterSeries* marker_ = nullptr;
    QValueAxis* xAxis_ = nullptr;
    QValueAxis* cpAxis_ = nullptr;
    int marked_ = -1;
};

// A small circle over a picture, at one of its plot points: the sample the
// chart's hover points at, shown on the outline without redrawing the picture.
class OutlineMarker : public QWidget {
public:
    explicit OutlineMarker(QWidget* picture);
    // Centred on a point of the picture's widget; hidden by hide().
    void showAt(QPointF viewPoint);

protected:
    void paintEvent(QPaintEvent* event) override;
};

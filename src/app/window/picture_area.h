#pragma once
// Where the pictures stand: the streamline view or the pressure view (with
// the Cp chart in their lower third when it is shown) keeping 800:600 and as
// large as fits, and the formula strip under them, which grows with them. At
// the preferred size the picture is the classic 800 x 600.

#include <QWidget>

class AirfoilChart;
class CirclePlaneView;
class LiftChart;
class CpChart;
class FormulaStrip;
class PlotView;

class PictureArea : public QWidget {
public:
    explicit PictureArea(QWidget* parent = nullptr);

    PlotView* plot = nullptr;
    PlotView* pressure = nullptr;
    CpChart* chart = nullptr;
    AirfoilChart* airfoilChart = nullptr;  // a wing section's Cp, in the same place
    LiftChart* liftChart = nullptr;        // its lift curve, beside it
    CirclePlaneView* circlePlane = nullptr;  // its circle plane, beside them
    FormulaStrip* strip = nullptr;

    void showPressure(bool pressure);
    void showChart(bool shown);
    void showAirfoilChart(bool shown);
    void showLiftChart(bool shown);
    // The lecture hall's zoom: the formulas grow with the texts.
    void setZoom(double zoom);
    void showCirclePlane(bool shown);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {320, 280}; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();
    double zoom_ = 1;
};

// The formulas of the flow shown, drawn afresh at the strip's height.
class FormulaStrip : public QWidget {
public:
    explicit FormulaStrip(QWidget* parent = nullptr);
    void showFormulas(const QStringList& formulas, const QString& note);
    QStringList shown() const { return shown_; }
    static constexpr int DesignedHeight = 52;
    // The formulas at least this large where the strip's width allows; the note wraps beside them.
    void setZoom(double zoom);
    int designedHeight() const { return int(DesignedHeight * zoom_ + 0.5); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();
    QStringList shown_;
    class QLabel* note_ = nullptr;
    double zoom_ = 1;
};

#pragma once
// Where the pictures stand: the streamline view or the pressure view, and the
// Cp chart under them in the lower third when it is shown. Its preferred size
// is the classic picture's, 800 x 600.

#include <QWidget>

class CpChart;
class PlotView;

class PictureArea : public QWidget {
public:
    explicit PictureArea(QWidget* parent = nullptr);

    PlotView* plot = nullptr;
    PlotView* pressure = nullptr;
    CpChart* chart = nullptr;

    void showPressure(bool pressure);
    void showChart(bool shown);
    QSize sizeHint() const override { return {800, 600}; }
    QSize minimumSizeHint() const override { return {320, 240}; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();
};

// The formulas of the flow shown, drawn afresh at the strip's height.
class FormulaStrip : public QWidget {
public:
    explicit FormulaStrip(QWidget* parent = nullptr);
    void showFormulas(const QStringList& formulas, const QString& note);
    QStringList shown() const { return shown_; }
    QSize sizeHint() const override { return {800, DesignedHeight}; }
    static constexpr int DesignedHeight = 52;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();
    QStringList shown_;
    class QLabel* note_ = nullptr;
};

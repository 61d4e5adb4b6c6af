#pragma once
// What the window's charts share: a chart of their own in place of the one
// the view made, drawn smooth, and passed by Tab as the pictures are.

#include <QChart>
#include <QAbstractAxis>
#include <QApplication>
#include <QChartView>
#include <QLegend>
#include <QWidget>

// The chart's texts in the window's font (the zoom's), its titles bold.
inline void followFont(QChartView& view)
{
    QChart* chart = view.chart();
    const QFont font = QApplication::font(&view);
    QFont bold = font;
    bold.setBold(true);
    chart->setTitleFont(font);
    chart->legend()->setFont(font);
    for (QAbstractAxis* axis : chart->axes()) {
        axis->setLabelsFont(font);
        axis->setTitleFont(bold);
    }
}

inline void adoptChart(QChartView& view, QChart* chart)
{
    QChart* const made = view.chart();
    view.setChart(chart);
    delete made;  // setChart gives it up without deleting it
    view.setRenderHint(QPainter::Antialiasing);
    view.setFocusPolicy(Qt::NoFocus);
}

// A button in the chart's top right corner, over a strip of the chart's own
// kept free for it: it hides neither the title nor the legend nor a curve.
inline void placeCornerButton(QChartView& view, QWidget* button)
{
    button->adjustSize();
    QMargins m = view.chart()->margins();
    if (m.top() != button->height() + 2) {
        m.setTop(button->height() + 2);
        view.chart()->setMargins(m);
    }
    button->move(view.width() - button->width() - 4, 1);
}

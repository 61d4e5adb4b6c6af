#pragma once
// What the window's charts share: a chart of their own in place of the one
// the view made, drawn smooth, and passed by Tab as the pictures are.

#include <QChart>
#include <QChartView>

inline void adoptChart(QChartView& view, QChart* chart)
{
    QChart* const made = view.chart();
    view.setChart(chart);
    delete made;  // setChart gives it up without deleting it
    view.setRenderHint(QPainter::Antialiasing);
    view.setFocusPolicy(Qt::NoFocus);
}

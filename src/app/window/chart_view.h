#pragma once
// What the window's charts share: a chart of their own in place of the one
// the view made, drawn smooth, and passed by Tab as the pictures are.

#include <QChart>
#include <QAbstractAxis>
#include <QApplication>
#include <QChartView>
#include <QLegend>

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

#pragma once
// What the window's charts share: a chart of their own in place of the one
// the view made, drawn smooth, and passed by Tab as the pictures are.

#include <QChart>
#include <QAbstractAxis>
#include <QApplication>
#include <QChartView>
#include <QLegend>
#include <QLegendMarker>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <QWidget>

// Where the view is narrow for the chart's texts (a projector's zoom, a
// small window): the legend moves from the side to the top or back, and an
// axis with ticks at a set interval shows fewer of them, rather than eliding.
inline void fitChartTexts(QChartView& view)
{
    QChart* chart = view.chart();
    QLegend* legend = chart->legend();
    if (view.isHidden() || view.width() < 50)
        return;
    // Measured in the zoom's font, whatever size the last fit chose.
    const QFontMetrics fm(QApplication::font(&view));
    // A row of markers gives each the same width: the longest sets the row's.
    int longest = 0, shown = 0;
    for (QLegendMarker* m : legend->markers())
        if (m->isVisible()) {
            longest = std::max(longest, fm.horizontalAdvance(m->label()) + fm.height() + 24);
            ++shown;
        }
    const int total = longest * shown;
    QVariant designed = view.property("designedLegend");
    if (!designed.isValid()) {
        designed = int(legend->alignment());
        view.setProperty("designedLegend", designed);
    }
    Qt::Alignment alignment = Qt::Alignment(designed.toInt());
    const int width = view.width();
    if (alignment & (Qt::AlignLeft | Qt::AlignRight)) {
        if (longest > 0.3 * width)
            alignment = Qt::AlignTop;
    } else if (total > width - 16 && longest < 0.3 * width) {
        alignment = Qt::AlignRight;
    }
    if (legend->alignment() != alignment)
        legend->setAlignment(alignment);
    // A row or a title still too long for the width is set smaller, never cut.
    const QFont base = QApplication::font(&view);
    auto fitted = [&base](double needed, double room) {
        QFont f = base;
        if (needed > room && needed > 0)
            f.setPointSizeF(base.pointSizeF() * std::max(0.5, room / needed));
        return f;
    };
    const QFont legendFont =
        fitted(alignment & (Qt::AlignLeft | Qt::AlignRight) ? longest : total, alignment & (Qt::AlignLeft | Qt::AlignRight) ? 0.3 * width : width - 16);
    if (legend->font() != legendFont)
        legend->setFont(legendFont);
    const QFont titleFont = fitted(QFontMetrics(base).horizontalAdvance(chart->title()) + 8, width - 24);
    if (chart->titleFont() != titleFont)
        chart->setTitleFont(titleFont);
    for (QAbstractAxis* axis : chart->axes(Qt::Horizontal)) {
        auto* v = qobject_cast<QValueAxis*>(axis);
        if (!v || v->tickType() != QValueAxis::TicksDynamic || v->max() <= v->min())
            continue;
        QVariant interval = v->property("designedInterval");
        if (!interval.isValid()) {
            interval = v->tickInterval();
            v->setProperty("designedInterval", interval);
        }
        const QFontMetrics labels(v->labelsFont());
        const double widest = std::max(std::abs(v->min()), std::abs(v->max()));
        const double labelWidth =
            1.5 * labels.horizontalAdvance(QString::asprintf(qPrintable(v->labelFormat()), -widest)) + labels.height();
        const double plotWidth = chart->plotArea().width() > 0 ? chart->plotArea().width() : 0.6 * width;
        double step = std::max(1e-9, interval.toDouble());
        while ((v->max() - v->min()) / step * labelWidth > plotWidth && step < v->max() - v->min())
            step *= 2;
        if (v->tickInterval() != step)
            v->setTickInterval(step);
    }
}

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
    fitChartTexts(view);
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

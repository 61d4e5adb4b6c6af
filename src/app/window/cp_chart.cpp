/*
 * Plots Cp over x/a for the two sides of a body and ties the plot to an outline through sample
 * indices. setSamples() keeps the samples in the order given and draws sorted copies, so an index
 * refers to samples_ and not to a place on a curve. A hover on a curve becomes the nearest
 * sample's index, is marked, then sent out by sampleHovered(); markSample() by itself sends
 * nothing, so marking from outside raises no echo. A small widget laid over a picture makes the
 * same kind of mark there.
 */
#include "window/cp_chart.h"
#include "window/chart_view.h"

#include <QToolButton>

#include <QAction>
#include <QChart>
#include <QGraphicsScene>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>

CpChart::CpChart(QWidget* parent) : QChartView(parent)
{
    // A few items: no spatial index, whose timer would wake an idle window
    // for seconds after each change of the scene.
    scene()->setItemIndexMethod(QGraphicsScene::NoIndex);
    auto* chart = new QChart;
    chart->legend()->setAlignment(Qt::AlignRight);
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->setBackgroundRoundness(0);
    upper_ = new QLineSeries;
    upper_->setName(tr("upper side"));
    upper_->setColor(QColor(200, 0, 0));
    lower_ = new QLineSeries;
    lower_->setName(tr("lower side"));
    lower_->setColor(QColor(0, 0, 200));
    stagnation_ = new QScatterSeries;
    stagnation_->setName(tr("stagnation point"));
    stagnation_->setMarkerSize(9);
    stagnation_->setColor(Qt::black);
    marker_ = new QScatterSeries;
    marker_->setMarkerSize(11);
    marker_->setColor(QColor(0, 160, 0));
    for (QAbstractSeries* s : std::initializer_list<QAbstractSeries*>{upper_, lower_, stagnation_, marker_})
        chart->addSeries(s);
    // The legend has an entry for a series only once the chart holds it, so this follows
    // addSeries(). The green mark has no name to show there.
    chart->legend()->markers(marker_).constFirst()->setVisible(false);

    xAxis_ = new QValueAxis;
    xAxis_->setTitleText(tr("x/a"));
    xAxis_->setRange(-1.05, 1.05);
    xAxis_->setTickType(QValueAxis::TicksDynamic);
    xAxis_->setTickAnchor(0);
    xAxis_->setTickInterval(0.25);
    xAxis_->setLabelFormat(QStringLiteral("%.2f"));
    cpAxis_ = new QValueAxis;
    cpAxis_->setTitleText(tr("Cp"));
    // Negative Cp (suction) up, as aerodynamics draws it.
    cpAxis_->setReverse(true);
    cpAxis_->setRange(-3, 1);
    cpAxis_->setTickCount(5);
    cpAxis_->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(xAxis_, Qt::AlignBottom);
    chart->addAxis(cpAxis_, Qt::AlignLeft);
    // An axis must belong to the chart before a series can be attached to it, hence after
    // addAxis(). All four series share both axes, so the marks land on the curves.
    for (QAbstractSeries* s : chart->series()) {
        s->attachAxis(xAxis_);
        s->attachAxis(cpAxis_);
    }
    // As the pictures: the mouse reads it, Tab passes it by.
    adoptChart(*this, chart);

    for (QLineSeries* side : {upper_, lower_}) {
        // The hovered point can lie between two samples, on the line that joins them, so it is
        // resolved to a sample of the same side. Leaving the curve gives -1, which clears the mark
        // and is reported too.
        connect(side, &QLineSeries::hovered, this, [this, side](const QPointF& point, bool state) {
            const int index = state ? nearestSample(point, side == upper_) : -1;
            markSample(index);
            emit sampleHovered(index);
        });
    }
    saveCsvAction = new QAction(tr("Save data as CSV…"), this);
    addAction(saveCsvAction);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    // In sight too, not only behind a right-click: the chart's corner, over nothing.
    saveCsvButton_ = new QToolButton(this);
    saveCsvButton_->setObjectName(QStringLiteral("saveCsvButton"));
    saveCsvButton_->setDefaultAction(saveCsvAction);
    saveCsvButton_->setToolButtonStyle(Qt::ToolButtonTextOnly);
}

void CpChart::resizeEvent(QResizeEvent* event)
{
    QChartView::resizeEvent(event);
    fitChartTexts(*this);
    placeCornerButton(*this, saveCsvButton_);
}

void CpChart::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        saveCsvAction->setText(tr("Save data as CSV…"));
        upper_->setName(tr("upper side"));
        lower_->setName(tr("lower side"));
        stagnation_->setName(tr("stagnation point"));
        xAxis_->setTitleText(tr("x/a"));
        cpAxis_->setTitleText(tr("Cp"));
        // The button shows its action's text, whose width changes with the language, so it is
        // placed in its corner again.
        placeCornerButton(*this, saveCsvButton_);
    }
    QChartView::changeEvent(event);
}

void CpChart::setSamples(std::vector<vortan::SurfaceSample> samples, const std::vector<double>& stagnationXOverA)
{
    samples_ = std::move(samples);
    QList<QPointF> up, down;
    // The Cp axis covers at least 0 to 1, even without samples: the stagnation points are drawn at
    // Cp = 1 and must stay in view.
    double lo = 0, hi = 1;
    for (const vortan::SurfaceSample& s : samples_) {
        (s.upperSide() ? up : down).append({s.xOverA(), s.cp});
        lo = std::min(lo, s.cp);
        hi = std::max(hi, s.cp);
    }
    // Each side runs from one end to the other in x, so its curve does not close on itself.
    auto byX = [](const QPointF& p, const QPointF& q) { return p.x() < q.x(); };
    std::sort(up.begin(), up.end(), byX);
    std::sort(down.begin(), down.end(), byX);
    upper_->replace(up);
    lower_->replace(down);
    QList<QPointF> stagnation;
    for (double x : stagnationXOverA)
        stagnation.append({x, 1});
    stagnation_->replace(stagnation);
    // Whole numbers at the lines, at most about five of them (more would not fit their labels).
    const double top = std::ceil(hi);
    // Cp from -5.2 to 1 gives top 1 and a whole span of 7, so step 2 and bottom 1 - 2 * 4 = -7:
    // five ticks, 1, -1, -3, -5 and -7. The bottom is counted down from the top in whole steps,
    // which keeps each tick on a whole number.
    const double step = std::max(1.0, std::ceil((top - std::floor(lo)) / 4));
    const double bottom = top - step * std::ceil((top - std::floor(lo)) / step);
    cpAxis_->setRange(bottom, top);
    cpAxis_->setTickCount(int(std::lround((top - bottom) / step)) + 1);
    // An index marked earlier belonged to the samples just replaced.
    markSample(-1);
}

void CpChart::markSample(int index)
{
    marked_ = index >= 0 && index < int(samples_.size()) ? index : -1;
    if (marked_ < 0)
        marker_->clear();
    else
        marker_->replace(QList<QPointF>{{samples_[marked_].xOverA(), samples_[marked_].cp}});
}

// Returns an index into samples_, the one markSample() takes. With a Cp axis 4 long, 0.2 in x/a
// weighs as much as 0.4 in Cp, both 0.1 of their span; of two equally near samples the first is
// kept.
int CpChart::nearestSample(QPointF value, bool upper) const
{
    // Distances in the chart's own proportions: x/a spans 2, Cp its axis.
    const double cpSpan = std::max(1e-9, cpAxis_->max() - cpAxis_->min());
    int best = -1;
    double bestD = std::numeric_limits<double>::infinity();
    for (int i = 0; i < int(samples_.size()); ++i) {
        const vortan::SurfaceSample& s = samples_[i];
        if (s.upperSide() != upper)
            continue;
        const double dx = (s.xOverA() - value.x()) / 2, dy = (s.cp - value.y()) / cpSpan;
        const double d = dx * dx + dy * dy;
        if (d < bestD) {
            bestD = d;
            best = i;
        }
    }
    return best;
}

OutlineMarker::OutlineMarker(QWidget* picture) : QWidget(picture)
{
    // The mouse goes through to the picture below, which would otherwise lose its hover wherever
    // the circle stands.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    resize(14, 14);
    hide();
}

void OutlineMarker::showAt(QPointF viewPoint)
{
    // The widget is 14 wide and high, so a point at (100.4, 50.6) puts its corner at (93, 44).
    move(int(std::lround(viewPoint.x())) - width() / 2, int(std::lround(viewPoint.y())) - height() / 2);
    show();
    raise();
}

void OutlineMarker::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 160, 0), 2.5));
    p.setBrush(Qt::NoBrush);
    // Drawn 2 pixels inside the edge, so that half of the 2.5 wide pen is not cut off.
    p.drawEllipse(QRectF(rect()).adjusted(2, 2, -2, -2));
}

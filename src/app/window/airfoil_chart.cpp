/*
 * Plots pressure coefficient against x/c for an exact and a panel curve, and links chart samples
 * to points of the picture. setCurves() keeps a copy of the data and refills the series. hovered()
 * and markNear() search that copy, because the series hold no picture points. A hover runs through
 * hovered() to markNear() and goes out as sampleHovered(); a caller that already has a picture
 * point can use markNear() directly.
 */
#include "window/airfoil_chart.h"
#include "qt/labels.h"

#include "surface/numbers.h"

#include "window/chart_view.h"

#include <QAction>
#include <QChart>
#include <QEvent>
#include <QGraphicsScene>
#include <QLegend>
#include <QLegendMarker>
#include <QToolButton>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// One surface of one curve as three parallel lists: entry i of each describes the same sample, in
// chart numbers (x, cp) and as a picture point (plot). The pointers lead into the CpCurve given to
// sideOf(), so a Side must not outlive it.
struct Side {
    const std::vector<double>* x;
    const std::vector<double>* cp;
    const std::vector<vortan::airfoil::Point>* plot;
};

Side sideOf(const vortan::flows::CpCurve& c, bool upper)
{
    return upper ? Side{&c.upperX, &c.upperCp, &c.upperPlot} : Side{&c.lowerX, &c.lowerCp, &c.lowerPlot};
}

// The shortest list sets the count, so an index below it is valid in all three, and a side without
// plot points counts as empty.
std::size_t sideSize(const Side& s) { return std::min({s.x->size(), s.cp->size(), s.plot->size()}); }

QList<QPointF> points(const std::vector<double>& x, const std::vector<double>& cp)
{
    QList<QPointF> p;
    for (std::size_t i = 0; i < x.size() && i < cp.size(); ++i)
        p.append({x[i], cp[i]});
    return p;
}

} // namespace

AirfoilChart::AirfoilChart(QWidget* parent) : QChartView(parent)
{
    setObjectName(QStringLiteral("airfoilChart"));
    // A few items: no spatial index, whose timer would wake an idle window.
    scene()->setItemIndexMethod(QGraphicsScene::NoIndex);
    auto* chart = new QChart;
    chart->setMargins(QMargins(4, 4, 4, 4));
    // The exact curves as lines, the panels' control points as dots: both read at once.
    exactUpper_ = new QLineSeries;
    exactLower_ = new QLineSeries;
    panelUpper_ = new QScatterSeries;
    panelLower_ = new QScatterSeries;
    exactUpper_->setColor(QColor(200, 0, 0));
    exactLower_->setColor(QColor(0, 0, 200));
    panelUpper_->setColor(QColor(240, 120, 120));
    panelLower_->setColor(QColor(120, 120, 240));
    for (QScatterSeries* s : {panelUpper_, panelLower_}) {
        s->setMarkerSize(5);
        s->setBorderColor(Qt::transparent);
    }
    marker_ = new QScatterSeries;
    marker_->setMarkerSize(11);
    marker_->setColor(QColor(0, 160, 0));
    marker_->setBorderColor(Qt::transparent);
    xAxis_ = new QValueAxis;
    xAxis_->setRange(0, 1);
    cpAxis_ = new QValueAxis;
    cpAxis_->setReverse(true);
    chart->addAxis(xAxis_, Qt::AlignBottom);
    chart->addAxis(cpAxis_, Qt::AlignLeft);
    for (QXYSeries* s : std::initializer_list<QXYSeries*>{exactUpper_, exactLower_, panelUpper_, panelLower_, marker_}) {
        chart->addSeries(s);
        s->attachAxis(xAxis_);
        s->attachAxis(cpAxis_);
    }
    // The legend has an entry for marker_ only once the series is on the chart, so this follows
    // the loop.
    chart->legend()->markers(marker_).constFirst()->setVisible(false);
    adoptChart(*this, chart);
    // marker_ is left out: its points are not samples of one curve, and hovered() would take it
    // for the panel curve's lower side.
    for (QXYSeries* s : std::initializer_list<QXYSeries*>{exactUpper_, exactLower_, panelUpper_, panelLower_})
        connect(s, &QXYSeries::hovered, this, [this, s](const QPointF& value, bool over) { hovered(s, value, over); });
    saveCsvAction = new QAction(this);
    addAction(saveCsvAction);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    saveCsvButton_ = new QToolButton(this);
    saveCsvButton_->setObjectName(QStringLiteral("saveCsvButton"));
    saveCsvButton_->setDefaultAction(saveCsvAction);
    saveCsvButton_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    retranslate();
}

void AirfoilChart::resizeEvent(QResizeEvent* event)
{
    QChartView::resizeEvent(event);
    fitChartTexts(*this);
    placeCornerButton(*this, saveCsvButton_);
}

// The hovered series' sample nearest the mouse, in the chart's proportions;
// then the same place on every curve.
void AirfoilChart::hovered(QXYSeries* series, QPointF value, bool over)
{
    if (!over) {
        clearMark();
        emit sampleHovered(false, {});
        return;
    }
    const vortan::flows::CpCurve& curve = series == exactUpper_ || series == exactLower_ ? curves_.exact : curves_.panel;
    const Side side = sideOf(curve, series == exactUpper_ || series == panelUpper_);
    // Cp differences are taken as a share of the axis, as x already is on its 0 to 1 axis. On a Cp
    // axis from -4 to 1 the span is 5, so a Cp offset of 0.5 weighs as much as 0.1 of x. The floor
    // of 1e-9 keeps the divisor above zero.
    const double cpSpan = std::max(1e-9, cpAxis_->max() - cpAxis_->min());
    std::size_t best = 0;
    double bestD = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < sideSize(side); ++i) {
        const double dx = (*side.x)[i] - value.x(), dy = ((*side.cp)[i] - value.y()) / cpSpan;
        if (dx * dx + dy * dy < bestD) {
            bestD = dx * dx + dy * dy;
            best = i;
        }
    }
    // Still infinite when the side is empty or no sample gave a finite distance; this ends like
    // the mouse leaving.
    if (!(bestD < std::numeric_limits<double>::infinity())) {
        clearMark();
        emit sampleHovered(false, {});
        return;
    }
    const QPointF plot((*side.plot)[best].x, (*side.plot)[best].y);
    // The square of this reach overflows to infinity, so distance rules out no finite sample and
    // both curves can get a mark.
    markNear(plot, std::numeric_limits<double>::max());
    emit sampleHovered(true, plot);
}

bool AirfoilChart::markNear(QPointF plot, double reach, QPointF* at)
{
    QList<QPointF> marks;
    double nearest = std::numeric_limits<double>::infinity();
    for (const vortan::flows::CpCurve* c : {&curves_.exact, &curves_.panel}) {
        if (!c->valid)
            continue;
        // Starting at the squared reach makes the limit and the search one test: with reach 5, a
        // sample 3 and 4 away gives 25 <= 25 and counts. Of equally near samples the last one seen
        // wins.
        double bestD = reach * reach;
        const Side* bestSide = nullptr;
        std::size_t best = 0;
        const Side sides[] = {sideOf(*c, true), sideOf(*c, false)};
        for (const Side& side : sides)
            for (std::size_t i = 0; i < sideSize(side); ++i) {
                const double dx = (*side.plot)[i].x - plot.x(), dy = (*side.plot)[i].y - plot.y();
                if (dx * dx + dy * dy <= bestD) {
                    bestD = dx * dx + dy * dy;
                    bestSide = &side;
                    best = i;
                }
            }
        if (!bestSide)
            continue;
        marks.append({(*bestSide->x)[best], (*bestSide->cp)[best]});
        // `at` gets a picture point, unlike the chart numbers in marks, and is left as it was when
        // nothing is marked.
        if (bestD < nearest) {
            nearest = bestD;
            if (at)
                *at = {(*bestSide->plot)[best].x, (*bestSide->plot)[best].y};
        }
    }
    marker_->replace(marks);
    return !marks.isEmpty();
}

void AirfoilChart::clearMark() { marker_->clear(); }

QList<QPointF> AirfoilChart::marked() const { return marker_->points(); }

void AirfoilChart::setCurves(const vortan::flows::AirfoilCpCurves& curves)
{
    curves_ = curves;
    exactUpper_->replace(points(curves.exact.upperX, curves.exact.upperCp));
    exactLower_->replace(points(curves.exact.lowerX, curves.exact.lowerCp));
    panelUpper_->replace(points(curves.panel.upperX, curves.panel.upperCp));
    panelLower_->replace(points(curves.panel.lowerX, curves.panel.lowerCp));
    for (QXYSeries* s : std::initializer_list<QXYSeries*>{exactUpper_, exactLower_})
        s->setVisible(curves.exact.valid);
    // The axis covers at least -1 to 1, widens to whole numbers and stops at -20 and 2, so one
    // extreme value cannot flatten the rest: a lowest Cp of -3.4 gives -4, one of -35 gives -20.
    // Non-finite values are passed over.
    double lo = -1, hi = 1;
    for (const vortan::flows::CpCurve* c : {&curves.exact, &curves.panel})
        for (const std::vector<double>* v : {&c->upperCp, &c->lowerCp})
            for (double cp : *v)
                if (std::isfinite(cp)) {
                    lo = std::min(lo, cp);
                    hi = std::max(hi, cp);
                }
    cpAxis_->setRange(std::floor(std::max(lo, -20.0)), std::ceil(std::min(hi, 2.0)));
    chart()->setTitle(summary());
    fitChartTexts(*this);
    clearMark();
}

QString AirfoilChart::summary() const
{
    QString text = tr("panels: %1").arg(curves_.panels);
    // The error is relative to the exact value, so it needs both curves and a nonzero exact c_y:
    // 0.5 exact and 0.49 by panels give 2 %.
    if (curves_.exact.valid && curves_.panel.valid && curves_.exact.cl != 0) {
        const double error = 100 * std::abs(curves_.panel.cl - curves_.exact.cl) / std::abs(curves_.exact.cl);
        text += QStringLiteral(", ") + tr("c_y off the exact by %1 %").arg(vortan::formatGeneral(error));
    }
    return text;
}

void AirfoilChart::retranslate()
{
    exactUpper_->setName(tr("upper, exact"));
    exactLower_->setName(tr("lower, exact"));
    panelUpper_->setName(tr("upper, panels"));
    panelLower_->setName(tr("lower, panels"));
    xAxis_->setTitleText(tr("x/c"));
    cpAxis_->setTitleText(tr("Cp"));
    setAccessibleName(tr("Pressure coefficient along the section"));
    saveCsvAction->setText(tr("Save data as CSV…"));
    chart()->setTitle(summary());
    // Names and title come first because the fit measures them, and the button is placed again
    // because its new text changes its width.
    fitChartTexts(*this);
    placeCornerButton(*this, saveCsvButton_);
}

void AirfoilChart::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QChartView::changeEvent(event);
}

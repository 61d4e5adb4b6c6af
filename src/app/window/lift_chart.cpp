/*
 * Plots three series on one shared pair of axes with Qt Charts: the computed lift, a dashed
 * theoretical line and a single dot. The constructor builds series and axes once; setCurve then
 * only swaps their points and refits the vertical axis. Names and titles are set apart from the
 * data, so a language change renames them without touching the points.
 */
#include "window/lift_chart.h"

#include "window/chart_view.h"

#include <QChart>
#include <QEvent>
#include <QLineSeries>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

LiftChart::LiftChart(QWidget* parent) : QChartView(parent)
{
    setObjectName(QStringLiteral("liftChart"));
    auto* chart = new QChart;
    chart->setMargins(QMargins(4, 4, 4, 4));
    lift_ = new QLineSeries;
    lift_->setColor(QColor(200, 0, 0));
    thin_ = new QLineSeries;
    QPen dashed(QColor(90, 90, 90));
    dashed.setStyle(Qt::DashLine);
    thin_->setPen(dashed);
    now_ = new QScatterSeries;
    now_->setColor(Qt::black);
    now_->setMarkerSize(9);
    alphaAxis_ = new QValueAxis;
    alphaAxis_->setRange(vortan::flows::LiftCurveFrom, vortan::flows::LiftCurveTo);
    clAxis_ = new QValueAxis;
    chart->addAxis(alphaAxis_, Qt::AlignBottom);
    chart->addAxis(clAxis_, Qt::AlignLeft);
    // A series can attach only to axes of the chart it already belongs to, so addSeries comes
    // before attachAxis.
    for (QXYSeries* s : std::initializer_list<QXYSeries*>{thin_, lift_, now_}) {
        chart->addSeries(s);
        s->attachAxis(alphaAxis_);
        s->attachAxis(clAxis_);
    }
    adoptChart(*this, chart);
    retranslate();
}

void LiftChart::setCurve(const vortan::flows::LiftCurve& curve, double alpha, double cl)
{
    constexpr double Pi = 3.14159265358979323846;
    curve_ = curve;
    QList<QPointF> lift, thin;
    // Both limits start at 0, so the line of zero lift stays within the range.
    double lo = 0, hi = 0;
    for (std::size_t i = 0; i < curve.alpha.size(); ++i) {
        lift.append({curve.alpha[i], curve.cl[i]});
        lo = std::min(lo, curve.cl[i]);
        hi = std::max(hi, curve.cl[i]);
    }
    // The thin airfoil's slope from the same zero-lift angle.
    if (std::isfinite(curve.zeroLift))
        for (double a : {vortan::flows::LiftCurveFrom, vortan::flows::LiftCurveTo}) {
            // Angles are in degrees, and Pi / 180 turns the difference into radians: a zero-lift
            // angle of -2 and a = 8 give 2π · 0.1745, about 1.10.
            const double c = 2 * Pi * (a - curve.zeroLift) * Pi / 180;
            thin.append({a, c});
            lo = std::min(lo, c);
            hi = std::max(hi, c);
        }
    lift_->replace(lift);
    thin_->replace(thin);
    QList<QPointF> now;
    if (std::isfinite(alpha) && std::isfinite(cl))
        now.append({alpha, cl});
    // An angle or lift that is not finite leaves the list empty, which takes the old dot away.
    now_->replace(now);
    // Whole limits, cut at ±5: -0.7 and 1.8 become -1 and 2, while 7.3 becomes 5.
    clAxis_->setRange(std::floor(std::max(lo, -5.0)), std::ceil(std::min(hi, 5.0)));
}

void LiftChart::retranslate()
{
    lift_->setName(tr("c_y(α)"));
    thin_->setName(tr("thin airfoil 2π(α − α₀)"));
    now_->setName(tr("this angle"));
    alphaAxis_->setTitleText(tr("α, °"));
    clAxis_->setTitleText(tr("c_y"));
    setAccessibleName(tr("Lift curve"));
}

void LiftChart::resizeEvent(QResizeEvent* event)
{
    QChartView::resizeEvent(event);
    fitChartTexts(*this);
}

void LiftChart::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QChartView::changeEvent(event);
}

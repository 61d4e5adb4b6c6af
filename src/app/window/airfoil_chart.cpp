#include "window/airfoil_chart.h"

#include "surface/numbers.h"

#include "window/chart_view.h"

#include <QChart>
#include <QEvent>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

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
    xAxis_ = new QValueAxis;
    xAxis_->setRange(0, 1);
    cpAxis_ = new QValueAxis;
    cpAxis_->setReverse(true);
    chart->addAxis(xAxis_, Qt::AlignBottom);
    chart->addAxis(cpAxis_, Qt::AlignLeft);
    for (QXYSeries* s : std::initializer_list<QXYSeries*>{exactUpper_, exactLower_, panelUpper_, panelLower_}) {
        chart->addSeries(s);
        s->attachAxis(xAxis_);
        s->attachAxis(cpAxis_);
    }
    adoptChart(*this, chart);
    retranslate();
}

void AirfoilChart::setCurves(const vortan::flows::AirfoilCpCurves& curves)
{
    curves_ = curves;
    exactUpper_->replace(points(curves.exact.upperX, curves.exact.upperCp));
    exactLower_->replace(points(curves.exact.lowerX, curves.exact.lowerCp));
    panelUpper_->replace(points(curves.panel.upperX, curves.panel.upperCp));
    panelLower_->replace(points(curves.panel.lowerX, curves.panel.lowerCp));
    for (QXYSeries* s : std::initializer_list<QXYSeries*>{exactUpper_, exactLower_})
        s->setVisible(curves.exact.valid);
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
}

QString AirfoilChart::summary() const
{
    QString text = tr("panels: %1").arg(curves_.panels);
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
    chart()->setTitle(summary());
}

void AirfoilChart::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QChartView::changeEvent(event);
}

#include "window/picture_area.h"

#include "window/airfoil_chart.h"
#include "window/circle_plane_view.h"
#include "window/cp_chart.h"
#include "window/lift_chart.h"
#include "window/plot_view.h"
#include "window/svgpicture.h"

#include <QLabel>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

PictureArea::PictureArea(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    plot = new PlotView(this);
    plot->setObjectName(QStringLiteral("plotView"));
    pressure = new PlotView(this);
    pressure->setObjectName(QStringLiteral("pressureView"));
    pressure->hide();
    chart = new CpChart(this);
    chart->setObjectName(QStringLiteral("cpChart"));
    chart->hide();
    airfoilChart = new AirfoilChart(this);
    airfoilChart->hide();
    liftChart = new LiftChart(this);
    liftChart->hide();
    circlePlane = new CirclePlaneView(plot, this);
    circlePlane->hide();
    strip = new FormulaStrip(this);
}

QSize PictureArea::sizeHint() const { return {800, 600 + FormulaStrip::DesignedHeight}; }

void PictureArea::showPressure(bool shown)
{
    plot->setVisible(!shown);
    pressure->setVisible(shown);
}

void PictureArea::showChart(bool shown)
{
    if (chart->isHidden() == !shown)
        return;
    chart->setVisible(shown);
    place();
}

void PictureArea::showAirfoilChart(bool shown)
{
    if (airfoilChart->isHidden() == !shown)
        return;
    airfoilChart->setVisible(shown);
    place();
}

void PictureArea::showLiftChart(bool shown)
{
    if (liftChart->isHidden() == !shown)
        return;
    liftChart->setVisible(shown);
    place();
}

void PictureArea::showCirclePlane(bool shown)
{
    if (circlePlane->isHidden() == !shown)
        return;
    circlePlane->setVisible(shown);
    place();
}

void PictureArea::resizeEvent(QResizeEvent*) { place(); }

// The pictures take the room's width or its height less the strip's share,
// whichever is less, centred; the strip takes the rest under them.
void PictureArea::place()
{
    constexpr double DesignedHeight = 600 + FormulaStrip::DesignedHeight;
    const double scale = std::max(0.05, std::min(width() / 800.0, height() / DesignedHeight));
    const int w = int(std::lround(800 * scale)), h = int(std::lround(600 * scale));
    const int left = std::max(0, (width() - w) / 2);
    QRect views(left, 0, w, h);
    // The charts and the circle plane shown share the lower third side by side.
    std::vector<QWidget*> lower;
    for (QWidget* c : {static_cast<QWidget*>(chart), static_cast<QWidget*>(airfoilChart), static_cast<QWidget*>(liftChart),
                       static_cast<QWidget*>(circlePlane)})
        if (!c->isHidden())
            lower.push_back(c);
    if (!lower.empty()) {
        const int chartH = h / 3;
        views.setHeight(h - chartH);
        for (std::size_t i = 0; i < lower.size(); ++i) {
            const int x0 = int(w * i / lower.size()), x1 = int(w * (i + 1) / lower.size());
            lower[i]->setGeometry(left + x0, views.bottom() + 1, x1 - x0, chartH);
        }
    }
    plot->setGeometry(views);
    pressure->setGeometry(views);
    strip->setGeometry(left, h, w, std::max(0, height() - h));
}

namespace {

// Each formula's picture size: the size it was typeset for at the designed strip.
QSize designedSize(const QString& file)
{
    static const std::map<QString, QSize> sizes = {
        {QStringLiteral("ellipse_potential.svg"), {335, 45}}, {QStringLiteral("ellipse_circulation.svg"), {560, 45}},
        {QStringLiteral("sphere_velocity.svg"), {439, 57}},   {QStringLiteral("fixed_pressure.svg"), {255, 45}},
        {QStringLiteral("moving_pressure.svg"), {256, 61}},   {QStringLiteral("sphere_pressure.svg"), {160, 46}},
    };
    const auto it = sizes.find(file);
    return it == sizes.end() ? QSize(300, 45) : it->second;
}

constexpr int Gap = 24;

} // namespace

FormulaStrip::FormulaStrip(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("formulaStrip"));
    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("formulaNote"));
    note_->hide();
}

void FormulaStrip::showFormulas(const QStringList& formulas, const QString& note)
{
    if (formulas != shown_) {
        qDeleteAll(findChildren<SvgPicture*>(Qt::FindDirectChildrenOnly));
        for (const QString& f : formulas) {
            auto* picture =
                new SvgPicture(QStringLiteral(":/formulas/") + f, designedSize(f), SvgPicture::Mode::Clip, this);
            picture->setObjectName(f);
            picture->show();
        }
        shown_ = formulas;
    }
    note_->setText(note);
    note_->setVisible(!note.isEmpty());
    place();
}

void FormulaStrip::resizeEvent(QResizeEvent*) { place(); }

// The formulas side by side, as large as the strip's height and width allow.
void FormulaStrip::place()
{
    const auto pictures = findChildren<SvgPicture*>(Qt::FindDirectChildrenOnly);
    int designedWidth = 8;
    for (SvgPicture* p : pictures)
        designedWidth += p->picture().isNull() ? 0 : designedSize(p->objectName()).width() + Gap;
    note_->adjustSize();
    if (!note_->isHidden())
        designedWidth += note_->width();
    const double scale =
        std::max(0.3, std::min(double(height()) / DesignedHeight, double(width()) / std::max(1, designedWidth)));
    int x = 8;
    for (SvgPicture* p : pictures) {
        const QSize s = designedSize(p->objectName());
        const int w = int(std::lround(s.width() * scale)), h = int(std::lround(s.height() * scale));
        p->setGeometry(int(std::lround(x * 1.0)), std::max(0, (height() - h) / 2), w + 1, h + 1);
        p->setScale(scale);
        x += w + int(std::lround(Gap * scale));
    }
    note_->move(x, std::max(0, (height() - note_->height()) / 2));
}

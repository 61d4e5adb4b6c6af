/*
 * Arranges the flow picture, the optional charts and the formula strip without a Qt layout,
 * computing every rectangle by hand. Showing or hiding a chart, a resize or a zoom leads to
 * PictureArea::place(), which reads the widgets' hidden flags and shares out the room.
 * FormulaStrip does the same one level down: showFormulas() rebuilds its pictures when the list
 * changes, and its own place() scales them to the rectangle it was given.
 */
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
    // Hidden explicitly, as are the charts below: place() and the show methods go by isHidden(),
    // which holds even before the window itself is on screen.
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

QSize PictureArea::sizeHint() const { return {800, 600 + strip->designedHeight()}; }

void PictureArea::setZoom(double zoom)
{
    zoom_ = zoom;
    strip->setZoom(zoom);
    // Makes the parent layout ask for sizeHint() again, which includes the strip's designed
    // height.
    updateGeometry();
    place();
}

// Needs no place(): both views are always given the same rectangle.
void PictureArea::showPressure(bool shown)
{
    plot->setVisible(!shown);
    pressure->setVisible(shown);
}

void PictureArea::showChart(bool shown)
{
    // Already in the state asked for, so the layout is left alone. The other charts' methods do
    // the same.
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
// whichever is less, centred. The charts shown stand side by side under
// them, a third of the height at least and as wide as their texts need; the
// strip takes the rest under them.
void PictureArea::place()
{
    std::vector<QWidget*> lower;
    for (QWidget* c : {static_cast<QWidget*>(chart), static_cast<QWidget*>(airfoilChart), static_cast<QWidget*>(liftChart),
                       static_cast<QWidget*>(circlePlane)})
        if (!c->isHidden())
            lower.push_back(c);
    const int room = std::max(0, height() - strip->designedHeight());
    // With room 600 and zoom 1 this is max(200, min(300, 200)) = 200; at zoom 1.5 it is 300, half
    // the room, which is the most a larger zoom can claim.
    const int chartH = lower.empty() ? 0 : std::max(room / 3, std::min(room / 2, int(200 * zoom_)));
    // The picture keeps 800 by 600 proportions. In a width of 1000 with room 600 and charts of
    // 200, the scale is min(1.25, 0.667), giving 533 by 400. The lower bound keeps it at 40 by 30
    // when no room is left.
    const double scale = std::max(0.05, std::min(width() / 800.0, (room - chartH) / 600.0));
    const int w = int(std::lround(800 * scale)), h = int(std::lround(600 * scale));
    const int left = std::max(0, (width() - w) / 2);
    const QRect views(left, 0, w, h);
    plot->setGeometry(views);
    pressure->setGeometry(views);
    int stripLeft = left;
    if (!lower.empty()) {
        const int n = int(lower.size());
        // At least as wide as the picture, at most the whole area: two charts at zoom 1.5 ask for
        // 1080 and get 1000 in a width of 1000.
        const int chartsW = std::min(width(), std::max(w, int(n * 360 * zoom_)));
        const int chartsLeft = (width() - chartsW) / 2;
        for (int i = 0; i < n; ++i) {
            // Both edges come from the full width, so rounding leaves no gap: 1000 over three
            // charts gives edges 0, 333, 666, 1000.
            const int x0 = chartsW * i / n, x1 = chartsW * (i + 1) / n;
            lower[std::size_t(i)]->setGeometry(chartsLeft + x0, h, x1 - x0, chartH);
        }
        stripLeft = std::min(left, chartsLeft);
    }
    // When the width limits the picture, h falls short of its share and the strip receives the
    // height left over.
    const int top = h + chartH;
    strip->setGeometry(stripLeft, top, width() - stripLeft, std::max(0, height() - top));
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
    // A formula not listed gets a default size, so it is still laid out.
    return it == sizes.end() ? QSize(300, 45) : it->second;
}

constexpr int Gap = 24;

} // namespace

FormulaStrip::FormulaStrip(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("formulaStrip"));
    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("formulaNote"));
    note_->setWordWrap(true);
    note_->hide();
}

void FormulaStrip::showFormulas(const QStringList& formulas, const QString& note)
{
    if (formulas != shown_) {
        // Deleted at once, not later, so that place() below finds only the new pictures among the
        // children.
        qDeleteAll(findChildren<SvgPicture*>(Qt::FindDirectChildrenOnly));
        for (const QString& f : formulas) {
            auto* picture =
                new SvgPicture(QStringLiteral(":/formulas/") + f, designedSize(f), SvgPicture::Mode::Clip, this);
            // The name is also the key: place() looks up the designed size by it.
            picture->setObjectName(f);
            // A child added to a parent already on screen stays hidden until shown.
            picture->show();
        }
        shown_ = formulas;
    }
    note_->setText(note);
    note_->setVisible(!note.isEmpty());
    // After the note's visibility is set, since place() gives a hidden note no width.
    place();
}

void FormulaStrip::resizeEvent(QResizeEvent*) { place(); }

// The formulas side by side, as large as the strip's height allows and at
// least as large as the zoom asks where the width allows; the note takes
// the rest of the row, wrapped when it must be, never cut.
void FormulaStrip::place()
{
    const auto pictures = findChildren<SvgPicture*>(Qt::FindDirectChildrenOnly);
    int formulasWidth = 0;
    for (SvgPicture* p : pictures)
        formulasWidth += p->picture().isNull() ? 0 : designedSize(p->objectName()).width() + Gap;
    // Keeps the divisions below valid when there are no formulas.
    formulasWidth = std::max(1, formulasWidth);
    // On one line: a wrapping label's own hint is narrower.
    const int noteWidth = note_->isHidden() ? 0 : note_->fontMetrics().horizontalAdvance(note_->text()) + 4;
    constexpr int Margin = 8;
    const double room = std::max(1, width() - 2 * Margin);
    // The tallest formula sets how large the strip's height allows.
    int tallest = DesignedHeight;
    for (SvgPicture* p : pictures)
        tallest = std::max(tallest, designedSize(p->objectName()).height());
    // The formulas grow into the width the note leaves on one line, but not below 0.6 of the zoom,
    // and the strip's height caps both. With room 700, a note of 400 and formulas of 359 at zoom
    // 1, the width gives 300 / 359 = 0.84. A note longer than the room makes that negative, so 0.6
    // holds and the note wraps.
    double scale = std::min(double(height() - 1) / tallest, std::max(0.6 * zoom_, (room - noteWidth) / formulasWidth));
    // Then the formulas alone must fit the width, though 0.3 is kept even where they do not.
    scale = std::max(0.3, std::min(scale, room / formulasWidth));
    int x = Margin;
    for (SvgPicture* p : pictures) {
        const QSize s = designedSize(p->objectName());
        const int w = int(std::lround(s.width() * scale)), h = int(std::lround(s.height() * scale));
        p->setGeometry(x, std::max(0, (height() - h) / 2), w + 1, h + 1);
        p->setScale(scale);
        x += w + int(std::lround(Gap * scale));
    }
    if (note_->isHidden())
        return;
    // x now stands after the last formula and its gap, so the note gets what remains up to the
    // margin.
    const int w = std::max(1, width() - Margin - x);
    const int h = std::min(height(), note_->heightForWidth(w));
    note_->setGeometry(x, std::max(0, (height() - h) / 2), w, h);
}

void FormulaStrip::setZoom(double zoom)
{
    zoom_ = zoom;
    place();
}

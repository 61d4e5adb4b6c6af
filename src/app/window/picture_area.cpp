#include "window/picture_area.h"

#include "window/cp_chart.h"
#include "window/plot_view.h"
#include "window/svgpicture.h"

#include <QLabel>

#include <algorithm>
#include <cmath>
#include <map>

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
}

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

void PictureArea::resizeEvent(QResizeEvent*) { place(); }

void PictureArea::place()
{
    QRect views = rect();
    if (!chart->isHidden()) {
        const int chartH = height() / 3;
        views.setHeight(height() - chartH);
        chart->setGeometry(0, views.bottom() + 1, width(), chartH);
    }
    plot->setGeometry(views);
    pressure->setGeometry(views);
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
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(DesignedHeight);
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

/*
 * Scales the application's font to one of a fixed list of percentages and keeps the choice in
 * QSettings. After construction a change runs through setPercent, which snaps, saves, applies and
 * then signals, while the constructor only loads and applies. Scaling starts from the first
 * captured font, so repeated zooming does not compound.
 */
#include "window/zoom.h"

#include <QApplication>
#include <QSettings>

#include <algorithm>
#include <cstdlib>

namespace {

const QString Key = QStringLiteral("zoom");

// The font the application started with: every zoom is a multiple of it.
const QFont& designedFont()
{
    static const QFont font = QApplication::font();
    return font;
}

// A tie takes the lower step, since min_element keeps the first minimum: 225 is 25 away from both
// 200 and 250 and gives 200.
int nearestStep(int percent)
{
    const std::vector<int>& s = Zoom::steps();
    return *std::min_element(s.begin(), s.end(),
                             [percent](int a, int b) { return std::abs(a - percent) < std::abs(b - percent); });
}

} // namespace

const std::vector<int>& Zoom::steps()
{
    static const std::vector<int> s = {100, 125, 150, 175, 200, 250, 300};
    return s;
}

Zoom::Zoom(QObject* parent) : QObject(parent)
{
    (void)designedFont();
    percent_ = nearestStep(QSettings().value(Key, 100).toInt());
    apply();
}

bool Zoom::canZoomIn() const { return percent_ < steps().back(); }
bool Zoom::canZoomOut() const { return percent_ > steps().front(); }

void Zoom::zoomIn()
{
    const auto& s = steps();
    const auto next = std::upper_bound(s.begin(), s.end(), percent_);
    if (next != s.end())
        setPercent(*next);
}

void Zoom::zoomOut()
{
    const auto& s = steps();
    const auto before = std::lower_bound(s.begin(), s.end(), percent_);
    if (before != s.begin())
        setPercent(*(before - 1));
}

void Zoom::setPercent(int percent)
{
    percent = nearestStep(percent);
    if (percent == percent_)
        return;
    // Set before apply(), which reads it through factor().
    percent_ = percent;
    QSettings().setValue(Key, percent_);
    apply();
    emit changed();
}

void Zoom::apply()
{
    // Qt reports a point size of -1 for a font sized in pixels; that one is scaled by its pixel
    // size, kept at 1 or more.
    QFont font = designedFont();
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * factor());
    else
        font.setPixelSize(std::max(1, scaled(font.pixelSize())));
    QApplication::setFont(font);
}

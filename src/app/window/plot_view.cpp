#include "window/plot_view.h"
#include "qt/canvas_image.h"
#include "qt/smooth_painter.h"
#include "surface/painters.h"

#include "surface/numbers.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRegion>

#include <cmath>
#include <cstring>

namespace {

// The overlay repaints the view in tiles of this many view pixels.
constexpr int TileSize = 8;

} // namespace

PlotView::PlotView(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize PlotView::sizeHint() const { return {vortan::Canvas::Width, vortan::Canvas::Height}; }

QRectF PlotView::pictureRect() const
{
    const double w = width(), h = height();
    const double scale = std::min(w / vortan::Canvas::Width, h / vortan::Canvas::Height);
    const double pw = vortan::Canvas::Width * scale, ph = vortan::Canvas::Height * scale;
    return {(w - pw) / 2, (h - ph) / 2, pw, ph};
}

bool PlotView::showsClassicImage() const
{
    const qreal ratio = devicePixelRatioF();
    return lineWidth_ == 1 && std::lround(width() * ratio) == vortan::Canvas::Width &&
           std::lround(height() * ratio) == vortan::Canvas::Height;
}

QPoint PlotView::classicPixel(QPointF viewPoint) const
{
    const QRectF r = pictureRect();
    if (r.isEmpty())
        return {-1, -1};
    const double X = (viewPoint.x() - r.left()) * vortan::Canvas::Width / r.width();
    const double Y = (viewPoint.y() - r.top()) * vortan::Canvas::Height / r.height();
    return {static_cast<int>(std::floor(X)), static_cast<int>(std::floor(Y))};
}

QPointF PlotView::plotPoint(QPointF viewPoint) const
{
    const QRectF r = pictureRect();
    if (r.isEmpty())
        return {};
    // Pixel centres: the pixel (X, Y) is the plot point (X - 400, 300 - Y).
    const double X = (viewPoint.x() - r.left()) * vortan::Canvas::Width / r.width() - 0.5;
    const double Y = (viewPoint.y() - r.top()) * vortan::Canvas::Height / r.height() - 0.5;
    return {X - vortan::OriginX, vortan::OriginY - Y};
}

QPointF PlotView::viewPoint(QPointF plot) const
{
    const QRectF r = pictureRect();
    const double X = plot.x() + vortan::OriginX + 0.5, Y = vortan::OriginY - plot.y() + 0.5;
    return {r.left() + X * r.width() / vortan::Canvas::Width, r.top() + Y * r.height() / vortan::Canvas::Height};
}

void PlotView::pictureChanged()
{
    vortan::paintClassic(picture_, canvas_);
    pictureExtended();
}

void PlotView::pictureExtended()
{
    smoothDrawn_ = false;
    frameStale_ = true;
    update();
}

void PlotView::clearPicture()
{
    picture_.clear();
    picture_.setPen(canvas_.penColor(), canvas_.penWidth());
    picture_.rectangle(-1, -1, 1000, 1000);
    pictureChanged();
}

void PlotView::resizeEvent(QResizeEvent*) { frameStale_ = true; }

// Drawn into an image of the target's device pixels, as crisp as the screen
// allows, and kept for the repaints that follow.
const QImage* PlotView::smoothImage(const QRectF& target)
{
    const qreal ratio = devicePixelRatioF();
    const QSize size(static_cast<int>(std::lround(target.width() * ratio)),
                     static_cast<int>(std::lround(target.height() * ratio)));
    if (size.isEmpty())
        return nullptr;
    // The image is kept and drawn over while the size stays: a new one of
    // this size would cost its pages again at every drawing.
    if (smooth_.size() != size || !smoothDrawn_) {
        if (smooth_.size() != size)
            smooth_ = QImage(size, QImage::Format_RGB32);
        smooth_.setDevicePixelRatio(1);
        smooth_.fill(Qt::white);
        QPainter p(&smooth_);
        vortan::paintSmooth(picture_, p,
                            std::min(double(size.width()) / vortan::Canvas::Width,
                                     double(size.height()) / vortan::Canvas::Height),
                            0, lineWidth_);
        p.end();
        smooth_.setDevicePixelRatio(ratio);
        smoothDrawn_ = true;
        frameStale_ = true;
    }
    return &smooth_;
}

void PlotView::paintOverlay()
{
    if (frameClassic_) {
        vortan::paintClassic(overlay_, classicFrame_);
        return;
    }
    const qreal ratio = smoothFrame_.devicePixelRatio();
    QPainter p(&smoothFrame_);
    p.scale(1 / ratio, 1 / ratio);
    vortan::paintSmooth(overlay_, p,
                        std::min(double(smoothFrame_.width()) / vortan::Canvas::Width,
                                 double(smoothFrame_.height()) / vortan::Canvas::Height),
                        0, lineWidth_);
}

void PlotView::setLineWidth(double width)
{
    if (width == lineWidth_)
        return;
    lineWidth_ = width;
    smoothDrawn_ = false;
    frameStale_ = true;
    update();
}

// Where the frame's top left lies in the view: the smooth image is drawn
// at the picture's place rounded to whole view pixels.
QPoint PlotView::frameOrigin() const { return frameClassic_ ? QPoint(0, 0) : frameTarget_.topLeft().toPoint(); }

void PlotView::buildFrame(bool classic)
{
    frameClassic_ = classic;
    frameTarget_ = classic ? QRectF(rect()) : pictureRect();
    if (classic)
        classicFrame_ = canvas_;
    else
        smoothFrame_ = smooth_.copy();
    paintOverlay();
    tileColumns_ = (width() + TileSize - 1) / TileSize;
    markOverlayTiles(inkedTiles_);
    frameStale_ = false;
}

void PlotView::markOverlayTiles(std::vector<unsigned char>& marks) const
{
    const int rows = (height() + TileSize - 1) / TileSize;
    marks.assign(std::size_t(tileColumns_) * std::size_t(rows), 0);
    const double scale = frameTarget_.width() / vortan::Canvas::Width;
    const QPoint origin = frameOrigin();
    // The smooth disc reaches its radius and half a pixel of antialiasing
    // from its centre; at scale 1 that is the classic stamp's 3 pixels too.
    const double reach = vortan::DotDiameter / 2 * scale + 1.5;
    for (const vortan::PointF& c : overlay_.dotCentres()) {
        const double x = origin.x() + (c.x() + 0.5) * scale;
        const double y = origin.y() + (c.y() + 0.5) * scale;
        if (!(x > -reach && y > -reach && x < width() + reach && y < height() + reach))
            continue;
        const int c0 = std::max(0, int(std::floor((x - reach) / TileSize)));
        const int c1 = std::min(tileColumns_ - 1, int(std::floor((x + reach) / TileSize)));
        const int r0 = std::max(0, int(std::floor((y - reach) / TileSize)));
        const int r1 = std::min(rows - 1, int(std::floor((y + reach) / TileSize)));
        for (int r = r0; r <= r1; ++r)
            for (int k = c0; k <= c1; ++k)
                marks[std::size_t(r) * tileColumns_ + k] = 1;
    }
}

// Each frame of the overlay takes the picture back where the old dots were,
// paints the new ones and repaints those tiles alone: the picture is neither
// drawn again nor copied whole per frame.
void PlotView::overlayChanged()
{
    if (frameStale_ || overlay_.size() == 0 || frameTarget_ != (frameClassic_ ? QRectF(rect()) : pictureRect())) {
        frameStale_ = true;
        update();
        return;
    }
    std::vector<unsigned char> now;
    markOverlayTiles(now);
    const int rows = tileColumns_ ? int(now.size()) / tileColumns_ : 0;
    const qreal ratio = frameClassic_ ? devicePixelRatioF() : smoothFrame_.devicePixelRatio();
    const QRect frameRect = frameClassic_ ? QRect(0, 0, vortan::Canvas::Width, vortan::Canvas::Height)
                                          : QRect(QPoint(0, 0), smoothFrame_.size());
    const QPoint origin = frameOrigin();
    // Rows of the smooth frame and its picture, taken once: scanLine() checks
    // for sharing at each call.
    uchar* to = frameClassic_ ? nullptr : smoothFrame_.bits();
    const uchar* from = frameClassic_ ? nullptr : smooth_.constBits();
    const qsizetype toLine = smoothFrame_.bytesPerLine(), fromLine = smooth_.bytesPerLine();
    // A tile is dirty where a dot was or is.
    auto dirty = [&](int r, int k) {
        const std::size_t i = std::size_t(r) * tileColumns_ + k;
        return (now[i] | inkedTiles_[i]) != 0;
    };
    // Runs of dirty tiles, row by row: the banded rectangles a region is made of.
    QVector<QRect> runs;
    for (int r = 0; r < rows; ++r) {
        for (int k = 0; k < tileColumns_;) {
            if (!dirty(r, k)) {
                ++k;
                continue;
            }
            int end = k + 1;
            while (end < tileColumns_ && dirty(r, end))
                ++end;
            const QRect run(k * TileSize, r * TileSize, (end - k) * TileSize, TileSize);
            runs.push_back(run);
            // The same place in the frame's pixels, outward to whole pixels.
            const QRectF inFrame(QPointF(run.topLeft() - origin) * ratio, QSizeF(run.size()) * ratio);
            const QRect device = inFrame.toAlignedRect().intersected(frameRect);
            if (!device.isEmpty()) {
                if (frameClassic_) {
                    classicFrame_.copyRect(canvas_, device.left(), device.top(), device.right() + 1, device.bottom() + 1);
                } else {
                    for (int y = device.top(); y <= device.bottom(); ++y)
                        std::memcpy(to + y * toLine + device.left() * 4, from + y * fromLine + device.left() * 4,
                                    std::size_t(device.width()) * 4);
                }
            }
            k = end;
        }
    }
    paintOverlay();
    inkedTiles_.swap(now);
    if (runs.isEmpty())
        return;
    QRegion region;
    region.setRects(runs.constData(), int(runs.size()));
    update(region);
}

void PlotView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const bool classic = showsClassicImage();
    if (classic) {
        // Exactly the canvas's pixels (at a ratio other than 1, the view is
        // a fraction of them in its own units).
        if (overlay_.size() != 0 && (frameStale_ || !frameClassic_))
            buildFrame(true);
        const QImage image = canvasImage(overlay_.size() != 0 ? classicFrame_ : canvas_);
        const qreal ratio = devicePixelRatioF();
        for (const QRect& r : event->region())
            painter.drawImage(QRectF(r), image, QRectF(QPointF(r.topLeft()) * ratio, QSizeF(r.size()) * ratio));
        return;
    }
    paintScaled(painter, pictureRect(), event->region());
}

// The smooth picture, with the overlay's frame over it when there is one,
// rectangle by rectangle of what needs painting: drawn whole into a few
// tiles, the image would go through the painter's threads at every frame.
void PlotView::paintScaled(QPainter& painter, const QRectF& target, const QRegion& region)
{
    const QImage* image = smoothImage(target);
    const QPoint origin = target.topLeft().toPoint();
    // The margins beside the picture, in the window's colour: all that the
    // image leaves, or a column between them keeps what was painted there before.
    const QRect covered = image ? QRect(origin, image->deviceIndependentSize().toSize()) : QRect();
    for (const QRect& m : QRegion(rect()) - QRegion(covered))
        painter.fillRect(m, palette().color(QPalette::Window));
    if (!image)
        return;
    if (overlay_.size() != 0) {
        if (frameStale_ || frameClassic_ || frameTarget_ != target)
            buildFrame(false);
        image = &smoothFrame_;
    }
    const qreal ratio = image->devicePixelRatio();
    for (const QRect& r : region) {
        const QRect source =
            QRectF(QPointF(r.topLeft() - origin) * ratio, QSizeF(r.size()) * ratio).toAlignedRect() & image->rect();
        if (!source.isEmpty())
            painter.drawImage(QPointF(origin) + QPointF(source.topLeft()) / ratio, *image, source);
    }
}

void PlotView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        pressed_ = true;
}

void PlotView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !pressed_)
        return;
    pressed_ = false;
    // As a click of the platform: released over the view it was pressed on.
    if (rect().contains(event->position().toPoint()))
        emit clicked(classicPixel(event->position()));
}

void PlotView::mouseMoveEvent(QMouseEvent* event) { emit hovered(plotPoint(event->position())); }

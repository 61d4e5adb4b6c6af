#include "window/plot_view.h"

#include "surface/numbers.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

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
    return std::lround(width() * ratio) == vortan::Canvas::Width &&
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

void PlotView::pictureChanged()
{
    vortan::paintClassic(picture_, canvas_);
    pictureExtended();
}

void PlotView::pictureExtended()
{
    smooth_ = QImage();
    update();
}

void PlotView::clearPicture()
{
    picture_.clear();
    picture_.setPen(canvas_.penColor(), canvas_.penWidth());
    picture_.rectangle(-1, -1, 1000, 1000);
    pictureChanged();
}

// Drawn into an image of the target's device pixels, as crisp as the screen
// allows, and kept for the repaints that follow.
void PlotView::paintScaled(QPainter& painter, const QRectF& target)
{
    const qreal ratio = devicePixelRatioF();
    const QSize size(static_cast<int>(std::lround(target.width() * ratio)),
                     static_cast<int>(std::lround(target.height() * ratio)));
    if (size.isEmpty())
        return;
    if (smooth_.size() != size) {
        smooth_ = QImage(size, QImage::Format_RGB32);
        smooth_.fill(Qt::white);
        QPainter p(&smooth_);
        vortan::paintSmooth(picture_, p,
                            std::min(double(size.width()) / vortan::Canvas::Width,
                                     double(size.height()) / vortan::Canvas::Height));
        p.end();
        smooth_.setDevicePixelRatio(ratio);
    }
    if (overlay_.size() == 0) {
        painter.drawImage(target.topLeft(), smooth_);
        return;
    }
    smoothFrame_ = smooth_;
    QPainter p(&smoothFrame_);
    p.scale(1 / ratio, 1 / ratio);
    vortan::paintSmooth(overlay_, p,
                        std::min(double(size.width()) / vortan::Canvas::Width,
                                 double(size.height()) / vortan::Canvas::Height));
    p.end();
    painter.drawImage(target.topLeft(), smoothFrame_);
}

void PlotView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (showsClassicImage()) {
        if (overlay_.size() == 0) {
            painter.drawImage(event->rect(), canvas_.image(), event->rect());
            return;
        }
        classicFrame_ = canvas_;
        vortan::paintClassic(overlay_, classicFrame_);
        painter.drawImage(event->rect(), classicFrame_.image(), event->rect());
        return;
    }
    const QRectF target = pictureRect();
    // The margins beside the picture, in the window's colour.
    const QRegion margins = QRegion(rect()) - QRegion(target.toAlignedRect());
    for (const QRect& m : margins)
        painter.fillRect(m, palette().color(QPalette::Window));
    paintScaled(painter, target);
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

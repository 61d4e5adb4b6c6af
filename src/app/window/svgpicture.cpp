/*
 * Renders an SVG resource into a bitmap and paints that bitmap as a widget. The constructor
 * renders once at the designed size; setScale and, in Clip mode, a changed screen ratio render
 * afresh through renderAtScale. A null image stands for a resource that is missing or cannot be
 * rendered, and paintEvent then draws nothing.
 */
#include "window/svgpicture.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

SvgPicture::SvgPicture(const QString& resource, QSize pictureSize, Mode mode, QWidget* parent)
    : QWidget(parent), resource_(resource), mode_(mode), pictureSize_(pictureSize), picture_(render(resource, pictureSize))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QImage SvgPicture::render(const QString& resource, QSize pictureSize)
{
    if (!QFile::exists(resource))
        return {};
    QSvgRenderer renderer(resource);
    if (!renderer.isValid())
        return {};
    QImage image(pictureSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // The files give width and height in ex, which Qt ignores: the viewBox
    // alone sets the proportions, fitted into the picture.
    QRectF box = renderer.viewBoxF();
    // Without a viewBox the default size serves; if that is empty too, returning here avoids a
    // division by zero below.
    if (box.isEmpty())
        box = QRectF(QPointF(0, 0), renderer.defaultSize());
    if (box.isEmpty())
        return {};
    // The smaller ratio wins, so nothing is cut off: a 200 by 100 box in a 300 by 300 picture is
    // scaled by 1.5 to 300 by 150, with 75 left free above and below.
    const double scale = std::min(pictureSize.width() / box.width(), pictureSize.height() / box.height());
    const QSizeF fitted(box.width() * scale, box.height() * scale);
    const QRectF target(QPointF((pictureSize.width() - fitted.width()) / 2,
                                (pictureSize.height() - fitted.height()) / 2),
                        fitted);
    {
        // The inner block ends the painter before the pixels are changed directly.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, target);
    }
    // White drawn transparent: the window colour shows through.
    for (int y = 0; y < image.height(); ++y) {
        // The 32-bit format chosen above makes this cast valid. Only fully opaque pure white is
        // cleared; blended edge pixels keep their colour.
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (row[x] == 0xFFFFFFFFu)
                row[x] = 0;
    }
    return image;
}

void SvgPicture::setScale(double scale)
{
    if (scale == scale_)
        return;
    scale_ = scale;
    renderAtScale();
}

void SvgPicture::renderAtScale()
{
    const double ratio = devicePixelRatioF();
    // A width of 100 at scale 1.5 and ratio 2 gives 300 pixels, which the ratio set below turns
    // back into 150 on the widget. The minimum of 1 keeps a tiny scale from giving an empty image.
    const QSize size(std::max(1, int(std::lround(pictureSize_.width() * scale_ * ratio))),
                     std::max(1, int(std::lround(pictureSize_.height() * scale_ * ratio))));
    picture_ = render(resource_, size);
    picture_.setDevicePixelRatio(ratio);
    update();
}

void SvgPicture::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    // The constructor renders at ratio 1, so a denser screen is caught at the first paint. The new
    // bitmap carries the screen's ratio, so the repaint it asks for does not render again.
    if (mode_ == Mode::Clip && picture_.devicePixelRatio() != devicePixelRatioF())
        renderAtScale();
    QPainter painter(this);
    if (mode_ == Mode::Stretch) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), picture_);
    } else {
        painter.drawImage(QPoint(0, 0), picture_);
    }
}

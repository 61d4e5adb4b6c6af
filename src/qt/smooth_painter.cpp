// The smooth painter: the picture's description through QPainter, with
// antialiasing, at any scale, on images, screens, SVG and PDF alike.
#include "qt/smooth_painter.h"
#include "qt/canvas_image.h"
#include "qt/stroke_raster.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPaintDevice>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <vector>

namespace vortan {

namespace {

QColor colour(TColor c) { return QColor::fromRgb(toArgb(c)); }

// The classic pen of width w covers w pixels from w / 2 up and left of its
// path pixel: its middle lies half a pixel right of and below the real point
// for odd widths, on it for even ones.
double penOffset(int width) { return (width % 2) * 0.5; }

QPen pen(TColor c, double width)
{
    QPen p(colour(c));
    p.setWidthF(width);
    // Flat ends and bevelled joins: round ones cost QPainter's stroker several
    // times as much on the thousands of short pieces of a streamline, and at
    // these widths no one can tell them apart.
    p.setCapStyle(Qt::FlatCap);
    p.setJoinStyle(Qt::BevelJoin);
    return p;
}

QFont smoothFont()
{
    QFont f = canvasFont();
    // The face actually found, by name: an SVG or PDF reader that looked for
    // the first face asked for would fall back to a wider one of its own.
    f.setFamilies({QFontInfo(f).family()});
    // Outlines scaled with the painter, not glyphs hinted to one pixel size.
    f.setStyleStrategy(QFont::PreferAntialias);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// Lines go through StrokeRaster where the painter draws on an opaque image
// without turning it (the screen's picture, a PNG): QPainter strokes the same
// lines in several display frames. SVG and PDF keep QPainter's real strokes.
std::unique_ptr<StrokeRaster> rasterFor(QPainter& painter, double& deviceScale, QPointF& deviceShift)
{
    QPaintDevice* device = painter.device();
    if (!device || device->devType() != QInternal::Image)
        return nullptr;
    auto* image = static_cast<QImage*>(device);
    const QImage::Format f = image->format();
    if (f != QImage::Format_RGB32 && f != QImage::Format_ARGB32 && f != QImage::Format_ARGB32_Premultiplied)
        return nullptr;
    const QTransform t = painter.deviceTransform();
    if (t.type() > QTransform::TxScale || std::abs(t.m11() - t.m22()) > 1e-9 || t.m11() <= 0)
        return nullptr;
    deviceScale = t.m11();
    deviceShift = QPointF(t.dx(), t.dy());
    QRect clip = t.mapRect(QRectF(0, 0, Canvas::Width, Canvas::Height)).toAlignedRect();
    if (painter.hasClipping())
        clip &= painter.deviceTransform().mapRect(painter.clipBoundingRect()).toAlignedRect();
    return std::make_unique<StrokeRaster>(*image, clip);
}

// The field under the lines: straight into an image at its own pixels when
// the painter only scales (a PNG, the screen's picture), else (SVG, PDF) as
// an image of twice the page's resolution at least, which the file embeds.
void paintRaster(const Raster& raster, QPainter& painter)
{
    // Device pixel centre c shows picture point c - 1/2, as the classic pixel X shows X.
    QPaintDevice* device = painter.device();
    const QTransform t = painter.deviceTransform();
    if (device && device->devType() == QInternal::Image && t.type() <= QTransform::TxScale &&
        std::abs(t.m11() - t.m22()) <= 1e-9 && t.m11() > 0) {
        auto* image = static_cast<QImage*>(device);
        const QImage::Format f = image->format();
        if (f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 || f == QImage::Format_ARGB32_Premultiplied) {
            QRect clip = t.mapRect(QRectF(0, 0, Canvas::Width, Canvas::Height)).toAlignedRect() & image->rect();
            if (painter.hasClipping())
                clip &= t.mapRect(painter.clipBoundingRect()).toAlignedRect();
            if (clip.isEmpty())
                return;
            const double s = t.m11();
            const auto stride = static_cast<std::ptrdiff_t>(image->bytesPerLine() / 4);
            auto* first = reinterpret_cast<std::uint32_t*>(image->bits()) + clip.top() * stride + clip.left();
            raster.paint((clip.left() + 0.5 - t.dx()) / s - 0.5, (clip.top() + 0.5 - t.dy()) / s - 0.5, 1 / s,
                         clip.width(), clip.height(), first, stride);
            return;
        }
    }
    const double k = std::min(8.0, std::max(2.0, std::ceil(std::max(std::abs(t.m11()), std::abs(t.m22())) - 1e-9)));
    QImage image(static_cast<int>(Canvas::Width * k), static_cast<int>(Canvas::Height * k), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    raster.paint(0.5 / k - 0.5, 0.5 / k - 0.5, 1 / k, image.width(), image.height(),
                 reinterpret_cast<std::uint32_t*>(image.bits()), image.bytesPerLine() / 4);
    painter.drawImage(QRectF(0, 0, Canvas::Width, Canvas::Height), image);
}

} // namespace

void paintSmooth(const Picture& picture, QPainter& painter, double scale, std::size_t fromItem, double lineWidth)
{
    // Bold lines widen about the same middle as the normal ones.
    const double widen = std::isnan(lineWidth) ? 1 : std::clamp(lineWidth, LineWidths[0], std::end(LineWidths)[-1]);
    painter.save();
    painter.scale(scale, scale);
    painter.setClipRect(QRectF(0, 0, Canvas::Width, Canvas::Height), Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const QColor white = colour(clWhite);
    // Text boxes as wide as the classic ones, so that the texts sit where the classic texts do.
    const QFontMetrics classicMetrics(canvasFont());
    const QFont font = smoothFont();
    const QFontMetricsF smoothMetrics(font);
    painter.setFont(font);
    const double ascent = classicMetrics.ascent();
    QPolygonF line;
    double deviceScale = 1;
    QPointF shift;
    const std::unique_ptr<StrokeRaster> raster = rasterFor(painter, deviceScale, shift);
    // A polyline in picture pixels through the raster, offset for its pen.
    auto rasterLine = [&](const auto* p, std::size_t n, double off, int width) {
        const double w = width * widen * deviceScale;
        for (std::size_t k = 0; k + 1 < n; ++k)
            raster->segment(shift.x() + (p[k].x() + off) * deviceScale, shift.y() + (p[k].y() + off) * deviceScale,
                            shift.x() + (p[k + 1].x() + off) * deviceScale,
                            shift.y() + (p[k + 1].y() + off) * deviceScale, w);
    };

    for (std::size_t i = fromItem; i < picture.items().size(); ++i) {
        const Picture::Item& it = picture.items()[i];
        const double off = penOffset(it.width);
        switch (it.kind) {
        case Picture::Kind::Polyline: {
            const Vertex* v = picture.vertices().data() + it.first;
            line.resize(static_cast<int>(it.count));
            for (std::size_t k = 0; k < it.count; ++k)
                line[static_cast<int>(k)] = QPointF(v[k].x + off, v[k].y + off);
            if (raster) {
                rasterLine(line.constData(), it.count, 0, it.width);
                raster->blend(toArgb(it.color));
                break;
            }
            painter.setPen(pen(it.color, it.width * widen));
            painter.setBrush(Qt::NoBrush);
            painter.drawPolyline(line);
            break;
        }
        case Picture::Kind::Rectangle: {
            const int X1 = std::min(it.X1, it.X2), X2 = std::max(it.X1, it.X2);
            const int Y1 = std::min(it.Y1, it.Y2), Y2 = std::max(it.Y1, it.Y2);
            painter.fillRect(QRectF(X1, Y1, X2 - X1, Y2 - Y1), white);
            if (X1 == X2 || Y1 == Y2)
                break;
            QPen p = pen(it.color, it.width * widen);
            p.setJoinStyle(Qt::MiterJoin);
            painter.setPen(p);
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(QRectF(X1 + off, Y1 + off, X2 - 1 - X1, Y2 - 1 - Y1));
            break;
        }
        case Picture::Kind::Ellipse: {
            const int X1 = std::min(it.X1, it.X2), X2 = std::max(it.X1, it.X2);
            const int Y1 = std::min(it.Y1, it.Y2), Y2 = std::max(it.Y1, it.Y2);
            if (X2 - X1 < 2 || Y2 - Y1 < 2)
                break;
            painter.setPen(pen(it.color, it.width * widen));
            painter.setBrush(white);
            painter.drawEllipse(QRectF(X1 + off, Y1 + off, X2 - 1 - X1, Y2 - 1 - Y1));
            break;
        }
        case Picture::Kind::Pixel:
            painter.fillRect(QRectF(it.X1, it.Y1, 1, 1), colour(it.color));
            break;
        case Picture::Kind::Text: {
            painter.setPen(colour(clBlack));
            for (std::size_t k = 0; k < it.count; ++k) {
                const TextAt& at = picture.textItems()[it.first + k];
                if (at.text.empty())
                    continue;
                const struct {
                    int x;
                    QString text;
                } t{at.x, QString::fromStdString(at.text)};
                painter.fillRect(QRectF(t.x, it.Y1, classicMetrics.horizontalAdvance(t.text), classicMetrics.height()),
                                 white);
                // Word by word at the classic columns, each stretched to its
                // classic width: the unhinted advances of the smooth face would
                // carry a long footer pixels away from the classic one.
                int start = 0;
                while (start < t.text.size()) {
                    int end = t.text.indexOf(QLatin1Char(' '), start);
                    end = end < 0 ? t.text.size() : end + 1;
                    const QString word = t.text.mid(start, end - start);
                    const double want = classicMetrics.horizontalAdvance(word);
                    const double have = smoothMetrics.horizontalAdvance(word);
                    painter.save();
                    painter.translate(t.x + classicMetrics.horizontalAdvance(t.text.left(start)), it.Y1 + ascent);
                    if (have > 0 && want > 0)
                        painter.scale(want / have, 1);
                    painter.drawText(QPointF(0, 0), word);
                    painter.restore();
                    start = end;
                }
            }
            break;
        }
        case Picture::Kind::Segments: {
            painter.setPen(pen(it.color, it.width * widen));
            painter.setBrush(Qt::NoBrush);
            if (raster) {
                if (it.smooth) {
                    for (std::size_t l = 0; l < it.smooth->lineCount(); ++l) {
                        std::size_t n;
                        const PointF* p = it.smooth->line(l, n);
                        rasterLine(p, n, off, it.width);
                    }
                } else {
                    for (std::size_t k = 0; k < it.count; ++k) {
                        const Segment& sg = it.segments[k];
                        const QPointF ends[2] = {QPointF(sg.x0, sg.y0), QPointF(sg.x1, sg.y1)};
                        rasterLine(ends, 2, off, it.width);
                    }
                }
                raster->blend(toArgb(it.color));
            } else if (it.smooth) {
                for (std::size_t l = 0; l < it.smooth->lineCount(); ++l) {
                    std::size_t n;
                    const PointF* p = it.smooth->line(l, n);
                    line.resize(static_cast<int>(n));
                    for (std::size_t k = 0; k < n; ++k)
                        line[static_cast<int>(k)] = QPointF(p[k].x() + off, p[k].y() + off);
                    painter.drawPolyline(line);
                }
            } else {
                std::vector<QLineF> lines;
                lines.reserve(it.count);
                for (std::size_t k = 0; k < it.count; ++k) {
                    const Segment& s = it.segments[k];
                    lines.emplace_back(s.x0 + off, s.y0 + off, s.x1 + off, s.y1 + off);
                }
                painter.drawLines(lines.data(), static_cast<int>(lines.size()));
            }
            break;
        }
        case Picture::Kind::Fill:
            painter.fillRect(QRectF(it.X1, it.Y1, it.X2 - it.X1, it.Y2 - it.Y1), colour(it.color));
            break;
        case Picture::Kind::Raster:
            paintRaster(*it.raster, painter);
            break;
        case Picture::Kind::Dots: {
            // Centred where the classic stamp is: half a pixel right of and below the point.
            const PointF* c = picture.dotItems().data() + it.first;
            if (raster) {
                for (std::size_t k = 0; k < it.count; ++k)
                    raster->disc(shift.x() + (c[k].x() + 0.5) * deviceScale,
                                 shift.y() + (c[k].y() + 0.5) * deviceScale, DotDiameter / 2 * deviceScale,
                                 toArgb(it.color));
                break;
            }
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour(it.color));
            for (std::size_t k = 0; k < it.count; ++k)
                painter.drawEllipse(QPointF(c[k].x() + 0.5, c[k].y() + 0.5), DotDiameter / 2, DotDiameter / 2);
            break;
        }
        }
    }
    painter.restore();
}

} // namespace vortan

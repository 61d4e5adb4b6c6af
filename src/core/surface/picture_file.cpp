/*
 * Turns a picture into file bytes and puts bytes on disk. encodePicture paints the smooth picture
 * as SVG, PDF or a scaled PNG, or takes the canvas's own pixels for a classic image. The smooth
 * PNG goes through the smoothImage overload that fills a given image, the one place that sizes and
 * clears it. writeFileAtomically knows nothing of formats and takes the bytes as they are.
 */
#include "surface/picture_file.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <cmath>

namespace vortan {

void smoothImage(const Picture& picture, double scale, QImage& image)
{
    const QSize size(static_cast<int>(std::lround(Canvas::Width * scale)),
                     static_cast<int>(std::lround(Canvas::Height * scale)));
    // An image passed in again at the same scale is kept and painted over; another size or format
    // replaces it.
    if (image.size() != size || image.format() != QImage::Format_RGB32)
        image = QImage(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintSmooth(picture, painter, scale);
}

QImage smoothImage(const Picture& picture, double scale)
{
    QImage image;
    smoothImage(picture, scale, image);
    return image;
}

QByteArray encodePicture(const Picture& picture, const Canvas& canvas, PictureFormat format, double scale,
                         QString* error)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (format == PictureFormat::Svg) {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(QSize(Canvas::Width, Canvas::Height));
        svg.setViewBox(QRect(0, 0, Canvas::Width, Canvas::Height));
        svg.setTitle(QStringLiteral("Vortan 2"));
        // Declared after svg, so it ends first; both are gone before bytes is returned, which
        // leaves the document complete.
        QPainter painter(&svg);
        paintSmooth(picture, painter, 1);
    } else if (format == PictureFormat::Pdf) {
        QPdfWriter pdf(&buffer);
        pdf.setPageSize(QPageSize(QSizeF(Canvas::Width, Canvas::Height), QPageSize::Point));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setResolution(72);  // one picture pixel to a point
        pdf.setCreator(QStringLiteral("Vortan 2"));
        QPainter painter(&pdf);
        paintSmooth(picture, painter, 1);
    } else {
        // Smooth only for PNG with a positive scale: BMP, or PNG at scale 0, takes the canvas's
        // pixels.
        const QImage image = format == PictureFormat::Png && scale > 0 ? smoothImage(picture, scale) : canvas.image();
        QImageWriter writer(&buffer, format == PictureFormat::Bmp ? "bmp" : "png");
        if (!writer.write(image)) {
            if (error)
                *error = writer.errorString();
            return {};
        }
    }
    return bytes;
}

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error)
{
    QSaveFile file(path);
    // Tested left to right: a failed open or a short write never reaches commit, so a file already
    // at path stays as it was.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

} // namespace vortan

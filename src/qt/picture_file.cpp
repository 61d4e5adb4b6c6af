#include "qt/picture_file.h"
#include "qt/canvas_image.h"
#include "qt/smooth_painter.h"
#include "surface/painters.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImageWriter>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <sys/stat.h>

namespace vortan {

void smoothImage(const Picture& picture, double scale, QImage& image, double lineWidth)
{
    const QSize size(static_cast<int>(std::lround(Canvas::Width * scale)),
                     static_cast<int>(std::lround(Canvas::Height * scale)));
    if (image.size() != size || image.format() != QImage::Format_RGB32)
        image = QImage(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintSmooth(picture, painter, scale, 0, lineWidth);
}

QImage smoothImage(const Picture& picture, double scale, double lineWidth)
{
    QImage image;
    smoothImage(picture, scale, image, lineWidth);
    return image;
}

QByteArray encodePicture(const Picture& picture, const Canvas& canvas, PictureFormat format, double scale,
                         QString* error, double lineWidth)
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
        QPainter painter(&svg);
        paintSmooth(picture, painter, 1, 0, lineWidth);
    } else if (format == PictureFormat::Pdf) {
        QPdfWriter pdf(&buffer);
        pdf.setPageSize(QPageSize(QSizeF(Canvas::Width, Canvas::Height), QPageSize::Point));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setResolution(72);  // one picture pixel to a point
        pdf.setCreator(QStringLiteral("Vortan 2"));
        QPainter painter(&pdf);
        paintSmooth(picture, painter, 1, 0, lineWidth);
    } else {
        const bool smooth = (format == PictureFormat::Png && scale > 0) || lineWidth != 1;
        const QImage image = smooth ? smoothImage(picture, scale > 0 ? scale : 1, lineWidth) : canvasImage(canvas);
        QImageWriter writer(&buffer, format == PictureFormat::Bmp ? "bmp" : "png");
        if (!writer.write(image)) {
            if (error)
                *error = writer.errorString();
            return {};
        }
    }
    return bytes;
}

namespace {

// What stands at `path` now, decided before anything is opened there: a
// device, a pipe or a socket is never opened (a pipe would block until a
// reader came), a folder is not replaced. A link is judged by what it names.
bool writablePlace(const QString& path, QString* error)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0)
        return true;  // a new name, or a folder that is not there: the open tells
    if (S_ISLNK(st.st_mode) && ::stat(name.constData(), &st) != 0)
        return true;  // a link to a new name: written through, as editors do
    if (S_ISREG(st.st_mode))
        return true;
    if (error)
        *error = S_ISDIR(st.st_mode) ? QString::fromLocal8Bit(std::strerror(EISDIR))
                                     : QCoreApplication::translate("Files", "not a regular file (a device, a pipe or a socket)");
    return false;
}

QString systemReason(int code, const QString& fallback)
{
    return code != 0 ? QString::fromLocal8Bit(std::strerror(code)) : fallback;
}

} // namespace

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error)
{
    if (!writablePlace(path, error))
        return false;
    // QSaveFile writes through a link to its target and keeps the old
    // file's permissions. Its buffer holds up to 16 KiB: a write that fails
    // shows only at the flush, which commit() does not report, so the bytes
    // are flushed and checked here first.
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = systemReason(errno, file.errorString());
        return false;
    }
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const int code = errno;
        const QString reason = file.errorString();
        file.cancelWriting();
        if (error)
            *error = systemReason(code, reason);
        return false;
    }
    errno = 0;
    if (!file.commit()) {
        if (error)
            *error = systemReason(errno, file.errorString());
        return false;
    }
    return true;
}

} // namespace vortan

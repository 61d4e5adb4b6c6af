// The desktop's platform (see surface/canvas_platform.h): Qt's translation,
// the user's decimal separator, the canvas's face and Qt's aliased painter,
// which the classic pictures are made with to the byte.
#include "common/translate.h"
#include "qt/canvas_image.h"
#include "surface/canvas_platform.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLocale>
#include <QPainter>

namespace vortan {

std::string translate(const char* context, const char* source)
{
    return QCoreApplication::translate(context, source).toStdString();
}

std::string pictureDecimalSeparator()
{
    const QString point = QLocale().decimalPoint();
    return point.isEmpty() ? std::string(".") : QString(point.at(0)).toStdString();
}

QFont canvasFont()
{
    // Where "MS Sans Serif" is missing, a face with Arial's metrics (Liberation
    // Sans) keeps the footer texts within their columns as the old face did;
    // the wider DejaVu Sans would run them into each other.
    QFont f;
    f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                   QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
    f.setPixelSize(19);  // 14 points at 96 dpi
    // Old bitmap faces had no grey edges; plain black text also keeps the
    // canvas to the handful of colours that the probes test for.
    f.setStyleStrategy(QFont::NoAntialias);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

namespace {

// Fonts are not shared between threads: the window draws on two.
struct Face {
    QFont font = canvasFont();
    // Kept: building metrics shapes nothing but costs a font lookup per text.
    QFontMetrics metrics{font};
};
const Face& face()
{
    thread_local const Face f;
    return f;
}

QImage wrap(std::uint32_t* pixels)
{
    return QImage(reinterpret_cast<uchar*>(pixels), Canvas::Width, Canvas::Height,
                  Canvas::Width * qsizetype(sizeof(std::uint32_t)), QImage::Format_RGB32);
}

} // namespace

int canvasTextWidth(const std::string& text) { return face().metrics.horizontalAdvance(QString::fromStdString(text)); }

namespace canvas_platform {

void drawTexts(std::uint32_t* pixels, int Y, const TextAt* texts, std::size_t count)
{
    // One painter for the row: starting a painter on the picture costs more
    // than drawing a short text with it.
    QImage image = wrap(pixels);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    const Face& f = face();
    painter.setFont(f.font);
    const QColor box = QColor::fromRgb(toArgb(Canvas::brushColor()));
    const QColor ink = QColor::fromRgb(toArgb(clBlack));
    const int height = f.metrics.height(), ascent = f.metrics.ascent();
    for (std::size_t i = 0; i < count; ++i) {
        if (texts[i].text.empty())
            continue;
        const QString text = QString::fromStdString(texts[i].text);
        painter.fillRect(QRect(texts[i].x, Y, f.metrics.horizontalAdvance(text), height), box);
        painter.setPen(ink);
        painter.drawText(QPoint(texts[i].x, Y + ascent), text);
    }
}

void drawEllipse(std::uint32_t* pixels, int X1, int Y1, int X2, int Y2, std::uint32_t pen, int penWidth,
                 std::uint32_t brush)
{
    QImage image = wrap(pixels);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen outline(QColor::fromRgb(pen));
    outline.setWidth(penWidth);
    painter.setPen(outline);
    painter.setBrush(QColor::fromRgb(brush));
    // QPainter's aliased ellipse covers width + 1 pixels: the box's last
    // column and row stay outside, as with the rectangle.
    painter.drawEllipse(QRect(X1, Y1, X2 - X1 - 1, Y2 - Y1 - 1));
}

} // namespace canvas_platform

} // namespace vortan

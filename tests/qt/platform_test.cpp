// The browser's canvas stand-ins against the desktop's Qt, which the classic
// pictures are made with: the browser lays its texts out and decides what a
// click hits as the desktop does.
#include "qt/canvas_image.h"
#include "qt/text_widths.h"
#include "surface/canvas_plain.h"

#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace vortan;

bool faceOfTheTable()
{
    // The table is made from Debian's face; elsewhere Qt may pick another.
    return QFontInfo(canvasFont()).family() == QStringLiteral("Liberation Sans");
}

TEST(PlainPlatform, TextWidthsTableIsQtsMetrics)
{
    if (!faceOfTheTable())
        GTEST_SKIP() << "the canvas face is not Liberation Sans here";
    QFile file(QStringLiteral(VORTAN_SOURCE_DIR "/src/core/surface/text_widths.inc"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), textWidthsSource())
        << "build/src/qt/vortan-text-widths > src/core/surface/text_widths.inc";
}

// Every text of the pictures, in both languages, with the numbers and
// symbols they are filled in with: as wide in the browser as on the desktop.
TEST(PlainPlatform, PictureTextsAreAsWideAsQtMeasuresThem)
{
    if (!faceOfTheTable())
        GTEST_SKIP() << "the canvas face is not Liberation Sans here";
    QFile ts(QStringLiteral(VORTAN_TS_FILE));
    ASSERT_TRUE(ts.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString all = QString::fromUtf8(ts.readAll());
    const QRegularExpression context(QStringLiteral("<context>\\s*<name>Picture</name>(.*?)</context>"),
                                     QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpression text(QStringLiteral("<(?:source|translation)>(.*?)</(?:source|translation)>"),
                                  QRegularExpression::DotMatchesEverythingOption);
    QStringList texts;
    for (auto c = context.globalMatch(all); c.hasNext();)
        for (auto t = text.globalMatch(c.next().captured(1)); t.hasNext();) {
            QString s = t.next().captured(1);
            s.replace(QStringLiteral("&amp;"), QStringLiteral("&")).replace(QStringLiteral("&lt;"), QStringLiteral("<"));
            s.replace(QStringLiteral("&gt;"), QStringLiteral(">")).replace(QStringLiteral("&apos;"), QStringLiteral("'"));
            s.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
            texts << s << QString(s).replace(QStringLiteral("%1"), QStringLiteral("1,5E-3"));
        }
    ASSERT_GT(texts.size(), 20) << "the pictures' texts were not found";
    texts << QStringLiteral("a = 506") << QStringLiteral("Γ = −12,75") << QStringLiteral("Cp = 1 − 4 sin²θ")
          << QStringLiteral("NACA 2412, α = 8°") << QStringLiteral("V∞ = 0.01 m/s") << QStringLiteral("AVAWAT To «Ёлка»");
    const QFontMetrics metrics(canvasFont());
    for (const QString& t : texts)
        EXPECT_EQ(plain::textWidth(t.toStdString()), metrics.horizontalAdvance(t)) << t.toStdString();
}

// The browser's ellipse may differ from Qt's aliased one only along the
// outline: a click off the body's edge hits the same thing in both.
TEST(PlainPlatform, EllipsesDifferOnlyAlongTheOutline)
{
    struct Box {
        int X1, Y1, X2, Y2;
    };
    const Box boxes[] = {
        {300, 200, 500, 400},   // the sphere and the fixed cylinder
        {395, 295, 406, 306},   // the stagnation marks
        {398, 298, 402, 302},   // the smallest
        {100, 250, 700, 350},   // a flat moving body
        {399, 100, 402, 500},   // a slit
        {-100, -100, 100, 100}, // cut by the picture's edge
        {0, 0, 800, 600},       // the whole picture
    };
    const std::uint32_t pen = toArgb(clBlue), brush = toArgb(clWhite);
    for (const Box& b : boxes)
        for (int width = 1; width <= 3; ++width) {
            Canvas qt;
            qt.setPenColor(clBlue);
            qt.setPenWidth(width);
            qt.ellipse(b.X1, b.Y1, b.X2, b.Y2);
            const std::uint32_t* q = qt.pixels();
            std::vector<std::uint32_t> p(std::size_t(Canvas::Width) * Canvas::Height, brush);
            plain::drawEllipse(p.data(), b.X1, b.Y1, b.X2, b.Y2, pen, width, brush);
            const auto nearQtsOutline = [&](int X, int Y) {
                for (int y = std::max(Y - 2, 0); y <= std::min(Y + 2, Canvas::Height - 1); ++y)
                    for (int x = std::max(X - 2, 0); x <= std::min(X + 2, Canvas::Width - 1); ++x)
                        if (q[y * Canvas::Width + x] == pen)
                            return true;
                return false;
            };
            int differ = 0, away = 0;
            for (int Y = 0; Y < Canvas::Height; ++Y)
                for (int X = 0; X < Canvas::Width; ++X)
                    if (p[Y * Canvas::Width + X] != q[Y * Canvas::Width + X]) {
                        ++differ;
                        away += !nearQtsOutline(X, Y);
                    }
            EXPECT_EQ(away, 0) << b.X1 << ' ' << b.Y1 << ' ' << b.X2 << ' ' << b.Y2 << " pen " << width << ", "
                               << differ << " pixels differ";
        }
}

} // namespace

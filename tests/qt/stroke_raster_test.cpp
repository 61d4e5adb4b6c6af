// The stroke rasteriser paints bands apart, on one core or two, and with or
// without AVX2: the image must not depend on how the work was split.

#include "qt/stroke_raster.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace vortan {
namespace {

struct Stroke {
    std::vector<QPointF> points;
    double width;
    QRgb colour;
};

// Streamline-like polylines of half-pixel steps, crossing each other and the
// clip's edges, in three colours and widths, with a few long and steep pieces.
std::vector<Stroke> strokes()
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> unit(0, 1);
    std::vector<Stroke> all;
    const QRgb colours[] = {qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(0, 128, 0)};
    for (int i = 0; i < 60; ++i) {
        Stroke s{{}, 1 + 3 * unit(random), colours[i % 3]};
        double x = -20 + 40 * unit(random), y = -20 + 640 * unit(random), heading = unit(random) - 0.5;
        const double step = i % 10 == 9 ? 40 : 0.5 + unit(random);
        while (x < 830 && y > -30 && y < 630 && s.points.size() < 4000) {
            s.points.emplace_back(x, y);
            heading += 0.2 * (unit(random) - 0.5);
            x += step * std::cos(heading);
            y += step * std::sin(heading) * (i % 7 == 0 ? 8 : 1);
        }
        all.push_back(std::move(s));
    }
    return all;
}

QImage paint(const std::vector<Stroke>& all, StrokeRaster::Isa isa, int bands, bool threaded)
{
    QImage image(800, 600, QImage::Format_RGB32);
    image.fill(Qt::white);
    StrokeRaster raster(image, QRect(3, 5, 780, 590));
    raster.setIsa(isa);
    raster.setBands(bands, threaded);
    for (const Stroke& s : all) {
        for (std::size_t k = 0; k + 1 < s.points.size(); ++k)
            raster.segment(s.points[k].x(), s.points[k].y(), s.points[k + 1].x(), s.points[k + 1].y(), s.width);
        raster.blend(s.colour);
        raster.disc(s.points.front().x(), s.points.front().y(), 2.5, s.colour);
    }
    return image;
}

TEST(StrokeRaster, SameImageForEveryBandSplitAndCoreCount)
{
    using Isa = StrokeRaster::Isa;
    const std::vector<Stroke> all = strokes();
    for (Isa isa : {Isa::Portable, Isa::Avx2}) {
        if (!StrokeRaster::supported(isa))
            continue;
        const QImage expected = paint(all, isa, 1, false);
        for (int bands : {0, 2, 3, 7, 64, 599, 2000})
            for (bool threaded : {false, true}) {
                SCOPED_TRACE("isa " + std::to_string(static_cast<int>(isa)) + " bands " + std::to_string(bands) +
                             (threaded ? " two cores" : " one core"));
                EXPECT_TRUE(paint(all, isa, bands, threaded) == expected);
            }
    }
}

TEST(StrokeRaster, Avx2PaintsLikeThePortablePath)
{
    using Isa = StrokeRaster::Isa;
    if (!StrokeRaster::supported(Isa::Avx2))
        GTEST_SKIP() << "no AVX2 here";
    const std::vector<Stroke> all = strokes();
    const QImage portable = paint(all, Isa::Portable, 2, true), avx2 = paint(all, Isa::Avx2, 2, true);
    int worst = 0, inked = 0;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) {
            const QRgb p = portable.pixel(x, y), a = avx2.pixel(x, y);
            inked += p != qRgb(255, 255, 255);
            worst = std::max({worst, std::abs(qRed(p) - qRed(a)), std::abs(qGreen(p) - qGreen(a)),
                              std::abs(qBlue(p) - qBlue(a))});
        }
    EXPECT_GT(inked, 10000);
    EXPECT_LE(worst, 1);
}

// The particles' discs skip the square root where a pixel is clearly in or
// out: every pixel must still be what the root gives, radii below a pixel,
// centres on pixel edges and halves, and discs cut by the clip included.
TEST(StrokeRaster, DiscsAreTheirDistancesCoverage)
{
    std::mt19937 random(11);
    std::uniform_real_distribution<double> unit(0, 1);
    const QRect clip(3, 5, 60, 40);
    for (int i = 0; i < 400; ++i) {
        const double cx = i % 4 == 0 ? std::floor(70 * unit(random)) + 0.5 * (i % 8 == 0) : 70 * unit(random) - 2;
        const double cy = i % 4 == 0 ? std::floor(50 * unit(random)) : 50 * unit(random) - 2;
        const double radii[] = {0.3, 0.5, 1, 2, 2.5, 4, 8 * unit(random)};
        const double radius = radii[i % 7];
        QImage image(70, 50, QImage::Format_RGB32);
        image.fill(qRgb(250, 240, 230));
        QImage expected = image;
        StrokeRaster(image, clip).disc(cx, cy, radius, qRgb(20, 90, 200));
        const double reach = radius + 0.5;
        for (int Y = clip.top(); Y <= clip.bottom(); ++Y)
            for (int X = clip.left(); X <= clip.right(); ++X) {
                const double dx = X + 0.5 - cx, dy = Y + 0.5 - cy;
                const double inside = reach - std::sqrt(dx * dx + dy * dy);
                if (inside <= 0)
                    continue;
                const int a = inside >= 1 ? 255 : static_cast<int>(inside * 255 + 0.5);
                const QRgb d = expected.pixel(X, Y);
                auto mix = [a](int d, int s) { return (d * (255 - a) + s * a + 127) / 255; };
                expected.setPixel(X, Y, qRgb(mix(qRed(d), 20), mix(qGreen(d), 90), mix(qBlue(d), 200)));
            }
        ASSERT_TRUE(image == expected) << "disc " << i << " at " << cx << ", " << cy << " radius " << radius;
    }
}

} // namespace
} // namespace vortan

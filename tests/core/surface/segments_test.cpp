// Canvas::drawSegments takes a short cut for segments inside the picture;
// it must paint exactly what moveTo/lineTo paints, at the edges too.

#include "surface/canvas.h"
#include "qt/canvas_image.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace vortan {
namespace {

TEST(CanvasSegments, SameAsLineTo)
{
    std::mt19937 random(7);
    // Short steps all over the picture and just beyond its edges, some long lines, some empty.
    std::uniform_int_distribution<int> X(-4, Canvas::Width + 3), Y(-4, Canvas::Height + 3), step(-3, 3),
        far(-2000, 2000);
    std::vector<Segment> segments;
    for (int i = 0; i < 20000; ++i) {
        const int x0 = X(random), y0 = Y(random);
        const bool longLine = i % 50 == 0;
        const int x1 = longLine ? far(random) : x0 + step(random);
        const int y1 = longLine ? far(random) : y0 + step(random);
        segments.push_back({static_cast<std::int16_t>(x0), static_cast<std::int16_t>(y0),
                            static_cast<std::int16_t>(x1), static_cast<std::int16_t>(y1)});
    }
    for (int width : {1, 2, 3}) {
        SCOPED_TRACE("pen width " + std::to_string(width));
        for (std::size_t from = 0; from < segments.size(); from += 500) {
            Canvas fast, plain;
            for (Canvas* c : {&fast, &plain}) {
                c->setPenColor(clRed);
                c->setPenWidth(width);
            }
            fast.drawSegments(segments.data() + from, 500);
            for (std::size_t i = from; i < from + 500; ++i) {
                plain.moveTo(segments[i].x0, segments[i].y0);
                plain.lineTo(segments[i].x1, segments[i].y1);
            }
            ASSERT_TRUE(canvasImage(fast) == canvasImage(plain)) << "segments from " << from;
        }
    }
}

} // namespace
} // namespace vortan

#pragma once
// Antialiased wide strokes straight into an image: what the smooth painter
// uses on screen images for the dense items (streamlines, long outlines),
// where QPainter's general stroker takes several times a display frame.

#include <QImage>
#include <QRect>
#include <cstdint>
#include <vector>

namespace vortan {

class StrokeRaster {
public:
    // Strokes land on `image` (RGB32 or ARGB32, opaque) within `clip`.
    StrokeRaster(QImage& image, const QRect& clip);

    // A straight piece in device pixels, flat at its ends; pieces of one
    // polyline meet at their shared points without seams.
    void segment(double x0, double y0, double x1, double y1, double width);
    // A filled disc in device pixels, its edge a pixel wide ramp, blended at
    // once: dots spread over a whole picture would otherwise have the whole
    // picture's coverage cleared and scanned for each frame of them.
    void disc(double cx, double cy, double radius, QRgb colour);
    // Paints what was stroked since the last call in one colour and starts anew.
    void blend(QRgb colour);

private:
    // The coverage is made at the first stroke: a picture of dots alone needs none.
    void prepare();

    QRect clip_;
    uchar* bits_;  // the image's, detached once
    qsizetype bytesPerLine_;
    std::vector<std::uint8_t> coverage_;  // the clip's pixels, row by row
    int top_, bottom_;                    // the rows touched since the last blend
    std::vector<int> from_, to_;          // and the columns touched in each of them
};

} // namespace vortan

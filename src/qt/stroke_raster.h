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
    // Which vector unit covers and blends the spans; Auto takes AVX2 where the CPU has it.
    enum class Isa { Auto, Portable, Avx2 };
    static bool supported(Isa isa);

    // Strokes land on `image` (RGB32 or ARGB32, opaque) within `clip`.
    StrokeRaster(QImage& image, const QRect& clip);
    ~StrokeRaster();
    StrokeRaster(const StrokeRaster&) = delete;
    StrokeRaster& operator=(const StrokeRaster&) = delete;

    // How blend() splits the picture: into `bands` horizontal bands (0: as
    // the machine suits), painted on two cores when `threaded`. The image is
    // the same to the byte whatever the split.
    void setBands(int bands, bool threaded)
    {
        bands_ = bands;
        threaded_ = threaded;
    }
    void setIsa(Isa isa) { isa_ = isa; }

    // A straight piece in device pixels, flat at its ends; pieces of one
    // polyline meet at their shared points without seams. Kept until blend().
    void segment(double x0, double y0, double x1, double y1, double width);
    // A filled disc in device pixels, its edge a pixel wide ramp, blended at
    // once: dots spread over a whole picture would otherwise have the whole
    // picture's coverage cleared and scanned for each frame of them.
    void disc(double cx, double cy, double radius, QRgb colour);
    // Paints what was stroked since the last call in one colour and starts anew.
    void blend(QRgb colour);

    // A piece as its columns (or rows) see it; public for the band painter.
    struct Piece {
        double a0, a1, b0, slope, across;
        int first, last;  // columns (rows) along the major axis
        int rowLo, rowHi; // image rows it may touch
        bool xMajor;
    };

private:
    // The coverage is made at the first stroke: a picture of dots alone needs none.
    void prepare();
    void paintBand(int rowLo, int rowHi, QRgb colour, bool avx2);

    QRect clip_;
    uchar* bits_;  // the image's, detached once
    qsizetype bytesPerLine_;
    std::vector<std::uint8_t>* coverage_ = nullptr;  // the clip's pixels, row by row, all zero between blends
    std::vector<std::uint8_t> own_;                  // when the kept one is in use elsewhere
    bool kept_ = false;                              // coverage_ is the kept buffer, held
    std::vector<int> from_, to_;                     // the columns touched in each row
    std::vector<Piece> pieces_;
    int bands_ = 0;
    bool threaded_ = true;
    Isa isa_ = Isa::Auto;
};

} // namespace vortan

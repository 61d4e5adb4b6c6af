#pragma once
// What a drawing shows, once, for two painters: the classic one (the
// canvas's integer rules at 800 x 600, today's pixels exactly) and the
// smooth one (QPainter, antialiased, any scale, any paint device); both in
// surface/painters.h. The description itself uses no Qt, so that it builds
// wherever the physics does.
//
// Each point carries where it really is and the pixel the classic rules
// put it on; the drawing code decides both, in one place. Coordinates are
// picture pixels: (0, 0) is the top left of the 800 x 600 picture, y down.

#include "surface/types.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

namespace vortan {

// A raster under the lines (a flow's field in colour), painted at whatever
// resolution the painter has: it fills a grid of device pixels whose pixel
// (i, j) has its centre at picture point (x0 + i step, y0 + j step), rows
// `stride` pixels apart, as 0xFFRRGGBB; pixels where it has nothing to show
// (the body's inside) are left as they were.
class Raster {
public:
    virtual ~Raster() = default;
    virtual void paint(double x0, double y0, double step, int width, int height, std::uint32_t* pixels,
                       std::ptrdiff_t stride) const = 0;
};

struct Vertex {
    double x, y;  // the real point
    int X, Y;     // its classic pixel
};

// A point whose classic pixel is the nearest one (halves to even).
Vertex nearestVertex(double x, double y);
// A point whose classic pixel is truncated toward zero: on the picture the
// pixel lies up and left of the point, so the smooth line goes through the
// middle of the pixels the classic one covers.
Vertex truncatedVertex(double x, double y);
// A point that is a pixel by design (the axes, a click).
inline Vertex pixelVertex(int X, int Y) { return {double(X), double(Y), X, Y}; }

// Polylines through traced points, in picture pixels, for the smooth painter.
class Polylines {
public:
    void clear();
    void begin();                        // the next point starts a new line
    void add(double x, double y);        // appended to the current line
    // Drops the points that lie within `tolerance` pixels of the line
    // through their neighbours, so that figures stay small.
    void thin(double tolerance);
    // Appends the lines of another set, mirrored as asked: X -> 800 - X and Y -> 600 - Y.
    void append(const Polylines& other, bool mirrorX = false, bool mirrorY = false);

    std::size_t lineCount() const { return starts_.size(); }
    std::size_t pointCount() const { return points_.size(); }
    const PointF* line(std::size_t i, std::size_t& count) const;

private:
    std::vector<PointF> points_;
    std::vector<std::uint32_t> starts_;
    bool open_ = false;
};

class Picture {
public:
    // Empty; keeps its storage for the next drawing.
    void clear();

    void setPen(TColor color, int width);
    TColor penColor() const { return pen_; }
    int penWidth() const { return width_; }

    void moveTo(Vertex v);
    void lineTo(Vertex v);
    // The canvas's rectangle and inscribed ellipse (see Canvas), white inside.
    void rectangle(int X1, int Y1, int X2, int Y2);
    void ellipse(int X1, int Y1, int X2, int Y2);
    void setPixel(int X, int Y, TColor c);
    // Pixels X1 <= X < X2, Y1 <= Y < Y2 filled in a colour, no border (a colour bar).
    void fill(int X1, int Y1, int X2, int Y2, TColor c);
    // A raster over the whole picture (kept alive by the picture).
    void raster(std::shared_ptr<const Raster> raster);
    // Texts in the canvas font on opaque white boxes, top left at (X, Y).
    void textOut(int X, int Y, const std::string& text);
    void textRow(int Y, const TextAt* texts, std::size_t count);
    void textRow(int Y, std::initializer_list<TextAt> texts) { textRow(Y, texts.begin(), texts.size()); }
    // Streamlines: the classic painter draws the segments (which must stay
    // alive as long as the picture: `owner` may hold them); the smooth one
    // draws the polylines where given, else the segments' pixels.
    void segments(const Segment* data, std::size_t count, const Polylines* smooth = nullptr,
                  std::shared_ptr<const void> owner = {});
    // Small filled round dots in the pen's colour, centred on real points:
    // classic, a 4 x 4 stamp without its corners; smooth, a disc of diameter 4.
    void dots(const PointF* centres, std::size_t count);

    // Puts the items of `other` before item `at` (0 to size()): what lies
    // under a drawing goes in after its first item, the clear.
    void insert(std::size_t at, const Picture& other);

    // A box of text laid over the flow (a footer): things that move with the
    // flow pass under it, so that it stays readable.
    void markLabel(const Rect& box) { labels_.push_back(box); }
    const std::vector<Rect>& labels() const { return labels_; }

    // Items so far: a later painting can start where an earlier one stopped.
    std::size_t size() const { return items_.size(); }
    // The centres of every dot, in drawing order: a view repaints round them.
    const std::vector<PointF>& dotCentres() const { return dots_; }
    // Every text of the picture in drawing order, for checks.
    std::vector<std::string> texts() const;

    enum class Kind : std::uint8_t { Polyline, Rectangle, Ellipse, Pixel, Text, Segments, Dots, Fill, Raster };
    struct Item {
        Kind kind;
        TColor color;
        int width;
        int X1, Y1, X2, Y2;          // rectangle, ellipse, pixel, text position
        std::size_t first, count;    // vertices of a polyline; texts of a row; dots
        const Segment* segments;
        const Polylines* smooth;
        const vortan::Raster* raster = nullptr;
    };

    // What the painters read.
    const std::vector<Item>& items() const { return items_; }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<TextAt>& textItems() const { return texts_; }
    const std::vector<PointF>& dotItems() const { return dots_; }

private:
    std::vector<Item> items_;
    std::vector<Vertex> vertices_;
    std::vector<TextAt> texts_;
    std::vector<PointF> dots_;
    std::vector<Rect> labels_;
    std::vector<std::shared_ptr<const void>> owners_;
    TColor pen_ = clBlack;
    int width_ = 1;
    bool open_ = false;  // the last item is a polyline that lineTo extends
};

// The picture's size in pixels.
constexpr int PictureWidth = 800;
constexpr int PictureHeight = 600;

// The polyline thinning the smooth figures use: 0.1 device pixel at the
// largest scale a figure is drawn at.
constexpr double FinestScale = 8;
constexpr double ThinningTolerance = 0.1 / FinestScale;

// The smooth picture's pens times one of these (normal, bold, heavy) for a
// projector; texts and dots keep their size. The classic picture has only
// the first: a wider one is always painted smooth.
constexpr double LineWidths[] = {1, 1.5, 2};

// Diameter of a dot in picture pixels.
constexpr double DotDiameter = 4;

} // namespace vortan

/*
 * Writes a picture as one JSON object: its size, its items in drawing order, then its label boxes.
 * pictureJson walks the items and looks up their vertices, texts and dots in the picture's shared
 * arrays by first and count. Writer appends each piece to one growing string and keeps no track of
 * nesting, so commas and closing brackets are up to the code that calls it. Rasters are painted
 * into pixels here and embedded as base64.
 */
#include "surface/picture_json.h"

#include "common/format.h"

#include <cstdio>
#include <vector>

namespace vortan {

namespace {

class Writer {
public:
    std::string out;

    // Goes out unescaped, so it is for JSON syntax and fixed names; text from a picture belongs in
    // text().
    void raw(const char* text) { out += text; }
    void number(double v) { out += formatReal(v); }
    void whole(long long v) { out += std::to_string(v); }
    void text(const std::string& s)
    {
        out += '"';
        for (const char c : s) {
            if (c == '"' || c == '\\') {
                out += '\\';
                out += c;
            } else if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                out += escaped;
            } else {
                out += c;
            }
        }
        out += '"';
    }
    void colour(TColor c)
    {
        char hex[8];
        // TColor has red in its low byte, so the bytes come out lowest first: clRed, 0x0000FF,
        // becomes #ff0000. Seven characters and the terminator fill hex exactly.
        std::snprintf(hex, sizeof hex, "#%02x%02x%02x", c & 0xFFu, (c >> 8) & 0xFFu, (c >> 16) & 0xFFu);
        text(hex);
    }
    void box(int X1, int Y1, int X2, int Y2)
    {
        // Four whole numbers in the order given; the caller decides whether they are two corners,
        // a segment's ends or a position and size.
        raw("[");
        whole(X1);
        raw(",");
        whole(Y1);
        raw(",");
        whole(X2);
        raw(",");
        whole(Y2);
        raw("]");
    }
    void points(const PointF* p, std::size_t n)
    {
        // One flat array, x and y in turn, not pairs: two points give four numbers. With n at 0 it
        // is [] and p is not read.
        raw("[");
        for (std::size_t k = 0; k < n; ++k) {
            if (k)
                raw(",");
            number(p[k].x());
            raw(",");
            number(p[k].y());
        }
        raw("]");
    }
    // The start of an item of a kind with a pen.
    void item(const char* kind, const Picture::Item& it)
    {
        // Leaves the object open after the width: the caller adds the kind's own fields, each with
        // its leading comma, and the closing brace.
        raw("{\"kind\":\"");
        raw(kind);
        raw("\",\"colour\":");
        colour(it.color);
        raw(",\"width\":");
        whole(it.width);
    }
};

std::string base64(const std::vector<unsigned char>& bytes)
{
    static const char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        // Three bytes make 24 bits, cut into four digits of six. Bytes past the end count as zero
        // and their digits become '=': a lone 0xFF gives v = 0xFF0000, digits 63 and 48, so
        // "/w==".
        const unsigned v = bytes[i] << 16 | (i + 1 < bytes.size() ? bytes[i + 1] << 8 : 0) |
                           (i + 2 < bytes.size() ? bytes[i + 2] : 0);
        out += digits[(v >> 18) & 63];
        out += digits[(v >> 12) & 63];
        out += i + 1 < bytes.size() ? digits[(v >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? digits[v & 63] : '=';
    }
    return out;
}

} // namespace

std::string pictureJson(const Picture& picture)
{
    Writer w;
    w.raw("{\"format\":\"vortan-picture\",\"version\":1,\"width\":");
    w.whole(PictureWidth);
    w.raw(",\"height\":");
    w.whole(PictureHeight);
    w.raw(",\"items\":[");
    bool first = true;
    for (const Picture::Item& it : picture.items()) {
        w.raw(first ? "\n" : ",\n");
        first = false;
        // There is no default: a kind added to Picture::Kind needs a case here, or its comma is
        // written without an object and the array no longer parses.
        switch (it.kind) {
        case Picture::Kind::Polyline: {
            w.item("polyline", it);
            w.raw(",\"points\":[");
            const Vertex* v = picture.vertices().data() + it.first;
            for (std::size_t k = 0; k < it.count; ++k) {
                if (k)
                    w.raw(",");
                // The real point, not the classic pixel X, Y, so the reader can draw the line at
                // any scale.
                w.number(v[k].x);
                w.raw(",");
                w.number(v[k].y);
            }
            w.raw("]}");
            break;
        }
        case Picture::Kind::Rectangle:
        case Picture::Kind::Ellipse:
            w.item(it.kind == Picture::Kind::Rectangle ? "rectangle" : "ellipse", it);
            w.raw(",\"box\":");
            w.box(it.X1, it.Y1, it.X2, it.Y2);
            w.raw("}");
            break;
        case Picture::Kind::Pixel:
            w.raw("{\"kind\":\"pixel\",\"colour\":");
            w.colour(it.color);
            w.raw(",\"at\":[");
            w.whole(it.X1);
            w.raw(",");
            w.whole(it.Y1);
            w.raw("]}");
            break;
        case Picture::Kind::Text: {
            // The texts of a row share one top, taken from the item; each brings its own left.
            w.raw("{\"kind\":\"text\",\"top\":");
            w.whole(it.Y1);
            w.raw(",\"texts\":[");
            for (std::size_t k = 0; k < it.count; ++k) {
                const TextAt& t = picture.textItems()[it.first + k];
                w.raw(k ? ",{\"left\":" : "{\"left\":");
                w.whole(t.x);
                w.raw(",\"text\":");
                w.text(t.text);
                w.raw("}");
            }
            w.raw("]}");
            break;
        }
        case Picture::Kind::Segments:
            // Traced polylines are preferred, as in the smooth painter, and go out as "lines", one
            // array of real points each. Without them the item becomes "segments", four whole
            // pixel coordinates apiece, read through a pointer whose array must still be alive.
            if (it.smooth) {
                w.item("lines", it);
                w.raw(",\"lines\":[");
                for (std::size_t l = 0; l < it.smooth->lineCount(); ++l) {
                    std::size_t n;
                    const PointF* p = it.smooth->line(l, n);
                    if (l)
                        w.raw(",");
                    w.points(p, n);
                }
                w.raw("]}");
            } else {
                w.item("segments", it);
                w.raw(",\"segments\":[");
                for (std::size_t k = 0; k < it.count; ++k) {
                    const Segment& s = it.segments[k];
                    if (k)
                        w.raw(",");
                    w.box(s.x0, s.y0, s.x1, s.y1);
                }
                w.raw("]}");
            }
            break;
        case Picture::Kind::Dots:
            w.raw("{\"kind\":\"dots\",\"colour\":");
            w.colour(it.color);
            w.raw(",\"diameter\":");
            w.number(DotDiameter);
            w.raw(",\"centres\":");
            // Dots carry no pen width; their size is the fixed diameter, and first picks this
            // item's run out of the picture's one list of centres.
            w.points(picture.dotItems().data() + it.first, it.count);
            w.raw("}");
            break;
        case Picture::Kind::Fill:
            w.raw("{\"kind\":\"fill\",\"colour\":");
            w.colour(it.color);
            w.raw(",\"box\":");
            w.box(it.X1, it.Y1, it.X2, it.Y2);
            w.raw("}");
            break;
        case Picture::Kind::Raster: {
            // The classic picture's pixels, as its painter takes them.
            std::vector<std::uint32_t> pixels(std::size_t(PictureWidth) * PictureHeight, 0);
            // Starts at picture point (0, 0) with step 1, one sample to a picture pixel. Pixels
            // the raster leaves alone keep the 0 they were filled with, which the loop below
            // relies on.
            it.raster->paint(0, 0, 1, PictureWidth, PictureHeight, pixels.data(), PictureWidth);
            std::vector<unsigned char> rgba;
            rgba.reserve(pixels.size() * 4);
            for (const std::uint32_t p : pixels) {
                rgba.push_back(static_cast<unsigned char>(p >> 16));
                rgba.push_back(static_cast<unsigned char>(p >> 8));
                rgba.push_back(static_cast<unsigned char>(p));
                // A painted pixel has 0xFF in its top byte, so even black, 0xFF000000, is not zero
                // and becomes opaque; an untouched 0 becomes transparent and lets what lies
                // beneath show.
                rgba.push_back(p ? 255 : 0);
            }
            w.raw("{\"kind\":\"raster\",\"columns\":");
            w.whole(PictureWidth);
            w.raw(",\"rows\":");
            w.whole(PictureHeight);
            w.raw(",\"rgba\":");
            w.text(base64(rgba));
            w.raw("}");
            break;
        }
        }
    }
    w.raw("\n],\"labels\":[");
    for (std::size_t i = 0; i < picture.labels().size(); ++i) {
        const Rect& r = picture.labels()[i];
        if (i)
            w.raw(",");
        // Left, top, width and height, unlike the boxes of rectangles, ellipses and fills above,
        // which hold two corners.
        w.box(r.left(), r.top(), r.width(), r.height());
    }
    w.raw("]}\n");
    return w.out;
}

} // namespace vortan

// The picture description as JSON (docs/picture-json.md): each kind of item
// in its fixed form, which the browser's page reads, and texts that stay
// JSON whatever they hold.
#include "surface/picture_json.h"

#include <gtest/gtest.h>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>
#include <memory>
#include <string>

namespace {

using namespace vortan;

// Two pixels of a colour bar's colours, the rest left to what lies below.
class TwoPixels : public Raster {
public:
    // Pixels left unwritten here must come out as zero, which the raster test counts on.
    void paint(double, double, double, int width, int, std::uint32_t* pixels, std::ptrdiff_t stride) const override
    {
        pixels[0] = 0xFF102030;
        // The stride counts pixels, not bytes, so this is the last pixel of the second row.
        pixels[stride + width - 1] = 0xFFFFFFFF;
    }
};

// Cuts out the text between the two markers; 10 is the length of the opening one. If a marker is
// missing the whole JSON comes back, so the failed comparison shows it. It needs at least one
// item: in an empty list both markers would share the same newline.
std::string itemsOf(const std::string& json)
{
    const std::size_t from = json.find("\"items\":[\n"), to = json.find("\n],\"labels\"");
    return from == std::string::npos || to == std::string::npos ? json : json.substr(from + 10, to - from - 10);
}

TEST(PictureJson, EachKindOfItemInItsFixedForm)
{
    static const Segment segments[] = {{1, 2, 3, 4}, {-5, 600, 800, 0}};
    Polylines smooth;
    // Without a begin() before it, the first add opens a line of its own; the begin() below then
    // starts the second.
    smooth.add(0.5, 1.25);
    smooth.add(2, 3);
    smooth.begin();
    // The expected text gives 1e300 with 17 significant digits, enough to read the same double
    // back.
    smooth.add(-1e-3, 1e300);
    smooth.add(4, 4);
    const PointF dots[] = {{1.5, 2.5}, {799.75, -3}};
    struct Case {
        const char* what;
        std::function<void(Picture&)> describe;
        std::string item;
    };
    const std::vector<Case> cases = {
        {"a polyline's real points, the pen's colour as #rrggbb",
         [](Picture& p) {
             p.setPen(clRed, 2);
             p.moveTo(nearestVertex(10.25, 20.5));
             // A truncated vertex is shifted by half a pixel, (30, 40) to (29.5, 39.5): truncation
             // gives pixel 30 the range 30 to 31, nearest rounding 29.5 to 30.5.
             p.lineTo(truncatedVertex(30, 40));
         },
         R"({"kind":"polyline","colour":"#ff0000","width":2,"points":[10.25,20.5,29.5,39.5]})"},
        {"a rectangle, an ellipse and a fill keep their pixel boxes",
         [](Picture& p) {
             // Red is the low byte of a colour value, so 0x123456 is written as #563412.
             p.setPen(0x123456, 1);
             p.rectangle(-10, -10, 810, 610);
             p.setPen(clBlue, 3);
             p.ellipse(395, 295, 406, 306);
             // A fill brings its own colour and has no width, so the blue pen set above leaves no
             // trace in it.
             p.fill(1, 2, 3, 4, 0xABCDEF);
         },
         "{\"kind\":\"rectangle\",\"colour\":\"#563412\",\"width\":1,\"box\":[-10,-10,810,610]},\n"
         "{\"kind\":\"ellipse\",\"colour\":\"#0000ff\",\"width\":3,\"box\":[395,295,406,306]},\n"
         R"({"kind":"fill","colour":"#efcdab","box":[1,2,3,4]})"},
        {"a pixel",
         [](Picture& p) { p.setPixel(400, 300, clBlack); },
         R"({"kind":"pixel","colour":"#000000","at":[400,300]})"},
        {"a row of texts, quotes, backslashes and control characters escaped, UTF-8 kept",
         [](Picture& p) { p.textRow(573, {{10, "Γ = −1636"}, {130, "say \"a\\b\"\t\x01"}}); },
         R"({"kind":"text","top":573,"texts":[{"left":10,"text":"Γ = −1636"},{"left":130,"text":"say \"a\\b\"\u0009\u0001"}]})"},
        {"streamlines with their real points, one list each",
         [&](Picture& p) {
             p.setPen(clRed, 2);
             // Given real points, the item holds only those, as kind "lines"; the whole-pixel
             // segments are written only when the points are left out, as in the next case.
             p.segments(segments, 2, &smooth);
         },
         R"({"kind":"lines","colour":"#ff0000","width":2,"lines":[[0.5,1.25,2,3],[-0.001,1.0000000000000001e+300,4,4]]})"},
        {"streamlines without them, pixel to pixel",
         [&](Picture& p) {
             p.setPen(clBlack, 1);
             p.segments(segments, 2);
         },
         R"({"kind":"segments","colour":"#000000","width":1,"segments":[[1,2,3,4],[-5,600,800,0]]})"},
        {"dots on their real centres",
         [&](Picture& p) {
             // The pen gives the dots their colour only: the width of 1 is not written, and the
             // diameter is 4.
             p.setPen(clGreen, 1);
             p.dots(dots, 2);
         },
         R"({"kind":"dots","colour":"#008000","diameter":4,"centres":[1.5,2.5,799.75,-3]})"},
    };
    for (const Case& c : cases) {
        Picture p;
        c.describe(p);
        const std::string json = pictureJson(p);
        EXPECT_EQ(itemsOf(json), c.item) << c.what;
        QJsonParseError error;
        // Parses the whole document, since the comparison above sees only the items.
        QJsonDocument::fromJson(QByteArray::fromStdString(json), &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << c.what << ": " << qPrintable(error.errorString());
    }
}

TEST(PictureJson, TheDocumentAroundTheItemsWithItsLabels)
{
    Picture p;
    // A label is written as left, top, width and height, unlike the item boxes, which hold two
    // corners.
    p.markLabel(Rect(0, 570, 395, 30));
    EXPECT_EQ(pictureJson(p), "{\"format\":\"vortan-picture\",\"version\":1,\"width\":800,\"height\":600,\"items\":[\n"
                              "],\"labels\":[[0,570,395,30]]}\n");
}

TEST(PictureJson, ARasterAsTheClassicPicturesPixelsInRgba)
{
    Picture p;
    p.raster(std::make_shared<TwoPixels>());
    const QJsonObject item = QJsonDocument::fromJson(QByteArray::fromStdString(pictureJson(p)))
                                 .object()[QStringLiteral("items")]
                                 .toArray()[0]
                                 .toObject();
    EXPECT_EQ(item[QStringLiteral("kind")].toString(), QStringLiteral("raster"));
    EXPECT_EQ(item[QStringLiteral("columns")].toInt(), 800);
    EXPECT_EQ(item[QStringLiteral("rows")].toInt(), 600);
    const QByteArray rgba = QByteArray::fromBase64(item[QStringLiteral("rgba")].toString().toLatin1());
    ASSERT_EQ(rgba.size(), 800 * 600 * 4);
    // The value 0xFF102030 has alpha on top, while the bytes go out as red, green, blue, alpha: 10
    // 20 30 ff. The untouched pixel after it is all zero, so fully transparent.
    EXPECT_EQ(rgba.left(8), QByteArray::fromHex("1020 30ff 0000 0000"));
    // Rows follow each other without padding: pixel 2 * 800 - 1 = 1599 starts at byte 6396.
    EXPECT_EQ(rgba.mid((2 * 800 - 1) * 4, 4), QByteArray::fromHex("ffffffff"));
    // The two painted pixels have eight bytes, none of them zero; every other byte must be.
    EXPECT_EQ(rgba.count('\0'), 800 * 600 * 4 - 8);
}

} // namespace

// The field under a flow's picture: each coloured pixel has the colour the
// bar shows at its value, in the classic picture and the smooth one at
// another scale; a view that shows nothing leaves the picture as it was.

#include "flows/field_picture.h"
#include "qt/canvas_image.h"
#include "flows/models.h"
#include "flows/pictures.h"
#include "sphere/numbers.h"
#include "surface/painters.h"
#include "qt/picture_file.h"

#include <gtest/gtest.h>
#include <QFontMetrics>
#include <QImage>
#include <algorithm>

namespace vortan::flows {
namespace {

struct Case {
    const char* name;
    const FlowModel& (*model)();
    std::vector<Given> given;
    FieldQuantity quantity;
    bool grey;
};

const Case Cases[] = {
    {"kutta ellipse by Cp", ellipseModel, {{"kutta", "1"}, {"angle", "12"}}, FieldQuantity::Pressure, false},
    {"ellipse with circulation by speed", ellipseModel, {{"circulation", "-2000"}, {"angle", "-20"}},
     FieldQuantity::Speed, false},
    {"fixed cylinder frame by speed", fixedCylinderModel, {{"frame", "30"}}, FieldQuantity::Speed, false},
    {"moving cylinder by Cp in grey", movingCylinderModel, {{"frame", "20"}}, FieldQuantity::Pressure, true},
    {"moving cylinder by speed", movingCylinderModel, {{"frame", "45"}}, FieldQuantity::Speed, false},
    {"sphere in water by pressure", sphereModel, {{"fluid", "2"}}, FieldQuantity::Pressure, false},
    {"sphere by speed", sphereModel, {{"radius", "60"}}, FieldQuantity::Speed, true},
};

class FieldPictureTest : public ::testing::TestWithParam<Case> {};

FlowState stateOf(const Case& c)
{
    FlowState s;
    EXPECT_FALSE(buildState(c.model(), c.given, s).has_value());
    return s;
}

// Whether c is entry `index` of the map, or one `spread` entries from it
// (the grey repeats some of its 8-bit colours).
bool nearEntry(ColourMap map, TColor c, int index, int spread)
{
    for (int k = std::max(0, index - spread); k <= std::min(ColourMapEntries - 1, index + spread); ++k)
        if (colourTable(map)[k] == c)
            return true;
    return false;
}

TEST_P(FieldPictureTest, PixelsHaveTheBarsColourAtTheirValue)
{
    const Case& c = GetParam();
    const FlowState s = stateOf(c);
    const FieldFlow flow = *fieldFlow(s);
    const ColourMap map = fieldColourMap(c.quantity, c.grey);
    const FieldRange range = fieldRange(flow, c.quantity);

    FlowPictures plain, coloured;
    Canvas without, with;
    paintClassic(plain.describe(s, PictureKind::Streamlines, false), without);
    Picture& picture = coloured.describe(s, PictureKind::Streamlines, false);
    const std::optional<ColourBar> bar = addField(picture, s, {c.quantity, 0, c.grey});
    ASSERT_TRUE(bar.has_value());
    paintClassic(picture, with);

    // The bar's rows, read back from the canvas: the colour at each value.
    auto barColourAt = [&](double v) {
        const double t = std::clamp((bar->hi - v) / (bar->hi - bar->lo), 0.0, 1.0);
        const int Y = std::min(bar->barBottom - 1, bar->barTop + static_cast<int>(t * (bar->barBottom - bar->barTop)));
        return with.pixel((bar->barLeft + bar->barRight) / 2, Y);
    };
    // The texts', the footer's and the markers' boxes stay white over the field.
    const QFontMetrics metrics(canvasFont());
    std::vector<Rect> texts;
    for (const Picture::Item& it : picture.items()) {
        if ((it.kind == Picture::Kind::Rectangle || it.kind == Picture::Kind::Ellipse) && !(it.X1 <= 0 && it.Y1 <= 0 && it.X2 >= 800 && it.Y2 >= 600))
            texts.emplace_back(std::min(it.X1, it.X2), std::min(it.Y1, it.Y2), std::abs(it.X2 - it.X1), std::abs(it.Y2 - it.Y1));
        if (it.kind == Picture::Kind::Text)
            for (std::size_t k = 0; k < it.count; ++k) {
                const TextAt& t = picture.textItems()[it.first + k];
                texts.emplace_back(t.x, it.Y1, metrics.horizontalAdvance(QString::fromStdString(t.text)), metrics.height());
            }
    }
    auto inText = [&](int X, int Y) {
        return std::any_of(texts.begin(), texts.end(), [&](const Rect& r) {
            return X >= r.left() && X <= r.right() && Y >= r.top() && Y <= r.bottom();
        });
    };
    int checked = 0;
    for (int Y = 1; Y < 599; Y += 3)
        for (int X = 1; X < 799; X += 3) {
            const Rect& b = bar->box;
            if (X >= b.left() - 1 && X <= b.right() + 1 && Y >= b.top() - 1 && Y <= b.bottom() + 1)
                continue;
            if (without.pixel(X, Y) != clWhite || inText(X, Y))
                continue;  // a line or a text of the picture lies there
            double v;
            if (!fieldValue(flow, c.quantity, X - 400.0, 300.0 - Y, v)) {
                EXPECT_EQ(with.pixel(X, Y), clWhite) << "inside the body at " << X << ' ' << Y;
                continue;
            }
            const TColor pixel = with.pixel(X, Y);
            const int index = colourIndex((v - range.lo) / (range.hi - range.lo));
            ASSERT_EQ(pixel, colourTable(map)[index]) << X << ' ' << Y << " value " << v;
            // The bar has 200 rows for 256 colours: its row at that value is the same colour or the next.
            EXPECT_TRUE(nearEntry(map, barColourAt(v), index, 1)) << X << ' ' << Y << " value " << v;
            ++checked;
        }
    EXPECT_GT(checked, 10000);

    // The smooth picture at scale 2: device pixel (i, j) shows picture point ((i + 1/2) / 2 - 1/2, ...).
    FlowPictures smoothPlain, smoothColoured;
    const QImage plainImage = smoothImage(smoothPlain.describe(s, PictureKind::Streamlines, true), 2);
    Picture& smooth = smoothColoured.describe(s, PictureKind::Streamlines, true);
    addField(smooth, s, {c.quantity, 0, c.grey});
    const QImage image = smoothImage(smooth, 2);
    int smoothChecked = 0;
    for (int j = 2; j < 1198; j += 7)
        for (int i = 2; i < 1598; i += 7) {
            bool clear = true;
            for (int dj = -2; dj <= 2 && clear; ++dj)
                for (int di = -2; di <= 2 && clear; ++di)
                    clear = plainImage.pixel(i + di, j + dj) == 0xFFFFFFFFu;
            const Rect& b = bar->box;
            if (!clear || inText(i / 2, j / 2) || (i / 2 >= b.left() - 2 && i / 2 <= b.right() + 2 && j / 2 >= b.top() - 2 && j / 2 <= b.bottom() + 2))
                continue;
            double v;
            const double x = (i + 0.5) / 2 - 0.5, y = (j + 0.5) / 2 - 0.5;
            if (!fieldValue(flow, c.quantity, x - 400, 300 - y, v))
                continue;
            ASSERT_EQ(fromArgb(image.pixel(i, j)), mapColour(map, v, range.lo, range.hi)) << i << ' ' << j;
            ++smoothChecked;
        }
    EXPECT_GT(smoothChecked, 5000);
}

// The colours show the readout's numbers: the same point, the same value
// (the sphere's in units of u and of 3/2 eta u / R).
TEST_P(FieldPictureTest, ValuesAreTheReadoutsNumbers)
{
    const Case& c = GetParam();
    const FlowState s = stateOf(c);
    const FieldFlow flow = *fieldFlow(s);
    const bool sphere = flow.kind == FieldFlow::Kind::Sphere;
    double unitSpeed = 5, unitPressure = 1;
    if (sphere) {
        unitSpeed = sphereSpeedMetresPerSecond(s.whole("speed"));
        unitPressure = 1.5 * sphereFluidViscosity(std::stoi(s.text("fluid"))) * unitSpeed / (s.number("diameter") / 2000);
    }
    int outside = 0;
    for (double y = -299.5; y < 300; y += 7.25)
        for (double x = -399.5; x < 400; x += 6.5) {
            const FlowReadout r = readout(s, x, y);
            double speed, pressure;
            const bool in = !fieldValue(flow, FieldQuantity::Speed, x, y, speed);
            ASSERT_EQ(in, !fieldValue(flow, FieldQuantity::Pressure, x, y, pressure));
            ASSERT_EQ(in, r.inBody) << x << ' ' << y;
            if (in)
                continue;
            ++outside;
            EXPECT_NEAR(speed, r.speed / unitSpeed, 1e-12 * (1 + speed)) << x << ' ' << y;
            const double want = sphere ? r.pressure / unitPressure : r.cp;
            EXPECT_NEAR(pressure, want, 1e-12 * (1 + std::abs(want))) << x << ' ' << y;
        }
    EXPECT_GT(outside, 5000);
}

TEST_P(FieldPictureTest, NothingShownLeavesThePictureAsItWas)
{
    const Case& c = GetParam();
    const FlowState s = stateOf(c);
    FlowPictures a, b;
    Canvas before, after;
    const Picture& plain = a.describe(s, PictureKind::Streamlines, true);
    paintClassic(plain, before);
    Picture& picture = b.describe(s, PictureKind::Streamlines, true);
    const std::size_t items = picture.size();
    EXPECT_FALSE(addField(picture, s, {FieldQuantity::None, 0, c.grey}).has_value());
    EXPECT_EQ(picture.size(), items);
    paintClassic(picture, after);
    EXPECT_TRUE(canvasImage(before) == canvasImage(after));
    EXPECT_TRUE(smoothImage(plain, 1.5) == smoothImage(picture, 1.5));
}

// The net goes under the picture's own lines, right after the clear; the
// bar over everything.
TEST_P(FieldPictureTest, FieldAndNetLieUnderTheStreamlines)
{
    const Case& c = GetParam();
    const FlowState s = stateOf(c);
    FlowPictures pictures;
    Picture& picture = pictures.describe(s, PictureKind::Streamlines, false);
    const std::vector<Picture::Item> own = picture.items();
    addField(picture, s, {c.quantity, 10, c.grey});
    const std::vector<Picture::Item>& items = picture.items();
    ASSERT_GT(items.size(), own.size() + 2);
    EXPECT_EQ(items[0].kind, own[0].kind);
    EXPECT_EQ(items[1].kind, Picture::Kind::Raster);
    // The picture's own items follow the net in their order, then the bar.
    std::size_t k = 2;
    while (k < items.size() && items[k].kind == Picture::Kind::Polyline && (items[k].color == 0x404040 || items[k].color == 0xC06020))
        ++k;
    EXPECT_GT(k, 2u);
    for (std::size_t i = 1; i < own.size(); ++i, ++k) {
        ASSERT_LT(k, items.size());
        EXPECT_EQ(items[k].kind, own[i].kind) << i;
        EXPECT_EQ(items[k].color, own[i].color) << i;
    }
    EXPECT_EQ(items[k].kind, Picture::Kind::Rectangle);  // the bar's box
}

INSTANTIATE_TEST_SUITE_P(Flows, FieldPictureTest, ::testing::ValuesIn(Cases), [](const auto& info) {
    std::string n = info.param.name;
    std::replace(n.begin(), n.end(), ' ', '_');
    return n;
});

// The airfoil has no field of its own here: its picture is left alone.
TEST(FieldPicture, FlowsWithoutAFieldAreLeftAlone)
{
    const FlowState s = airfoilModel().defaults();
    FlowPictures pictures;
    Picture& picture = pictures.describe(s, PictureKind::Streamlines, false);
    const std::size_t items = picture.size();
    EXPECT_FALSE(addField(picture, s, {FieldQuantity::Speed, 10, false}).has_value());
    EXPECT_EQ(picture.size(), items);
}

} // namespace
} // namespace vortan::flows

// Coordinates files: generated NACA sections in both formats read back as
// the same section, and broken files refused with the file, the line and
// what is wrong.

#include "airfoil/coordinates.h"
#include "airfoil/flow.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace vortan::airfoil;

std::vector<Point> outline(const Shape& s, int n)
{
    std::vector<Point> pts;
    for (int j = 0; j <= n; ++j) {
        const Complex z = s.point(double(j) / n);
        pts.push_back({z.real(), z.imag()});
    }
    return pts;
}

TEST(AirfoilCoordinates, GeneratedFilesReadBack)
{
    const ShapePtr naca2412 = naca("2412").shape;
    const std::vector<Point> pts = outline(*naca2412, 160);
    const double reference = makeFlow({naca2412, 4, Method::Panel, 160}).flow->cl();
    for (CoordinatesFormat format : {CoordinatesFormat::Selig, CoordinatesFormat::Lednicer}) {
        SCOPED_TRACE(format == CoordinatesFormat::Selig ? "Selig" : "Lednicer");
        const std::string text = writeCoordinates("NACA 2412 generated", pts, format);
        const CoordinatesResult parsed = parseCoordinates("naca2412.dat", text);
        ASSERT_TRUE(parsed.ok()) << parsed.error.message;
        EXPECT_EQ(parsed.format, format);
        EXPECT_EQ(parsed.coordinates.name, "NACA 2412 generated");
        ASSERT_EQ(parsed.coordinates.points.size(), pts.size());
        for (std::size_t i = 0; i < pts.size(); ++i) {
            EXPECT_EQ(parsed.coordinates.points[i].x, pts[i].x);
            EXPECT_EQ(parsed.coordinates.points[i].y, pts[i].y);
        }
        const ShapeResult shape = shapeFromCoordinatesFile("naca2412.dat", text);
        ASSERT_TRUE(shape.ok()) << shape.error.message;
        EXPECT_EQ(shape.shape->name(), "NACA 2412 generated");
        EXPECT_NEAR(shape.shape->chord(), naca2412->chord(), 1e-6);
        EXPECT_FALSE(shape.shape->openTrailingEdge());
        // The spline through 161 points is the section: cl within a few parts in ten thousand.
        const double cl = makeFlow({shape.shape, 4, Method::Panel, 160}).flow->cl();
        EXPECT_NEAR(cl, reference, 2e-3 * reference);
    }
    // Windows line ends and a file without a name line read the same.
    std::string crlf;
    for (const Point& p : pts)
        crlf += std::to_string(p.x) + " " + std::to_string(p.y) + "\r\n";
    const CoordinatesResult bare = parseCoordinates("bare.dat", crlf);
    ASSERT_TRUE(bare.ok()) << bare.error.message;
    EXPECT_EQ(bare.coordinates.points.size(), pts.size());
    EXPECT_EQ(bare.coordinates.name, "bare.dat");
}

// A trailing edge open by 0.3 % is closed by a panel; the lift barely moves.
TEST(AirfoilCoordinates, SmallGapClosedByAPanel)
{
    const ShapePtr s = naca("0012").shape;
    std::vector<Point> pts = outline(*s, 120);
    pts.front().y += 0.0015;
    pts.back().y -= 0.0015;
    const ShapeResult open = shapeFromCoordinatesFile("open.dat", writeCoordinates("open", pts, CoordinatesFormat::Selig));
    ASSERT_TRUE(open.ok()) << open.error.message;
    EXPECT_TRUE(open.shape->openTrailingEdge());
    EXPECT_NEAR(open.shape->trailingEdgeGap(), 0.003, 1e-12);
    const FlowResult f = makeFlow({open.shape, 5, Method::Panel, 160});
    const FlowResult closed = makeFlow({s, 5, Method::Panel, 160});
    EXPECT_NEAR(f.flow->cl(), closed.flow->cl(), 0.02 * closed.flow->cl());
    EXPECT_EQ(f.flow->surfaceCp().size(), 160u);  // the closing panel is not the airfoil's surface
    Complex v;
    EXPECT_FALSE(f.flow->velocity(open.shape->trailingEdge() - Complex(0.0005, 0), v));  // in the gap: the body
}

struct Broken {
    const char* what;
    std::string text;
    const char* key;
    int line;
};

std::string seligLines(const std::vector<Point>& pts)
{
    std::string out;
    for (const Point& p : pts)
        out += std::to_string(p.x) + " " + std::to_string(p.y) + "\n";
    return out;
}

TEST(AirfoilCoordinates, BrokenFilesNameTheLine)
{
    const std::vector<Point> pts = outline(*naca("0012").shape, 40);  // lines 2 .. 42 after the name
    std::vector<Point> gap = pts;
    gap.front().y += 0.004;
    gap.back().y -= 0.004;
    std::vector<Point> crossing = pts;
    std::swap(crossing[10].y, crossing[30].y);  // an upper point below the lower surface
    std::string word = "wing\n" + seligLines(pts);
    word.replace(word.find('\n', word.find('\n') + 1) + 1, 0, "0.99 zero\n");  // a new line 3
    const Broken cases[] = {
        {"nine points", "few\n" + seligLines(std::vector<Point>(pts.begin(), pts.begin() + 9)), "airfoil.file.few", 10},
        {"empty", "", "airfoil.file.few", 0},
        {"a word", word, "airfoil.file.word", 3},
        {"three numbers", "wing\n1 0\n0.5 0.1 7\n", "airfoil.file.columns", 3},
        {"a comma for a point", "wing\n1 0\n0,5 0.1\n", "airfoil.file.word", 3},
        {"gap of 0.8 %", "gap\n" + seligLines(gap), "airfoil.file.gap", 42},
        {"crossing", "cross\n" + seligLines(crossing), "airfoil.file.crossing", 0},
        {"Lednicer counts wrong", "led\n21. 21.\n\n" + seligLines(pts), "airfoil.file.count", 2},
    };
    for (const Broken& c : cases) {
        SCOPED_TRACE(c.what);
        const ShapeResult r = shapeFromCoordinatesFile("wing.dat", c.text);
        ASSERT_FALSE(r.ok());
        EXPECT_EQ(r.error.key, c.key) << r.error.message;
        EXPECT_EQ(r.error.file, "wing.dat");
        if (c.line > 0) {
            EXPECT_EQ(r.error.line, c.line) << r.error.message;
            EXPECT_EQ(r.error.message.rfind("wing.dat, line " + std::to_string(c.line) + ": ", 0), 0u) << r.error.message;
        }
    }
    // The crossing names both pieces by their lines: point 10 is line 12.
    const ShapeResult r = shapeFromCoordinatesFile("wing.dat", "cross\n" + seligLines(crossing));
    EXPECT_NE(r.error.message.find("line 12"), std::string::npos) << r.error.message;
}

} // namespace

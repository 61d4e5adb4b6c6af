// ellipse-field and sphere-field: every point of the file against the closed
// forms (the ellipse's potential in the plane of the circle it is the image
// of, the root found afresh), the sphere's against its readout, and what
// both refuse.

#include "ellipse/circulation.h"
#include "ellipse/kernel.h"
#include "render/run_render.h"
#include "sphere/numbers.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <cmath>
#include <complex>
#include <cstdlib>

namespace vortan {
namespace {

using Complex = std::complex<double>;
using test::Outcome;
using test::runRender;

struct Row {
    std::vector<double> values;
    bool emptyLast = false;
};

// The file's rows (header checked), each field read back as the double it was written from.
std::vector<Row> readCsv(const QString& path, const char* header)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << qPrintable(path);
    const QList<QByteArray> lines = f.readAll().split('\n');
    EXPECT_GE(lines.size(), 2);
    EXPECT_EQ(lines.front(), QByteArray(header));
    EXPECT_TRUE(lines.back().isEmpty());  // ends with a newline
    std::vector<Row> rows;
    for (qsizetype k = 1; k + 1 < lines.size(); ++k) {
        Row r;
        for (const QByteArray& field : lines[k].split(',')) {
            if (field.isEmpty()) {
                r.emptyLast = true;
                continue;
            }
            char* end = nullptr;
            const std::string text = field.toStdString();
            r.values.push_back(std::strtod(text.c_str(), &end));
            EXPECT_EQ(*end, '\0') << text;
        }
        rows.push_back(r);
    }
    return rows;
}

double gridX(int i, int nx) { return -400 + 800 * (i + 0.5) / nx; }
double gridY(int j, int ny) { return 300 - 600 * (j + 0.5) / ny; }

struct EllipseCase {
    QStringList args;
    int a, b, angle;
    double gamma;  // NaN: the Kutta value
    int nx, ny;
};

TEST(RenderField, EllipseFileAgainstTheClosedForms)
{
    const double kutta = std::nan("");
    const EllipseCase cases[] = {
        {{}, 200, 100, 0, 0, 80, 60},
        {{"--a", "300", "--b", "10", "--angle", "5", "--kutta", "--nx", "41", "--ny", "31"}, 300, 10, 5, kutta, 41, 31},
        {{"--a", "100", "--b", "220", "--angle", "-30", "--circulation", "2500", "--nx", "37", "--ny", "29"},
         100, 220, -30, 2500, 37, 29},
        {{"--a", "150", "--b", "150", "--angle", "20", "--nx", "33", "--ny", "1000"}, 150, 150, 20, 0, 33, 1000},
        {{"--a", "170", "--b", "60", "--angle", "-73", "--nx", "1000", "--ny", "3"}, 170, 60, -73, 0, 1000, 3},
        {{"--a", "150", "--b", "150", "--nx", "1", "--ny", "1"}, 150, 150, 0, 0, 1, 1},
    };
    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("field.csv")), cp = dir.filePath(QStringLiteral("cp.csv"));
    for (const EllipseCase& c : cases) {
        SCOPED_TRACE(qPrintable(c.args.join(' ')));
        const Outcome run = runRender(QStringList{"ellipse-field"} + c.args + QStringList{"-o", csv});
        ASSERT_EQ(run.status, 0) << qPrintable(run.err);
        // circulation and cl as ellipse-cp prints them.
        QStringList cpArgs = c.args;
        for (const char* own : {"--nx", "--ny"})
            if (const qsizetype k = cpArgs.indexOf(own); k >= 0)
                cpArgs.remove(k, 2);
        EXPECT_EQ(run.out, runRender(QStringList{"ellipse-cp"} + cpArgs + QStringList{"-o", cp}).out);
        const std::vector<Row> rows = readCsv(csv, "x,y,vx,vy,speed,cp,psi,phi");

        const double gamma = std::isnan(c.gamma) ? kuttaCirculation(c.a, c.b, c.angle) : c.gamma;
        const double alpha = attackRadians(c.angle), V = PlotStreamSpeed, scale = V * (c.a + c.b);
        const double R = (c.a + c.b) / 2.0, c2 = double(c.a) * c.a - double(c.b) * c.b;
        const EllipseField field{c.a, c.b, alpha, V, gamma};
        std::size_t k = 0;
        for (int j = 0; j < c.ny; ++j) {
            for (int i = 0; i < c.nx; ++i) {
                const double x = gridX(i, c.nx), y = gridY(j, c.ny);
                const double xi = x * std::cos(alpha) - y * std::sin(alpha), eta = x * std::sin(alpha) + y * std::cos(alpha);
                if ((xi / c.a) * (xi / c.a) + (eta / c.b) * (eta / c.b) <= 1)
                    continue;
                ASSERT_LT(k, rows.size());
                const Row& r = rows[k++];
                SCOPED_TRACE(testing::Message() << "at " << x << ", " << y);
                ASSERT_EQ(r.values.size(), gamma == 0 ? 8u : 7u);
                EXPECT_EQ(r.emptyLast, gamma != 0);
                EXPECT_EQ(r.values[0], x);
                EXPECT_EQ(r.values[1], y);
                double vx, vy;
                ASSERT_TRUE(EllipseVelocity(field, xi, eta, vx, vy));
                // The file turns the point as the readout does (c and s normalised): a few ulps apart.
                EXPECT_NEAR(r.values[2], vx, 1e-13 * V);
                EXPECT_NEAR(r.values[3], vy, 1e-13 * V);
                EXPECT_NEAR(r.values[4], std::hypot(vx, vy), 1e-14 * V);
                EXPECT_NEAR(r.values[5], 1 - (vx * vx + vy * vy) / (V * V), 1e-13);
                // zeta with z = zeta + c^2 / (4 zeta) outside the circle, by Newton from z.
                const Complex z(xi, eta);
                Complex zeta = z;
                for (int n = 0; n < 60; ++n)
                    zeta -= (zeta + c2 / (4.0 * zeta) - z) / (1.0 - c2 / (4.0 * zeta * zeta));
                ASSERT_NEAR(std::abs(zeta + c2 / (4.0 * zeta) - z), 0, 1e-9 * R);
                ASSERT_GT(std::abs(zeta), R);
                const Complex U = std::polar(V, alpha);
                const Complex w = std::conj(U) * zeta + U * R * R / zeta -
                                  Complex(0, gamma / (2 * 3.14159265358979323846)) * std::log(zeta / R);
                EXPECT_NEAR(r.values[6], w.imag(), 1e-9 * scale);
                if (gamma == 0) {
                    EXPECT_NEAR(r.values[7], w.real(), 1e-9 * scale);
                }
            }
        }
        EXPECT_EQ(k, rows.size());
    }
}

TEST(RenderField, SphereFileIsTheReadout)
{
    struct SphereCase {
        QStringList args;
        int radius, speed, fluid;
        double diameter;
        int nx, ny;
    };
    const SphereCase cases[] = {
        {{}, 100, 1, 1, 1, 80, 60},
        {{"--radius", "200", "--speed", "100", "--fluid", "2", "--diameter", "0.01", "--nx", "51", "--ny", "17"},
         200, 100, 2, 0.01, 51, 17},
        {{"--radius", "50", "--speed", "37", "--fluid", "3", "--diameter", "10", "--nx", "7", "--ny", "1000"},
         50, 37, 3, 10, 7, 1000},
    };
    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("sphere.csv"));
    for (const SphereCase& c : cases) {
        SCOPED_TRACE(qPrintable(c.args.join(' ')));
        const Outcome run = runRender(QStringList{"sphere-field"} + c.args + QStringList{"-o", csv});
        ASSERT_EQ(run.status, 0) << qPrintable(run.err);
        EXPECT_TRUE(run.out.isEmpty()) << qPrintable(run.out);
        const std::vector<Row> rows = readCsv(csv, "x,y,vx,vy,speed,p");
        std::size_t k = 0;
        for (int j = 0; j < c.ny; ++j) {
            for (int i = 0; i < c.nx; ++i) {
                const double x = gridX(i, c.nx), y = gridY(j, c.ny);
                if (x * x + y * y <= double(c.radius) * c.radius)
                    continue;
                ASSERT_LT(k, rows.size());
                const Row& r = rows[k++];
                const FlowReadout expected = sphereReadout(x, y, c.radius, c.speed, c.fluid, c.diameter);
                ASSERT_FALSE(expected.inBody);
                const std::vector<double> want = {x, y, expected.vx, expected.vy, expected.speed, expected.pressure};
                EXPECT_EQ(r.values, want) << "at " << x << ", " << y;
            }
        }
        EXPECT_EQ(k, rows.size());
    }
}

TEST(RenderField, RefusedWithStatusTwoAndNoFile)
{
    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("f.csv")), png = dir.filePath(QStringLiteral("f.png"));
    const QStringList bad[] = {
        {"ellipse-field", "--nx", "0", "-o", csv},
        {"ellipse-field", "--nx", "1001", "-o", csv},
        {"ellipse-field", "--ny", "2.5", "-o", csv},
        {"ellipse-field", "--ny", "-3", "-o", csv},
        {"ellipse-field", "--nx", "10", "--nx", "20", "-o", csv},
        {"ellipse-field", "--n", "10", "-o", csv},
        {"ellipse-field", "--points", "10", "-o", csv},
        {"ellipse-field", "--probe", "1,1", "-o", csv},
        {"ellipse-field", "--scale", "2", "-o", csv},
        {"ellipse-field", "--p-inf", "3", "-o", csv},
        {"ellipse-field", "--circulation", "10", "--kutta", "-o", csv},
        {"ellipse-field", "--b", "300", "--kutta", "-o", csv},
        {"ellipse-field", "--circulation", "9425", "-o", csv},  // beyond 4 pi 5 150
        {"ellipse-field", "-o", png},
        {"ellipse-field"},
        {"sphere-field", "--ny", "1001", "-o", csv},
        {"sphere-field", "--p0", "3", "-o", csv},
        {"sphere-field", "--frame", "3", "-o", csv},
        {"sphere-field", "--particles", "3", "-o", csv},
        {"sphere-field", "--diameter", "11", "-o", csv},
        {"sphere-field", "--fluid", "5", "-o", csv},
        {"sphere-field", "-o", png},
        // The field and the net under the pictures.
        {"ellipse", "--net", "1", "-o", png},
        {"ellipse", "--net", "101", "-o", png},
        {"fixed-cylinder", "--net", "2.5", "-o", png},
        {"sphere", "--field", "vorticity", "-o", png},
        {"moving-cylinder", "--field", "speed", "--colormap", "sepia", "-o", png},
        {"fixed-cylinder", "--colormap", "grey", "-o", png},
        {"ellipse", "--field", "speed", "--field", "pressure", "-o", png},
        {"airfoil", "--field", "speed", "-o", png},
        {"ellipse-pressure", "--net", "10", "-o", png},
        {"moving-pressure", "--field", "speed", "-o", png},
        // The grey map is how a print is coloured: a scenario keeps the field, not the map.
        {"ellipse", "--field", "speed", "--colormap", "grey", "-o", dir.filePath(QStringLiteral("f.vortan"))},
    };
    for (const QStringList& args : bad) {
        const Outcome run = runRender(args);
        EXPECT_EQ(run.status, 2) << qPrintable(args.join(' '));
        EXPECT_TRUE(run.out.isEmpty()) << qPrintable(run.out);
        // One line, naming the command (Qt may warn about its environment besides).
        const QStringList lines = run.err.split('\n', Qt::SkipEmptyParts).filter(QStringLiteral("vortan-render"));
        ASSERT_EQ(lines.size(), 1) << qPrintable(run.err);
        EXPECT_TRUE(lines.front().startsWith(QStringLiteral("vortan-render ") + args.front() + ": ")) << qPrintable(run.err);
    }
    EXPECT_FALSE(QFileInfo::exists(csv));
    EXPECT_FALSE(QFileInfo::exists(png));
}

QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// --field none draws today's picture to the byte; a field is drawn under
// every picture file, and SVG and PDF carry it as an image of their own.
TEST(RenderField, PicturesWithAndWithoutTheField)
{
    QTemporaryDir dir;
    const QStringList flows[] = {{"ellipse", "--kutta", "--angle", "12"},
                                 {"fixed-cylinder", "--frame", "30"},
                                 {"moving-cylinder", "--frame", "20"},
                                 {"sphere", "--fluid", "2"}};
    for (const QStringList& flow : flows) {
        for (const char* ending : {"png", "svg", "pdf"}) {
            const QString plain = dir.filePath(QStringLiteral("plain.") + ending);
            const QString none = dir.filePath(QStringLiteral("none.") + ending);
            const QString field = dir.filePath(QStringLiteral("field.") + ending);
            ASSERT_EQ(runRender(flow + QStringList{"-o", plain}).status, 0);
            ASSERT_EQ(runRender(flow + QStringList{"--field", "none", "-o", none}).status, 0);
            const Outcome run = runRender(flow + QStringList{"--field", "pressure", "--net", "12", "-o", field});
            ASSERT_EQ(run.status, 0) << qPrintable(run.err);
            // A PDF carries the time it was made: compared without its dates.
            const QByteArray a = contents(plain), b = contents(none), c = contents(field);
            if (QLatin1String(ending) != QLatin1String("pdf"))
                EXPECT_EQ(a, b) << qPrintable(flow.join(' ')) << ' ' << ending;
            else
                EXPECT_EQ(a.size(), b.size()) << qPrintable(flow.join(' '));
            EXPECT_NE(a, c);
            if (QLatin1String(ending) == QLatin1String("svg")) {
                EXPECT_FALSE(a.contains("<image"));
                EXPECT_TRUE(c.contains("<image")) << qPrintable(flow.join(' '));
            }
        }
        const QString scaled = dir.filePath(QStringLiteral("scaled.png"));
        ASSERT_EQ(runRender(flow + QStringList{"--field", "speed", "--colormap", "grey", "--scale", "2.5", "-o", scaled}).status, 0);
        EXPECT_EQ(QImage(scaled).size(), QSize(2000, 1500));
    }
}

// A file that cannot be written is reported with status 1 (the atomic write's
// own checks keep an old file as it was).
TEST(RenderField, UnwritableFileIsReported)
{
    QTemporaryDir dir;
    for (const char* command : {"ellipse-field", "sphere-field"}) {
        const QString csv = dir.filePath(QStringLiteral("missing/f.csv"));
        const Outcome run = runRender({command, "--nx", "3", "--ny", "3", "-o", csv});
        EXPECT_EQ(run.status, 1) << command;
        EXPECT_TRUE(run.err.contains(QStringLiteral("cannot write"))) << qPrintable(run.err);
        EXPECT_FALSE(QFileInfo::exists(csv));
    }
}

} // namespace
} // namespace vortan

// vortan-render: draws any picture of the program to a PNG or BMP file with
// the same core code as the window.

#include "common/language.h"
#include "render/cli.h"

#include <QGuiApplication>
#include <clocale>
#include <cstdio>
#include <cstring>

namespace {

struct Command {
    const char* name;
    int (*run)(const vortan::render::Args&);
    std::vector<QString> options;
    const char* help;
    std::vector<QString> flags = {};
};

const std::vector<Command>& commands()
{
    using namespace vortan::render;
    static const std::vector<Command> list = {
        {"ellipse", renderEllipse, {"--a", "--b", "--n", "--angle", "--probe", "--circulation", "--particles", "--timelines"},
         "ellipse [--a 1..500 (200)] [--b 1..400 (100)] [--n 1..200 (16)] [--angle -90..90, a multiple of 5 (0)]\n"
         "        [--circulation G | --kutta] [--probe X,Y]... [--particles T | --timelines T [--print-particles]]\n"
         "        streamlines past the ellipse; each probe clicks at pixel (X, Y)",
         {"--kutta", "--print-particles"}},
        {"ellipse-pressure", renderEllipsePressure, {"--a", "--b", "--angle", "--p-inf", "--circulation"},
         "ellipse-pressure [--a 1..500 (200)] [--b 1..400 (100)] [--angle -90..90, a multiple of 5 (0)]\n"
         "        [--p-inf 1..40 (7)] [--circulation G | --kutta]   pressure on the ellipse's surface",
         {"--kutta"}},
        {"ellipse-cp", renderEllipseCp, {"--a", "--b", "--angle", "--points", "--circulation"},
         "ellipse-cp [--a 1..500 (200)] [--b 1..400 (100)] [--angle -90..90, a multiple of 5 (0)]\n"
         "        [--points 4..100000 (360)] [--circulation G | --kutta] -o FILE.csv\n"
         "        the pressure coefficient along the surface: theta,x,y,vx,vy,cp at theta = 2 pi k / N",
         {"--kutta"}},
        {"fixed-cylinder", renderFixedCylinder, {"--radius", "--frame", "--probe"},
         "fixed-cylinder [--radius 50..200 (100)] [--frame K (1)] [--probe X,Y]...\n"
         "        the deforming fixed cylinder after K ticks of its animation"},
        {"moving-cylinder", renderMovingCylinder, {"--radius", "--frame"},
         "moving-cylinder [--radius 50..200 (100)] [--frame K (1)]\n"
         "        the moving cylinder after K ticks of its animation"},
        {"moving-pressure", renderMovingPressure, {"--radius", "--frame"},
         "moving-pressure [--radius 50..200 (100)] [--frame K (1)]\n"
         "        pressure on the moving cylinder paused after K ticks"},
        {"sphere", renderSphere, {"--radius", "--speed", "--fluid", "--p0", "--probe", "--particles", "--timelines"},
         "sphere [--radius 50..200 (100)] [--speed 1..100 (1)] [--fluid 1..4 (1)] [--p0 1..10 (1)] [--probe X,Y]...\n"
         "        [--particles T | --timelines T [--print-particles]]\n"
         "        Stokes flow past a sphere; fluid 1 air, 2 water, 3 mercury, 4 alcohol",
         {"--print-particles"}},
    };
    return list;
}

void printHelp()
{
    std::printf("usage: vortan-render PICTURE [OPTIONS] -o FILE.png|.bmp|.svg|.pdf [--scale S] [--bench N]\n"
                "       vortan-render ellipse-cp [OPTIONS] -o FILE.csv\n"
                "       vortan-render --version | --help\n\n"
                "Draws a picture of Vortan 2 to a file: a PNG or BMP pixel for pixel as the window draws it\n"
                "at its designed size, or the smooth picture as a PNG at any scale, an SVG or a PDF.\n"
                "Options left out take the window's defaults (in brackets).\n\nPictures:\n");
    for (const Command& c : commands())
        std::printf("  %s\n", c.help);
    std::printf("\nCirculation (the ellipse pictures and ellipse-cp):\n"
                "  --circulation G  Gamma in plot units at the stream's speed 5, counter-clockwise positive,\n"
                "                   within +-4 pi 5 (a + b) / 2\n"
                "  --kutta          the Kutta circulation (rear stagnation point on the trailing end;\n"
                "                   needs a > b and |angle| < 90)\n"
                "  Either prints 'circulation G' and 'cl CL' first.\n");
    std::printf("\nParticles (ellipse and sphere), drawn over the picture after T units of flow time\n"
                "(far from the body the stream moves 5 plot units per unit), T from 0 to 10000:\n"
                "  --particles T      dots released every 10 units where each streamline enters the picture\n"
                "  --timelines T      lines of 41 particles at x = -380, y = -280..280, released every 40 units\n"
                "  --print-particles  one line 'particle X Y X0 Y0' (plot coordinates, full precision) per\n"
                "                     particle in the picture, in release order, after any probe lines\n");
    std::printf("\nCommon options:\n"
                "  -o FILE      the picture's file; .png, .bmp, .svg or .pdf (any case) sets its type;\n"
                "               SVG and PDF are the smooth picture on an 800 x 600 page\n"
                "  --scale S    with .png: the smooth picture at 800*S x 600*S pixels, S from 1 to 8\n"
                "  --probe X,Y  click at pixel (X, Y) after drawing, as the window's probe does, and print\n"
                "               'probe X Y VX VY' (full precision) or 'probe X Y none'; repeatable\n"
                "  --bench N    draw N times and print 'ms_per_drawing MEDIAN' last\n"
                "  --lang ru|en the language of the texts in the picture (ru); printed numbers\n"
                "               always have a '.' whatever the language\n"
                "A bad or out-of-range value ends with status 2 and a line naming the option.\n");
}

// Answered before the application object exists: no display or font is
// needed. Returns -1 when a picture is asked for.
int answerWithoutDisplay(int argc, char** argv)
{
    if (argc >= 2 && !std::strcmp(argv[1], "--version")) {
        std::printf("vortan-render %s\n", VORTAN_VERSION);
        return 0;
    }
    if (argc < 2 || !std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h")) {
        printHelp();
        return argc < 2 ? vortan::render::BadUsage : 0;
    }
    return -1;
}

} // namespace

int main(int argc, char** argv)
{
    if (const int status = answerWithoutDisplay(argc, argv); status >= 0)
        return status;
    // Text goes through Qt's font engine; no window is ever shown.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Qt took the C library's locale from the environment; printed numbers
    // are read by programs and keep '.' whatever the user's language.
    std::setlocale(LC_NUMERIC, "C");
    // The texts inside the pictures: Russian unless asked otherwise, so that
    // a figure does not depend on the machine that draws it.
    QString language = QStringLiteral("ru");
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--lang") != 0)
            continue;
        if (i + 1 >= argc || !vortan::availableLanguages().contains(QString::fromLatin1(argv[i + 1]))) {
            std::fprintf(stderr, "vortan-render: --lang takes ru or en\n");
            return vortan::render::BadUsage;
        }
        language = QString::fromLatin1(argv[i + 1]);
        for (int j = i; j + 2 < argc; ++j)
            argv[j] = argv[j + 2];
        argc -= 2;
        --i;
    }
    vortan::useLanguage(language);

    for (const Command& c : commands()) {
        if (std::strcmp(argv[1], c.name) != 0)
            continue;
        for (int i = 2; i < argc; ++i)
            if (!std::strcmp(argv[i], "--help")) {
                printHelp();
                return 0;
            }
        const vortan::render::Args args(QString::fromLatin1(c.name), argc - 2, argv + 2, c.options, c.flags);
        return c.run(args);
    }
    std::fprintf(stderr, "vortan-render: unknown picture '%s' (see --help)\n", argv[1]);
    return vortan::render::BadUsage;
}

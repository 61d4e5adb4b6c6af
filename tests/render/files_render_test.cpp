// vortan-render's files: the type from the extension in any case, the smooth
// picture at a scale, SVG and PDF read back by other renderers, writes that
// fail leaving the old file as it was, and what is not a regular file.
#include "ellipse/plot.h"
#include "qt/canvas_image.h"

#include "render/run_render.h"
#include "support/picture_compare.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QPainter>
#include <QTemporaryDir>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace vortan;
using test::Outcome;

QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void expectAlike(const QImage& classic, const QImage& other)
{
    for (test::Ink ink : {test::Ink::Red, test::Ink::Blue, test::Ink::Black}) {
        EXPECT_EQ(test::unmatched(classic, other, 1, ink, 2).count, 0) << static_cast<int>(ink);
        EXPECT_EQ(test::unmatched(other, classic, 1, ink, 2).count, 0) << static_cast<int>(ink);
    }
}

TEST(RenderFiles, TypeFollowsTheExtensionInAnyCase)
{
    QTemporaryDir dir;
    const QString args[][2] = {{"a.PNG", "PNG"}, {"b.Bmp", "BM"}, {"c.SVG", "<svg"}, {"d.pdf", "%PDF"}};
    for (const auto& [name, magic] : args) {
        const QString path = dir.filePath(name);
        const Outcome run = test::runRender({"ellipse", "-o", path});
        ASSERT_EQ(run.status, 0) << qPrintable(run.err);
        EXPECT_TRUE(contents(path).left(400).contains(magic.toLatin1())) << qPrintable(name);
    }
}

TEST(RenderFiles, ScaledPngIsTheSmoothPictureAtThatSize)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("s.png");
    for (const auto& [scale, size] : {std::pair{"2", QSize(1600, 1200)}, {"1.25", QSize(1000, 750)}, {"8", QSize(6400, 4800)}}) {
        const Outcome run = test::runRender({"sphere", "--scale", scale, "-o", path});
        ASSERT_EQ(run.status, 0) << qPrintable(run.err);
        EXPECT_EQ(QImage(path).size(), size) << scale;
    }
    // Without --scale a PNG is the classic picture itself.
    ASSERT_EQ(test::runRender({"ellipse", "-o", path}).status, 0);
    Canvas canvas;
    EllipsePlotter plotter;
    plotter.draw(canvas, {});
    EXPECT_EQ(QImage(path).convertToFormat(QImage::Format_RGB32), canvasImage(canvas));
}

TEST(RenderFiles, SvgAndPdfReadBackShowTheClassicPicture)
{
    QTemporaryDir dir;
    const QStringList pictures[] = {{"ellipse", "--n", "40", "--angle", "30"},
                                    {"fixed-cylinder", "--radius", "150", "--frame", "80"},
                                    {"moving-pressure", "--frame", "200"},
                                    {"sphere", "--speed", "30"}};
    for (const QStringList& picture : pictures) {
        SCOPED_TRACE(qPrintable(picture.join(' ')));
        const QString classic = dir.filePath("c.png"), svg = dir.filePath("v.svg"), pdf = dir.filePath("v.pdf");
        ASSERT_EQ(test::runRender(picture + QStringList{"-o", classic}).status, 0);
        ASSERT_EQ(test::runRender(picture + QStringList{"-o", svg}).status, 0);
        ASSERT_EQ(test::runRender(picture + QStringList{"-o", pdf}).status, 0);
        const QImage reference = QImage(classic).convertToFormat(QImage::Format_RGB32);

        const QByteArray svgText = contents(svg);
        EXPECT_TRUE(svgText.contains("viewBox=\"0 0 800 600\"")) << qPrintable(svgText.left(600));
        QSvgRenderer renderer(svgText);
        ASSERT_TRUE(renderer.isValid());
        QImage back(800, 600, QImage::Format_RGB32);
        back.fill(Qt::white);
        {
            QPainter painter(&back);
            renderer.render(&painter);
        }
        expectAlike(reference, back);

        // pdftoppm, another renderer: one point to a pixel at 72 dpi.
        QProcess p;
        p.start("pdftoppm", {"-r", "72", "-png", "-singlefile", pdf, dir.filePath("page")});
        ASSERT_TRUE(p.waitForFinished(60000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().constData();
        const QImage page = QImage(dir.filePath("page.png")).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(page.size(), QSize(800, 600));
        expectAlike(reference, page);
    }
}

TEST(RenderFiles, BadScaleEndsWithStatusTwoNamingIt)
{
    QTemporaryDir dir;
    const QStringList bad[] = {{"--scale", "2", "-o", dir.filePath("x.bmp")}, {"--scale", "2", "-o", dir.filePath("x.svg")},
                               {"--scale", "2", "-o", dir.filePath("x.pdf")}, {"--scale", "0.5", "-o", dir.filePath("x.png")},
                               {"--scale", "8.5", "-o", dir.filePath("x.png")}, {"--scale", "two", "-o", dir.filePath("x.png")}};
    for (const QStringList& args : bad) {
        const Outcome run = test::runRender(QStringList{"ellipse"} + args);
        EXPECT_EQ(run.status, 2) << qPrintable(args.join(' '));
        EXPECT_TRUE(run.err.contains("--scale")) << qPrintable(run.err);
        EXPECT_FALSE(QFile::exists(args.last()));
    }
    const Outcome gif = test::runRender({"ellipse", "-o", dir.filePath("x.gif")});
    EXPECT_EQ(gif.status, 2);
}

// A zero reached from below reads 0, in a printed line and in a CSV field:
// the Kutta condition at 0 degrees asks for a circulation of -0.
TEST(RenderFiles, NoNumberReadsMinusZero)
{
    QTemporaryDir dir;
    const Outcome kutta = test::runRender({"ellipse", "--kutta", "-o", dir.filePath("k.png")});
    ASSERT_EQ(kutta.status, 0) << qPrintable(kutta.err);
    EXPECT_TRUE(kutta.out.split('\n').contains("circulation 0")) << qPrintable(kutta.out);
    for (const QStringList& args : {QStringList{"--kutta"}, QStringList{"--angle", "90"}, QStringList{"--b", "1"}}) {
        const QString path = dir.filePath("cp.csv");
        const Outcome run = test::runRender(QStringList{"ellipse-cp", "-o", path} + args);
        ASSERT_EQ(run.status, 0) << qPrintable(run.err);
        const QString text = QString::fromLatin1(contents(path)) + run.out;
        for (const QString& line : text.split('\n'))
            for (const QString& field : line.split(QRegularExpression("[, ]")))
                EXPECT_NE(field, "-0") << qPrintable(args.join(' ') + ": " + line);
    }
}

// Runs vortan-render in a child whose files may grow to `limit` bytes at most,
// with SIGXFSZ ignored so that the write fails instead of killing it.
int renderLimited(const QStringList& args, rlim_t limit, QByteArray& err)
{
    int pipeFd[2];
    if (pipe(pipeFd) != 0)
        return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFd[1], STDERR_FILENO);
        close(pipeFd[0]);
        signal(SIGXFSZ, SIG_IGN);
        rlimit lim{limit, limit};
        setrlimit(RLIMIT_FSIZE, &lim);
        std::vector<QByteArray> bytes{QByteArray(VORTAN_RENDER)};
        for (const QString& a : args)
            bytes.push_back(a.toLocal8Bit());
        std::vector<char*> argv;
        for (QByteArray& b : bytes)
            argv.push_back(b.data());
        argv.push_back(nullptr);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(pipeFd[1]);
    char buf[4096];
    ssize_t n;
    while ((n = read(pipeFd[0], buf, sizeof buf)) > 0)
        err.append(buf, static_cast<int>(n));
    close(pipeFd[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Every type of file, small ones that fit in Qt's 16 KiB write buffer (whose
// failure shows only at the flush) and large ones, under a limit of a few
// hundred bytes, of a few KiB, and one byte short of the whole file.
TEST(RenderFiles, AFailedWriteLeavesTheOldFileAndSaysSo)
{
    struct Case {
        const char* name;
        QStringList args;
    };
    const Case cases[] = {
        {"small.png", {"ellipse"}},
        {"large.png", {"ellipse", "--scale", "2"}},
        {"old.bmp", {"ellipse", "--n", "100"}},
        {"old.svg", {"ellipse", "--n", "100"}},
        {"small.pdf", {"ellipse", "--n", "2"}},
        {"large.pdf", {"ellipse", "--n", "100"}},
        {"small.csv", {"ellipse-cp", "--points", "8"}},
        {"large.csv", {"ellipse-cp", "--points", "2000"}},
    };
    QTemporaryDir dir;
    const QByteArray old = QByteArray("the old file ").repeated(40);
    for (const Case& c : cases) {
        const QString path = dir.filePath(c.name);
        ASSERT_EQ(test::runRender(c.args + QStringList{"-o", path}).status, 0) << c.name;
        const qint64 size = QFileInfo(path).size();
        QFile::remove(path);
        EXPECT_EQ(size < 16384, QString(c.name).startsWith("small")) << c.name << " is " << size << " bytes";
        for (const rlim_t limit : {rlim_t(300), rlim_t(4096), rlim_t(size - 1)}) {
            if (limit >= rlim_t(size))
                continue;
            SCOPED_TRACE(testing::Message() << c.name << " (" << size << " bytes) under a limit of " << limit);
            {
                QFile f(path);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write(old);
            }
            QByteArray err;
            const int status = renderLimited(c.args + QStringList{"-o", path}, limit, err);
            EXPECT_EQ(status, 1) << err.constData();
            EXPECT_EQ(contents(path), old);
            const QList<QByteArray> lines = err.split('\n');
            int named = 0;
            for (const QByteArray& l : lines)
                named += l.startsWith("vortan-render") && l.contains(path.toLocal8Bit()) && l.contains("File too large");
            EXPECT_EQ(named, 1) << err.constData();
            // No partial file is left beside it.
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1) << qPrintable(QDir(dir.path()).entryList().join(' '));
            QFile::remove(path);
        }
    }
}

// -o naming what is not a regular file, or a link to one, is refused before
// it is opened (a pipe would block the program) and left as it was; a link
// to a regular file is written through and stays a link.
TEST(RenderFiles, OnlyRegularFilesAreWritten)
{
    QTemporaryDir dir;
    const auto at = [&](const char* name) { return dir.filePath(name); };
    const QByteArray fifo = QFile::encodeName(at("fifo.png"));
    ASSERT_EQ(mkfifo(fifo.constData(), 0644), 0);
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray socketName = QFile::encodeName(at("socket.png"));
    ASSERT_LT(socketName.size(), int(sizeof address.sun_path));
    std::strcpy(address.sun_path, socketName.constData());
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // A device node of its own where the system allows making one (root,
    // who could otherwise replace /dev/null itself were the refusal lost).
    const bool device = mknod(QFile::encodeName(at("device.svg")).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    ASSERT_TRUE(QFile::link(device ? at("device.svg") : QStringLiteral("/dev/null"), at("null.png")));
    ASSERT_TRUE(QFile::link(at("fifo.png"), at("fifo-link.csv")));
    ASSERT_TRUE(QFile::link(at("socket.png"), at("socket-link.pdf")));

    QStringList refused = {"fifo.png", "socket.png", "null.png", "fifo-link.csv", "socket-link.pdf"};
    if (device)
        refused << "device.svg";
    for (const QString& name : refused) {
        SCOPED_TRACE(qPrintable(name));
        const QString path = dir.filePath(name);
        const QFileInfo before(path);
        const QString picture = name.endsWith(".csv") ? "ellipse-cp" : "ellipse";
        const Outcome run = test::runRender({picture, "-o", path});
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.err.contains("vortan-render") && run.err.contains(path)) << qPrintable(run.err);
        const QFileInfo after(path);
        EXPECT_EQ(after.isSymLink(), before.isSymLink());
        EXPECT_FALSE(QFileInfo(after.canonicalFilePath()).isFile()) << "replaced by a regular file";
    }
    ::close(sock);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::System).size(), refused.size()) << "a file left beside them";

    // Through a link to a regular file, and through one to a new name.
    {
        QFile f(at("target.png"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    ASSERT_TRUE(QFile::link(at("target.png"), at("link.png")));
    ASSERT_TRUE(QFile::link(at("new.png"), at("to-new.png")));
    for (const char* name : {"link.png", "to-new.png"}) {
        SCOPED_TRACE(name);
        const Outcome run = test::runRender({"ellipse", "-o", at(name)});
        EXPECT_EQ(run.status, 0) << qPrintable(run.err);
        EXPECT_TRUE(QFileInfo(at(name)).isSymLink());
        EXPECT_TRUE(contents(at(name)).startsWith("\x89PNG"));
    }
    EXPECT_TRUE(contents(at("target.png")).startsWith("\x89PNG"));
    EXPECT_TRUE(contents(at("new.png")).startsWith("\x89PNG"));
}

TEST(RenderFiles, AFolderWithoutWritePermissionIsReported)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into any folder";
    QTemporaryDir dir;
    const QString path = dir.filePath("kept.png");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("kept");
    }
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    const Outcome run = test::runRender({"ellipse", "-o", path});
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains(path)) << qPrintable(run.err);
    EXPECT_EQ(contents(path), QByteArray("kept"));
}

} // namespace

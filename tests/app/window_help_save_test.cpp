// Help, saving the visible picture (through the seams, no dialog), exit.
#include "window/plot_view.h"
#include "window/main_window.h"

#include "common/language.h"

#include <QClipboard>
#include <QFileDialog>
#include <QLabel>
#include <QMimeData>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QtEndian>
#include <QtTest>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

// Drives a real MainWindow through its help, saving, copying and message box, then checks the
// widgets, the message left in lastMessage and the bytes on disk. Qt Test calls the private slots
// one by one, and each builds its own window, so no widget state passes between them. The save
// tests put lambdas in chooseSaveFileName and confirmOverwrite before they call savePicture, which
// then runs to its end without a dialog; dialogKeepsTheLastName leaves them unset and answers the
// real one. drawMark puts known pixels on a canvas and compareFile later holds the saved file
// against that same canvas.
class WindowHelpSaveTest : public QObject {
    Q_OBJECT

private slots:
    void helpShowHide();
    void helpText();
    void helpAgainShowsTheMessageAgain();
    void saveWritesTheWholePicture();
    void saveKeepsAGivenEnding();
    void saveAsksBeforeReplacing();
    void saveReportsAnUnwritableFile();
    void aFailedSaveLeavesTheOldFile();
    void saveRefusesWhatIsNotARegularFile();
    void saveCancelled();
    void savePressureArea();
    void saveRightAfterStart();
    void dialogKeepsTheLastName();
    void saveTypeFollowsTheEndingOrTheFilter();
    void copyGivesAnImageAndADrawing();
    void largerViewShowsTheSmoothPictureAndClicksStillProbe();
    void messageBoxIsNonBlocking();
};

namespace {

// Draws a line plus a single pixel in the last column and row, so a file cut short or shifted by
// one can't match. The pen colour stays changed afterwards, which saveReportsAnUnwritableFile
// makes use of.
void drawMark(PlotView* box, vortan::TColor colour)
{
    vortan::Canvas& c = box->canvas();
    c.setPenColor(colour);
    c.moveTo(10, 10);
    c.lineTo(700, 500);
    c.setPixel(799, 599, colour);
}

// The saved file equals the picture, pixel for pixel.
void compareFile(const QString& file, const vortan::Canvas& canvas)
{
    QImage saved(file, "BMP");
    // A failed check in here returns from this helper only: the test is marked as failed, but its
    // caller carries on with the next line.
    QVERIFY2(!saved.isNull(), qPrintable(file));
    QCOMPARE(saved.size(), QSize(800, 600));
    // Both sides are brought to the same 32-bit format first, because QImage equality also depends
    // on the format and the reader may pick another one for a bitmap.
    const QImage expected = canvas.image().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(saved.convertToFormat(QImage::Format_RGB32), expected);
}

} // namespace

void WindowHelpSaveTest::helpShowHide()
{
    MainWindow form;
    // isHidden() tells whether the widget itself was hidden. The window is never shown in this
    // test, so isVisible() would be false for the help in both states.
    QVERIFY(form.helpText->isHidden());
    QVERIFY(form.closeHelpButton->isHidden());
    QVERIFY(form.helpText->isReadOnly());
    QCOMPARE(form.helpText->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(form.helpText->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    form.helpAction->trigger();
    QVERIFY(!form.helpText->isHidden());
    QVERIFY(!form.closeHelpButton->isHidden());
    QVERIFY(form.lastMessage.contains(QStringLiteral(VORTAN_VERSION)));
    // The message is a single line; the long text belongs to the help box.
    QVERIFY(!form.lastMessage.contains(QLatin1Char('\n')));
    // A mode change leaves the help where it is.
    form.chooseFixedCylinderMode();
    QVERIFY(!form.helpText->isHidden());
    // "Закрыть справку" hides both and changes nothing else.
    const bool image1 = form.plotArea->isHidden(), button2 = form.drawFixedCylinderButton->isHidden();
    QTest::mouseClick(form.closeHelpButton, Qt::LeftButton);
    QVERIFY(form.helpText->isHidden());
    QVERIFY(form.closeHelpButton->isHidden());
    QCOMPARE(form.plotArea->isHidden(), image1);
    QCOMPARE(form.drawFixedCylinderButton->isHidden(), button2);
    QVERIFY(form.fixedCylinderModeAction->isChecked());
}

// The help in each language: the four modes with their shortcuts, what is
// true of this program (no executable, system or date of the old one), the
// placeholders for addresses.
void WindowHelpSaveTest::helpText()
{
    const struct {
        const char* language;
        QStringList lines;
    } cases[] = {
        {"ru",
         {QStringLiteral(">>>>> Обтекание эллипса (Ctrl+1)"), QStringLiteral(">>>>> Обтекание не подвижного цилиндра (Ctrl+2)"),
          QStringLiteral(">>>>> Движение цилиндра в покоящейся жидкости (Ctrl+3)"),
          QStringLiteral(">>>>> Обтекание не подвижного шара (вязкость) (Ctrl+4)"), QStringLiteral("ТРЕБОВАНИЯ К СИСТЕМЕ"),
          QStringLiteral("ЯЗЫК"), QStringLiteral("ОБРАЩЕНИЕ В СЛУЖБУ ТЕХНИЧЕСКОЙ ПОДДЕРЖКИ")}},
        {"en",
         {QStringLiteral(">>>>> Flow past an ellipse (Ctrl+1)"), QStringLiteral(">>>>> Flow past a fixed cylinder (Ctrl+2)"),
          QStringLiteral(">>>>> Cylinder moving through fluid at rest (Ctrl+3)"),
          QStringLiteral(">>>>> Flow past a fixed sphere (viscosity) (Ctrl+4)"), QStringLiteral("SYSTEM REQUIREMENTS"),
          QStringLiteral("LANGUAGE"), QStringLiteral("SUPPORT")}},
    };
    for (const auto& c : cases) {
        // The language is chosen before the window is built, so that the window gets its texts in
        // it from the start.
        vortan::useLanguage(QLatin1String(c.language));
        MainWindow form;
        const QString text = form.helpText->toPlainText();
        const QStringList lines = text.split(QLatin1Char('\n'));
        // The first line is a rule of 59 dashes indented by 7 spaces, 66 characters in all. The
        // comparison is exact, so a change of indent in either language fails here.
        QCOMPARE(lines.at(0), QString(7, QLatin1Char(' ')) + QString(59, QLatin1Char('-')));
        QCOMPARE(lines.at(1), QString(29, QLatin1Char(' ')) + QStringLiteral("Vortan 2"));
        // These must match a complete line of the help, whereas the old words below may not occur
        // even inside a line.
        for (const QString& line : c.lines)
            QVERIFY2(lines.contains(line), qPrintable(QLatin1String(c.language) + QStringLiteral(": ") + line));
        for (const char* old : {"Vortan.exe", "Windows", "Pentim", "2007", "Мбайт"})
            QVERIFY2(!text.contains(QLatin1String(old)), old);
        QVERIFY(text.contains(QStringLiteral("vortan@example.org")));
        QCOMPARE(form.helpText->font().pixelSize(), 11);
    }
    // The language outlives the window, so it is set back to Russian for the tests that run after
    // this one.
    vortan::useLanguage(QStringLiteral("ru"));
}

void WindowHelpSaveTest::helpAgainShowsTheMessageAgain()
{
    MainWindow form;
    form.showHelp();
    // Emptied between the two calls; otherwise the text left by the first would satisfy the check
    // meant for the second.
    form.lastMessage.clear();
    form.showHelp();
    QVERIFY(!form.lastMessage.isEmpty());
    QVERIFY(!form.helpText->isHidden());
}

// Goes through the menu action instead of calling savePicture, so the action's connection is
// tested too. The name is given without an ending, and only the name with ".bmp" added may appear
// on disk.
void WindowHelpSaveTest::saveWritesTheWholePicture()
{
    QTemporaryDir dir;
    MainWindow form;
    form.chooseEllipseMode();
    drawMark(form.plotArea, vortan::clRed);
    int asked = 0;
    form.chooseSaveFileName = [&] {
        ++asked;
        return dir.filePath(QStringLiteral("plot"));
    };
    form.saveAction->trigger();
    // One trigger asks for a name once; a second connection of the action would show up as 2.
    QCOMPARE(asked, 1);
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("plot.bmp"))));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("plot"))));
    compareFile(dir.filePath(QStringLiteral("plot.bmp")), form.plotArea->canvas());
    // A Windows bitmap: "BM" and 800 x 600 in its header.
    QFile f(dir.filePath(QStringLiteral("plot.bmp")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // 26 bytes reach just past the height: the file header takes 14 bytes, the info header starts
    // with its own 4-byte size, so the width is at 18 and the height at 22, each 4 bytes long.
    const QByteArray head = f.read(26);
    QCOMPARE(head.left(2), QByteArray("BM"));
    QCOMPARE(qFromLittleEndian<qint32>(head.constData() + 18), 800);
    // A bitmap stored from the top row down has a negative height, so 600 and -600 are both
    // accepted.
    QCOMPARE(qAbs(qFromLittleEndian<qint32>(head.constData() + 22)), 600);
    QVERIFY(form.lastMessage.isEmpty());
}

// An ending that is already ".bmp" in upper, lower or mixed case is kept as typed and not doubled.
void WindowHelpSaveTest::saveKeepsAGivenEnding()
{
    QTemporaryDir dir;
    MainWindow form;
    for (const QString& name : {QStringLiteral("x.BMP"), QStringLiteral("y.bmp"), QStringLiteral("z.Bmp")}) {
        form.chooseSaveFileName = [&] { return dir.filePath(name); };
        form.savePicture();
        QVERIFY2(QFile::exists(dir.filePath(name)), qPrintable(name));
        QVERIFY2(!QFile::exists(dir.filePath(name + QStringLiteral(".bmp"))), qPrintable(name));
    }
    // Other endings get ".bmp".
    form.chooseSaveFileName = [&] { return dir.filePath(QStringLiteral("w.bmpx")); };
    form.savePicture();
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("w.bmpx.bmp"))));
    // Three names kept as they were plus "w.bmpx.bmp" make 4; a stray extra file would raise the
    // count.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 4);
}

void WindowHelpSaveTest::saveAsksBeforeReplacing()
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("old.bmp"));
    {
        QFile f(target);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("previous content");
    }
    MainWindow form;
    drawMark(form.plotArea, vortan::clBlue);
    // The dialog's answers in turn; after the last one it is cancelled.
    QStringList answers{dir.filePath(QStringLiteral("old"))};
    int dialogs = 0;
    form.chooseSaveFileName = [&] {
        ++dialogs;
        // An empty name stands for a cancelled dialog. Without it a declined question would bring
        // the same name back and the save would go round for ever.
        return answers.isEmpty() ? QString() : answers.takeFirst();
    };
    QStringList asked;
    bool answer = false;
    form.confirmOverwrite = [&](const QString& name) {
        asked << name;
        return answer;
    };
    // Declined: back to the dialog (cancelled there), the file as it was.
    // The question names the final name.
    form.savePicture();
    // "old" was typed, but the question is about "old.bmp": the ending has to be added before the
    // check for an existing file, or that file would be replaced unasked.
    QCOMPARE(asked, QStringList{target});
    // The first call gave the name that was declined, the second the empty answer that ended the
    // save.
    QCOMPARE(dialogs, 2);
    QFile f(target);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("previous content"));
    f.close();
    // Accepted: replaced.
    answer = true;
    answers = QStringList{dir.filePath(QStringLiteral("old"))};
    form.savePicture();
    // The count goes from 1 to 2 for the accepted question and stays at 2 below, where "new.bmp"
    // doesn't exist yet.
    QCOMPARE(asked.size(), 2);
    compareFile(target, form.plotArea->canvas());
    // A new file asks nothing.
    form.chooseSaveFileName = [&] { return dir.filePath(QStringLiteral("new")); };
    form.savePicture();
    QCOMPARE(asked.size(), 2);
}

void WindowHelpSaveTest::saveReportsAnUnwritableFile()
{
    QTemporaryDir dir;
    const QString bad = dir.filePath(QStringLiteral("no/such/folder/pic"));
    MainWindow form;
    form.chooseEllipseMode();
    drawMark(form.plotArea, vortan::clRed);
    // A deep copy, so the later comparison is against pixels of its own and not against memory
    // shared with the canvas.
    const QImage before = form.plotArea->canvas().image().copy();
    form.chooseSaveFileName = [&] { return bad; };
    form.savePicture();
    QVERIFY(!form.lastMessage.isEmpty());
    QVERIFY2(form.lastMessage.contains(QDir::toNativeSeparators(bad + QStringLiteral(".bmp"))),
             qPrintable(form.lastMessage));
    // The missing folders aren't created for the user's sake; the save just fails.
    QVERIFY(!QFile::exists(bad + QStringLiteral(".bmp")));
    // Nothing else changed.
    QCOMPARE(form.plotArea->canvas().image(), before);
    QVERIFY(!form.plotArea->isHidden());
    QVERIFY(form.pressureArea->isHidden());
    QVERIFY(form.ellipseModeAction->isChecked());
    QCOMPARE(form.plotArea->canvas().penColor(), vortan::clRed);
    // A folder in the way of the name is reported the same way.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("taken.bmp")));
    form.lastMessage.clear();
    form.chooseSaveFileName = [&] { return dir.filePath(QStringLiteral("taken")); };
    // Says yes if the question comes up, so that the save gets as far as the folder and fails
    // there.
    form.confirmOverwrite = [](const QString&) { return true; };
    form.savePicture();
    QVERIFY(form.lastMessage.contains(QStringLiteral("taken.bmp")));
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("taken.bmp"))).isDir());
}

// Files may grow to `limit` bytes while it lives, and a write past that
// fails (SIGXFSZ ignored) instead of ending the program.
struct FileSizeLimit {
    explicit FileSizeLimit(rlim_t limit)
    {
        getrlimit(RLIMIT_FSIZE, &old);
        oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered. The hard limit stays, because a process without
        // privileges couldn't raise it again in the destructor.
        const rlimit lim{limit, old.rlim_max};
        setrlimit(RLIMIT_FSIZE, &lim);
    }
    ~FileSizeLimit()
    {
        // The limit goes back first and the signal handler second; in the other order there would
        // be a moment in which a long write could end the program.
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
    }
    // The limits found at construction, both soft and hard, put back by the destructor.
    rlimit old{};
    // What SIGXFSZ did before, put back together with the limit.
    void (*oldHandler)(int) = nullptr;
};

// Every kind the window saves, small ones (held whole in Qt's write buffer)
// and large ones, under a limit of a few hundred bytes and one a byte short
// of the file: the message gives the system's reason and the old file stays.
void WindowHelpSaveTest::aFailedSaveLeavesTheOldFile()
{
    QTemporaryDir dir;
    MainWindow form;
    form.chooseEllipseMode();
    form.drawEllipse();
    // The pressure chart is drawn as well, since the "cp.csv" case needs its numbers.
    form.ellipsePressureButton->click();
    form.drawPressure();
    form.confirmOverwrite = [](const QString&) { return true; };
    // 13 characters times 40 gives 520 bytes, more than the lower limit of 300, which is why this
    // content is written before the limit is set.
    const QByteArray old = QByteArray("the old file ").repeated(40);
    struct Case {
        const char* name;
        int kind;  // -1: the Cp chart's numbers
    } cases[] = {{"small.png", 0}, {"large.png", 1}, {"p.svg", 3}, {"p.pdf", 4}, {"p.bmp", 5}, {"cp.csv", -1}};
    for (const Case& c : cases) {
        const QString path = dir.filePath(QLatin1String(c.name));
        // One save by the route the case asks for, used first without a limit and then under each
        // one. The message is emptied at the start, so whatever it holds afterwards comes from
        // this save.
        auto save = [&] {
            form.lastMessage.clear();
            if (c.kind < 0) {
                form.saveCpCsvAs(path);
            } else {
                form.saveKind = c.kind;
                form.chooseSaveFileName = [&] { return path; };
                // savePicture takes the area that is visible, so the plot is brought forward and
                // the pressure chart, drawn earlier, is put away.
                form.plotArea->show();
                form.pressureArea->hide();
                form.savePicture();
            }
        };
        save();
        const qint64 size = QFileInfo(path).size();
        // The free run gives the true size. It must exceed 300, or the lower limit wouldn't stop
        // the save and the test would prove nothing.
        QVERIFY2(size > 300, c.name);
        // For a file of 2000 bytes the limits are 300 and 1999. With the second nearly everything
        // is written and just the last byte fails, so an error that shows up only on the final
        // flush has to be noticed as well.
        for (const rlim_t limit : {rlim_t(300), rlim_t(size - 1)}) {
            const QString trace = QStringLiteral("%1 (%2 bytes) under %3").arg(QLatin1String(c.name)).arg(size).arg(limit);
            {
                QFile f(path);
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write(old);
            }
            {
                // The inner block ends the limit before the checks, which then run under normal
                // conditions.
                const FileSizeLimit limited(limit);
                save();
            }
            QVERIFY2(form.lastMessage.contains(QDir::toNativeSeparators(path)), qPrintable(trace + form.lastMessage));
            // A write past the limit fails with EFBIG. Its text has to reach the message, so the
            // error must be picked up before any later call overwrites it.
            QVERIFY2(form.lastMessage.contains(QString::fromLocal8Bit(std::strerror(EFBIG))),
                     qPrintable(trace + form.lastMessage));
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QVERIFY2(f.readAll() == old, qPrintable(trace));
            // The old file is the only one left, so no half-written helper file stays beside it.
            // This counts on the removal at the end of each case.
            QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 1);
        }
        QFile::remove(path);
    }
}

// A device, a pipe or a socket (or a link to one) is refused with the
// reason and left as it was; a link to a regular file is written through.
void WindowHelpSaveTest::saveRefusesWhatIsNotARegularFile()
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("fifo.png")), socketName = dir.filePath(QStringLiteral("socket.svg"));
    QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray encoded = QFile::encodeName(socketName);
    // Strictly less, because the strcpy below also writes the closing zero byte.
    QVERIFY(encoded.size() < int(sizeof address.sun_path));
    std::strcpy(address.sun_path, encoded.constData());
    // Binding is what creates the socket's entry in the folder. The descriptor stays open until
    // the loop is done.
    QCOMPARE(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // A device node of its own where the system allows making one (root,
    // who could otherwise replace /dev/null itself were the refusal lost).
    const QString device = dir.filePath(QStringLiteral("device"));
    // 1, 3 are the numbers of the null device on Linux. Making a node normally needs root; when it
    // fails, the link below points to /dev/null itself.
    const bool own = mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    QVERIFY(QFile::link(own ? device : QStringLiteral("/dev/null"), dir.filePath(QStringLiteral("null.pdf"))));
    // Links are covered as well: the kind of file that counts is that of the target, not of the
    // link.
    QVERIFY(QFile::link(fifo, dir.filePath(QStringLiteral("fifo-link.bmp"))));
    MainWindow form;
    form.chooseEllipseMode();
    form.drawEllipse();
    // The names exist already, so the question about replacing is answered with yes and can't be
    // what stops the save.
    form.confirmOverwrite = [](const QString&) { return true; };
    // The refusal has to come before the file is opened: opening a pipe for writing can wait until
    // somebody reads from it, and the test would hang here.
    for (const char* name : {"fifo.png", "socket.svg", "null.pdf", "fifo-link.bmp"}) {
        const QString path = dir.filePath(QLatin1String(name));
        const bool link = QFileInfo(path).isSymLink();
        form.lastMessage.clear();
        form.chooseSaveFileName = [&] { return path; };
        form.savePicture();
        QVERIFY2(form.lastMessage.contains(QDir::toNativeSeparators(path)), qPrintable(name + form.lastMessage));
        // The expected reason is looked up through the translator, so the check holds in the
        // language in use.
        QVERIFY2(form.lastMessage.contains(
                     QCoreApplication::translate("Files", "not a regular file (a device, a pipe or a socket)")),
                 qPrintable(form.lastMessage));
        // Whether the name was a link is noted before the save; a save that renames a new file
        // over the name would turn a link into a plain file.
        QCOMPARE(QFileInfo(path).isSymLink(), link);
        // The link is resolved first, so this looks at the pipe, socket or device behind the name
        // and finds it still isn't a regular file.
        QVERIFY2(!QFileInfo(QFileInfo(path).canonicalFilePath()).isFile(), name);
    }
    ::close(sock);
    {
        QFile f(dir.filePath(QStringLiteral("target.png")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("target.png")), dir.filePath(QStringLiteral("link.png"))));
    form.lastMessage.clear();
    form.chooseSaveFileName = [&] { return dir.filePath(QStringLiteral("link.png")); };
    form.savePicture();
    QVERIFY2(form.lastMessage.isEmpty(), qPrintable(form.lastMessage));
    // The link is still a link and the picture is in its target, so any replacing by rename must
    // work on the resolved name.
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("link.png"))).isSymLink());
    QCOMPARE(QImage(dir.filePath(QStringLiteral("target.png"))).convertToFormat(QImage::Format_RGB32),
             form.plotArea->canvas().image());
}

// An empty name ends the save quietly: no message and no file.
void WindowHelpSaveTest::saveCancelled()
{
    QTemporaryDir dir;
    MainWindow form;
    form.chooseSaveFileName = [] { return QString(); };
    form.savePicture();
    QVERIFY(form.lastMessage.isEmpty());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 0);
}

void WindowHelpSaveTest::savePressureArea()
{
    QTemporaryDir dir;
    MainWindow form;
    drawMark(form.plotArea, vortan::clRed);
    // The two canvases get different colours, so saving the wrong one can't pass.
    drawMark(form.pressureArea, vortan::clGreen);
    form.plotArea->hide();
    form.pressureArea->show();
    int asked = 0;
    form.chooseSaveFileName = [&] {
        ++asked;
        return dir.filePath(QStringLiteral("pressure"));
    };
    form.savePicture();
    QCOMPARE(asked, 1);
    compareFile(dir.filePath(QStringLiteral("pressure.bmp")), form.pressureArea->canvas());
    QImage saved(dir.filePath(QStringLiteral("pressure.bmp")));
    // The corner pixel in opaque green (0, 128, 0) comes from drawMark on the pressure canvas; the
    // plot has red there.
    QCOMPARE(saved.pixel(799, 599), 0xFF008000u);
}

// The canvas must be white before anything was drawn. Every fifth pixel in both directions is
// looked at, 160 x 120 = 19200 of them, which keeps the test quick.
void WindowHelpSaveTest::saveRightAfterStart()
{
    QTemporaryDir dir;
    MainWindow form;
    form.chooseSaveFileName = [&] { return dir.filePath(QStringLiteral("start")); };
    form.savePicture();
    QImage saved(dir.filePath(QStringLiteral("start.bmp")));
    QCOMPARE(saved.size(), QSize(800, 600));
    for (int y = 0; y < 600; y += 5)
        for (int x = 0; x < 800; x += 5)
            QCOMPARE(saved.pixel(x, y), 0xFFFFFFFFu);
}

void WindowHelpSaveTest::dialogKeepsTheLastName()
{
    QTemporaryDir dir;
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The real dialog: opened without blocking, answered here.
    form.savePicture();
    QVERIFY(form.saveDialog);
    QCOMPARE(form.saveDialog->nameFilters(), MainWindow::saveFilters());
    QCOMPARE(form.saveDialog->nameFilters().size(), 6);
    // This filter is the one chosen at the start, and it is why names without an ending become
    // ".bmp" in the tests above.
    QCOMPARE(form.saveDialog->selectedNameFilter(), MainWindow::saveFilters().value(MainWindow::ClassicBitmap));
    QCOMPARE(form.saveDialog->acceptMode(), QFileDialog::AcceptSave);
    // The dialog adds no ending of its own; the window does that after the name is chosen, so the
    // bare name can be offered again next time.
    QCOMPARE(form.saveDialog->defaultSuffix(), QString());
    QCOMPARE(form.saveDialog->windowModality(), Qt::WindowModal);
    const QString chosen = dir.filePath(QStringLiteral("first"));
    form.saveDialog->selectFile(chosen);
    // accept() is protected in QFileDialog but public in QDialog. Being virtual, it still runs the
    // file dialog's version through the base pointer.
    static_cast<QDialog*>(form.saveDialog)->accept();
    // The dialog goes away by way of the event loop, so the check is repeated until that has
    // happened.
    QTRY_VERIFY(!form.saveDialog);
    QVERIFY(QFile::exists(chosen + QStringLiteral(".bmp")));
    // Next time the dialog offers that name (without the added ending).
    form.savePicture();
    QTRY_VERIFY(form.saveDialog);
    QCOMPARE(form.saveDialog->selectedFiles().value(0), chosen);
    form.saveDialog->reject();
    QTRY_VERIFY(!form.saveDialog);
    // The second dialog was rejected, so the folder holds nothing but the first file.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("first.bmp")});
}

// A known ending decides the type, whatever the filter says: "fig.svg" with filter 0, a PNG kind,
// is written as SVG. With no ending the filter decides, so "fig" with filter 4 becomes "fig.pdf".
// An unknown ending is kept as part of the name and the filter's is added, as in "fig.tiff.png".
void WindowHelpSaveTest::saveTypeFollowsTheEndingOrTheFilter()
{
    QTemporaryDir dir;
    MainWindow form;
    form.chooseEllipseMode();
    form.drawEllipse();
    struct Case {
        QString typed;
        int filter;
        QString written;
        QByteArray magic;
        // Left empty for SVG and PDF: a default QSize is invalid, and the size check below is then
        // skipped.
        QSize size;
    } cases[] = {
        {"fig.png", MainWindow::ClassicBitmap, "fig.png", "\x89PNG", {800, 600}},
        {"fig2", 1, "fig2.png", "\x89PNG", {1600, 1200}},       // PNG at twice the size
        {"fig4.PNG", 2, "fig4.PNG", "\x89PNG", {3200, 2400}},   // the filter's PNG kind kept
        {"fig.svg", 0, "fig.svg", "<?xml", {}},
        {"fig", 4, "fig.pdf", "%PDF", {}},
        {"fig.tiff", 0, "fig.tiff.png", "\x89PNG", {800, 600}},
    };
    for (const Case& c : cases) {
        // Set anew for each row, so no row depends on what the save before it left behind.
        form.saveKind = c.filter;
        form.chooseSaveFileName = [&] { return dir.filePath(c.typed); };
        form.savePicture();
        QFile f(dir.filePath(c.written));
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(c.written));
        // The first bytes tell the real type, so a file with the right name but the wrong content
        // fails. Eight are enough, the longest mark having five.
        QVERIFY2(f.read(8).startsWith(c.magic), qPrintable(c.written));
        if (c.size.isValid())
            QCOMPARE(QImage(dir.filePath(c.written)).size(), c.size);
    }
    // The classic PNG is the canvas itself.
    QCOMPARE(QImage(dir.filePath("fig.png")).convertToFormat(QImage::Format_RGB32), form.plotArea->canvas().image());
}

// One copy puts two forms on the clipboard at once, the classic picture as an image and the
// drawing as SVG, so the receiving program can take the one it understands.
void WindowHelpSaveTest::copyGivesAnImageAndADrawing()
{
    MainWindow form;
    form.chooseEllipseMode();
    form.drawEllipse();
    form.copyPicture();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data);
    QVERIFY(data->hasImage());
    QCOMPARE(qvariant_cast<QImage>(data->imageData()).convertToFormat(QImage::Format_RGB32),
             form.plotArea->canvas().image());
    QVERIFY(data->data(QStringLiteral("image/svg+xml")).contains("<svg"));
}

void WindowHelpSaveTest::largerViewShowsTheSmoothPictureAndClicksStillProbe()
{
    MainWindow form;
    // Large enough for the picture to be shown bigger than 800 x 600, which is when the smooth
    // drawing replaces the classic image.
    form.resize(1800, 1300);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.chooseEllipseMode();
    form.drawEllipse();
    QVERIFY(!form.plotArea->showsClassicImage());
    // Antialiased edges: shades the classic picture never has.
    const QImage shown = form.plotArea->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Two pixels are taken off each side so that the blended border of the picture isn't counted
    // as shades.
    const QRect r = form.plotArea->pictureRect().toAlignedRect().adjusted(2, 2, -2, -2);
    int shades = 0;
    for (int y = r.top(); y < r.bottom(); y += 3)
        for (int x = r.left(); x < r.right(); x += 3) {
            const QRgb c = shown.pixel(x, y) & 0xFFFFFF;
            // The mask above removed the alpha byte. What isn't plain white, red, blue, black or
            // green must be a blend made by antialiasing.
            shades += c != 0xFFFFFF && c != 0xFF0000 && c != 0x0000FF && c != 0 && c != 0x008000;
        }
    QVERIFY2(shades > 100, qPrintable(QString::number(shades)));
    // A click one classic pixel beside a streamline probes it.
    const vortan::Canvas& canvas = form.plotArea->canvas();
    QPoint on(-1, -1);
    // Goes down column 150 to the first red pixel with something else above it, and keeps the
    // pixel above. The click thus lands beside the line and not on it.
    for (int Y = 100; Y < 500 && on.x() < 0; ++Y)
        if (canvas.pixel(150, Y) == vortan::clRed && canvas.pixel(150, Y - 1) != vortan::clRed)
            on = {150, Y - 1};
    QVERIFY(on.x() >= 0);
    const QRectF pr = form.plotArea->pictureRect();
    // Half a pixel is added to aim at the centre of the classic pixel. In a picture 1600 wide that
    // starts at 0, column 150 becomes 150.5 * 2 = 301, the middle of the two view pixels it
    // covers, so rounding can't move it into a neighbour.
    const QPointF view(pr.left() + (on.x() + 0.5) * pr.width() / 800, pr.top() + (on.y() + 0.5) * pr.height() / 600);
    // classicPixel has to undo this mapping exactly, or the click would probe another place.
    QCOMPARE(form.plotArea->classicPixel(view), on);
    QTest::mouseClick(form.plotArea, Qt::LeftButton, {}, view.toPoint());
    QVERIFY(form.velocityXLabel->text() != QStringLiteral("Vx  =  0"));
    // The red pixel found above, one row below the click, is now green: the probe found the line
    // and marked it on the classic canvas, though the view shows the smooth drawing.
    QCOMPARE(canvas.pixel(on.x(), on.y() + 1), vortan::clGreen);
}

void WindowHelpSaveTest::messageBoxIsNonBlocking()
{
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.showMessage(QStringLiteral("проверка"));  // returns at once
    QCOMPARE(form.lastMessage, QStringLiteral("проверка"));
    // Found as a descendant of the window, which also means that the window owns it.
    QMessageBox* box = form.findChild<QMessageBox*>();
    QVERIFY(box);
    QCOMPARE(box->windowTitle(), QStringLiteral("Vortan 2"));
    QCOMPARE(box->text(), QStringLiteral("проверка"));
    QCOMPARE(box->windowModality(), Qt::WindowModal);
    QTRY_VERIFY(box->isVisible());
    box->accept();
    // Closing must also delete the box, or each message would leave one more behind in the window.
    // The deletion may wait for the event loop, so the check is repeated.
    QTRY_VERIFY(!form.findChild<QMessageBox*>());
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included below
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(WindowHelpSaveTest)
#include "window_help_save_test.moc"

// The menus a desktop user expects, in both languages; saving the picture
// shown (PNG at twice the size first, the last choice remembered, an existing
// file replaced only when asked, a failure reported with the old file kept);
// the Cp chart's CSV from the File menu; the manual beside the window.
#include "qt/language.h"
#include "window/cp_chart.h"
#include "window/airfoil_panel.h"
#include "window/ellipse_panel.h"
#include "window/fixed_cylinder_panel.h"
#include "window/input_control.h"
#include "window/live_drawing.h"
#include "window/main_window.h"
#include "window/manual_window.h"
#include "window/plot_view.h"

#include <QAbstractButton>
#include <QAction>
#include <QDoubleSpinBox>
#include <QSlider>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QDeadlineTimer>
#include <QtTest>

#include "support/window_settled.h"

namespace {

// Reads the bar's actions in their order, so a comparison checks the order of the menus as well as
// their wording. Each '&' is dropped because it only marks the access key: a title "&File" is
// compared as "File".
QStringList titles(const QMenuBar* bar)
{
    QStringList t;
    for (QAction* a : bar->actions())
        t << a->text().remove(QLatin1Char('&'));
    return t;
}

} // namespace

// Each test builds its own MainWindow, but the stored settings and the interface language outlive
// a window, so a test that changes them can affect the next. File names and the overwrite answer
// come from callbacks set on the window, which lets a save run without a user; the outcome is read
// from the disk and from lastMessage.
class WindowMenusSaveTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QSettings().clear(); }
    // Qt Test runs this after every test function, even a failed one, so a test that stops while
    // the language is English does not pass it on to the next.
    void cleanup() { vortan::useLanguage(QStringLiteral("ru")); }

    void menusAndKeys()
    {
        MainWindow w;
        QCOMPARE(titles(w.menuBar()), (QStringList{"Файл", "Течение", "Вид", "Language / Язык", "Справка"}));
        // The flow actions are indexed from 0 while their keys count from 1: flowActions[0] has
        // Ctrl+1 and flowActions[3] has Ctrl+4.
        const std::pair<QAction*, QKeySequence> keys[] = {
            {w.saveAction, QKeySequence::Save},         {w.copyAction, QKeySequence::Copy},
            {w.quitAction, QKeySequence(Qt::CTRL | Qt::Key_Q)}, {w.drawAction, QKeySequence(Qt::Key_F5)},
            {w.pauseAction, QKeySequence(Qt::Key_Space)}, {w.particlesAction, QKeySequence(Qt::Key_F6)},
            {w.fullScreenAction, QKeySequence(Qt::Key_F11)}, {w.manualAction, QKeySequence(Qt::Key_F1)},
            {w.flowActions[0], QKeySequence(Qt::CTRL | Qt::Key_1)}, {w.flowActions[3], QKeySequence(Qt::CTRL | Qt::Key_4)},
        };
        for (const auto& [action, key] : keys)
            QCOMPARE(action->shortcut(), key);
        // The flows as the Russian course names them.
        QCOMPARE(w.flowActions[1]->text(), QStringLiteral("Обтекание неподвижного деформирующегося цилиндра"));
        QCOMPARE(w.flowActions[3]->text(), QStringLiteral("Обтекание неподвижного шара"));
        vortan::useLanguage(QStringLiteral("en"));
        // Lets events posted by the language change be handled before the texts are read.
        QCoreApplication::processEvents();
        QCOMPARE(titles(w.menuBar()), (QStringList{"File", "Flow", "View", "Language / Язык", "Help"}));
        QCOMPARE(w.flowActions[0]->text(), QStringLiteral("Flow past an elliptic cylinder"));
        QVERIFY(w.englishAction->isChecked() && !w.russianAction->isChecked());
        QCOMPARE(w.ellipsePanel->control("angle")->slider->accessibleName(), QStringLiteral("Angle of attack"));
        vortan::useLanguage(QStringLiteral("ru"));
        QCoreApplication::processEvents();
        QCOMPARE(w.ellipsePanel->control("angle")->slider->accessibleName(), QStringLiteral("Угол атаки"));
    }

    // The keys, pressed as a user presses them.
    void theKeysDoWhatTheMenuSays()
    {
        MainWindow w;
        w.show();
        w.activateWindow();
        // Qt matches shortcuts against the active window, so the key presses below need the
        // activation to have happened.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QVERIFY(settled(w));
        QTest::keyClick(&w, Qt::Key_2, Qt::ControlModifier);
        // The cast gives both arguments of QCOMPARE the same pointer type.
        QCOMPARE(w.currentPanel(), static_cast<FlowPanel*>(w.fixedCylinderPanel));
        QTest::keyClick(&w, Qt::Key_F5);
        QVERIFY(w.fixedCylinderPanel->running());
        QTest::keyClick(&w, Qt::Key_Space);
        QVERIFY(!w.fixedCylinderPanel->running());
        QTest::keyClick(&w, Qt::Key_1, Qt::ControlModifier);
        QCOMPARE(w.currentPanel(), static_cast<FlowPanel*>(w.ellipsePanel));
        QVERIFY(settled(w));
        QTest::keyClick(&w, Qt::Key_F6);
        QVERIFY(w.ellipsePanel->particlesOn());
        QVERIFY(w.particleTimer->isActive());
        // The same key that paused the cylinder now switches off the particles, as the ellipse
        // panel is the current one.
        QTest::keyClick(&w, Qt::Key_Space);
        QVERIFY(!w.ellipsePanel->particlesOn());
        QTest::keyClick(&w, Qt::Key_5, Qt::ControlModifier);
        QCOMPARE(w.currentPanel(), static_cast<FlowPanel*>(w.airfoilPanel));
        QVERIFY(!w.particleTimer->isActive());
    }

    // The manual opens beside the window, never as a box in front of it; the version is in About.
    void helpWithoutABox()
    {
        MainWindow w;
        w.show();
        w.manualAction->trigger();
        QVERIFY(w.manual && w.manual->isVisible());
        QVERIFY(w.manual->isWindow());
        QVERIFY(!w.manual->isModal());
        QVERIFY(!w.manual->browser->toPlainText().isEmpty());
        // Looks at the whole application, so a modal box other than the manual itself would also
        // fail here.
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        w.aboutAction->trigger();
        QVERIFY(w.lastMessage.contains(QStringLiteral(VORTAN_VERSION)));
    }

    void saving()
    {
        QTemporaryDir dir;
        QSettings().clear();
        MainWindow w;
        QVERIFY(settled(w));
        QVERIFY(MainWindow::saveFilters().first().contains(QStringLiteral("*.png")));
        QCOMPARE(w.saveKind, 0);
        // Given without an ending, so that the save has to add the one belonging to kind 0.
        QString chosen = dir.filePath(QStringLiteral("picture"));
        // Captures by reference: later assignments to chosen change the answer without setting the
        // callback again.
        w.chooseSaveFileName = [&] { return chosen; };
        bool replace = false;
        w.confirmOverwrite = [&](const QString&) { return replace; };
        w.saveAction->trigger();
        // The first choice: PNG at twice the size, its ending added.
        QCOMPARE(QImage(chosen + QStringLiteral(".png")).size(), QSize(1600, 1200));
        // An existing file stays unless its replacement is confirmed.
        const QByteArray before = [&] {
            QFile f(chosen + QStringLiteral(".png"));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        // Changes the picture, so that an unwanted overwrite would show as different bytes.
        w.ellipsePanel->control("angle")->box->setValue(30);
        QVERIFY(settled(w));
        // Answers once. The first call returns the path of the existing picture, and replace is
        // still false; the next call returns an empty name, which ends the save. The copy is taken
        // first because clearing chosen would otherwise lose the answer.
        w.chooseSaveFileName = [&] {
            const QString c = chosen;
            chosen.clear();  // the dialog asked again after "No" is cancelled
            return c;
        };
        w.saveAction->trigger();
        // Spelled out again because the callback may have emptied chosen by now.
        QFile f(dir.filePath(QStringLiteral("picture.png")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
        // A file that cannot be written: reported, and nothing half-written left.
        chosen = dir.filePath(QStringLiteral("no/such/folder/picture.svg"));
        w.chooseSaveFileName = [&] { return chosen; };
        w.saveAction->trigger();
        QVERIFY(w.lastMessage.contains(QStringLiteral("picture.svg")));
        QVERIFY(!QFile::exists(chosen));
    }

    void theLastChoiceIsRemembered()
    {
        // Stored before the window is built, since the window takes up the choice while it is
        // constructed.
        QSettings().setValue(QStringLiteral("saveKind"), 3);
        MainWindow w;
        QCOMPARE(w.saveKind, 3);
        QSettings().setValue(QStringLiteral("saveKind"), 999);
        MainWindow again;
        // saveKind is an index into saveFilters(), so a stored 999 must not get through: the valid
        // values run from 0 to size() - 1.
        QVERIFY(again.saveKind >= 0 && again.saveKind < MainWindow::saveFilters().size());
        QSettings().clear();
    }

    void cpCsvFromTheFileMenu()
    {
        QTemporaryDir dir;
        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(settled(w));
        const QString file = dir.filePath(QStringLiteral("cp.csv"));
        w.chooseSaveFileName = [&] { return file; };
        // With the pressure not yet shown, the command must write no file and leave a message
        // instead.
        w.saveCpAction->trigger();
        QVERIFY(!QFile::exists(file));
        QVERIFY(!w.lastMessage.isEmpty());
        w.ellipsePanel->pressureButton->click();
        QVERIFY(settled(w));
        QVERIFY(w.saveCpAction->isEnabled());
        w.saveCpAction->trigger();
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Only the start of the header is compared, so further columns may follow these three.
        QVERIFY(f.readLine().startsWith("theta,x,y"));
        // And from the button beside the chart.
        auto* button = w.cpChart->findChild<QAbstractButton*>(QStringLiteral("saveCsvButton"));
        QVERIFY(button && button->isVisible());
        // Without this the file from the menu's save would satisfy the last check even if the
        // button did nothing.
        QFile::remove(file);
        button->click();
        QVERIFY(QFile::exists(file));
    }
};

// Supplies main() with an application object and runs the private slots as tests. The .moc include
// after it is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(WindowMenusSaveTest)
#include "window_menus_save_test.moc"

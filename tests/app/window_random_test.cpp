// A seeded stream of a few thousand user actions through QTest: menu items
// and shortcuts, buttons, clicks and double clicks on the pictures, junk and
// extreme values typed into the number boxes, sliders, toggles, resizes and
// flow changes in the middle of animations and off-thread drawings. The core's numeric calls run with
// floating-point traps on. It fails on a crash, a sanitizer report, a NaN or
// infinity in a label or the status bar, or the event loop not coming back within 5 s.
//
// VORTAN_RANDOM_SEED and VORTAN_RANDOM_STEPS replay or lengthen a run.
// VORTAN_SOAK checks that memory stays put: the resident size after the
// last step at most 30 MB above that after the first 1,000 (`make soak`
// runs 10,000 steps in the release build).
#include "support/fptraps.h"
#include "window/lesson_bar.h"
#include "window/main_window.h"
#include "window/scenario_files.h"
#include "window/plot_view.h"
#include "window/live_drawing.h"
#include "window/flow_panel.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QDoubleSpinBox>
#include <QStatusBar>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <random>
#include <array>
#include <thread>
#include <malloc.h>
#include <unistd.h>

namespace {

// Aborts the test when no step has finished for five seconds, printing the
// last steps taken.
class Watchdog {
public:
    Watchdog()
        : thread_([this] { watch(); })
    {
    }
    ~Watchdog()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    void step(std::string what)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        last_ = std::chrono::steady_clock::now();
        log_.push_back(std::move(what));
        if (log_.size() > 30)
            log_.pop_front();
    }
    void dump()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (const std::string& s : log_)
            std::fprintf(stderr, "  %s\n", s.c_str());
    }

private:
    void watch()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        while (!done_) {
            wake_.wait_for(lock, std::chrono::milliseconds(250));
            if (!done_ && std::chrono::steady_clock::now() - last_ > std::chrono::seconds(5)) {
                std::fprintf(stderr, "The event loop did not come back within 5 s; the last steps:\n");
                for (const std::string& s : log_)
                    std::fprintf(stderr, "  %s\n", s.c_str());
                std::fflush(stderr);
                std::abort();
            }
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
    std::deque<std::string> log_;
    std::thread thread_;
};

// As keys typed, also letters that QTest's keyClicks knows no key for.
void typeInto(QWidget* w, const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 128) {
            QTest::keyClick(w, c.toLatin1());
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QApplication::sendEvent(w, &release);
    }
}

// The process's resident size in bytes.
long long residentBytes()
{
    long long pages = 0, resident = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%lld %lld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return resident * sysconf(_SC_PAGESIZE);
}

int fromEnvironment(const char* name, int fallback)
{
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(name, &ok);
    return ok ? v : fallback;
}

} // namespace

class WindowRandomTest : public QObject {
    Q_OBJECT

private slots:
    void randomActions();
};

void WindowRandomTest::randomActions()
{
    const unsigned seed = static_cast<unsigned>(fromEnvironment("VORTAN_RANDOM_SEED", 20261217));
    const int steps = fromEnvironment("VORTAN_RANDOM_STEPS", 3000);
    // Each step as it is taken, for a run that dies.
    const bool verbose = qEnvironmentVariableIsSet("VORTAN_RANDOM_VERBOSE");
    std::mt19937 rng(seed);
    auto below = [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    auto pick = [&below](const auto& list) { return list[below(int(std::size(list)))]; };

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    MainWindow form;
    form.runCore = [](const std::function<void()>& call) {
        vortan::test::FpTraps traps;
        call();
    };
    form.chooseSaveFileName = [&] {
        return below(3) == 0 ? QString() : dir.filePath(QStringLiteral("picture%1").arg(below(3)));
    };
    form.confirmOverwrite = [&](const QString&) { return below(2) == 0; };
    // Scenario files and lessons: saved among the pictures, and any of them
    // (pictures too, which are refused) or a shipped lesson opened.
    auto scenarioName = [&] {
        return below(4) == 0 ? QString() : dir.filePath(QStringLiteral("scenario%1.vortan").arg(below(3)));
    };
    form.scenarioFiles->chooseSaveFileName = scenarioName;
    form.scenarioFiles->lessonBar->chooseSaveFileName = scenarioName;
    form.scenarioFiles->chooseOpenFileName = [&] {
        QStringList files = QDir(dir.path()).entryList(QDir::Files);
        for (QString& f : files)
            f = dir.filePath(f);
        files += ScenarioFiles::exampleLessons();
        return below(5) == 0 ? QString() : files[below(int(files.size()))];
    };
    const QStringList words = {QString(), QStringLiteral("Шаг"), QStringLiteral("x & y <b>"), QStringLiteral("**"),
                               QStringLiteral("a\nb"), QString(300, QLatin1Char('w'))};
    auto typedText = [&](auto&) { return words[below(int(words.size()))]; };
    form.scenarioFiles->lessonBar->editText = [&](QString& title, QString& text) {
        title = typedText(below);
        text = QStringLiteral("**%1**").arg(typedText(below));
        return below(4) != 0;
    };
    form.scenarioFiles->lessonBar->editLessonTitle = [&](QString& title) {
        title = typedText(below);
        return below(4) != 0;
    };
    form.scenarioFiles->lessonBar->askToSave = [&] {
        return std::array{QMessageBox::Save, QMessageBox::Discard, QMessageBox::Cancel}[below(3)];
    };
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    const QList<QAction*> actions = form.findChildren<QAction*>();
    const QList<QPushButton*> buttons = form.centralWidget()->findChildren<QPushButton*>();
    const QList<QDoubleSpinBox*> edits = form.centralWidget()->findChildren<QDoubleSpinBox*>();
    const QList<QCheckBox*> toggles = form.centralWidget()->findChildren<QCheckBox*>();
    const QList<QSlider*> sliders = form.centralWidget()->findChildren<QSlider*>();
    const QList<QComboBox*> boxes = form.centralWidget()->findChildren<QComboBox*>();
    const QList<QKeyCombination> keys = {
        QKeyCombination(Qt::CTRL, Qt::Key_S), QKeyCombination(Qt::CTRL, Qt::Key_C), QKeyCombination(Qt::Key_F1),
        QKeyCombination(Qt::Key_F5),          QKeyCombination(Qt::Key_Space),       QKeyCombination(Qt::Key_F11),
        QKeyCombination(Qt::CTRL, Qt::Key_Q), QKeyCombination(Qt::CTRL, Qt::Key_1), QKeyCombination(Qt::CTRL, Qt::Key_2),
        QKeyCombination(Qt::CTRL, Qt::Key_3), QKeyCombination(Qt::CTRL, Qt::Key_4), QKeyCombination(Qt::Key_Tab),
        QKeyCombination(Qt::Key_Return),      QKeyCombination(Qt::Key_Up),          QKeyCombination(Qt::Key_PageDown),
        QKeyCombination(Qt::Key_F6),
    };
    const QStringList typed = {QString(), "-", "+-", "0", "-0", "1", "-1", "49", "50", "150", "200", "201", "400",
                               "500", "501", "-500", "99999999999", "2147483647", "-2147483648", "1e9", "abc",
                               "5,5", "5.5", "  7", "\u0661\u0662", "00000000000000000000017"};

    const bool soak = qEnvironmentVariableIsSet("VORTAN_SOAK");
    constexpr int SettledAfter = 1000;
    long long settled = 0;
    Watchdog watchdog;
    for (int step = 0; step < steps; ++step) {
        if (soak && step == SettledAfter)
            settled = residentBytes();
        if (soak && step % 1000 == 0)
            std::fprintf(stderr, "step %d: resident %.1f MB, heap in use %.1f MB\n", step, residentBytes() / 1e6,
                         (mallinfo2().uordblks + mallinfo2().hblkhd) / 1e6);
        QString what;
        std::function<void()> act = [] {};
        switch (below(13)) {
        case 0: {  // a menu item
            QAction* a = pick(actions);
            what = QStringLiteral("action ") + a->text();
            act = [a] {
                if (a->isEnabled() && !a->menu())
                    a->trigger();
            };
            break;
        }
        case 1: {  // a shortcut, to whatever has the focus
            const QKeyCombination k = pick(keys);
            what = QStringLiteral("key ") + QKeySequence(k).toString();
            act = [k, &form] {
                QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &form;
                QTest::keyClick(target, k.key(), k.keyboardModifiers());
            };
            break;
        }
        case 2: {  // a button of the panel
            QPushButton* b = pick(buttons);
            what = QStringLiteral("button ") + b->text();
            act = [b] {
                if (b->isVisible() && b->isEnabled())
                    QTest::mouseClick(b, Qt::LeftButton);
            };
            break;
        }
        case 3:
        case 4: {  // a click or a double click on the picture shown
            PlotView* view = form.shownView();
            if (!view->isVisible() || view->width() <= 0 || view->height() <= 0)
                break;
            const QPoint at(below(view->width()), below(view->height()));
            const bool twice = below(3) == 0;
            what = QStringLiteral("%1 at %2,%3").arg(twice ? "double click" : "click").arg(at.x()).arg(at.y());
            act = [view, at, twice] {
                QTest::mouseMove(view, at);
                if (twice)
                    QTest::mouseDClick(view, Qt::LeftButton, {}, at);
                else
                    QTest::mouseClick(view, Qt::LeftButton, {}, at);
            };
            break;
        }
        case 5: {  // a text typed into a spin edit, then Enter, Tab or nothing
            QDoubleSpinBox* e = pick(edits);
            const QString text = pick(typed);
            const int end = below(3);
            what = QStringLiteral("type \"%1\" into %2, %3").arg(text, e->objectName()).arg(end);
            act = [e, text, end] {
                if (!e->isVisible() || !e->isEnabled())
                    return;
                e->setFocus();
                e->selectAll();
                if (text.isEmpty())
                    QTest::keyClick(e, Qt::Key_Backspace);
                else
                    typeInto(e, text);
                if (end == 0)
                    QTest::keyClick(e, Qt::Key_Return);
                else if (end == 1)
                    QTest::keyClick(e, Qt::Key_Tab);
            };
            break;
        }
        case 6: {  // a slider
            QSlider* s = pick(sliders);
            const int v = s->minimum() + below(s->maximum() - s->minimum() + 1);
            what = QStringLiteral("slider %1 to %2").arg(s->objectName()).arg(v);
            act = [s, v] {
                if (s->isVisible() && s->isEnabled())
                    s->setValue(v);
            };
            break;
        }
        case 7: {  // the window's size
            const int how = below(6);
            const QSize size(400 + below(1700), 300 + below(1200));
            what = QStringLiteral("size %1 (%2 x %3)").arg(how).arg(size.width()).arg(size.height());
            act = [how, size, &form] {
                if (how == 0)
                    form.showMaximized();
                else if (how == 1)
                    form.showNormal();
                else
                    form.resize(size);
            };
            break;
        }
        case 8: {  // let the animations run a little
            const int ms = below(40);
            what = QStringLiteral("wait %1 ms").arg(ms);
            act = [ms] { QTest::qWait(ms); };
            break;
        }
        case 9: {  // a flow, often while an animation runs
            QAction* a = pick(form.flowActions);
            what = QStringLiteral("flow ") + a->text();
            act = [a] { a->trigger(); };
            break;
        }
        case 10: {  // a choice of the particles' speed or kind
            QComboBox* b = pick(boxes);
            const int i = below(b->count());
            what = QStringLiteral("%1 to %2").arg(b->objectName()).arg(i);
            act = [b, i] {
                if (b->isVisible() && b->isEnabled())
                    b->setCurrentIndex(i);
            };
            break;
        }
        case 11: {  // a toggle (Kutta)
            QCheckBox* t = pick(toggles);
            what = QStringLiteral("toggle %1").arg(t->objectName());
            act = [t] {
                if (t->isVisible() && t->isEnabled())
                    t->click();
            };
            break;
        }
        case 12: {  // drawings on the worker thread for a while, or not
            const bool away = below(2) == 0;
            what = QStringLiteral("drawings away %1").arg(away);
            act = [away, &form] { form.live->alwaysAway = away; };
            break;
        }
        }
        if (verbose)
            std::fprintf(stderr, "%d: %s\n", step, qPrintable(what));
        watchdog.step(QStringLiteral("%1: %2").arg(step).arg(what).toStdString());
        act();
        watchdog.step(QStringLiteral("%1: done").arg(step).toStdString());
        // Boxes and the closed window are put away as a user would.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
                box->done(QMessageBox::Ok);
            if (auto* dialog = qobject_cast<QFileDialog*>(w); dialog && dialog->isVisible())
                dialog->reject();
        }
        if (!form.isVisible())
            form.show();
        QCoreApplication::processEvents();
        QStringList shown{form.statusBar()->currentMessage()};
        for (QLabel* l : form.centralWidget()->findChildren<QLabel*>())
            shown << l->text();
        static const QRegularExpression notANumber(QStringLiteral("\\b(nan|inf)\\b"),
                                                   QRegularExpression::CaseInsensitiveOption);
        for (const QString& text : shown)
            if (notANumber.match(text).hasMatch()) {
                watchdog.dump();
                QFAIL(qPrintable(QStringLiteral("seed %1, step %2: %3").arg(seed).arg(step).arg(text)));
            }
    }
    // What was left for the worker is drawn and shown before the window goes.
    QTRY_VERIFY(form.live->idle() || (form.live->flush(), false));
    if (soak && steps > SettledAfter) {
        const long long last = residentBytes();
        std::fprintf(stderr, "resident after %d steps %.1f MB, after %d steps %.1f MB, grown %.1f MB\n", SettledAfter,
                     settled / 1e6, steps, last / 1e6, (last - settled) / 1e6);
        QVERIFY2(last - settled <= 30LL * 1024 * 1024, "the window's memory grows with use");
    }
}

QTEST_MAIN(WindowRandomTest)
#include "window_random_test.moc"

// Scenario files in the window: opened, saved, refused, dropped, remembered,
// the session, and the lesson bar.

#include "window/cylinder_panel.h"
#include "qt/canvas_image.h"
#include "window/ellipse_panel.h"
#include "window/fixed_cylinder_panel.h"
#include "window/input_control.h"
#include "window/flow_panel.h"
#include "window/lesson_bar.h"
#include "window/live_drawing.h"
#include "window/main_window.h"
#include "window/moving_cylinder_panel.h"
#include "window/plot_view.h"
#include "window/scenario_files.h"
#include "window/sphere_panel.h"

#include "qt/language.h"
#include "scenario/scenario.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QDeadlineTimer>
#include <QtTest>

#include "support/window_settled.h"

#include <cmath>

namespace sc = vortan::scenario;
using vortan::flows::FlowState;
using vortan::flows::Kind;

namespace {

// A step's flow, inputs and view as a file has them (a panel under Kutta
// holds the Kutta circulation, which a file leaves out).
QString written(sc::Step step)
{
    // The step comes by value, so clearing it here leaves the caller's step whole. With named,
    // title and text emptied, two steps compare by their state and view, whatever their captions
    // say.
    step.named.clear();
    step.title = step.text = {};
    return QString::fromStdString(sc::write(step));
}


// QImage's == also compares formats, so both sides go to one fixed format first; in RGB32 the
// alpha byte takes no part in the comparison.
QImage shown(const PlotView* view) { return canvasImage(view->canvas()).convertToFormat(QImage::Format_RGB32); }

// What the window shows: the view on screen, and the particles over it.
struct Seen {
    QImage picture;
    double time = 0;
    // A count, not the positions: where the particles lie is compared through the picture.
    std::size_t particles = 0;
};

// Call it once the window has settled, since it reads the view and the particles as they are at
// that moment. A panel without particles gives zero for time and count, and particles() is not
// called on it.
Seen seen(MainWindow& w)
{
    FlowPanel* p = w.currentPanel();
    return {shown(w.shownView()), p->hasParticles() ? p->particles().time() : 0,
            p->hasParticles() ? p->particles().particles().size() : 0};
}

// A file that cannot be opened reads as empty, the same as an empty file, so the tests assert that
// each save succeeded before comparing bytes.
QByteArray readAll(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces whatever the file held, so a shorter text leaves no tail of a longer one. The file is
// closed on return, and the window can read it straight away. QVERIFY returns from this helper
// alone: on a failed open the test is marked failed, but its caller runs on.
void writeAll(const QString& file, const QByteArray& bytes)
{
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Every flow's state and the current flow.
struct Snapshot {
    // In the order of panels(), so an index here is also an index there.
    std::vector<FlowState> states;
    int current;  // in the Flow menu's order
    bool operator==(const Snapshot& o) const { return states == o.states && current == o.current; }
};

// The index of the current panel is the count of states already stored when the loop reaches it:
// for the third panel two are in, so current is 2. It stays -1 if no panel matches.
Snapshot snapshot(const MainWindow& w)
{
    Snapshot s{{}, -1};
    for (const FlowPanel* p : w.panels()) {
        if (p == w.currentPanel())
            s.current = int(s.states.size());
        s.states.push_back(p->state());
    }
    return s;
}

// A state with every input drawn at random within its range, in the order
// the inputs follow each other.
FlowState randomState(const vortan::flows::FlowModel& model, QRandomGenerator& random)
{
    // Starting from the defaults gives every input a value before the first range is asked for,
    // and text inputs keep theirs to the end.
    FlowState s = model.defaults();
    for (const vortan::flows::Input& in : model.inputs()) {
        // The range is asked of the state as filled so far, so a range that depends on an earlier
        // input follows the value just drawn for it. Drawing in another order could leave a later
        // value outside its range.
        const vortan::flows::Range r = in.rangeIn(s);
        // A copy of the present value: each case below replaces either the number or the text and
        // leaves the other as it was.
        vortan::flows::Value v = s.values().at(in.key);
        switch (in.kind) {
        case Kind::Whole: v.number = std::round(r.min + random.bounded(r.max - r.min + 1.0)); break;
        case Kind::Real: {
            const double scale = std::pow(10.0, in.decimals);
            // Rounded to the decimals of the input: with 2 decimals the scale is 100, and 1.2345
            // becomes 123.45, then 123, then 1.23. The clamp comes last because rounding can step
            // just past an end of the range.
            v.number = std::clamp(std::round((r.min + random.bounded(r.max - r.min)) * scale) / scale, r.min, r.max);
            break;
        }
        case Kind::Bool: v.number = random.bounded(2); break;
        // bounded leaves out its upper end, so the index stays below the number of options. A
        // choice is held by its key, in text.
        case Kind::Choice: v.text = in.options[random.bounded(int(in.options.size()))].key; break;
        // Inside the switch, continue belongs to the for loop, so set is skipped and the default
        // text stays.
        case Kind::Text: continue;
        }
        // The loop goes on to the next input whichever way set answers; the state as a whole is
        // judged by check at the end.
        if (s.set(in.key, v))
            continue;
    }
    // A file that gives both Kutta and a circulation is refused, as the row "kutta with
    // circulation" shows, so the drawn circulation is put back to zero. The model is asked first,
    // since not every flow need have this input.
    if (model.input("kutta") && s.flag("kutta"))
        s.set("circulation", {0, {}});
    // A section by panels sums every panel for each step of every line:
    // a smaller sample of them keeps the round trips quick.
    if (model.input("panels")) {
        // A cap, not a fixed size: a draw of 75 panels stays 75, a draw of 200 becomes 120.
        s.set("panels", {std::min(s.number("panels"), 120.0), {}});
        s.set("n", {std::min(s.number("n"), 40.0), {}});
    }
    // Inputs each within range can still make a state that the model refuses together. Such a draw
    // falls back to the defaults, so what is returned is a checked state or the defaults.
    if (model.check(s))
        return model.defaults();
    return s;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, initTestCase first, and a slot
// ending in _data supplies the rows for its namesake. The tests share the temporary folder, the
// settings, the session file and the chosen language, so a test that changes one of these either
// resets it beforehand or puts it back.
class WindowScenarioTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString path(const QString& name) const { return dir_.filePath(name); }

private slots:
    void initTestCase()
    {
        // A failure here stops the run before the first test, since nearly all of them write into
        // this folder. The settings and the session file live outside it and outlast a run, so
        // they are cleared by hand.
        QVERIFY(dir_.isValid());
        QSettings().clear();
        QFile::remove(ScenarioFiles::sessionFile());
    }

    // Window → file → window, for every flow and a seeded sample of inputs
    // and views: the same states, the same file, the same picture and particles.
    void roundTrips()
    {
        // The fixed seed gives the same draws on each run, so a failure named by flow and round
        // can be repeated. All draws come from one sequence: adding or removing one changes every
        // case after it.
        QRandomGenerator random(27);
        // Both windows live through all the rounds, so each step is shown over what the previous
        // ones left behind, and leftovers would show as differences.
        MainWindow a, b;
        for (int round = 0; round < 5; ++round) {
            for (std::size_t i = 0; i < a.panels().size(); ++i) {
                FlowPanel* panel = a.panels()[i];
                sc::Step step;
                // Round 0 takes each flow at its defaults; rounds 1 to 4 draw the inputs.
                step.state = round == 0 ? panel->model().defaults() : randomState(panel->model(), random);
                // Two panels have the pressure picture, and there it comes up about one time in
                // three. The && stops early for the others, so they use up no draw.
                const bool pressure = (panel == a.ellipsePanel || panel == a.movingCylinderPanel) && random.bounded(3) == 0;
                step.view.picture = pressure ? sc::Picture::Pressure : sc::Picture::Streamlines;
                // Particles, probes and field belong to the streamlines here, so a step with the
                // pressure picture is given none of them.
                if (panel->hasParticles() && !pressure) {
                    step.view.particleSpeed = sc::particleSpeeds()[random.bounded(int(sc::particleSpeeds().size()))];
                    step.view.particles = sc::Particles(random.bounded(3));
                    // A time is given only with particles to show, from 1 to 200: bounded(200)
                    // yields 0 to 199.
                    if (step.view.particles != sc::Particles::None)
                        step.view.time = 1 + random.bounded(200);
                }
                // The moving cylinder gets no probe, since a file that gives it one is refused.
                // The point falls within 0 to 799 across and 0 to 599 down.
                if (!pressure && panel != a.movingCylinderPanel && random.bounded(2))
                    step.view.probes.push_back({int(random.bounded(800)), int(random.bounded(600))});
                if (!pressure && panel->hasField() && round > 0) {
                    static const char* const fields[] = {"none", "speed", "pressure"};
                    step.view.field = fields[random.bounded(3)];
                    // Half the time no net; otherwise bounded(99) yields 0 to 98, which makes 2 to
                    // 100.
                    step.view.net = random.bounded(2) ? 2 + int(random.bounded(99)) : 0;
                }
                const QString what = QStringLiteral("%1 round %2").arg(panel->model().key()).arg(round);
                QVERIFY2(a.scenarioFiles->showStep(step), qPrintable(what));
                QVERIFY(settled(a));
                QCOMPARE(a.currentPanel(), panel);
                // Compared as written text, because a panel under Kutta holds a circulation that
                // the drawn step has at zero. The two windows are compared directly further down,
                // where both hold the computed value.
                QCOMPARE(written(a.scenarioFiles->currentStep()), written(step));
                const QString file = path(QStringLiteral("trip.vortan"));
                QVERIFY(a.scenarioFiles->saveScenario(file));
                QVERIFY2(b.scenarioFiles->open(file), qPrintable(b.lastMessage));
                QVERIFY(settled(b));
                QCOMPARE(b.currentPanel(), b.panels()[i]);
                QCOMPARE(b.currentPanel()->state(), a.currentPanel()->state());
                QVERIFY2(b.scenarioFiles->currentStep() == a.scenarioFiles->currentStep(), qPrintable(what));
                // Taken after both windows have settled; earlier, a picture still to be drawn
                // could make equal windows look different.
                const Seen sa = seen(a), sb = seen(b);
                QVERIFY2(sa.picture == sb.picture, qPrintable(what));
                QCOMPARE(sb.time, sa.time);
                QCOMPARE(sb.particles, sa.particles);
                // Written again, the same file.
                QVERIFY(b.scenarioFiles->saveScenario(path(QStringLiteral("again.vortan"))));
                // Byte for byte, so a change in key order or in how a number is written on the
                // second pass would show, even if both files read as the same step.
                QCOMPARE(readAll(path(QStringLiteral("again.vortan"))), readAll(file));
            }
        }
    }

    // A refused file: a message naming the file and what is wrong, and
    // nothing of the window changed.
    void refusalsChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // A piece of text the message must hold, beside the file's name: the key at fault, the
        // value or the limit.
        QTest::addColumn<QString>("said");
        // The unquoted word stands after the line break, on the second line, and the message has
        // to contain a 2.
        QTest::newRow("not JSON") << QByteArray("{\"vortan\": 1,\n \"flow\": ellipse}") << "2";
        QTest::newRow("out of range") << QByteArray(R"({"vortan": 1, "flow": "ellipse", "inputs": {"angle": 91}})") << "'inputs.angle'";
        QTest::newRow("not whole") << QByteArray(R"({"vortan": 1, "flow": "ellipse", "inputs": {"angle": 10.5}})") << "10.5";
        QTest::newRow("kutta with circulation") << QByteArray(R"({"vortan": 1, "flow": "ellipse", "inputs": {"kutta": true, "circulation": 5}})") << "circulation";
        QTest::newRow("unknown flow") << QByteArray(R"({"vortan": 1, "flow": "wing"})") << "wing";
        QTest::newRow("newer") << QByteArray(R"({"vortan": 2, "flow": "ellipse"})") << "2";
        QTest::newRow("particles of a cylinder") << QByteArray(R"({"vortan": 1, "flow": "fixed-cylinder", "view": {"particles": "dots"}})") << "view.particles";
        QTest::newRow("probes of the moving cylinder") << QByteArray(R"({"vortan": 1, "flow": "moving-cylinder", "view": {"probes": [[1, 2]]}})") << "view.probes";
        QTest::newRow("pressure of the sphere") << QByteArray(R"({"vortan": 1, "flow": "sphere", "view": {"picture": "pressure"}})") << "'view.picture'";
        // The first step is good and the second is at fault, so the message counts steps from one.
        QTest::newRow("bad step") << QByteArray(R"({"vortan": 1, "title": "x", "steps": [{"flow": "sphere"}, {"flow": "sphere", "inputs": {"radius": 1}}]})") << "steps[2]";
        // One byte over the limit, and the message must quote the limit itself.
        QTest::newRow("too large") << QByteArray(int(sc::MaxFileBytes) + 1, ' ') << QString::number(sc::MaxFileBytes);
        QTest::newRow("empty") << QByteArray() << "JSON";
    }
    void refusalsChangeNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, said);
        MainWindow w;
        // An input is moved off its default and another flow is chosen, so a refusal that reset
        // the window, or went back to the ellipse, would differ from the snapshot.
        w.ellipsePanel->control("a")->box->setValue(150);
        w.choosePanel(w.spherePanel);
        QVERIFY(settled(w));
        const Snapshot before = snapshot(w);
        const QImage picture = shown(w.plotView);
        // The row's tag goes into the name, so each row has a file of its own and the message can
        // be matched to it.
        const QString file = path(QStringLiteral("bad %1.vortan").arg(QString::fromLatin1(QTest::currentDataTag())));
        writeAll(file, bytes);
        QVERIFY(!w.scenarioFiles->open(file));
        QVERIFY2(w.lastMessage.contains(QDir::toNativeSeparators(file)), qPrintable(w.lastMessage));
        QVERIFY2(w.lastMessage.contains(said), qPrintable(w.lastMessage));
        // Settled again before comparing, so that a change put off to the event loop would be
        // caught as well.
        QVERIFY(settled(w));
        QVERIFY(snapshot(w) == before);
        QCOMPARE(shown(w.plotView), picture);
        // The list holds absolute paths, so the name is made absolute first; a relative one would
        // be missing from it in any case and prove nothing.
        QVERIFY(!w.scenarioFiles->recentFiles().contains(QFileInfo(file).absoluteFilePath()));
        // A file that is not there at all.
        QVERIFY(!w.scenarioFiles->open(path(QStringLiteral("none.vortan"))));
        QVERIFY(w.lastMessage.contains(QStringLiteral("none.vortan")));
        QVERIFY(snapshot(w) == before);
    }

    // Unknown keys are skipped; the status bar names them.
    void unknownKeysAreWarnings()
    {
        MainWindow w;
        const QString file = path(QStringLiteral("later.vortan"));
        // One unknown key beside a known input: the speed must still arrive while the colour is
        // passed over.
        writeAll(file, R"({"vortan": 1, "flow": "sphere", "colour": "red", "inputs": {"speed": 5}})");
        QVERIFY(w.scenarioFiles->open(file));
        QVERIFY(settled(w));
        QCOMPARE(w.currentPanel(), static_cast<FlowPanel*>(w.spherePanel));
        QCOMPARE(w.spherePanel->state().number("speed"), 5.0);
        QCOMPARE(w.scenarioFiles->lastWarnings.size(), 1);
        QVERIFY2(w.statusBar()->currentMessage().contains(QStringLiteral("colour")), qPrintable(w.statusBar()->currentMessage()));
    }

    // The keys are the language's own in neither language: a file written
    // in Russian reads the same in English and is written the same again.
    void filesDoNotFollowTheLanguage()
    {
        MainWindow w;
        sc::Step step;
        step.state = vortan::flows::sphereModel().defaults();
        // A choice is set by its key in text; the number beside it plays no part.
        step.state.set("fluid", {0, "3"});
        step.view.particles = sc::Particles::Timelines;
        step.view.time = 40;
        step.view.particleSpeed = 0.5;
        QVERIFY(w.scenarioFiles->showStep(step));
        QVERIFY(settled(w));
        const QString ru = path(QStringLiteral("ru.vortan")), en = path(QStringLiteral("en.vortan"));
        QVERIFY(w.scenarioFiles->saveScenario(ru));
        w.chooseLanguage(QStringLiteral("en"));
        // Built after the switch to English, so it reads and writes under that language from the
        // start.
        MainWindow other;
        QVERIFY(other.scenarioFiles->open(ru));
        QVERIFY(settled(other));
        QVERIFY(other.scenarioFiles->currentStep() == step);
        QVERIFY(other.scenarioFiles->saveScenario(en));
        // Back to Russian, so that the tests after this one start in the same language as before.
        w.chooseLanguage(QStringLiteral("ru"));
        QCOMPARE(readAll(en), readAll(ru));
    }

    // Sends the drag and drop events straight to the window, without a real drag. The text file
    // goes first and must be refused on entering; its drop is sent all the same, and the
    // scenario's drop after it decides what is shown.
    void dropsOpenFiles()
    {
        MainWindow w;
        const QString file = path(QStringLiteral("dropped.vortan"));
        writeAll(file, R"({"vortan": 1, "flow": "fixed-cylinder", "inputs": {"radius": 120, "frame": 3}})");
        const QString text = path(QStringLiteral("notes.txt"));
        writeAll(text, "{}");
        for (const QString& f : {text, file}) {
            // Lives to the end of the pass: the events keep a pointer to it, and sendEvent returns
            // after the event has been handled.
            QMimeData data;
            data.setUrls({QUrl::fromLocalFile(f)});
            QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&w, &enter);
            QCOMPARE(enter.isAccepted(), f == file);
            QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&w, &drop);
        }
        QVERIFY(settled(w));
        QCOMPARE(w.currentPanel(), static_cast<FlowPanel*>(w.fixedCylinderPanel));
        QCOMPARE(w.fixedCylinderPanel->state().whole("radius"), 120);
        QCOMPARE(w.fixedCylinderPanel->state().whole("frame"), 3);
        // The file asks for frame 3, and a running flow would move on from it.
        QVERIFY(!w.fixedCylinderPanel->running());
    }

    // At most eight, the newest first, each once; a file gone is taken off with a message.
    void recentFiles()
    {
        // Files opened by earlier tests are in the list too; without this the expected order would
        // not hold.
        QSettings().remove(QStringLiteral("recentFiles"));
        MainWindow w;
        QStringList files;
        for (int i = 0; i < 10; ++i) {
            files << QFileInfo(path(QStringLiteral("r%1.vortan").arg(i))).absoluteFilePath();
            // The speed tells the files apart: r0 has 1, r8 has 9.
            writeAll(files.last(), QStringLiteral(R"({"vortan": 1, "flow": "sphere", "inputs": {"speed": %1}})").arg(i + 1).toUtf8());
            QVERIFY(w.scenarioFiles->open(files.last()));
        }
        QVERIFY(w.scenarioFiles->open(files[5]));
        // Ten files leave 9 down to 2 in the list, with 0 and 1 pushed out. Opening 5 again moves
        // it to the front and adds no second entry, so there are still eight.
        QStringList expected{files[5], files[9], files[8], files[7], files[6], files[4], files[3], files[2]};
        QCOMPARE(w.scenarioFiles->recentFiles(), expected);
        w.scenarioFiles->openRecent(files[8]);
        QVERIFY(settled(w));
        QCOMPARE(w.spherePanel->state().number("speed"), 9.0);
        QFile::remove(files[7]);
        w.scenarioFiles->openRecent(files[7]);
        QVERIFY(w.lastMessage.contains(QDir::toNativeSeparators(files[7])));
        QVERIFY(!w.scenarioFiles->recentFiles().contains(files[7]));
        // File 7 would have given 8, so a speed of 9 shows that the missing file left the flow
        // alone.
        QCOMPARE(w.spherePanel->state().number("speed"), 9.0);
        // Kept across windows.
        MainWindow again;
        QCOMPARE(again.scenarioFiles->recentFiles().first(), files[8]);
    }

    // Closed and opened again: every flow's state, the current flow and its view.
    void theSessionFile()
    {
        QFile::remove(ScenarioFiles::sessionFile());
        // Declared outside the block, because the first window must be gone before the second is
        // made while its snapshot is still needed.
        Snapshot closed;
        {
            MainWindow w;
            w.restoreSession();
            w.ellipsePanel->control("b")->box->setValue(40);
            // Set on a flow that is not current at closing, to show that the view is kept for each
            // flow and not just for the one on screen.
            w.ellipsePanel->pressureButton->setChecked(true);
            w.fixedCylinderPanel->control("radius")->box->setValue(170);
            w.choosePanel(w.movingCylinderPanel);
            w.movingCylinderPanel->control("frame")->box->setValue(4);
            w.movingCylinderPanel->pressureButton->setChecked(true);
            QVERIFY(settled(w));
            closed = snapshot(w);
            // Closing writes the session; the next line after the block checks that the file is
            // there.
            w.close();
        }
        QVERIFY(QFileInfo::exists(ScenarioFiles::sessionFile()));
        {
            MainWindow w;
            w.restoreSession();
            QVERIFY(settled(w));
            for (std::size_t i = 0; i < closed.states.size(); ++i)
                QCOMPARE(w.panels()[i]->state(), closed.states[i]);
            QCOMPARE(snapshot(w).current, closed.current);
            QVERIFY(w.ellipsePanel->pressureButton->isChecked());
            QVERIFY(w.movingCylinderPanel->pressureButton->isChecked());
            QVERIFY(w.shownView() == w.pressureView);
        }
        // A broken session file: the defaults, no message.
        const QByteArray broken[] = {"{\"vortan\": 1, \"title\": \"s\", \"steps\": [", "\xff\xfe", ""};
        // JSON cut off in the middle, two stray bytes, and no bytes at all.
        for (const QByteArray& bytes : broken) {
            writeAll(ScenarioFiles::sessionFile(), bytes);
            MainWindow w;
            w.restoreSession();
            QVERIFY(settled(w));
            QCOMPARE(w.currentPanel(), static_cast<FlowPanel*>(w.ellipsePanel));
            QCOMPARE(w.ellipsePanel->state(), vortan::flows::ellipseModel().defaults());
            QVERIFY(w.lastMessage.isEmpty());
        }
        // Removed so that no broken session waits for whatever opens the window next.
        QFile::remove(ScenarioFiles::sessionFile());
    }

    // Each shipped lesson opens, and every step draws its flow in either language.
    void exampleLessonsStep_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("language");
        // One row for each lesson and language, so a failure names both.
        for (const QString& f : ScenarioFiles::exampleLessons())
            for (const char* language : {"ru", "en"})
                QTest::newRow(qPrintable(f + QLatin1Char(' ') + QLatin1String(language))) << f << QString::fromLatin1(language);
    }
    void exampleLessonsStep()
    {
        QFETCH(QString, file);
        QFETCH(QString, language);
        // Set before the window is built, so its texts come up in the row's language from the
        // start.
        vortan::useLanguage(language);
        MainWindow w;
        w.show();
        QVERIFY2(w.scenarioFiles->open(file), qPrintable(w.lastMessage));
        LessonBar* bar = w.scenarioFiles->lessonBar;
        QVERIFY(!bar->isHidden());
        // A copy, so the steps compared against stay put while the bar moves through its own.
        const sc::Document lesson = bar->lesson();
        QVERIFY(lesson.steps.size() >= 2);
        for (std::size_t i = 0; i < lesson.steps.size(); ++i) {
            // At the head of the loop it serves both the opening of the lesson and the click that
            // ended the previous pass.
            QVERIFY(settled(w));
            const sc::Step& step = lesson.steps[i];
            QCOMPARE(bar->stepIndex(), int(i));
            QCOMPARE(bar->titleLabel->text().toStdString(), step.title.byLanguage.at(language.toStdString()));
            QVERIFY(!bar->text->toPlainText().isEmpty());
            QCOMPARE(written(w.scenarioFiles->currentStep()), written(step));
            const FlowState* drawn = w.drawnState(w.shownView());
            // The pointer is checked before it is followed. Equal states mean the picture was
            // drawn from what the panel holds now, not from the step before.
            QVERIFY(drawn && *drawn == w.currentPanel()->state());
            // With VORTAN_SHOTS set to a folder, each step is also saved as a picture, numbered
            // from one: the first step of a lesson "a" in Russian goes to a-ru-1.png. Unset,
            // nothing is written.
            if (const QString shots = qEnvironmentVariable("VORTAN_SHOTS"); !shots.isEmpty())
                w.grab().save(QStringLiteral("%1/%2-%3-%4.png").arg(shots, QFileInfo(file).baseName(), language).arg(i + 1));
            QCOMPARE(bar->nextButton->isEnabled(), i + 1 < lesson.steps.size());
            // On the last step the button is disabled and the click does nothing, so the loop
            // needs no special case for its end.
            bar->nextButton->click();
        }
        vortan::useLanguage(QStringLiteral("ru"));
    }

    // Page Up and Down while the bar has the focus, its text's too.
    void pageKeysStep()
    {
        MainWindow w;
        w.show();
        // The focus set below needs a window that is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.scenarioFiles->open(ScenarioFiles::exampleLessons().first()));
        LessonBar* bar = w.scenarioFiles->lessonBar;
        bar->text->setFocus();
        // A text browser scrolls on this key by itself; here the bar must take it and step
        // instead.
        QTest::keyClick(bar->text, Qt::Key_PageDown);
        QCOMPARE(bar->stepIndex(), 1);
        QTest::keyClick(bar->text, Qt::Key_PageDown);
        QTest::keyClick(bar->nextButton, Qt::Key_PageUp);
        // The index goes 0, 1, 2 and back to 1, so the first example lesson needs at least three
        // steps.
        QCOMPARE(bar->stepIndex(), 1);
        QVERIFY(settled(w));
        QCOMPARE(written(w.scenarioFiles->currentStep()), written(bar->lesson().steps[1]));
        // The texts follow a change of language at once.
        w.chooseLanguage(QStringLiteral("en"));
        QVERIFY(settled(w));
        QCOMPARE(bar->titleLabel->text().toStdString(), bar->lesson().steps[1].title.byLanguage.at("en"));
        QVERIFY(bar->previousButton->text() == QStringLiteral("Previous"));
        w.chooseLanguage(QStringLiteral("ru"));
        QVERIFY(settled(w));
        QCOMPARE(bar->titleLabel->text().toStdString(), bar->lesson().steps[1].title.byLanguage.at("ru"));
        // F9 hides and shows the bar.
        QTest::keyClick(&w, Qt::Key_F9);
        QVERIFY(bar->isHidden());
    }

    // A lesson made in the window: three steps added, a text edited, one
    // moved, one deleted, saved, and read back as made.
    void aLessonIsMadeInTheWindow()
    {
        MainWindow w;
        LessonBar* bar = w.scenarioFiles->lessonBar;
        w.ellipsePanel->control("b")->box->setValue(40);
        QVERIFY(settled(w));
        bar->addCurrentState();
        w.choosePanel(w.spherePanel);
        QVERIFY(settled(w));
        bar->addCurrentState();
        w.choosePanel(w.fixedCylinderPanel);
        w.fixedCylinderPanel->control("radius")->box->setValue(60);
        QVERIFY(settled(w));
        bar->addCurrentState();
        QCOMPARE(bar->lesson().steps.size(), std::size_t(3));
        QCOMPARE(bar->stepIndex(), 2);
        // Stands in for the dialog: it fills in both texts and returns true, as if they had been
        // accepted, so the test does not stop for input.
        bar->editText = [](QString& title, QString& text) {
            title = QStringLiteral("Малый цилиндр");
            text = QStringLiteral("**R** = 60");
            return true;
        };
        bar->editStep();
        QCOMPARE(bar->titleLabel->text(), QStringLiteral("Малый цилиндр"));
        bar->moveStep(-3);  // out of the lesson: nothing
        // The cylinder goes from index 2 to 1, and the bar follows it; the order is now ellipse,
        // cylinder, sphere.
        bar->moveStep(-1);
        QCOMPARE(bar->stepIndex(), 1);
        bar->goTo(2);
        bar->deleteStep();  // the sphere
        QCOMPARE(bar->lesson().steps.size(), std::size_t(2));
        const QString file = path(QStringLiteral("made.vortan"));
        // Takes the place of the file dialog. The name is captured by value, so the function holds
        // its own copy for later saves.
        bar->chooseSaveFileName = [file] { return file; };
        bar->saveChosen();
        QVERIFY(!bar->modified());
        MainWindow other;
        QVERIFY(other.scenarioFiles->open(file));
        const sc::Document& read = other.scenarioFiles->lessonBar->lesson();
        QCOMPARE(read.steps.size(), std::size_t(2));
        QCOMPARE(read.steps[0].state.whole("b"), 40);
        QCOMPARE(read.steps[1].state.whole("radius"), 60);
        QCOMPARE(read.steps[1].title.in("ru"), std::string("Малый цилиндр"));
        // The title and text were entered once, without naming a language; one is read back here
        // as Russian and the other as English.
        QCOMPARE(read.steps[1].text.in("en"), std::string("**R** = 60"));
        QVERIFY(settled(other));
        // A lesson opens on its first step, which is the ellipse.
        QCOMPARE(other.currentPanel(), static_cast<FlowPanel*>(other.ellipsePanel));
        // An unwritable place: reported, the lesson kept as unsaved.
        bar->addCurrentState();
        QVERIFY(!bar->saveLesson(path(QStringLiteral("no/such/folder/x.vortan"))));
        // A failed save must not clear the mark, or the window would later close without asking.
        QVERIFY(bar->modified());
        QVERIFY(!bar->lastError.isEmpty());
        // Another lesson opened over a changed one asks first; Cancel keeps it.
        bar->askToSave = [] { return QMessageBox::Cancel; };
        QVERIFY(!w.scenarioFiles->open(ScenarioFiles::exampleLessons().first()));
        // The two saved steps and the one added since.
        QCOMPARE(bar->lesson().steps.size(), std::size_t(3));
        // Closing with the change unsaved asks; Cancel keeps the window, Save writes the file.
        w.show();
        int asked = 0;
        // Answers Cancel the first time and Save from then on, counting the questions as it goes.
        bar->askToSave = [&asked] { return ++asked == 1 ? QMessageBox::Cancel : QMessageBox::Save; };
        QVERIFY(!w.close());
        QVERIFY(w.isVisible());
        // The second close gets Save as its answer, writes the lesson and goes through.
        QVERIFY(w.close());
        QCOMPARE(asked, 2);
        QVERIFY(!bar->modified());
        QVERIFY(other.scenarioFiles->open(file));
        // Read back from the file chosen earlier: saving on close went to that same file, now with
        // the third step.
        QCOMPARE(other.scenarioFiles->lessonBar->lesson().steps.size(), std::size_t(3));
    }
};

// Makes the main function, with the application object that widgets need. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(WindowScenarioTest)
#include "window_scenario_test.moc"

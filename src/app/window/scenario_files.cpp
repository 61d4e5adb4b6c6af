/*
 * Opens and saves scenarios and lessons for the main window. A file first passes read(), which
 * refuses it before anything on screen changes; a lesson then goes to the lesson bar, whose chosen
 * steps come back to showStep(), while a single scenario goes there directly. showStep() sets up
 * the panel and leaves the step in pending_, and finish() adds the particles and probes once the
 * drawn state equals the step's. probes_ keeps the probes per panel, so that currentStep() can
 * turn the present view back into a step for saving.
 */
#include "window/scenario_files.h"

#include "window/cylinder_panel.h"
#include "window/ellipse_panel.h"
#include "window/flow_panel.h"
#include "window/lesson_bar.h"
#include "window/live_drawing.h"
#include "window/main_window.h"
#include "window/moving_cylinder_panel.h"
#include "window/plot_view.h"

#include "qt/language.h"
#include "render/messages.h"
#include "render/words.h"
#include "qt/picture_file.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>

#include <algorithm>
#include <cmath>

namespace sc = vortan::scenario;
using vortan::flows::FlowState;
using vortan::flows::PictureKind;

namespace {

// The field as a file names it.
vortan::FieldQuantity fieldQuantity(const std::string& key)
{
    // The inverse of fieldKey(): a key other than these two, "none" among them, gives no field.
    return key == "speed" ? vortan::FieldQuantity::Speed
           : key == "pressure" ? vortan::FieldQuantity::Pressure
                               : vortan::FieldQuantity::None;
}

std::string fieldKey(vortan::FieldQuantity q)
{
    return q == vortan::FieldQuantity::Speed ? "speed" : q == vortan::FieldQuantity::Pressure ? "pressure" : "none";
}

QString native(const QString& fileName) { return QDir::toNativeSeparators(fileName); }

// The form of lookup the render code takes; Qt hands back the source text itself when no
// translation is found.
std::string translated(const char* context, const char* source)
{
    return QCoreApplication::translate(context, source).toStdString();
}

// A local .vortan file among dragged things.
QString droppedFile(const QMimeData* data)
{
    if (!data || !data->hasUrls())
        return {};
    // The first match wins when several files are dragged, and an empty result means there is
    // none. The ending is compared without regard to case, so "A.VORTAN" counts too.
    for (const QUrl& url : data->urls())
        if (url.isLocalFile() && url.toLocalFile().endsWith(QLatin1String(".vortan"), Qt::CaseInsensitive))
            return url.toLocalFile();
    return {};
}

} // namespace

QString describeScenarioProblem(const sc::Problem& problem)
{
    // The allowed values of an input are worded by the command line's code.
    vortan::render::setTranslator(translated);
    return vortan::render::describeProblem(problem);
}

ScenarioFiles::ScenarioFiles(MainWindow* window) : QObject(window), w_(window)
{
    openAction = new QAction(this);
    openAction->setShortcut(QKeySequence::Open);
    connect(openAction, &QAction::triggered, this, &ScenarioFiles::openChosen);
    saveScenarioAction = new QAction(this);
    saveScenarioAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    connect(saveScenarioAction, &QAction::triggered, this, &ScenarioFiles::saveChosen);
    recentMenu = new QMenu(w_);
    connect(recentMenu, &QMenu::aboutToShow, this, &ScenarioFiles::fillRecentMenu);
    examplesMenu = new QMenu(w_);
    connect(examplesMenu, &QMenu::aboutToShow, this, &ScenarioFiles::fillExamplesMenu);

    // Null when the menu is empty; inserting before null appends, so the entries come in the same
    // order either way.
    QAction* first = w_->fileMenu->actions().value(0);
    w_->fileMenu->insertAction(first, openAction);
    w_->fileMenu->insertMenu(first, recentMenu);
    w_->fileMenu->insertMenu(first, examplesMenu);
    w_->fileMenu->insertAction(first, saveScenarioAction);
    w_->fileMenu->insertSeparator(first);

    lessonBar = new LessonBar(w_);
    lessonBar->currentStep = [this] { return currentStep(); };
    connect(lessonBar, &LessonBar::stepChosen, this, [this](const sc::Step& step) { showStep(step); });
    w_->addDockWidget(Qt::RightDockWidgetArea, lessonBar);
    lessonBar->hide();
    w_->viewMenu->addAction(lessonBar->toggleViewAction());
    lessonBar->toggleViewAction()->setShortcut(Qt::Key_F9);
    // The bar comes beside the picture, not out of it, where the screen has
    // room; the window gives that width back when the bar goes.
    connect(lessonBar, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        // Here the window's width is not ours to change. The remembered width is dropped as well,
        // or a later hiding would take off pixels the window no longer has from us.
        if (lessonBar->isFloating() || !w_->isVisible() || w_->isMaximized() || w_->isFullScreen()) {
            widened_ = 0;
            return;
        }
        if (!visible) {
            if (widened_ > 0)
                w_->resize(w_->width() - widened_, w_->height());
            widened_ = 0;
            return;
        }
        const QScreen* screen = w_->screen();
        const int room = screen ? screen->availableGeometry().right() - w_->frameGeometry().right() : 0;
        // The test for 0 keeps a repeated signal from widening twice. With 300 pixels free at the
        // right and a bar wanting 400, the window grows by min(300, 408) = 300, and hiding the bar
        // takes the same 300 off again.
        if (widened_ == 0 && room > 0) {
            widened_ = std::min(room, lessonBar->sizeHint().width() + 8);
            w_->resize(w_->width() + widened_, w_->height());
        }
    });
    w_->setAcceptDrops(true);
    // The filter sees the window's events before the window does; returning true keeps them from
    // it.
    w_->installEventFilter(this);
    // After the window's own handler: the picture is on screen then.
    connect(w_->live, &LiveDrawing::drawn, this, &ScenarioFiles::drawn);
    // An input changed before the step's picture came: the step's view is let go.
    for (FlowPanel* p : w_->panels())
        connect(p, &FlowPanel::changed, this, [this, p] {
            // Only a change on the step's own flow counts, told by the model's address. showStep()
            // sets pending_ after setView(), so the changes made while setting up a step do not
            // drop that step.
            if (pending_ && &pending_->state.model() == &p->model() && !(p->state() == pending_->state))
                pending_.reset();
        });
    // Kept per panel, and only when a picture stands there to be probed; currentStep() writes them
    // into the saved step.
    connect(w_->plotView, &PlotView::clicked, this, [this](QPoint pixel) {
        if (w_->drawnState(w_->plotView))
            probes_[w_->currentPanel()].push_back({pixel.x(), pixel.y()});
    });
    retranslate();
}

// The texts are set here and not where the actions are made, so a change of language can renew
// them in place.
void ScenarioFiles::retranslate()
{
    openAction->setText(tr("Open ..."));
    saveScenarioAction->setText(tr("Save scenario ..."));
    recentMenu->setTitle(tr("Open recent"));
    examplesMenu->setTitle(tr("Example lessons"));
    lessonBar->toggleViewAction()->setText(tr("Lesson"));
}

bool ScenarioFiles::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == w_) {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // QDragEnterEvent derives from QDragMoveEvent, so this cast holds for both cases.
            // Anything without a matching file falls through to the window's usual handling.
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (!droppedFile(drag->mimeData()).isEmpty()) {
                drag->acceptProposedAction();
                return true;
            }
            break;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const QString file = droppedFile(drop->mimeData());
            if (!file.isEmpty()) {
                drop->acceptProposedAction();
                open(file);
                return true;
            }
            break;
        }
        case QEvent::LanguageChange:
            // No return here: the window must still get the event to renew its own texts.
            retranslate();
            break;
        case QEvent::Close:
            // When askToKeep() says no, the window stays open: ignore() refuses the close, and
            // returning true keeps the window's own close handler from running after it.
            if (!lessonBar->askToKeep()) {
                event->ignore();
                return true;
            }
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

// ---- reading and showing ----

std::optional<sc::Document> ScenarioFiles::read(const QString& fileName, QString* problem, QStringList* warnings) const
{
    // Nothing in the window changes here, so a refused file leaves the view as it was. `problem`
    // must not be null, as each refusal writes to it; `warnings` may be.
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly)) {
        *problem = QCoreApplication::translate("Scenario", "cannot read the file: %1").arg(f.errorString());
        return std::nullopt;
    }
    // A file over the limit is refused without reading the rest of it.
    const QByteArray bytes = f.read(static_cast<qint64>(sc::MaxFileBytes) + 1);
    // An empty or short result does not tell a failed read from a short file, so the error state
    // is asked.
    if (f.error() != QFileDevice::NoError) {
        *problem = QCoreApplication::translate("Scenario", "cannot read the file: %1").arg(f.errorString());
        return std::nullopt;
    }
    // One byte more than the limit was asked for: a file of exactly MaxFileBytes passes, and one
    // longer by a single byte is caught.
    if (static_cast<std::size_t>(bytes.size()) > sc::MaxFileBytes) {
        sc::Problem p(sc::Problem::Why::TooLarge);
        // The file's full size is reported, though only the limit and one byte were read; the
        // larger value is taken in case the system reports less than was read.
        p.given = std::to_string(std::max<qint64>(f.size(), bytes.size()));
        *problem = describeScenarioProblem(p);
        return std::nullopt;
    }
    sc::ReadResult result = sc::read(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    // Handed over before the refusal is looked at, so a refused file still gives its warnings.
    if (warnings)
        for (const sc::Problem& p : result.warnings)
            *warnings << describeScenarioProblem(p);
    if (result.refusal) {
        *problem = describeScenarioProblem(*result.refusal);
        return std::nullopt;
    }
    // What the window cannot show is refused as well, before anything changes.
    for (std::size_t i = 0; i < result.document->steps.size(); ++i) {
        const sc::Step& s = result.document->steps[i];
        FlowPanel* panel = panelFor(s.state.model());
        if (!panel) {
            sc::Problem p(sc::Problem::Why::NotAllowed);
            // Steps are counted from 1 for the reader: the first step of a lesson gives
            // "steps[1].flow", a single scenario just "flow".
            p.path = result.document->lesson ? "steps[" + std::to_string(i + 1) + "].flow" : "flow";
            p.given = std::string("\"") + s.state.model().key() + "\"";
            for (const FlowPanel* known : w_->panels())
                p.allowed.push_back(known->model().key());
            *problem = describeScenarioProblem(p);
            return std::nullopt;
        }
        const std::string prefix = result.document->lesson ? "steps[" + std::to_string(i + 1) + "]." : "";
        const bool pressure = s.view.picture == sc::Picture::Pressure;
        if (pressure && !pressureButton(panel)) {
            sc::Problem p(sc::Problem::Why::NotAllowed);
            p.path = prefix + "view.picture";
            p.given = "\"pressure\"";
            p.allowed = {"streamlines"};
            *problem = describeScenarioProblem(p);
            return std::nullopt;
        }
        // Holds the first setting that does not fit, in the order particles, probes, field or net.
        // A pressure picture takes none of them: a lesson's second step with pressure, no field
        // and a net of 5 is refused as "steps[2].view.net".
        const char* shown = nullptr;
        if (s.view.particles != sc::Particles::None && (pressure || !panel->hasParticles()))
            shown = "view.particles";
        else if (!s.view.probes.empty() && (pressure || panel == w_->movingCylinderPanel))
            shown = "view.probes";
        else if ((s.view.field != "none" || s.view.net > 0) && (pressure || !panel->hasField()))
            shown = s.view.field != "none" ? "view.field" : "view.net";
        // A pressure picture that got this far belongs to the ellipse or the moving cylinder,
        // since pressureButton() gives null for other panels; two names are enough.
        if (shown) {
            // Named as vortan-render names the picture.
            const QString picture = !pressure ? QString::fromLatin1(panel->model().key())
                                    : panel == w_->ellipsePanel ? QStringLiteral("ellipse-pressure")
                                                                : QStringLiteral("moving-pressure");
            *problem = QCoreApplication::translate("Scenario", "'%1' cannot be shown on the %2 picture")
                           .arg(QString::fromStdString(prefix + shown), picture);
            return std::nullopt;
        }
    }
    // The document is a member of a local, which a plain return would copy, steps and all.
    return std::move(result.document);
}

bool ScenarioFiles::open(const QString& fileName)
{
    QString problem;
    QStringList warnings;
    const std::optional<sc::Document> document = read(fileName, &problem, &warnings);
    // Set before the outcome is looked at, so it always belongs to the latest file tried, opened
    // or refused.
    lastWarnings = warnings;
    if (!document) {
        w_->showMessage(tr("Could not open \"%1\": %2").arg(native(fileName), problem));
        return false;
    }
    // A changed lesson is not let go unasked.
    if (document->lesson && !lessonBar->askToKeep())
        return false;
    // Only a file that was read and not held back by the question above gets here, so a refused
    // one does not enter the recent files.
    remember(fileName);
    if (document->lesson) {
        lessonBar->setLesson(*document, fileName);
        lessonBar->show();
    } else {
        // Relies on a document that passed read() having at least one step.
        showStep(document->steps.front());
    }
    if (!warnings.isEmpty())
        w_->statusBar()->showMessage(QStringLiteral("%1: %2").arg(QFileInfo(fileName).fileName(), warnings.join(QStringLiteral("; "))));
    return true;
}

FlowPanel* ScenarioFiles::panelFor(const vortan::flows::FlowModel& model) const
{
    // Models are compared by address, not by key: a state must refer to the very object its panel
    // holds. Null means that no panel shows the flow, which read() refuses and showStep() turns
    // down.
    for (FlowPanel* p : w_->panels())
        if (&p->model() == &model)
            return p;
    return nullptr;
}

QPushButton* ScenarioFiles::pressureButton(FlowPanel* panel) const
{
    if (panel == w_->ellipsePanel)
        return w_->ellipsePanel->pressureButton;
    if (panel == w_->movingCylinderPanel)
        return w_->movingCylinderPanel->pressureButton;
    // Null also serves as the answer that a panel has no pressure picture; read() and setView()
    // both ask it that way.
    return nullptr;
}

void ScenarioFiles::setView(FlowPanel* panel, const sc::Step& step)
{
    // A cylinder shows the frame, paused.
    if (auto* cylinder = qobject_cast<CylinderPanel*>(panel))
        cylinder->leave();
    panel->setState(step.state);
    // Set both ways, so a streamline step also leaves a pressure picture shown before.
    if (QPushButton* pressure = pressureButton(panel))
        pressure->setChecked(step.view.picture == sc::Picture::Pressure);
    if (panel->hasField()) {
        // Starts from the panel's present view, so whatever a step does not carry stays as it is.
        vortan::flows::FieldView field = panel->fieldView();
        field.quantity = fieldQuantity(step.view.field);
        field.net = step.view.net;
        panel->setFieldView(field);
    }
    if (panel->hasParticles()) {
        // The index found here is used in the box as well, so the box must list the speeds in the
        // order of particleSpeeds(). A speed not in the list leaves the box alone.
        const auto& speeds = sc::particleSpeeds();
        const auto speed = std::find(speeds.begin(), speeds.end(), step.view.particleSpeed);
        if (speed != speeds.end())
            panel->particleSpeedBox()->setCurrentIndex(int(speed - speeds.begin()));
        // A step without particles gets Dots here; whether any are shown is settled in finish().
        const auto kind = step.view.particles == sc::Particles::Timelines ? vortan::ParticleKind::Timelines
                                                                           : vortan::ParticleKind::Dots;
        panel->particleKindBox()->setCurrentIndex(panel->particleKindBox()->findData(int(kind)));
    }
}

bool ScenarioFiles::showStep(const sc::Step& step)
{
    FlowPanel* panel = panelFor(step.state.model());
    // check() gives a problem for a state the model rejects. Both tests come before the first
    // change, so a step turned down leaves the panel and its probes untouched.
    if (!panel || panel->model().check(step.state))
        return false;
    // The particles stop until the picture is there; the probes go with the old picture.
    panel->setParticlesOn(false);
    probes_[panel].clear();
    setView(panel, step);
    pending_ = step;
    // As the panel holds it (under Kutta its circulation is Kutta's).
    pending_->state = panel->state();
    w_->choosePanel(panel);
    w_->live->flush();
    // Tried here too, so a step whose picture already stands is completed without waiting for a
    // drawing. If drawn() finished it during the flush, pending_ is empty and this call does
    // nothing.
    finish();
    return true;
}

void ScenarioFiles::drawn(Drawing* drawing)
{
    // Must come before finish(), which may add the step's probes to the new picture; the other way
    // round they would be lost at once. A pressure drawing leaves the probes alone.
    if (drawing->kind == PictureKind::Streamlines)
        probes_[drawing->panel].clear();
    finish();
}

// The particles stand at the step's time, paused (Space moves them on; at
// time 0 they start moving at once); the probes click the picture.
void ScenarioFiles::finish()
{
    if (!pending_)
        return;
    FlowPanel* panel = w_->currentPanel();
    const FlowState* drawn = w_->drawnState(w_->plotView);
    // Another flow was chosen in the meantime: the step is dropped, not applied to the wrong
    // panel.
    if (&pending_->state.model() != &panel->model())
        return pending_.reset();
    // Neither particles nor probes get past read() on a pressure picture, so the step is done as
    // soon as that picture is drawn, and waits until then.
    if (pending_->view.picture == sc::Picture::Pressure) {
        if (w_->drawnState(w_->pressureView))
            pending_.reset();
        return;
    }
    // A drawing of an earlier state may arrive first; the step stays pending until the picture
    // equals its own state.
    if (!drawn || !(*drawn == pending_->state))
        return;
    // Taken out before the work below, so that a drawing or an input change set off by it does not
    // find the same step pending again.
    const sc::Step step = std::move(*pending_);
    pending_.reset();
    if (panel->hasParticles()) {
        if (step.view.particles == sc::Particles::None) {
            panel->setParticlesOn(false);
            w_->call([&] { panel->particles().restart(); });
        } else {
            panel->setParticlesOn(true);
            if (panel->particlesDrawn()) {
                w_->call([&] {
                    // The flow stays and the kind is the step's. One tick then covers the whole
                    // time: a step at 2.5 gives reset(), tick(2.5) and particles switched off,
                    // while a step at 0 leaves them running.
                    panel->particles().reset(panel->particles().flow(), panel->particleKind());
                    panel->particles().tick(step.view.time);
                });
                if (step.view.time > 0)
                    panel->setParticlesOn(false);
            }
        }
        w_->showParticles();
    }
    for (const sc::Probe& p : step.view.probes) {
        // A direct call and not a mouse release on the view, so the click handler set in the
        // constructor does not record the probe; it is added by hand for currentStep().
        w_->plotClicked({p.x, p.y});
        probes_[panel].push_back(p);
    }
}

sc::Step ScenarioFiles::currentStep() const
{
    FlowPanel* panel = w_->currentPanel();
    sc::Step step;
    step.state = panel->state();
    const bool pressure = panel->pictureKind() == PictureKind::Pressure;
    step.view.picture = pressure ? sc::Picture::Pressure : sc::Picture::Streamlines;
    if (panel->hasParticles()) {
        step.view.particleSpeed = panel->particleSpeed();
        // A NaN would pass through clamp() unchanged, so a time that is not finite is written as 0
        // below.
        const double time = panel->particles().time();
        // Paused particles count only once they have moved: off at time 3 they are saved, off at
        // time 0 the step has none. Running at time 0 they are saved with time 0, and finish()
        // lets them run again.
        if (!pressure && panel->particlesDrawn() && (panel->particlesOn() || time > 0)) {
            step.view.particles = panel->particleKind() == vortan::ParticleKind::Timelines ? sc::Particles::Timelines
                                                                                            : sc::Particles::Dots;
            // Particles left running for hours stand at the latest time a file takes.
            step.view.time = std::isfinite(time) ? std::clamp(time, 0.0, sc::MaxTime) : 0.0;
        }
    }
    // Looked up with find(), as [] would insert an entry and cannot be used in a const method. The
    // probes are left out where read() would refuse them: on a pressure picture and for the moving
    // cylinder.
    const auto probes = probes_.find(panel);
    if (!pressure && panel != w_->movingCylinderPanel && probes != probes_.end())
        step.view.probes = probes->second;
    if (!pressure && panel->hasField()) {
        const vortan::flows::FieldView field = panel->fieldView();
        step.view.field = fieldKey(field.quantity);
        step.view.net = field.net;
    }
    return step;
}

// ---- saving ----

bool ScenarioFiles::saveScenario(const QString& fileName)
{
    const std::string text = sc::write(currentStep());
    QString error;
    if (!vortan::writeFileAtomically(fileName, QByteArray::fromStdString(text), &error)) {
        w_->showMessage(tr("Could not write the file \"%1\": %2").arg(native(fileName), error));
        return false;
    }
    // Only after the write succeeded, so a failed save does not enter the recent files.
    remember(fileName);
    w_->statusBar()->showMessage(tr("Saved %1").arg(native(fileName)));
    return true;
}

void ScenarioFiles::saveChosen()
{
    QString name;
    // A function set here takes the place of the dialog; an empty name from either means that
    // nothing was chosen.
    if (chooseSaveFileName)
        name = chooseSaveFileName();
    else
        name = QFileDialog::getSaveFileName(w_, tr("Save scenario"), recentFiles().value(0),
                                            tr("Vortan scenarios (*.vortan)"));
    if (name.isEmpty())
        return;
    // Only a name without an ending gets one: "wing" becomes "wing.vortan", while "wing.txt" is
    // kept as typed.
    if (QFileInfo(name).suffix().isEmpty())
        name += QLatin1String(".vortan");
    saveScenario(name);
}

void ScenarioFiles::openChosen()
{
    QString name;
    if (chooseOpenFileName)
        name = chooseOpenFileName();
    else
        name = QFileDialog::getOpenFileName(w_, tr("Open scenario or lesson"), recentFiles().value(0),
                                            tr("Vortan scenarios and lessons (*.vortan);;All files (*)"));
    // Scenarios and lessons take the same way from here; open() tells them apart by what the file
    // holds.
    if (!name.isEmpty())
        open(name);
}

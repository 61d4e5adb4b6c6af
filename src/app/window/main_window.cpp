// The window: its parts, the choice of flow, and the drawings that follow
// the current panel.

#include "window/main_window.h"

#include "window/airfoil_chart.h"
#include "window/airfoil_panel.h"
#include "window/circle_plane_view.h"
#include "window/lift_chart.h"
#include "window/cp_chart.h"
#include "window/ellipse_panel.h"
#include "window/fixed_cylinder_panel.h"
#include "window/live_drawing.h"
#include "window/moving_cylinder_panel.h"
#include "window/picture_area.h"
#include "window/plot_view.h"
#include "window/scenario_files.h"
#include "window/sphere_panel.h"
#include "window/zoom.h"

#include "qt/language.h"
#include "flows/formulas.h"
#include "flows/models.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>

#include <malloc.h>

#ifdef VORTAN_HAVE_RESOURCES
// A static library's resources must be asked for by name, outside any namespace.
static void initVortanResources() { Q_INIT_RESOURCE(resources); }
#else
// Without the resources the constructor's call still compiles and does nothing.
static void initVortanResources() {}
#endif

using vortan::flows::FlowState;
using vortan::flows::PictureKind;

namespace {

// The window allocates and frees many large blocks (smooth images at every
// size of the window, pictures, particles). glibc raises its threshold for
// giving a block its own pages each time such a block is freed, after which
// large blocks come from the heap and its freed gaps stay resident: the
// window grew by tens of megabytes over thousands of actions. A fixed
// threshold gives every large block back when it is freed.
void keepLargeBlocksApart()
{
    // A static's initializer runs once per process, so further windows do not set the threshold
    // again.
    static const bool done = [] {
        // Setting the threshold by hand also stops glibc from adjusting it. 256 * 1024 is 262144
        // bytes; smaller blocks still come from the heap.
        mallopt(M_MMAP_THRESHOLD, 256 * 1024);
        return true;
    }();
    (void)done;
}

} // namespace

// Builds the window in an order its parts depend on: zoom, then views and panels, then the live
// drawing and the actions, and the connections last, because their handlers use all of these. The
// first flow is chosen only when everything is connected, as its drawing comes back through
// install().
MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent)
{
    initVortanResources();
    keepLargeBlocksApart();
    setWindowTitle(QStringLiteral("Vortan 2"));
    // Before any widget: each is made at the remembered zoom's size. The
    // window itself was made before it, at whatever font another left.
    zoom = new Zoom(this);
    // Sent rather than posted, so it is handled before the next line creates a child widget.
    QEvent fontChange(QEvent::ApplicationFontChange);
    QCoreApplication::sendEvent(this, &fontChange);

    auto* client = new QWidget(this);
    auto* row = new QHBoxLayout(client);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    pictureArea = new PictureArea(client);
    plotView = pictureArea->plot;
    pressureView = pictureArea->pressure;
    cpChart = pictureArea->chart;
    formulaStrip = pictureArea->strip;
    row->addWidget(pictureArea, 1);

    panelStack = new QStackedWidget;
    panelStack->setObjectName(QStringLiteral("panelStack"));
    ellipsePanel = new EllipsePanel;
    fixedCylinderPanel = new FixedCylinderPanel;
    movingCylinderPanel = new MovingCylinderPanel;
    spherePanel = new SpherePanel;
    airfoilPanel = new AirfoilPanel;
    // The order matters: choosePanel() pairs panels_[i] with flowActions[i] by index.
    panels_ = {ellipsePanel, fixedCylinderPanel, movingCylinderPanel, spherePanel, airfoilPanel};
    for (FlowPanel* p : panels_)
        panelStack->addWidget(p);
    // A window shorter than the panel scrolls it.
    panelScroll = new QScrollArea(client);
    panelScroll->setObjectName(QStringLiteral("panelScroll"));
    panelScroll->setFrameShape(QFrame::NoFrame);
    panelScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    panelScroll->setWidgetResizable(true);
    panelScroll->setWidget(panelStack);
    panelScroll->installEventFilter(this);
    row->addWidget(panelScroll);
    setCentralWidget(client);

    plotMarker_ = new OutlineMarker(plotView);
    plotMarker_->setObjectName(QStringLiteral("outlineMark"));
    pressureMarker_ = new OutlineMarker(pressureView);
    live = new LiveDrawing(this);
    particleTimer = new QTimer(this);
    particleTimer->setObjectName(QStringLiteral("particleTimer"));
    // 33 ms between ticks is about 30 a second.
    particleTimer->setInterval(33);

    // The handlers below use particlesAction and, through followFieldView(), the field actions, so
    // these must exist first.
    createActions();
    for (FlowPanel* p : panels_) {
        p->installEventFilter(this);
        // All panels stay connected, and a change in one that is not current is ignored here.
        // Nothing is lost, because choosePanel() reads the panel's state, field and particles
        // afresh.
        connect(p, &FlowPanel::changed, this, [this, p] {
            if (p == currentPanel()) {
                followFieldView();
                requestDrawing();
            }
        });
        connect(p, &FlowPanel::viewChanged, this, [this, p] {
            if (p == currentPanel()) {
                showKind(p->pictureKind());
                requestDrawing();
            }
        });
        connect(p, &FlowPanel::particlesToggled, this, [this, p](bool on) {
            if (p != currentPanel())
                return;
            particlesAction->setChecked(on);
            followParticles();
        });
        connect(p, &FlowPanel::refused, this, [this](const QString& why) { statusBar()->showMessage(why); });
        connect(p, &FlowPanel::particleKindChanged, this, [this, p] {
            if (p == currentPanel())
                showParticles();
        });
    }
    connect(airfoilPanel, &AirfoilPanel::fileRefused, this, &MainWindow::showMessage);
    connect(live, &LiveDrawing::drawn, this, &MainWindow::install);
    connect(plotView, &PlotView::clicked, this, &MainWindow::plotClicked);
    connect(plotView, &PlotView::hovered, this, &MainWindow::showReadout);
    connect(pressureView, &PlotView::hovered, this, &MainWindow::showReadout);
    connect(cpChart, &CpChart::sampleHovered, this, &MainWindow::chartHovered);
    connect(cpChart->saveCsvAction, &QAction::triggered, this, &MainWindow::saveCpCsv);
    connect(pictureArea->airfoilChart, &AirfoilChart::sampleHovered, this, &MainWindow::airfoilChartHovered);
    connect(pictureArea->airfoilChart->saveCsvAction, &QAction::triggered, this, &MainWindow::saveCpCsv);
    connect(particleTimer, &QTimer::timeout, this, &MainWindow::particleTick);

    // The stored number may not fit the list of filters: -1 becomes 0, and one past the end
    // becomes the last index. Text that is not a number reads as 0.
    saveKind = std::clamp(QSettings().value(QStringLiteral("saveKind"), 0).toInt(), 0,
                          int(saveFilters().size()) - 1);
    retranslate();
    followZoom();
    scenarioFiles = new ScenarioFiles(this);
    statusBar()->setSizeGripEnabled(true);
    // It opens drawn: the ellipse at its defaults.
    choosePanel(ellipsePanel);
    // choosePanel() has only queued the drawing; this starts it without waiting for the timer.
    live->flush();
    resize(sizeHint());
}

// Qt's teardown hides widgets and moves the focus, which would run handlers
// on a window whose members are going: nothing reaches it from here on.
MainWindow::~MainWindow()
{
    // The search covers children at every depth, including live, so a late drawn signal does not
    // reach install(). The children themselves are deleted later, by Qt's base destructors, when
    // this class's members are already gone.
    for (QObject* child : findChildren<QObject*>()) {
        disconnect(child, nullptr, this, nullptr);
        child->removeEventFilter(this);
    }
}

// The cast holds only while panelStack contains nothing but FlowPanels, as the constructor fills
// it.
FlowPanel* MainWindow::currentPanel() const { return static_cast<FlowPanel*>(panelStack->currentWidget()); }

// Switches the flow: stores the pictures of the panel being left, brings the actions in line with
// the new one, then shows its stored picture or asks for a new one. Choosing the current panel
// again skips the storing but refreshes the rest; the constructor relies on this, since the first
// page added to a stack is already current.
void MainWindow::choosePanel(FlowPanel* panel)
{
    FlowPanel* before = currentPanel();
    if (before != panel) {
        before->leave();
        // Its picture on screen stays with it, for its return.
        for (PlotView* view : {plotView, pressureView}) {
            // A view holds the last picture installed in it, which may be another flow's.
            // Comparing the models' addresses tells whether it belongs to the panel being left.
            const FlowState* drawn = drawnState(view);
            if (drawn && &drawn->model() == &before->model())
                kept_[{before, int(view == plotView ? PictureKind::Streamlines : PictureKind::Pressure)}] =
                    Kept{view->picture(), *drawn, view == plotView ? plotField_ : vortan::flows::FieldView{}};
        }
    }
    panelStack->setCurrentWidget(panel);
    fitPanel();
    for (std::size_t i = 0; i < panels_.size(); ++i)
        flowActions[i]->setChecked(panels_[i] == panel);
    particlesAction->setEnabled(panel->hasParticles());
    particlesAction->setChecked(panel->particlesOn());
    followFieldView();
    const PictureKind kind = panel->pictureKind();
    // The views must be switched before install() below, because updateStrip() asks shownView()
    // which drawing is on screen.
    showKind(kind);
    // Its last picture at once when the inputs are as they were; else a new one.
    const auto it = kept_.find({panel, int(kind)});
    // Only streamlines carry a field. For pressure both sides of the comparison are default views,
    // so the field does not stand in the way of reuse.
    const vortan::flows::FieldView field =
        kind == PictureKind::Streamlines ? panel->fieldView() : vortan::flows::FieldView{};
    // A panel left at one angle and found at the same angle gets its picture back; if a scenario
    // or a control has changed any part of its state, it is drawn anew.
    if (it != kept_.end() && it->second.state == panel->state() && sameField(it->second.field, field)) {
        Drawing d{panel, it->second.state, kind, std::move(it->second.picture), field};
        // install() erases the entry that `it` points to, so `it` must not be used after this
        // call.
        install(&d);
    } else {
        requestDrawing();
    }
    followParticles();
    statusBar()->showMessage(panel->hint());
}

// Shows the view for this kind and puts away what belongs to the other. Switching draws nothing by
// itself; callers follow it with a request or a stored picture.
void MainWindow::showKind(PictureKind kind)
{
    pictureArea->showPressure(kind == PictureKind::Pressure);
    if (kind != PictureKind::Pressure) {
        pictureArea->showChart(false);
        plotMarker_->hide();
        pressureMarker_->hide();
    }
    // Null means there is no new drawing yet: the airfoil charts are shown or hidden, and their
    // data waits for install().
    followAirfoilChart(nullptr);
    followParticles();
}

// isHidden() reports an explicit hide. isVisible() would also be false while the window itself is
// not on screen, as during the constructor's first drawing.
PlotView* MainWindow::shownView() const { return pressureView->isHidden() ? plotView : pressureView; }

// Null until a drawing has been installed in the view. The pointer leads to a member that the next
// install() overwrites, so copy the state to keep it longer.
const FlowState* MainWindow::drawnState(const PlotView* view) const
{
    const FlowState& s = view == plotView ? plotState_ : pressureState_;
    return s.valid() ? &s : nullptr;
}

void MainWindow::requestDrawing()
{
    FlowPanel* panel = currentPanel();
    live->request(panel, panel->pictureKind());
}

// A drawing is shown only if it is the current flow's kind of picture; it is
// kept either way, for the flow's return.
void MainWindow::install(Drawing* d)
{
    if (d->panel != currentPanel() || d->kind != d->panel->pictureKind()) {
        // The panel or its kind of picture changed while this was being drawn. Its state and field
        // are stored with it, so choosePanel() can tell whether it still fits.
        kept_[{d->panel, int(d->kind)}] = Kept{std::move(d->picture), d->state, d->field};
        return;
    }
    // The picture going on screen replaces the stored one, which would otherwise linger as an
    // outdated copy.
    kept_.erase({d->panel, int(d->kind)});
    PlotView* view = d->kind == PictureKind::Pressure ? pressureView : plotView;
    // The swap leaves the view's old picture in the drawing, and LiveDrawing::drawHere() takes its
    // buffers back for the next one.
    std::swap(view->picture(), d->picture);
    view->pictureChanged();
    view->setAccessibleDescription(d->panel->describe(d->state, d->kind));
    (view == plotView ? plotState_ : pressureState_) = d->state;
    if (view == plotView)
        plotField_ = d->field;
    d->panel->showDrawn(d->state);
    // Comes after the state is stored above, since the strip reads it through drawnState().
    updateStrip();
    if (d->kind == PictureKind::Pressure)
        fillChart(d->state);
    if (d->kind == PictureKind::Streamlines) {
        followParticles();
        followAirfoilChart(&d->state);
    }
}

// Computes the airfoil's charts from a finished drawing and sets which are visible. Only charts
// whose buttons are checked are computed, and with a null state none are. For any other flow all
// three flags are false, so everything here is hidden.
void MainWindow::followAirfoilChart(const FlowState* drawn)
{
    const bool airfoil = currentPanel() == airfoilPanel;
    const bool shown = airfoil && airfoilPanel->chartButton->isChecked();
    const bool lift = airfoil && airfoilPanel->liftButton->isChecked();
    if (shown && drawn) {
        vortan::flows::AirfoilCpCurves curves;
        call([&] { curves = vortan::flows::airfoilCpCurves(*drawn); });
        pictureArea->airfoilChart->setCurves(curves);
        plotMarker_->hide();
        saveCpAction->setEnabled(true);
    }
    if (lift && drawn) {
        vortan::flows::LiftCurve curve;
        // Stays 0 if the model derives no value with the key "cl".
        double cl = 0;
        call([&] {
            curve = vortan::flows::airfoilLiftCurve(*drawn);
            for (const vortan::flows::Derived& d : drawn->model().derive(*drawn))
                if (std::string(d.key) == "cl")
                    cl = d.value;
        });
        pictureArea->liftChart->setCurve(curve, drawn->number("angle"), cl);
    }
    // A checked button that is disabled counts as off, so the plane is hidden while the button
    // cannot be used.
    const bool circle = airfoil && airfoilPanel->circleButton->isEnabled() && airfoilPanel->circleButton->isChecked();
    if (circle && drawn)
        call([&] { pictureArea->circlePlane->setState(*drawn); });
    pictureArea->showAirfoilChart(shown);
    pictureArea->showLiftChart(lift);
    pictureArea->showCirclePlane(circle);
}

void MainWindow::followFieldView()
{
    FlowPanel* panel = currentPanel();
    const vortan::flows::FieldView view = panel->fieldView();
    fieldMenu->setEnabled(panel->hasField());
    netAction->setEnabled(panel->hasField());
    // The actions stand in the numeric order of the field quantities: the one at index 2 is
    // checked when the quantity's value is 2.
    for (std::size_t i = 0; i < fieldActions.size(); ++i)
        fieldActions[i]->setChecked(int(view.quantity) == int(i));
    netAction->setChecked(view.net > 0);
}

// Takes the formulas from the state on screen, so they match the picture while a newer one is
// being made. If the view still holds another flow's drawing, or none, the panel's own state is
// used.
void MainWindow::updateStrip()
{
    FlowPanel* panel = currentPanel();
    const FlowState* drawn = drawnState(shownView());
    const vortan::flows::Formulas f =
        vortan::flows::formulas(drawn && &drawn->model() == &panel->model() ? *drawn : panel->state());
    QStringList pictures;
    for (const char* name : f.pictures)
        pictures << QString::fromUtf8(name);
    // The first character is tested, so an empty note skips the translation; the pointer itself
    // must not be null.
    formulaStrip->showFormulas(pictures, *f.note ? QCoreApplication::translate("Flows", f.note) : QString());
}

// The request is made even when the inputs are the same, and LiveDrawing does not compare states,
// so a new picture follows.
void MainWindow::drawAgain()
{
    FlowPanel* panel = currentPanel();
    panel->restart();
    kept_.erase({panel, int(panel->pictureKind())});
    requestDrawing();
}

void MainWindow::pauseOrResume()
{
    currentPanel()->pauseOrResume();
}

// Runs the work directly, or through runCore when one is set. Callers pass lambdas that write to
// their locals and read the results on the next line, so runCore must finish the work before it
// returns.
void MainWindow::call(const std::function<void()>& core)
{
    if (runCore)
        runCore(core);
    else
        core();
}

// open() returns at once, so the caller goes on while the box is up. The box deletes itself when
// closed, and lastMessage keeps the text.
void MainWindow::showMessage(const QString& text)
{
    lastMessage = text;
    auto* box = new QMessageBox(QMessageBox::NoIcon, QStringLiteral("Vortan 2"), text, QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->open();
}

void MainWindow::toggleFullScreen()
{
    if (isFullScreen()) {
        if (wasMaximized_)
            showMaximized();
        else
            showNormal();
    } else {
        // Noted on the way in, so that leaving full screen returns to a maximized or a normal
        // window as before.
        wasMaximized_ = isMaximized();
        showFullScreen();
    }
    fullScreenAction->setChecked(isFullScreen());
}

void MainWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMainWindow::changeEvent(event);
}

void MainWindow::chooseLanguage(const QString& code)
{
    // A language that cannot be used leaves the stored setting and both check marks as they were.
    if (!vortan::useLanguage(code))
        return;
    QSettings().setValue(QStringLiteral("language"), code);
    englishAction->setChecked(code == QLatin1String("en"));
    russianAction->setChecked(code == QLatin1String("ru"));
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // session_ is set by restoreSession(), so a window that did not take up the session does not
    // overwrite it when it closes.
    if (session_)
        saveSession();
    QMainWindow::closeEvent(event);
}

void MainWindow::saveSession() const { scenarioFiles->saveSession(); }

void MainWindow::restoreSession()
{
    session_ = true;
    scenarioFiles->restoreSession();
}

#pragma once
// The main window of Vortan 2. Its widgets are public so that the window
// tests can drive them; the handlers of each flow live in
// main_window_ellipse.cpp, main_window_cylinders.cpp and main_window_sphere.cpp.

#include "cylinders/frames.h"
#include "ellipse/kernel.h"
#include "ellipse/plot.h"
#include "particles/particles.h"

#include <QFileDialog>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <functional>

class QAction;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QSlider;
class QTimer;

class CpChart;
class OutlineMarker;
class PlotView;
class SpinEdit;
class SvgPicture;

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // What the window shows: one of the four flows, or nothing yet.
    enum class Mode { None, Ellipse, FixedCylinder, MovingCylinder, Sphere };
    Mode mode() const { return mode_; }
    // The animations' state, as the tests see it.
    const vortan::FixedCylinder& fixedCylinder() const { return fixedCylinder_; }
    const vortan::MovingCylinder& movingCylinder() const { return movingCylinder_; }

    // ---- Widgets (created in stacking order: a later one lies on top) ----
    // The formula strip under the plot: one formula per mode, or the hint.
    SvgPicture* ellipseFormula = nullptr;
    SvgPicture* circulationFormula = nullptr;  // in its place where the circulation is not zero
    SvgPicture* sphereVelocityFormula = nullptr;
    SvgPicture* fixedCylinderFormula = nullptr;
    SvgPicture* movingCylinderFormula = nullptr;
    SvgPicture* spherePressureFormula = nullptr;
    QLabel* movingAngleNote = nullptr;  // where the moving cylinder's theta is measured from
    QLabel* stripHint = nullptr;
    QWidget* formulaStrip = nullptr;  // holds the formulas; grows with the window
    // The two pictures, in one place; the pressure area is the ellipse's.
    PlotView* plotArea = nullptr;
    PlotView* pressureArea = nullptr;
    // Cp along the surface, under the pressure picture (the ellipse's, the paused moving body's).
    CpChart* cpChart = nullptr;
    QPlainTextEdit* helpText = nullptr;
    QPushButton* closeHelpButton = nullptr;

    // The panel on the right (in a scroll area, for windows shorter than it).
    QWidget* panel = nullptr;
    QScrollArea* panelScroll = nullptr;
    // Inputs shared by the modes.
    QLabel* aLabel = nullptr;
    QLabel* bLabel = nullptr;
    QLabel* nLabel = nullptr;
    QLabel* radiusLabel = nullptr;
    SpinEdit* aEdit = nullptr;          // semi-axis a, 1..500
    SpinEdit* bEdit = nullptr;          // semi-axis b, 1..400
    SpinEdit* lineCountEdit = nullptr;  // streamlines n, 1..200
    SpinEdit* radiusEdit = nullptr;     // radius R, 50..200
    // Ellipse.
    QPushButton* drawEllipseButton = nullptr;
    QGroupBox* angleGroup = nullptr;
    QLabel* angleLabel = nullptr;    // in angleGroup
    QSlider* angleSlider = nullptr;  // in angleGroup, -18..18 (steps of 5 degrees)
    QLabel* velocityCaption = nullptr;
    QLabel* velocityXLabel = nullptr;
    QLabel* velocityYLabel = nullptr;
    QPushButton* ellipsePressureButton = nullptr;
    QSlider* ellipsePInfSlider = nullptr;  // 1..40
    // Circulation: the slider sets Gamma / (4 pi V R) in hundredths, -100..100.
    QLabel* circulationCaption = nullptr;
    QSlider* circulationSlider = nullptr;
    QLabel* circulationLabel = nullptr;  // Gamma
    QPushButton* kuttaButton = nullptr;
    QLabel* liftLabel = nullptr;         // cl
    SvgPicture* ellipsePInfSymbol = nullptr;
    QLabel* ellipsePInfLabel = nullptr;
    // Cylinders.
    QPushButton* drawFixedCylinderButton = nullptr;
    QPushButton* drawMovingCylinderButton = nullptr;
    QPushButton* pauseButton = nullptr;
    QPushButton* movingPressureButton = nullptr;
    // Sphere: three sliders with their symbols under them, their values below.
    QPushButton* drawSphereButton = nullptr;
    QSlider* speedSlider = nullptr;       // 1..100
    QSlider* fluidSlider = nullptr;       // 1..4
    QSlider* spherePInfSlider = nullptr;  // 1..10
    SvgPicture* speedSliderSymbol = nullptr;
    SvgPicture* viscositySliderSymbol = nullptr;
    SvgPicture* spherePInfSliderSymbol = nullptr;
    SvgPicture* viscositySymbol = nullptr;
    QLabel* viscosityLabel = nullptr;
    SvgPicture* spherePInfSymbol = nullptr;
    QLabel* spherePInfLabel = nullptr;
    SvgPicture* speedSymbol = nullptr;
    QLabel* speedLabel = nullptr;
    QLabel* fluidLabel = nullptr;
    // The sphere's diameter in mm, and whether the flow is still Stokes flow.
    QLabel* diameterLabel = nullptr;
    QDoubleSpinBox* diameterEdit = nullptr;
    QLabel* reynoldsLabel = nullptr;
    QLabel* dragLabel = nullptr;
    QLabel* stokesNote = nullptr;
    // Particles over the ellipse's and the sphere's pictures, at the panel's foot.
    QWidget* flowBox = nullptr;         // holds the three below
    QPushButton* flowButton = nullptr;  // checkable: the particles move
    QComboBox* flowSpeedBox = nullptr;  // x0.25 .. x4
    QComboBox* flowKindBox = nullptr;   // dots or timelines

    // Menus and actions.
    QMenuBar* mainMenuBar = nullptr;
    QAction* mainMenuAction = nullptr;  // opens the main menu
    QAction* ellipseModeAction = nullptr;
    QAction* fixedCylinderModeAction = nullptr;
    QAction* movingCylinderModeAction = nullptr;
    QAction* sphereModeAction = nullptr;
    QAction* saveAction = nullptr;
    QAction* quitAction = nullptr;
    QAction* helpAction = nullptr;  // on the menu bar itself: one click shows the help
    QAction* drawAction = nullptr;   // the current mode's drawing (F5)
    QAction* pauseAction = nullptr;  // pause or resume the animation (Space)
    QAction* copyAction = nullptr;
    QAction* fullScreenAction = nullptr;
    QAction* flowAction = nullptr;  // the particles on or off (F6), as flowButton
    // Language / Язык: one checkable action per language, named in its own
    // language so that either reader finds it.
    QMenu* languageMenu = nullptr;
    QAction* englishAction = nullptr;
    QAction* russianAction = nullptr;
    // Clears itself when the dialog goes, even while the window is being destroyed.
    QPointer<QFileDialog> saveDialog;

    // The animations' timers, 16 ms (the display's pace); each runs only
    // while its animation does.
    QTimer* fixedCylinderTimer = nullptr;
    QTimer* movingCylinderTimer = nullptr;
    // The particles' clock, 33 ms (a film's pace, as each frame repaints round
    // every particle); runs only while they move in sight.
    QTimer* flowTimer = nullptr;
    const vortan::ParticleSystem& particles() const { return particles_; }

    // ---- Test seams ----
    // The text of the last message box shown by showMessage().
    QString lastMessage;
    // When set, savePicture asks this for the file name instead of showing the
    // dialog; an empty answer cancels.
    std::function<QString()> chooseSaveFileName;
    // When set, asked (with the final file name) before replacing an existing
    // file instead of the question box; false keeps the file.
    std::function<bool(const QString&)> confirmOverwrite;
    // The save dialog's filters, and the one chosen last (the seam above uses it).
    static QStringList saveFilters();
    static constexpr int ClassicBitmap = 5;  // the last of saveFilters()
    int saveKind = ClassicBitmap;           // as the program always saved
    // When set, every call into the core's numbers runs through it (the
    // randomized test turns floating-point traps on there).
    std::function<void(const std::function<void()>&)> runCore;

    // A window-modal, non-blocking message box captioned "Vortan 2".
    void showMessage(const QString& text);

public slots:
    // ---- Window: main_window.cpp, main_window_modes.cpp, main_window_help.cpp ----
    void initialiseState();
    // A click on the plot at a pixel of the classic picture: the velocity probe.
    void plotClicked(QPoint pixel);
    void chooseEllipseMode();
    void chooseFixedCylinderMode();
    void chooseMovingCylinderMode();
    void chooseSphereMode();
    void showHelp();
    void savePicture();
    void quit();
    void closeHelp();
    void updateFormulaStrip();
    // The picture shown, to the clipboard as an image.
    void copyPicture();
    void toggleFullScreen();
    // The draw button of the current mode (the pressure when its area is shown).
    void drawCurrent();
    // Switches every text to "en" or "ru" at once and remembers the choice.
    void chooseLanguage(const QString& code);

    // ---- ellipse flow: main_window_ellipse.cpp ----
    void drawEllipse();
    void togglePressureArea();
    void drawPressure();
    void ellipsePInfChanged();
    void angleChanged();
    void circulationMoved();
    void applyKutta();

    // ---- cylinders: main_window_cylinders.cpp ----
    void startFixedCylinder();
    void startMovingCylinder();
    void pauseOrResume();
    void drawMovingPressure();
    void fixedCylinderTick();
    void movingCylinderTick();

    // ---- sphere: main_window_sphere.cpp ----
    void drawSphere();
    void sphereSpeedChanged();
    void fluidChanged();
    void spherePInfChanged();
    void sphereNumbersChanged();

    // The readout of the flow on screen at a plot point, in the status bar.
    void showReadout(QPointF plot);

    // ---- particles: main_window_flow.cpp ----
    void toggleFlow(bool on);
    void flowKindChanged();
    // One frame: advances the particles and shows them.
    void flowTick();
    // A body or circulation control changed.
    void flowInputChanged();

    // ---- the Cp chart: main_window_chart.cpp ----
    void chartHovered(int index);
    void saveCpCsv();
    void saveCpCsvAs(const QString& fileName);

protected:
    void changeEvent(QEvent* event) override;

private:
    // Every text of the window in the current language; the pictures on
    // screen are drawn again for the texts inside them.
    void retranslate();
    // Draws into `view` now and again at a change of language; `describe`
    // gives the picture's accessible description.
    void drawKept(PlotView* view, std::function<void()> draw, std::function<QString()> describe);
    // Forgets what a view shows (a mode choice clears it).
    void forgetDrawing(PlotView* view);
    std::function<void()> redrawPlot_;
    std::function<void()> redrawPressure_;
    // What the status bar says in the current mode.
    QString modeHint() const;
    void createComponents();
    // Every menu and action, with its shortcut, made in this one place.
    void createActions();
    void setupTabOrder();
    void connectEvents();
    // Places the pictures, the panel and the strip for the client area's size.
    void layoutClient();
    void call(const std::function<void()>& core);
    // The pause action follows the pause button, so Space presses buttons
    // elsewhere.
    void followPauseButton();
    // Animations pause when another mode is chosen.
    void pauseAnimations();
    PlotView* shownPicture() const;
    QWidget* client_ = nullptr;
    bool wasMaximized_ = false;
    // The groups of controls that the mode commands show, hide and enable.
    void enterMode(Mode mode);
    QAction* modeAction(Mode mode) const;
    void showDrawButton(QPushButton* button);
    void showPlotArea();
    void showSphereControls(bool shown);
    void showVelocityLabels(bool shown);
    void showCirculationControls(bool shown);
    void enableEllipseInputs(bool enabled);
    // Saving one picture, then (when `next` is set) the next one.
    void saveOne(PlotView* picture, std::function<void()> next);
    void saveChosen(PlotView* picture, const QString& chosen, std::function<void()> next);
    void writePicture(PlotView* picture, const QString& fileName, int kind);
    QString lastSaveName_;
    Mode mode_ = Mode::None;

    // ---- ellipse flow ----
    // The potential-flow probe of the ellipse and the fixed-cylinder modes.
    void ellipseProbe(QPoint pixel);
    // The probe of a potential flow at the mouse: arrow, velocityXLabel and velocityYLabel.
    void probePotentialFlow(const vortan::EllipseField& field, QPoint pixel);
    // The streamline plotter keeps its trace buffers from one press to the next.
    vortan::EllipsePlotter ellipsePlotter_;
    // The ellipse's flow as the controls set it, circulation included.
    vortan::EllipseField ellipseField() const;
    double circulation() const;
    // Gamma and cl in the panel, the Kutta button enabled where it works.
    void updateCirculation();
    // Set by the Kutta button; the slider's first move clears it.
    bool kutta_ = false;
    // R as typed, within the widest range the field ever has: a value typed
    // but not yet brought into range (the focus never left the field) would
    // reach the animations unchecked (R = 1 divides by zero). A 200 left from
    // the fixed cylinder stays 200 under the moving cylinder's bound of 150,
    // as the field itself keeps it until it is next used.
    static constexpr int LargestRadius = 200;
    int radius() const;
    // |aEdit| and |bEdit| as the spin edits bring them into range.
    int ellipseA() const;
    int ellipseB() const;

    // ---- cylinders ----
    // Creation, first step: FixedTick := 0, MovingDeform := 0.
    void resetCylinderState();
    // The velocity probe in the fixed-cylinder mode.
    void fixedCylinderProbe(QPoint pixel);
    // The two animations' state (FixedTick ... MovingShift) and the tracer's
    // segment buffer, kept from one frame to the next.
    vortan::FixedCylinder fixedCylinder_;
    vortan::MovingCylinder movingCylinder_;
    vortan::SegmentList cylinderSegments_;
    vortan::Polylines cylinderLines_;  // the same streamlines through their points, for the smooth picture

    // ---- the Cp chart ----
    // The picture the chart belongs to in this mode.
    PlotView* chartPicture() const;
    void showCpChart(bool shown);
    void fillEllipseChart();
    void fillMovingChart();
    void followOutline(QPointF plot);
    OutlineMarker* plotMarker = nullptr;
    OutlineMarker* pressureMarker = nullptr;

    // ---- sphere ----
    // The probe of the sphere mode.
    void sphereProbe(QPoint pixel);

    // ---- particles ----
    // After a new drawing: the particles start again in its flow.
    void restartFlow(const vortan::ParticleFlow& flow);
    // Off and gone, as after a mode change.
    void stopFlow();
    // The timer runs while the toggle is on and the plot is in sight.
    void followFlow();
    void createFlowControls();
    void retranslateFlow();
    void showFlowControls(bool shown);
    double flowSpeed() const;
    void showParticles();
    vortan::ParticleSystem particles_;
    bool flowDrawn_ = false;  // particles_ belongs to the picture shown
};


#pragma once
// The main window: the menus and their actions, the status bar, the picture
// views with the Cp chart and the formula strip, and the choice of flow. Each
// flow's controls are its panel's; the window asks the current panel what to
// draw and shows what was drawn. It knows no flow's inputs.

#include "flows/field_picture.h"
#include "flows/pictures.h"
#include "surface/picture.h"

#include <QFileDialog>
#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <functional>
#include <map>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QScrollArea;
class QStackedWidget;
class QTimer;

class AirfoilPanel;
class CpChart;
class EllipsePanel;
class FixedCylinderPanel;
class FlowPanel;
class ManualWindow;
class FormulaStrip;
class LiveDrawing;
class MovingCylinderPanel;
class OutlineMarker;
class PictureArea;
class PlotView;
class ScenarioFiles;
class Zoom;
class SpherePanel;
class Zoom;
struct Drawing;

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The panels, in the Flow menu's order.
    const std::vector<FlowPanel*>& panels() const { return panels_; }
    FlowPanel* currentPanel() const;
    void choosePanel(FlowPanel* panel);
    EllipsePanel* ellipsePanel = nullptr;
    FixedCylinderPanel* fixedCylinderPanel = nullptr;
    MovingCylinderPanel* movingCylinderPanel = nullptr;
    SpherePanel* spherePanel = nullptr;
    AirfoilPanel* airfoilPanel = nullptr;

    // The pictures: streamlines, the pressure view, the Cp chart under them.
    PictureArea* pictureArea = nullptr;
    PlotView* plotView = nullptr;
    PlotView* pressureView = nullptr;
    CpChart* cpChart = nullptr;
    FormulaStrip* formulaStrip = nullptr;
    QStackedWidget* panelStack = nullptr;
    QScrollArea* panelScroll = nullptr;
    LiveDrawing* live = nullptr;
    // The view shown now, and the state its picture was drawn from.
    PlotView* shownView() const;
    const vortan::flows::FlowState* drawnState(const PlotView* view) const;

    // Menus and actions.
    QMenu* fileMenu = nullptr;
    QMenu* flowMenu = nullptr;
    QMenu* viewMenu = nullptr;
    QMenu* languageMenu = nullptr;
    QMenu* helpMenu = nullptr;
    QAction* saveAction = nullptr;
    QAction* copyAction = nullptr;
    QAction* saveCpAction = nullptr;
    QAction* quitAction = nullptr;
    std::vector<QAction*> flowActions;  // Ctrl+1 … Ctrl+4
    QAction* drawAction = nullptr;      // F5: draw again, an animation from its start
    QAction* pauseAction = nullptr;     // Space
    QAction* particlesAction = nullptr; // F6
    QAction* fullScreenAction = nullptr;
    // The lecture hall's zoom of every text and control, a preference of this machine.
    Zoom* zoom = nullptr;
    QAction* zoomInAction = nullptr;     // Ctrl+=
    QAction* zoomOutAction = nullptr;    // Ctrl+−
    QAction* actualSizeAction = nullptr; // Ctrl+0
    // The smooth picture's pens ×1, ×1.5, ×2, on screen and in saved pictures.
    QMenu* lineWidthMenu = nullptr;
    std::vector<QAction*> lineWidthActions;
    void setLineWidth(double width);
    double lineWidth() const;
    QMenu* fieldMenu = nullptr;
    std::vector<QAction*> fieldActions;  // none, speed, pressure: the current flow's field
    QAction* netAction = nullptr;        // the current flow's net
    QAction* greyAction = nullptr;       // the grey colour map, for every flow
    QAction* englishAction = nullptr;
    QAction* russianAction = nullptr;
    QAction* manualAction = nullptr;    // F1
    QAction* aboutAction = nullptr;
    ManualWindow* manual = nullptr;     // the manual's window, made at its first opening
    QPointer<QFileDialog> saveDialog;

    // The particles' clock, 33 ms; runs only while they move in sight.
    QTimer* particleTimer = nullptr;

    // Scenario files, recent files, the lesson bar.
    ScenarioFiles* scenarioFiles = nullptr;

    // Every flow's state and the current flow, as the window was closed
    // (a file in the configuration folder); remembered at a close.
    void restoreSession();
    void saveSession() const;

    // ---- Test seams ----
    QString lastMessage;  // the last message box's text
    // When set, saving asks this for the file name instead of the dialog; empty cancels.
    std::function<QString()> chooseSaveFileName;
    // When set, asked before replacing an existing file instead of the question box.
    std::function<bool(const QString&)> confirmOverwrite;
    static QStringList saveFilters();
    int saveKind = 0;  // the save dialog's choice: PNG at twice the size first
    // When set, every call into the core's numbers runs through it (the
    // randomized test turns floating-point traps on there).
    std::function<void(const std::function<void()>&)> runCore;

    void showMessage(const QString& text);

public slots:
    void savePicture();
    void copyPicture();
    void saveCpCsv();
    void saveCpCsvAs(const QString& fileName);
    void drawAgain();
    void pauseOrResume();
    void toggleParticles();
    void toggleFullScreen();
    void showManual();
    void showAbout();
    void chooseLanguage(const QString& code);
    // A click on the streamline view at a pixel of the classic picture: the probe.
    void plotClicked(QPoint pixel);
    // The readout at a plot point of the view shown, in the status bar.
    void showReadout(QPointF plot);

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    friend class ScenarioFiles;
    void createActions();
    void createZoomActions();
    void retranslate();
    void retranslateZoom();
    // Everything that follows the zoom: the panel's columns, the formulas, the charts' texts.
    void followZoom();
    // The panel as wide as the columns its height needs.
    void fitPanel();
    void call(const std::function<void()>& core);
    // The current panel's picture, drawn as soon as the display allows.
    void requestDrawing();
    void install(Drawing* drawing);
    // The view for a kind of picture, shown; the chart where it has numbers.
    void showKind(vortan::flows::PictureKind kind);
    void updateStrip();
    // The View menu's field items show the current flow's choice.
    void followFieldView();
    void followParticles();
    void particleTick();
    void showParticles();
    void fillChart(const vortan::flows::FlowState& state);
    // A wing section's Cp by both methods, where its panel asks for it.
    void followAirfoilChart(const vortan::flows::FlowState* drawn);
    void chartHovered(int index);
    void airfoilChartHovered(bool over, QPointF plot);
    void followOutline(QPointF plot);
    // Saving: one picture, with the dialog or the seam.
    void saveOne(PlotView* view);
    void saveChosen(PlotView* view, const QString& chosen);
    void writePicture(PlotView* view, const QString& fileName, int kind);
    void askToReplace(const QString& fileName, std::function<void()> yes, std::function<void()> no);

    std::vector<FlowPanel*> panels_;
    // The last picture of each flow and kind, with its state: a flow chosen
    // again shows it at once.
    struct Kept {
        vortan::Picture picture;
        vortan::flows::FlowState state;
        vortan::flows::FieldView field;
    };
    std::map<std::pair<const FlowPanel*, int>, Kept> kept_;
    vortan::flows::FlowState plotState_, pressureState_;
    vortan::flows::FieldView plotField_;
    OutlineMarker* plotMarker_ = nullptr;
    OutlineMarker* pressureMarker_ = nullptr;
    QString lastSaveName_;
    QTimer* fitTimer_ = nullptr;
    bool wasMaximized_ = false;
    bool session_ = false;
};

#pragma once
// The window's scenario files (.vortan): opening one (menu, recent files,
// drag and drop, command line) shows its flow, inputs and view; saving writes
// the current flow's; the session is such a file in the configuration folder.
// Reading and writing are the core's; this puts a file on the window and back.

#include "scenario/scenario.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>
#include <vector>

class FlowPanel;
class LessonBar;
class MainWindow;
class QAction;
class QMenu;
class QPushButton;
struct Drawing;

class ScenarioFiles : public QObject {
    Q_OBJECT

public:
    explicit ScenarioFiles(MainWindow* window);

    // Reads a file strictly and shows it (a lesson in the lesson bar, at its
    // first step). A refused file changes nothing and says why in a message
    // box naming the file; unknown keys are named in the status bar.
    bool open(const QString& fileName);
    // The current flow's state and view, written atomically; false (and a
    // message) when it could not be.
    bool saveScenario(const QString& fileName);
    // The current flow as a step: its state, the picture, particles, probes.
    vortan::scenario::Step currentStep() const;
    // Shows a step: its flow chosen with its inputs and view. The particles'
    // time and the probes follow once its picture is on screen.
    bool showStep(const vortan::scenario::Step& step);

    // The session: every flow's state, the current one first.
    static QString sessionFile();
    void saveSession() const;
    void restoreSession();

    // Recent files, newest first, at most MaxRecent.
    static constexpr int MaxRecent = 8;
    QStringList recentFiles() const;
    void openRecent(const QString& fileName);

    // The shipped lessons (resource paths).
    static QStringList exampleLessons();

    QAction* openAction = nullptr;
    QAction* saveScenarioAction = nullptr;
    QMenu* recentMenu = nullptr;
    QMenu* examplesMenu = nullptr;
    LessonBar* lessonBar = nullptr;

    // Test seams: asked for the file names instead of the dialogs; empty cancels.
    std::function<QString()> chooseOpenFileName;
    std::function<QString()> chooseSaveFileName;
    QStringList lastWarnings;  // the unknown keys of the last file opened

    void retranslate();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openChosen();
    void saveChosen();
    void fillRecentMenu();
    void fillExamplesMenu();
    void remember(const QString& fileName);
    // A file's document, or a message naming what is wrong with it.
    std::optional<vortan::scenario::Document> read(const QString& fileName, QString* problem, QStringList* warnings) const;
    FlowPanel* panelFor(const vortan::flows::FlowModel& model) const;
    QPushButton* pressureButton(FlowPanel* panel) const;
    // Inputs and view widgets of a (not necessarily current) panel.
    void setView(FlowPanel* panel, const vortan::scenario::Step& step);
    // What follows once the step's picture is on screen.
    void finish();
    void drawn(Drawing* drawing);

    MainWindow* w_;
    int widened_ = 0;  // the width the window took on for the lesson bar
    std::optional<vortan::scenario::Step> pending_;
    // The probe's clicks on each flow's picture since it was drawn.
    std::map<const FlowPanel*, std::vector<vortan::scenario::Probe>> probes_;
};

// A file's problem in the window's words (the same as vortan-render's).
QString describeScenarioProblem(const vortan::scenario::Problem& problem);

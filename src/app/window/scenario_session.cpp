// Recent files, the shipped lessons and the session: the files the window
// keeps track of beside the one shown.

#include "window/scenario_files.h"

#include "window/flow_panel.h"
#include "window/live_drawing.h"
#include "window/main_window.h"

#include "qt/language.h"
#include "qt/picture_file.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>

namespace sc = vortan::scenario;

namespace {

// The one settings key that recentFiles, remember and openRecent share, so all of them work on the
// same stored list.
const QString RecentKey = QStringLiteral("recentFiles");

QString native(const QString& fileName) { return QDir::toNativeSeparators(fileName); }

} // namespace

QStringList ScenarioFiles::recentFiles() const { return QSettings().value(RecentKey).toStringList(); }

void ScenarioFiles::remember(const QString& fileName)
{
    // The shipped lessons are in the Example lessons menu already.
    if (fileName.startsWith(QLatin1Char(':')))
        return;
    // Entries are compared as absolute paths, so a file opened once by a relative name and once by
    // its full path is one entry. Removing it before putting it in front moves a known file up
    // instead of listing it twice.
    const QString path = QFileInfo(fileName).absoluteFilePath();
    QStringList list = recentFiles();
    list.removeAll(path);
    list.prepend(path);
    // A new file on a full list of 8 makes 9, and the oldest, at the end, drops off.
    while (list.size() > MaxRecent)
        list.removeLast();
    QSettings().setValue(RecentKey, list);
}

void ScenarioFiles::openRecent(const QString& fileName)
{
    if (!QFileInfo::exists(fileName)) {
        QStringList list = recentFiles();
        // The name comes from the stored list by way of the menu, so it matches its entry exactly
        // and need not be made absolute again.
        list.removeAll(fileName);
        QSettings().setValue(RecentKey, list);
        w_->showMessage(tr("The file \"%1\" is no longer there; it is taken off the recent files.").arg(native(fileName)));
        return;
    }
    open(fileName);
}

void ScenarioFiles::fillRecentMenu()
{
    recentMenu->clear();
    const QStringList list = recentFiles();
    for (int i = 0; i < list.size(); ++i) {
        // A copy for the action to keep: the lambda runs long after this loop and its list are
        // gone.
        const QString file = list[i];
        QString shown = native(file);
        // Only the shown text has its ampersands doubled, since a single one in a menu marks the
        // access key: "R&D.vortan" is written "R&&D.vortan", while the action opens the real path.
        shown.replace(QLatin1Char('&'), QLatin1String("&&"));
        // The number is filled in first and the path last, so a "%1" within a file name is not
        // taken for a placeholder.
        recentMenu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown), this, [this, file] { openRecent(file); });
    }
    if (list.isEmpty())
        recentMenu->addAction(tr("No recent files"))->setEnabled(false);
}

QStringList ScenarioFiles::exampleLessons()
{
    return {QStringLiteral(":/lessons/lift.vortan"), QStringLiteral(":/lessons/cylinder-to-sphere.vortan")};
}

void ScenarioFiles::fillExamplesMenu()
{
    examplesMenu->clear();
    // The titles are in the language of the moment of filling; after a change of language the menu
    // has to be filled again. A lesson that cannot be read is left out without a message.
    const std::string language = vortan::currentLanguage().toStdString();
    for (const QString& file : exampleLessons()) {
        QString problem;
        const auto document = read(file, &problem, nullptr);
        if (!document)
            continue;
        examplesMenu->addAction(QString::fromStdString(document->title.in(language)), this, [this, file] { open(file); });
    }
}

// ---- the session ----

QString ScenarioFiles::sessionFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/session.vortan");
}

// A lesson whose first step is the current flow and the others follow.
void ScenarioFiles::saveSession() const
{
    sc::Document session;
    session.lesson = true;
    session.title.byLanguage[""] = "Vortan 2 session";
    // The current flow has to be the first step: restoreSession ends by showing the front one and
    // only sets the widgets for the rest.
    session.steps.push_back(currentStep());
    for (FlowPanel* p : w_->panels()) {
        if (p == w_->currentPanel())
            continue;
        sc::Step step;
        step.state = p->state();
        if (QPushButton* pressure = pressureButton(p); pressure && pressure->isChecked())
            step.view.picture = sc::Picture::Pressure;
        if (p->hasParticles())
            step.view.particleSpeed = p->particleSpeed();
        // The field and the net are written for the streamline picture only; with the pressure
        // button checked they stay at the step's defaults.
        if (p->hasField() && step.view.picture == sc::Picture::Streamlines) {
            const vortan::flows::FieldView field = p->fieldView();
            step.view.field = field.quantity == vortan::FieldQuantity::Speed      ? "speed"
                              : field.quantity == vortan::FieldQuantity::Pressure ? "pressure"
                                                                                   : "none";
            step.view.net = field.net;
        }
        session.steps.push_back(step);
    }
    const QString file = sessionFile();
    // The configuration folder need not exist before the first save. A failed write is only
    // logged, without a message box.
    QDir().mkpath(QFileInfo(file).absolutePath());
    QString error;
    if (!vortan::writeFileAtomically(file, QByteArray::fromStdString(sc::write(session)), &error))
        qWarning("vortan: the session could not be saved in %s: %s", qPrintable(native(file)), qPrintable(error));
}

// A session file that cannot be read leaves every flow at its defaults.
void ScenarioFiles::restoreSession()
{
    const QString file = sessionFile();
    // Both early returns flush the live drawing themselves; the path through showStep makes no
    // such call here.
    if (!QFileInfo::exists(file)) {
        w_->live->flush();
        return;
    }
    QString problem;
    const std::optional<sc::Document> session = read(file, &problem, nullptr);
    if (!session) {
        qWarning("vortan: the session in %s is ignored: %s", qPrintable(native(file)), qPrintable(problem));
        w_->live->flush();
        return;
    }
    // Runs from the last step down to index 1: with three steps i is 2, then 1, and with one step
    // the body is not entered. If a flow occurs twice, the step nearer the front is applied last.
    // A step whose flow has no panel is skipped.
    for (std::size_t i = session->steps.size(); i-- > 1;) {
        const sc::Step& step = session->steps[i];
        if (FlowPanel* panel = panelFor(step.state.model()))
            setView(panel, step);
    }
    // Comes after the others, so that the flow it chooses is the one left on show.
    showStep(session->steps.front());
}

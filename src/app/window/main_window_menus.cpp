// The menus, every text of the window in the current language, and the help.

#include "window/main_window.h"

#include "window/flow_panel.h"
#include "window/manual_window.h"
#include "window/picture_area.h"
#include "window/plot_view.h"

#include "qt/language.h"
#include "field/layer.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>

// Builds the menu bar and keeps its words in step with the language. createActions() leaves most
// titles empty and wires the actions to slots, shortcuts and groups; retranslate() then writes the
// texts, so it has to run after createActions() and again after a change of language. The two are
// tied by position: flowActions runs parallel to panels_, and fieldActions follows the order of
// the quantities in the loop. The field and net commands look up currentPanel() when triggered, so
// one set of actions serves whichever flow is on screen.
void MainWindow::createActions()
{
    fileMenu = menuBar()->addMenu(QString());
    saveAction = fileMenu->addAction(QString(), this, &MainWindow::savePicture);
    saveAction->setShortcut(QKeySequence::Save);
    copyAction = fileMenu->addAction(QString(), this, &MainWindow::copyPicture);
    copyAction->setShortcut(QKeySequence::Copy);
    saveCpAction = fileMenu->addAction(QString(), this, &MainWindow::saveCpCsv);
    fileMenu->addSeparator();
    // Goes through close(), so the window still gets its close event before it goes.
    quitAction = fileMenu->addAction(QString(), this, &QWidget::close);
    quitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    flowMenu = menuBar()->addMenu(QString());
    // An action group is exclusive by default: checking one flow unchecks the one before.
    auto* flows = new QActionGroup(this);
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        FlowPanel* panel = panels_[i];
        QAction* a = flowMenu->addAction(QString(), this, [this, panel] { choosePanel(panel); });
        a->setCheckable(true);
        // The digit follows the panel's place in panels_: i = 0 gives Ctrl+1, i = 2 gives Ctrl+3.
        // Reordering panels_ moves the shortcuts too.
        a->setShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + int(i))));
        flows->addAction(a);
        flowActions.push_back(a);
    }
    flowMenu->addSeparator();
    drawAction = flowMenu->addAction(QString(), this, &MainWindow::drawAgain);
    drawAction->setShortcut(Qt::Key_F5);
    pauseAction = flowMenu->addAction(QString(), this, &MainWindow::pauseOrResume);
    pauseAction->setShortcut(Qt::Key_Space);
    particlesAction = flowMenu->addAction(QString(), this, &MainWindow::toggleParticles);
    particlesAction->setCheckable(true);
    particlesAction->setShortcut(Qt::Key_F6);

    viewMenu = menuBar()->addMenu(QString());
    // The field and the net of the current flow, as its panel sets them.
    fieldMenu = viewMenu->addMenu(QString());
    auto* fields = new QActionGroup(this);
    for (vortan::FieldQuantity q : {vortan::FieldQuantity::None, vortan::FieldQuantity::Speed,
                                    vortan::FieldQuantity::Pressure}) {
        // The view is read, changed in one member and written back, so choosing a quantity keeps
        // the net as it was.
        QAction* a = fieldMenu->addAction(QString(), this, [this, q] {
            vortan::flows::FieldView view = currentPanel()->fieldView();
            view.quantity = q;
            currentPanel()->setFieldView(view);
        });
        a->setCheckable(true);
        fields->addAction(a);
        fieldActions.push_back(a);
    }
    // The argument is the check mark after the click: on writes 20 into net, off writes 0, and the
    // field's quantity stays.
    netAction = viewMenu->addAction(QString(), this, [this](bool on) {
        vortan::flows::FieldView view = currentPanel()->fieldView();
        view.net = on ? 20 : 0;
        currentPanel()->setFieldView(view);
    });
    netAction->setCheckable(true);
    // Unlike the field and the net, grey goes to every panel, not just the current one.
    greyAction = viewMenu->addAction(QString(), this, [this](bool grey) {
        for (FlowPanel* p : panels_)
            p->setGrey(grey);
    });
    greyAction->setCheckable(true);
    viewMenu->addSeparator();
    createZoomActions();
    viewMenu->addSeparator();
    fullScreenAction = viewMenu->addAction(QString(), this, &MainWindow::toggleFullScreen);
    fullScreenAction->setCheckable(true);
    fullScreenAction->setShortcut(Qt::Key_F11);

    // Named in both languages, so that either reader finds it.
    languageMenu = menuBar()->addMenu(QStringLiteral("Language / Язык"));
    englishAction = languageMenu->addAction(QStringLiteral("English"), this, [this] { chooseLanguage(QStringLiteral("en")); });
    russianAction = languageMenu->addAction(QStringLiteral("Русский"), this, [this] { chooseLanguage(QStringLiteral("ru")); });
    // These two are in no group; retranslate() sets their marks from the current language.
    for (QAction* a : {englishAction, russianAction})
        a->setCheckable(true);

    helpMenu = menuBar()->addMenu(QString());
    manualAction = helpMenu->addAction(QString(), this, &MainWindow::showManual);
    manualAction->setShortcut(Qt::Key_F1);
    aboutAction = helpMenu->addAction(QString(), this, &MainWindow::showAbout);
}

// Replaces texts and marks without adding actions, so it can be repeated; it ends by asking for a
// new drawing when there is a current panel.
void MainWindow::retranslate()
{
    fileMenu->setTitle(tr("&File"));
    saveAction->setText(tr("Save picture as ..."));
    copyAction->setText(tr("Copy picture"));
    saveCpAction->setText(tr("Save Cp as CSV ..."));
    quitAction->setText(tr("Quit"));
    flowMenu->setTitle(tr("F&low"));
    // Titles come from the models and are looked up in the "Flows" context, where tr() would
    // search the window's own.
    for (std::size_t i = 0; i < panels_.size(); ++i)
        flowActions[i]->setText(QCoreApplication::translate("Flows", panels_[i]->model().title()));
    drawAction->setText(tr("Draw again"));
    pauseAction->setText(tr("Stop/start"));
    particlesAction->setText(tr("Particles"));
    viewMenu->setTitle(tr("&View"));
    fullScreenAction->setText(tr("Full screen"));
    retranslateZoom();
    fieldMenu->setTitle(tr("Field"));
    // The indexes rely on the order in createActions(): None, Speed, Pressure. A quantity inserted
    // there shifts these labels.
    fieldActions[0]->setText(tr("No field"));
    fieldActions[1]->setText(tr("Speed |V|"));
    fieldActions[2]->setText(tr("Pressure"));
    netAction->setText(tr("Flow net"));
    greyAction->setText(tr("Grey colour map, for printing"));
    helpMenu->setTitle(tr("&Help"));
    manualAction->setText(tr("Manual"));
    aboutAction->setText(tr("About Vortan 2"));
    englishAction->setChecked(vortan::currentLanguage() == QLatin1String("en"));
    russianAction->setChecked(vortan::currentLanguage() == QLatin1String("ru"));
    plotView->setAccessibleName(tr("Streamline picture"));
    pressureView->setAccessibleName(tr("Pressure picture"));
    // Hidden panels are translated as well, so switching to one later shows no old words.
    for (FlowPanel* p : panels_)
        p->retranslate();
    // Without a current panel there is no hint to show and no picture to draw.
    if (FlowPanel* panel = currentPanel()) {
        statusBar()->showMessage(panel->hint());
        // Pictures carry words of the language: the kept ones are drawn again.
        kept_.clear();
        requestDrawing();
        updateStrip();
    }
}

// The manual in a window of its own beside the program, never in front of
// it, at the section of the flow on screen.
void MainWindow::showManual()
{
    // Made on first use and kept for later calls; the main window is its parent and deletes it.
    if (!manual)
        manual = new ManualWindow(this);
    // Shown first: the text is laid out at the window's width before it scrolls.
    manual->show();
    if (FlowPanel* panel = currentPanel())
        manual->showSection(QString::fromUtf8(panel->model().key()));
    // show() does not bring forward a window that is already open behind others.
    manual->raise();
    manual->activateWindow();
}

// QStringLiteral accepts only string literals, so both macros have to expand to quoted text.
void MainWindow::showAbout()
{
    showMessage(tr("Vortan 2, version %1.").arg(QStringLiteral(VORTAN_VERSION)) + QLatin1Char('\n')
                + tr("By %1.").arg(QStringLiteral(VORTAN_AUTHORS)));
}

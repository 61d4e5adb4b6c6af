// Particles over the steady pictures (the ellipse, the sphere): the toggle,
// its speed and kind, and the clock that moves them.

#include "window/main_window.h"

#include "window/plot_view.h"

#include <QAction>
#include <QComboBox>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

#include <iterator>

namespace {

// The speed box is filled from this table in order, and flowSpeed() uses the box's index to look
// up the factor here. NormalSpeed is an index too, so it must move if an entry is put in before 1.
const double Speeds[] = {0.25, 0.5, 1, 2, 4};
constexpr int NormalSpeed = 2;  // x1

} // namespace

// Two rows at the panel's foot, under every other control of both modes.
void MainWindow::createFlowControls()
{
    flowBox = new QWidget(panel);
    flowBox->setObjectName(QStringLiteral("flowBox"));
    flowBox->setGeometry(0, 602, 129, 48);
    flowButton = new QPushButton(flowBox);
    flowButton->setObjectName(QStringLiteral("flowButton"));
    flowButton->setCheckable(true);
    flowButton->setGeometry(0, 0, 62, 23);
    flowSpeedBox = new QComboBox(flowBox);
    flowSpeedBox->setObjectName(QStringLiteral("flowSpeedBox"));
    flowSpeedBox->setGeometry(66, 0, 63, 23);  // filled in the language's numbers by retranslateFlow()
    flowKindBox = new QComboBox(flowBox);
    flowKindBox->setObjectName(QStringLiteral("flowKindBox"));
    flowKindBox->setGeometry(0, 25, 129, 23);
    // The kind travels as item data, but retranslateFlow() sets the texts by position, so dots
    // must stay item 0 and timelines item 1.
    flowKindBox->addItem(QString(), static_cast<int>(vortan::ParticleKind::Dots));
    flowKindBox->addItem(QString(), static_cast<int>(vortan::ParticleKind::Timelines));
    flowBox->hide();

    flowTimer = new QTimer(this);
    flowTimer->setObjectName(QStringLiteral("flowTimer"));
    flowTimer->setInterval(33);
}

void MainWindow::retranslateFlow()
{
    flowButton->setText(tr("Flow"));
    flowButton->setToolTip(tr("Particles move with the flow over the picture (F6)"));
    flowSpeedBox->setToolTip(tr("Speed of the particles"));
    flowKindBox->setToolTip(tr("Dots released along the streamlines, or lines of particles released together"));
    flowKindBox->setItemText(0, tr("Dots"));
    flowKindBox->setItemText(1, tr("Timelines"));
    // The numbers as the language writes them ("×0,25" in Russian).
    const QSignalBlocker block(flowSpeedBox);
    // Read before clear(), which drops the index to -1. On the first call the box is still empty,
    // so -1 selects NormalSpeed; later calls keep the user's choice.
    const int speed = flowSpeedBox->currentIndex();
    flowSpeedBox->clear();
    for (double s : Speeds)
        flowSpeedBox->addItem(QStringLiteral("×") + QLocale().toString(s), s);
    flowSpeedBox->setCurrentIndex(speed < 0 ? NormalSpeed : speed);
    flowAction->setText(tr("Flow"));
    flowButton->setAccessibleName(tr("Flow"));
    flowSpeedBox->setAccessibleName(tr("Speed of the particles"));
    flowKindBox->setAccessibleName(tr("Particles"));
}

double MainWindow::flowSpeed() const
{
    const int i = flowSpeedBox->currentIndex();
    return i >= 0 && i < int(std::size(Speeds)) ? Speeds[i] : 1.0;
}

// The button and F6 are one toggle; turned on before anything is drawn, it
// draws first.
void MainWindow::toggleFlow(bool on)
{
    {
        // setChecked() emits toggled, so both are blocked while they are brought into step;
        // otherwise one change could set off another toggle.
        const QSignalBlocker b1(flowButton), b2(flowAction);
        flowButton->setChecked(on);
        flowAction->setChecked(on);
    }
    // The button is already checked here, so the restartFlow() at the end of drawEllipse() shows
    // the new particles. Turning off leaves the overlay and the particles' places alone: they
    // freeze, and go on from there when turned on again.
    if (on && !flowDrawn_) {
        if (mode_ == Mode::Ellipse)
            drawEllipse();
        else if (mode_ == Mode::Sphere)
            drawSphere();
    }
    if (on)
        showParticles();
    followFlow();
}

void MainWindow::flowKindChanged()
{
    if (!flowDrawn_)
        return;
    // Same flow, new kind: the particles start afresh without redrawing the picture under them.
    particles_.reset(particles_.flow(), static_cast<vortan::ParticleKind>(flowKindBox->currentData().toInt()));
    showParticles();
}

void MainWindow::restartFlow(const vortan::ParticleFlow& flow)
{
    // Reset even while the button is off, so that turning it on later shows particles of this
    // picture and not of the one before.
    particles_.reset(flow, static_cast<vortan::ParticleKind>(flowKindBox->currentData().toInt()));
    flowDrawn_ = true;
    if (flowButton->isChecked()) {
        showParticles();
    } else {
        plotArea->overlay().clear();
        plotArea->overlayChanged();
    }
    followFlow();
}

void MainWindow::stopFlow()
{
    {
        const QSignalBlocker b1(flowButton), b2(flowAction);
        flowButton->setChecked(false);
        flowAction->setChecked(false);
    }
    // Forgets the flow, so the next toggleFlow(true) draws the picture again first.
    flowDrawn_ = false;
    plotArea->overlay().clear();
    plotArea->overlayChanged();
    flowTimer->stop();
    followPauseButton();
}

// While the particles move, a change of the body or of the circulation draws
// the picture again, and they start again in its flow.
void MainWindow::flowInputChanged()
{
    if (flowTimer->isActive())
        drawCurrent();
}

void MainWindow::followFlow()
{
    const bool run = flowButton->isChecked() && flowDrawn_ && (mode_ == Mode::Ellipse || mode_ == Mode::Sphere) &&
                     !plotArea->isHidden() && helpText->isHidden();
    // start() on a running timer begins its interval anew, so repeated calls would hold back the
    // next tick.
    if (run && !flowTimer->isActive())
        flowTimer->start();
    else if (!run)
        flowTimer->stop();
    followPauseButton();
}

void MainWindow::flowTick()
{
    // The step comes from the nominal interval, not from measured time: at ×2 it is 2 × 33 / 1000
    // = 0.066 of FlowTimePerSecond. A late tick slows the particles instead of making them jump.
    call([&] { particles_.tick(flowSpeed() * vortan::FlowTimePerSecond * flowTimer->interval() / 1000.0); });
    showParticles();
}

void MainWindow::showParticles()
{
    // The particles live in the overlay alone, so each step replaces them without drawing the
    // streamlines again.
    plotArea->overlay().clear();
    vortan::describeParticles(plotArea->overlay(), particles_, vortan::ParticleColour,
                              plotArea->picture().labels());
    plotArea->overlayChanged();
}

void MainWindow::showFlowControls(bool shown)
{
    flowBox->setVisible(shown);
    flowAction->setEnabled(shown);
    followPauseButton();
}

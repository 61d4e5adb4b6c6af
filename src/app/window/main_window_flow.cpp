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

const double Speeds[] = {0.25, 0.5, 1, 2, 4};
constexpr int NormalSpeed = 2;  // x1

} // namespace

void MainWindow::createFlowControls()
{
    flowBox = new QWidget(panel);
    flowBox->setGeometry(0, 0, 121, 85);
    flowButton = new QPushButton(tr("Flow"), flowBox);
    flowButton->setObjectName(QStringLiteral("flowButton"));
    flowButton->setCheckable(true);
    flowButton->setGeometry(0, 0, 121, 25);
    flowButton->setToolTip(tr("Particles move with the flow over the picture (F6)"));
    flowSpeedBox = new QComboBox(flowBox);
    flowSpeedBox->setObjectName(QStringLiteral("flowSpeedBox"));
    flowSpeedBox->setGeometry(0, 30, 121, 25);
    flowSpeedBox->setToolTip(tr("Speed of the particles"));
    for (double s : Speeds)
        flowSpeedBox->addItem(QStringLiteral("×") + QLocale().toString(s), s);
    flowSpeedBox->setCurrentIndex(NormalSpeed);
    flowKindBox = new QComboBox(flowBox);
    flowKindBox->setObjectName(QStringLiteral("flowKindBox"));
    flowKindBox->setGeometry(0, 60, 121, 25);
    flowKindBox->addItem(tr("Dots"), static_cast<int>(vortan::ParticleKind::Dots));
    flowKindBox->addItem(tr("Timelines"), static_cast<int>(vortan::ParticleKind::Timelines));
    flowKindBox->setToolTip(tr("Dots released along the streamlines, or lines of particles released together"));
    flowBox->hide();

    flowTimer = new QTimer(this);
    flowTimer->setObjectName(QStringLiteral("flowTimer"));
    flowTimer->setInterval(16);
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
        const QSignalBlocker b1(flowButton), b2(flowAction);
        flowButton->setChecked(on);
        flowAction->setChecked(on);
    }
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
    particles_.reset(particles_.flow(), static_cast<vortan::ParticleKind>(flowKindBox->currentData().toInt()));
    showParticles();
}

void MainWindow::restartFlow(const vortan::ParticleFlow& flow)
{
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
    flowDrawn_ = false;
    plotArea->overlay().clear();
    plotArea->overlayChanged();
    flowTimer->stop();
}

void MainWindow::followFlow()
{
    const bool run = flowButton->isChecked() && flowDrawn_ && (mode_ == Mode::Ellipse || mode_ == Mode::Sphere) &&
                     !plotArea->isHidden() && helpText->isHidden();
    if (run && !flowTimer->isActive())
        flowTimer->start();
    else if (!run)
        flowTimer->stop();
}

void MainWindow::flowTick()
{
    call([&] { particles_.tick(flowSpeed() * vortan::FlowTimePerSecond * flowTimer->interval() / 1000.0); });
    showParticles();
}

void MainWindow::showParticles()
{
    plotArea->overlay().clear();
    vortan::describeParticles(plotArea->overlay(), particles_, vortan::ParticleColour);
    plotArea->overlayChanged();
}

// The box stands below the mode's other controls.
void MainWindow::showFlowControls(bool shown, int top)
{
    flowBox->move(0, top);
    flowBox->setVisible(shown);
    flowAction->setEnabled(shown);
}

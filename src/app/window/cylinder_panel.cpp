#include "window/cylinder_panel.h"

#include "window/input_control.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QTimer>

CylinderPanel::CylinderPanel(const vortan::flows::FlowModel& model, QWidget* parent) : FlowPanel(model, parent)
{
    addInputs({"radius", "frame"});
    auto* buttons = new QHBoxLayout;
    startButton = new QPushButton(this);
    startButton->setObjectName(QStringLiteral("startButton"));
    pauseButton = new QPushButton(this);
    pauseButton->setObjectName(QStringLiteral("pauseButton"));
    for (QPushButton* b : {startButton, pauseButton}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    column()->addLayout(buttons);
    addFieldControls();
    // Frames at the display's pace: as fast as they can be drawn would play
    // a whole animation in a blink.
    timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("animationTimer"));
    timer->setInterval(16);
    connect(timer, &QTimer::timeout, this, &CylinderPanel::tick);
    connect(startButton, &QPushButton::clicked, this, &CylinderPanel::restart);
    connect(pauseButton, &QPushButton::clicked, this, &CylinderPanel::pauseOrResume);
}

bool CylinderPanel::running() const { return timer->isActive(); }

void CylinderPanel::restart()
{
    setValue("frame", {1, {}});
    timer->start();
    runningChanged();
    emit changed();
}

bool CylinderPanel::pauseOrResume()
{
    if (timer->isActive()) {
        timer->stop();
    } else {
        // From the last frame, a resume plays the animation again.
        if (state_.whole("frame") >= int(control("frame")->range().max))
            setValue("frame", {1, {}});
        timer->start();
        emit changed();
    }
    runningChanged();
    return true;
}

void CylinderPanel::leave()
{
    if (timer->isActive()) {
        timer->stop();
        runningChanged();
    }
}

// A frame moved by hand stops the animation there.
void CylinderPanel::edited(const std::string& key)
{
    if (key == "frame" && timer->isActive()) {
        timer->stop();
        runningChanged();
    }
}

void CylinderPanel::tick()
{
    const int frame = state_.whole("frame");
    if (frame >= int(control("frame")->range().max)) {
        timer->stop();
        runningChanged();
        return;
    }
    setValue("frame", {double(frame + 1), {}});
    emit changed();
}

void CylinderPanel::retranslate()
{
    FlowPanel::retranslate();
    startButton->setText(tr("Start"));
    startButton->setToolTip(tr("Plays the animation from its first frame (F5)"));
    pauseButton->setText(tr("Stop/start"));
    pauseButton->setToolTip(tr("Stops or resumes the animation (Space)"));
}

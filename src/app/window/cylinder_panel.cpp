/*
 * Plays the frames of a deforming cylinder by moving the "frame" input on a timer. Each tick adds
 * the chosen speed to a count of quarter frames, moves the frame by the whole ones and emits
 * changed() if it moved. Buttons, stepping and edits by hand start or stop that one timer, whose
 * activity is the only record of whether the animation runs; runningChanged() tells a derived
 * panel when it does. The constructor leaves the texts and the speed list empty, so a derived
 * panel must call retranslate() once it is built.
 */
#include "window/cylinder_panel.h"

#include "window/input_control.h"

#include "cylinders/animation.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QSlider>
#include <QTimer>

#include <algorithm>

CylinderPanel::CylinderPanel(const vortan::flows::FlowModel& model, QWidget* parent) : FlowPanel(model, parent)
{
    addInputs({"radius", "frame"});
    // Two short rows: the buttons, then how the animation plays.
    auto* grid = new QGridLayout;
    startButton = new QPushButton(this);
    startButton->setObjectName(QStringLiteral("startButton"));
    pauseButton = new QPushButton(this);
    pauseButton->setObjectName(QStringLiteral("pauseButton"));
    for (QPushButton* b : {startButton, pauseButton})
        b->setAutoDefault(false);
    speedCaption = new QLabel(this);
    speedBox = new QComboBox(this);
    speedBox->setObjectName(QStringLiteral("animationSpeedBox"));
    speedCaption->setBuddy(speedBox);
    loopToggle = new QCheckBox(this);
    loopToggle->setObjectName(QStringLiteral("loopToggle"));
    auto* pace = new QHBoxLayout;
    pace->addWidget(speedCaption);
    pace->addWidget(speedBox);
    pace->addStretch(1);
    pace->addWidget(loopToggle);
    grid->addWidget(startButton, 0, 0);
    grid->addWidget(pauseButton, 0, 1);
    grid->addLayout(pace, 1, 0, 1, 2);
    column()->addLayout(grid);
    addFieldControls();
    // Frames at the display's pace: as fast as they can be drawn would play
    // a whole animation in a blink.
    timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("animationTimer"));
    timer->setInterval(16);
    connect(timer, &QTimer::timeout, this, &CylinderPanel::tick);
    connect(startButton, &QPushButton::clicked, this, &CylinderPanel::restart);
    connect(pauseButton, &QPushButton::clicked, this, &CylinderPanel::pauseOrResume);
    // Only while the panel is shown; a text field keeps its comma (it takes
    // the key before any shortcut does).
    backKey = new QShortcut(QKeySequence(Qt::Key_Comma), this);
    forthKey = new QShortcut(QKeySequence(Qt::Key_Period), this);
    connect(backKey, &QShortcut::activated, this, [this] { step(-1); });
    connect(forthKey, &QShortcut::activated, this, [this] { step(1); });
}

bool CylinderPanel::running() const { return timer->isActive(); }

double CylinderPanel::speed() const
{
    // Gives 1 while the box is still empty, before the first retranslate().
    return chosenSpeed(speedBox, vortan::animationSpeeds());
}

bool CylinderPanel::looping() const { return loopToggle->isChecked(); }

// Read from the control at each call, so a changed range moves the end of the animation with it.
int CylinderPanel::lastFrame() const { return int(control("frame")->range().max); }

void CylinderPanel::restart()
{
    // setValue() does not itself call edited(), which would stop the animation for the key
    // "frame".
    setValue("frame", {control("frame")->range().min, {}});
    quarters_ = 0;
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
        if (state_.whole("frame") >= lastFrame())
            setValue("frame", {control("frame")->range().min, {}});
        // Part of a frame left from the last run would make the first move come early.
        quarters_ = 0;
        timer->start();
        emit changed();
    }
    runningChanged();
    // The key is always used here, unlike in the base class, which returns false when it has
    // nothing to pause.
    return true;
}

void CylinderPanel::stop()
{
    // runningChanged() is called only when a running timer stops, so stop() can be called at any
    // time, as step() does.
    if (timer->isActive()) {
        timer->stop();
        runningChanged();
    }
}

void CylinderPanel::leave() { stop(); }

// A frame moved by hand stops the animation there.
void CylinderPanel::edited(const std::string& key)
{
    // An empty key, which setState() passes, does not stop the animation; only the frame's own
    // control does.
    if (key == "frame")
        stop();
}

void CylinderPanel::step(int by)
{
    stop();
    const int first = int(control("frame")->range().min);
    const int frame = std::clamp(state_.whole("frame") + by, first, lastFrame());
    // At either end the clamp gives the same frame back, and nothing is emitted for a picture that
    // has not changed.
    if (frame == state_.whole("frame"))
        return;
    setValue("frame", {double(frame), {}});
    emit changed();
}

void CylinderPanel::tick()
{
    const int shown = state_.whole("frame");
    const int first = int(control("frame")->range().min);
    // Speed 0.25 adds 1, so the frame moves on every fourth tick; speed 2 adds 8, two frames a
    // tick. Quarters are whole numbers, so no rounding error builds up.
    quarters_ += int(speed() * 4);
    int frame = shown;
    bool ended = false;
    for (; quarters_ >= 4; quarters_ -= 4) {
        if (frame < lastFrame()) {
            // At speed 2 and one frame before the last, the first round shows the last frame and
            // the second wraps to the first when looping, or ends the animation when not.
            ++frame;
        } else if (looping()) {
            frame = first;
        } else {
            ended = true;
            break;
        }
    }
    // Several frames in one tick make one changed(), so the skipped ones are not asked for.
    if (frame != shown) {
        setValue("frame", {double(frame), {}});
        emit changed();
    }
    // After the last frame has been set and announced, so that the animation stops with it on
    // screen.
    if (ended)
        stop();
}

void CylinderPanel::retranslate()
{
    FlowPanel::retranslate();
    startButton->setText(tr("Start"));
    startButton->setToolTip(tr("Plays the animation from its first frame (F5)"));
    pauseButton->setText(tr("Stop/start"));
    pauseButton->setToolTip(tr("Stops or resumes the animation (Space)"));
    speedCaption->setText(tr("Speed"));
    speedBox->setToolTip(tr("Speed of the animation: ×1 is a frame every 16 ms"));
    speedBox->setAccessibleName(tr("Speed of the animation"));
    loopToggle->setText(tr("Loop"));
    loopToggle->setToolTip(tr("After the last frame the animation starts again from the first"));
    loopToggle->setAccessibleName(tr("Loop"));
    control("frame")->slider->setToolTip(
        tr("Drag to show any frame; comma and period step one frame back and forth"));
    // Refilled because the numbers are written in the locale's way; the chosen speed is kept.
    fillSpeedBox(speedBox, vortan::animationSpeeds());
}

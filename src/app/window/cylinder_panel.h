#pragma once
// What the two deforming cylinders share: R, the frame shown, and the
// animation that walks the frames at the display's pace, with its start
// and pause buttons. The animation is the frame control moving by itself;
// a teacher paces it: a speed, a loop, and comma and period to step it.

#include "window/flow_panel.h"

class QCheckBox;
class QShortcut;
class QTimer;

class CylinderPanel : public FlowPanel {
    Q_OBJECT

public:
    CylinderPanel(const vortan::flows::FlowModel& model, QWidget* parent);

    void restart() override;
    bool pauseOrResume() override;
    void leave() override;
    void retranslate() override;
    bool running() const;
    // Frames per tick of the timer: 0.25, 0.5, 1 or 2.
    double speed() const;
    bool looping() const;
    // One frame back (−1) or forth (+1); a running animation stops there first.
    void step(int by);

    QPushButton* startButton = nullptr;
    QPushButton* pauseButton = nullptr;
    QLabel* speedCaption = nullptr;
    QComboBox* speedBox = nullptr;
    QCheckBox* loopToggle = nullptr;
    QShortcut* backKey = nullptr;
    QShortcut* forthKey = nullptr;
    QTimer* timer = nullptr;

protected:
    void edited(const std::string& key) override;
    // The animation ran or stopped.
    virtual void runningChanged() {}

private:
    void tick();
    void stop();
    int lastFrame() const;

    // Quarters of a frame gone by since the last whole one: a slow speed
    // moves on every second or fourth tick, never between frames.
    int quarters_ = 0;
};

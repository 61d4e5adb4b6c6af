#pragma once
// What the two deforming cylinders share: R, the frame shown, and the
// animation that walks the frames at the display's pace, with its start
// and pause buttons. The animation is the frame control moving by itself.

#include "window/flow_panel.h"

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

    QPushButton* startButton = nullptr;
    QPushButton* pauseButton = nullptr;
    QTimer* timer = nullptr;

protected:
    void edited(const std::string& key) override;
    // The animation ran or stopped.
    virtual void runningChanged() {}

private:
    void tick();
};

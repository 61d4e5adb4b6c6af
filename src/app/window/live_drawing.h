#pragma once
// Drawings that follow the controls: requests are coalesced to one drawing
// per display frame, the newest state winning. A flow whose last drawing took
// long is drawn on a worker thread, so a drag is never held up; while one is
// being made there, newer requests wait for it and only the last is drawn.
// Either thread draws a flow with the same kept buffers: one drawing is made
// at a time, and a flow's first drawing away is not paid twice in fresh pages.

#include "flows/field_picture.h"
#include "flows/pictures.h"
#include "surface/picture.h"

#include <QElapsedTimer>
#include <QObject>

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

class FlowPanel;
class QTimer;

struct Drawing {
    FlowPanel* panel = nullptr;
    vortan::flows::FlowState state;
    vortan::flows::PictureKind kind = vortan::flows::PictureKind::Streamlines;
    vortan::Picture picture;
    vortan::flows::FieldView field;  // under the streamlines
};

// The same field and net shown.
bool sameField(const vortan::flows::FieldView& a, const vortan::flows::FieldView& b);

// Handed to `drawn`; whoever shows the picture may swap its own old one in.
class LiveDrawing : public QObject {
    Q_OBJECT

public:
    explicit LiveDrawing(QObject* parent = nullptr);
    ~LiveDrawing() override;

    // Draw this as soon as the display's pace allows.
    void request(FlowPanel* panel, vortan::flows::PictureKind kind);
    // Draws the pending request now if nothing is being drawn (tests, a close).
    void flush();
    bool idle() const;
    // Drawings made so far.
    int count() const { return count_; }
    // Longer than this, and the flow's next drawings leave the GUI thread.
    static constexpr int AwayAfterMs = 25;
    // Tests: every drawing on the worker thread.
    bool alwaysAway = false;

signals:
    void drawn(Drawing* drawing);

private:
    void start();
    void drawHere(FlowPanel* panel, vortan::flows::PictureKind kind);
    void sendAway(FlowPanel* panel, vortan::flows::PictureKind kind);
    void workerLoop();
    vortan::flows::FlowPictures& picturesOf(const FlowPanel* panel);

    QTimer* pace_ = nullptr;
    QElapsedTimer sinceLast_;
    FlowPanel* pendingPanel_ = nullptr;
    vortan::flows::PictureKind pendingKind_ = vortan::flows::PictureKind::Streamlines;
    bool pending_ = false;
    bool away_ = false;  // a drawing is on the worker
    std::map<const FlowPanel*, bool> slow_;
    // Each flow's tracers and their buffers, kept between its drawings.
    std::map<const FlowPanel*, std::unique_ptr<vortan::flows::FlowPictures>> pictures_;
    int count_ = 0;
    // A picture's buffers going round: the new drawing is copied into them,
    // and the one it replaces on screen comes back (no fresh pages per drawing).
    vortan::Picture spare_;

    // The worker: one job at a time, with the flow's own buffers.
    struct Job {
        Drawing drawing;
        vortan::flows::FlowPictures* pictures = nullptr;
    };
    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Job> job_;
    std::optional<Drawing> done_;
    bool quit_ = false;
    std::thread worker_;
};

/*
 * Turns requests into finished pictures, on the GUI thread or on one worker. A request fills the
 * pending fields and starts a timer; its timeout runs start(), which draws in place or hands a job
 * over, and both ways end in the drawn signal on the GUI thread. The mutex guards only job_, done_
 * and quit_; the other fields belong to the GUI thread.
 */
#include "window/live_drawing.h"

#include "window/flow_panel.h"

#include <QTimer>

using vortan::flows::PictureKind;

bool sameField(const vortan::flows::FieldView& a, const vortan::flows::FieldView& b)
{
    // Grey counts only with a quantity: two views with None and the same net are equal whatever
    // their grey.
    return a.quantity == b.quantity && a.net == b.net && (a.grey == b.grey || a.quantity == vortan::FieldQuantity::None);
}

namespace {

// The display's pace: at most one drawing per frame.
constexpr int FrameMs = 16;

// A field lies under the streamlines only.
vortan::flows::FieldView fieldOf(const FlowPanel* panel, PictureKind kind)
{
    return kind == PictureKind::Streamlines ? panel->fieldView() : vortan::flows::FieldView{};
}

} // namespace

LiveDrawing::LiveDrawing(QObject* parent) : QObject(parent)
{
    pace_ = new QTimer(this);
    pace_->setSingleShot(true);
    connect(pace_, &QTimer::timeout, this, &LiveDrawing::start);
    worker_ = std::thread([this] { workerLoop(); });
}

LiveDrawing::~LiveDrawing()
{
    {
        // Set under the lock, so the worker cannot miss it between testing its condition and going
        // to sleep. The join waits for a drawing still being made.
        std::lock_guard<std::mutex> lock(mutex_);
        quit_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

void LiveDrawing::request(FlowPanel* panel, PictureKind kind)
{
    pending_ = true;
    pendingPanel_ = panel;
    pendingKind_ = kind;
    // The pending fields above are already overwritten, so the running timer, or the worker's
    // return, picks up the newest request.
    if (away_ || pace_->isActive())
        return;
    // A drawing begun 5 ms ago leaves 11 ms to wait; one begun 40 ms ago, or none yet, leaves 0.
    const qint64 since = sinceLast_.isValid() ? sinceLast_.elapsed() : FrameMs;
    pace_->start(int(std::max<qint64>(0, FrameMs - since)));
}

void LiveDrawing::flush()
{
    if (away_ || !pending_)
        return;
    pace_->stop();
    start();
}

bool LiveDrawing::idle() const { return !pending_ && !away_; }

void LiveDrawing::start()
{
    if (!pending_ || away_)
        return;
    pending_ = false;
    sinceLast_.start();
    if (alwaysAway || slow_[pendingPanel_] || pendingPanel_->slowToDraw())
        sendAway(pendingPanel_, pendingKind_);
    else
        drawHere(pendingPanel_, pendingKind_);
}

void LiveDrawing::drawHere(FlowPanel* panel, PictureKind kind)
{
    QElapsedTimer took;
    took.start();
    Drawing d{panel, panel->state(), kind, {}, fieldOf(panel, kind)};
    spare_ = picturesOf(panel).describe(d.state, kind, true);
    if (kind == PictureKind::Streamlines)
        vortan::flows::addField(spare_, d.state, d.field);
    std::swap(d.picture, spare_);
    // Timed before drawn is emitted, so the receivers' own work does not count.
    slow_[panel] = took.elapsed() > AwayAfterMs;
    ++count_;
    emit drawn(&d);
    spare_ = std::move(d.picture);
}

vortan::flows::FlowPictures& LiveDrawing::picturesOf(const FlowPanel* panel)
{
    std::unique_ptr<vortan::flows::FlowPictures>& p = pictures_[panel];
    if (!p)
        p = std::make_unique<vortan::flows::FlowPictures>();
    return *p;
}

void LiveDrawing::sendAway(FlowPanel* panel, PictureKind kind)
{
    away_ = true;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The state and field are copied here, so the worker does not read the panel. Until away_
        // falls, start() draws nothing, which leaves these buffers to the worker alone.
        job_ = Job{Drawing{panel, panel->state(), kind, {}, fieldOf(panel, kind)}, &picturesOf(panel)};
    }
    wake_.notify_all();
}

void LiveDrawing::workerLoop()
{
    for (;;) {
        Drawing d;
        vortan::flows::FlowPictures* pictures = nullptr;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return quit_ || job_; });
            // Quitting is tested first, so a job not yet taken is dropped.
            if (quit_)
                return;
            d = std::move(job_->drawing);
            pictures = job_->pictures;
            job_.reset();
        }
        QElapsedTimer took;
        took.start();
        d.picture = pictures->describe(d.state, d.kind, true);
        if (d.kind == PictureKind::Streamlines)
            vortan::flows::addField(d.picture, d.state, d.field);
        const bool slow = took.elapsed() > AwayAfterMs;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            done_ = std::move(d);
        }
        // Back on the GUI thread; dropped there if the window is gone.
        QMetaObject::invokeMethod(this, [this, slow] {
            std::optional<Drawing> d;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                d.swap(done_);
            }
            // Cleared before the signal and the request below, since request() starts no timer
            // while away_ is set.
            away_ = false;
            if (d) {
                slow_[d->panel] = slow;
                ++count_;
                emit drawn(&*d);
            }
            if (pending_)
                request(pendingPanel_, pendingKind_);
        }, Qt::QueuedConnection);
    }
}


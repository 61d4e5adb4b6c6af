#pragma once
// The frames of the two cylinder animations: body and streamlines of the
// ideal flow, traced many streamlines at a time and drawn as segment lists.

#include "cylinders/animation.h"
#include "surface/canvas.h"
#include "surface/picture.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace vortan {

// Segments of the frame's streamlines, in drawing order of no importance
// (all one colour and width). Pieces whose two ends round to the same pixel
// are left out: they draw nothing.
class SegmentList {
public:
    const Segment* data() const { return store_.data(); }
    std::size_t size() const { return count_; }
    void clear() { count_ = 0; }
    // Room for `more` segments past the current end; returns their start.
    Segment* reserveMore(std::size_t more);
    void setSize(std::size_t n) { count_ = n; }

private:
    std::vector<Segment> store_;
    std::size_t count_ = 0;
};

// How the streamlines are traced. Both give the same segments; Mirrored
// traces one of each mirror pair of streamlines (the flow and the seeds are
// symmetric, and the arithmetic is exactly symmetric too) and falls back to
// Separate by itself should a streamline reach the symmetry axis.
enum class TraceMode { Mirrored, Separate };

// The 21 streamlines of a fixed-cylinder frame, with their mirror images.
// `meanwhile` is work of the caller's to do while the second core traces.
// `smooth`, when given, receives the streamlines through their traced points.
// With `culling` (the default) a streamline that has left the drawn part
// of the plot for good stops there, and one that never enters it is not
// traced: the same segments and points, in another order.
void fixedStreamlines(const FixedFrame& frame, SegmentList& out, TraceMode mode = TraceMode::Mirrored,
                      std::function<void()> meanwhile = {}, Polylines* smooth = nullptr, bool culling = true);
// The 14 loops of a moving-cylinder frame.
void movingStreamlines(const MovingFrame& frame, SegmentList& out, TraceMode mode = TraceMode::Mirrored,
                       Polylines* smooth = nullptr);

// Whole frames on the plot area; the list is scratch space kept between frames.
void drawFixedFrame(Canvas& canvas, const FixedFrame& frame, SegmentList& scratch);
// The same frames described for both painters; the picture refers to the
// scratch list (and to `smooth`), which must outlive it.
void describeFixedFrame(Picture& picture, const FixedFrame& frame, SegmentList& scratch, Polylines* smooth = nullptr);
void describeMovingFrame(Picture& picture, const MovingFrame& frame, SegmentList& scratch, Polylines* smooth = nullptr);
void drawMovingFrame(Canvas& canvas, const MovingFrame& frame, SegmentList& scratch);

} // namespace vortan

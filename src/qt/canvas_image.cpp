#include "qt/canvas_image.h"

#include <memory>
#include <vector>

namespace vortan {

namespace {
using Pixels = std::shared_ptr<const std::vector<std::uint32_t>>;
void release(void* held) { delete static_cast<Pixels*>(held); }
} // namespace

QImage canvasImage(const Canvas& canvas)
{
    auto* held = new Pixels(canvas.sharedPixels());
    // The read-only constructor: a painter or bits() on the image copies first.
    return QImage(reinterpret_cast<const uchar*>((*held)->data()), Canvas::Width, Canvas::Height,
                  Canvas::Width * qsizetype(sizeof(std::uint32_t)), QImage::Format_RGB32, release, held);
}

} // namespace vortan

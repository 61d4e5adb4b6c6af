#pragma once
// A picture command without Qt: its description, the probes' and the
// particles' lines, and -o FILE.json. The native program and the
// WebAssembly command run the same code; the native one paints the files.

#include "render/numbers.h"
#include "render/options.h"

#include "flows/field_picture.h"
#include "flows/pictures.h"
#include "surface/canvas.h"
#include "surface/picture.h"

namespace vortan::render {

// What --field, --net and --colormap ask to be shown under the streamlines.
flows::FieldView fieldView(const Parsed& parsed);

// "probe X Y VX VY", or "probe X Y none" off the lines.
void printProbe(Click pixel, bool drawn, double vx, double vy);

// The particles after the asked flow time, drawn over the picture and the
// canvas; with --print-particles one line per particle in release order.
void addParticles(const Parsed& parsed, const flows::FlowState& state, Picture& picture, Canvas& canvas);

// The picture described with its field and painted classic (the canvas
// decides what a click hits), then each probe's line (a click sees the
// picture as the clicks before it left it) and the particles'.
Picture& describeAndAnswer(const Parsed& parsed, flows::FlowPictures& pictures, Canvas& canvas, bool smooth,
                           const std::vector<Click>& probes, const flows::FieldView& field);

// Whether -o names a .json file (any case).
bool writesJson(const Parsed& parsed);
// Prints the circulation, probe and particle lines as for a picture file
// and writes the description as JSON (docs/picture-json.md); returns the
// exit status.
int writeJsonPicture(const Parsed& parsed, const std::vector<Click>& probes, const flows::FieldView& field,
                     WriteFile write);

} // namespace vortan::render

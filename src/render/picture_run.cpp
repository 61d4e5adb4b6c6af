/*
 * Runs a picture command's drawing steps and prints its answers. describeAndAnswer describes the
 * flow, adds the field and paints the canvas, then answers the probes from that canvas, and adds
 * the particles last. writeJsonPicture uses the same path and turns the finished picture into
 * JSON. Picture and canvas are shared by all steps and changed in place, so the order decides what
 * a probe can hit and which lines come first.
 */
#include "render/picture_run.h"

#include "render/words.h"

#include "common/format.h"
#include "flows/pictures.h"
#include "particles/particles.h"
#include "surface/painters.h"
#include "surface/picture_json.h"

#include <cctype>
#include <cstdio>

namespace vortan::render {

void printProbe(Click pixel, bool drawn, double vx, double vy)
{
    if (drawn)
        std::printf("probe %d %d %s %s\n", pixel.x, pixel.y, formatReal(vx).c_str(), formatReal(vy).c_str());
    else
        std::printf("probe %d %d none\n", pixel.x, pixel.y);
}

// Does nothing unless one of the two particle options was given; parse() has already refused both
// together.
void addParticles(const Parsed& p, const flows::FlowState& state, Picture& picture, Canvas& canvas)
{
    const bool lines = p.has("timelines");
    if (!lines && !p.has("particles"))
        return;
    ParticleSystem system(*flows::particleFlow(state), lines ? ParticleKind::Timelines : ParticleKind::Dots);
    system.tick(p.number(lines ? "timelines" : "particles", 0));
    // The count before the particles are added marks where they begin, so that painting starts
    // there and leaves the items already on the canvas alone.
    const std::size_t from = picture.size();
    describeParticles(picture, system, ParticleColour, picture.labels());
    paintClassic(picture, canvas, from);
    if (!p.has("print-particles"))
        return;
    for (const Particle& q : system.particles())
        std::printf("particle %s %s %s %s\n", formatReal(q.x).c_str(), formatReal(q.y).c_str(),
                    formatReal(q.x0).c_str(), formatReal(q.y0).c_str());
}

flows::FieldView fieldView(const Parsed& p)
{
    flows::FieldView view;
    const std::string field = p.text("field");
    // An absent --field reads as "" and ends as None, the same as "none".
    view.quantity = field == "speed" ? FieldQuantity::Speed : field == "pressure" ? FieldQuantity::Pressure
                                                                                : FieldQuantity::None;
    // Zero stands for no net. The 20 is not reached, since number() is asked here just when the
    // option is present.
    view.net = p.has("net") ? static_cast<int>(p.number("net", 20)) : 0;
    view.grey = p.text("colormap") == "grey";
    if (p.has("colormap") && view.quantity == FieldQuantity::None)
        p.fail(translate("Render", "--colormap needs --field speed or --field pressure"));
    return view;
}

bool writesJson(const Parsed& p)
{
    if (!p.has("o"))
        return false;
    std::string path = p.text("o");
    if (path.size() < 5)
        return false;
    std::string end = path.substr(path.size() - 5);
    // tolower is undefined for negative values, which a plain char can hold for non-ASCII bytes,
    // hence the unsigned char.
    for (char& c : end)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return end == ".json";
}

int writeJsonPicture(const Parsed& p, const std::vector<Click>& probes, const flows::FieldView& field,
                     WriteFile write)
{
    if (p.has("scale"))
        p.fail(translate("Render", "--scale goes with a .png file only"));
    printCirculation(p);
    Canvas canvas;
    flows::FlowPictures pictures;
    // The picture is a reference obtained from `pictures`, which therefore has to live until
    // pictureJson has read it.
    const Picture& picture = describeAndAnswer(p, pictures, canvas, true, probes, field);
    return writeOrSay(p.text("o"), pictureJson(picture), write);
}

Picture& describeAndAnswer(const Parsed& p, flows::FlowPictures& pictures, Canvas& canvas, bool smooth,
                           const std::vector<Click>& probes, const flows::FieldView& field)
{
    const flows::FlowState& state = p.state();
    Picture& picture = pictures.describe(state, p.command().picture, smooth);
    flows::addField(picture, state, field);
    paintClassic(picture, canvas);
    // Probes run before the particles are drawn, so a click cannot hit a particle.
    for (const Click& at : probes) {
        double vx, vy;
        const bool drawn = flows::probe(state, canvas, picture, at.x, at.y, vx, vy);
        printProbe(at, drawn, vx, vy);
    }
    addParticles(p, state, picture, canvas);
    return picture;
}

} // namespace vortan::render

#pragma once
// A scenario file (.vortan): one flow's state and what is shown of it, or a
// lesson, a sequence of such steps with a title and a text each. UTF-8 JSON,
// read strictly (a file is taken whole or refused, with the key and the
// allowed values named) and written canonically. No Qt here: the browser
// edition reads the same files; each front end words the problems.

#include "flows/model.h"

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace vortan::scenario {

// The format's version this program writes; files of this or an older one are read.
constexpr int FormatVersion = 1;
constexpr std::size_t MaxFileBytes = 1 << 20;
// Arrays and objects nested deeper than this are refused (no file needs more than 4).
constexpr int MaxDepth = 16;
// The picture's pixels, where probes click.
constexpr int PictureWidth = 800, PictureHeight = 600;
// The particles' flow time T.
constexpr double MaxTime = 10000;

enum class Picture { Streamlines, Pressure };
enum class Particles { None, Dots, Timelines };

struct Probe {
    int x = 0, y = 0;
    bool operator==(const Probe& o) const { return x == o.x && y == o.y; }
};

// What is shown of a flow. Zoom and line width belong to the machine, not here.
struct View {
    Picture picture = Picture::Streamlines;
    Particles particles = Particles::None;
    double time = 0;           // the particles' flow time T, 0..MaxTime
    double particleSpeed = 1;  // one of particleSpeeds()
    std::vector<Probe> probes;
    std::string field = "none";  // under the streamlines: "none", "speed" or "pressure"
    int net = 0;                 // lines of the flow net, MinNet..MaxNet; 0 for none
    bool operator==(const View& o) const
    {
        return picture == o.picture && particles == o.particles && time == o.time &&
               particleSpeed == o.particleSpeed && probes == o.probes && field == o.field && net == o.net;
    }
};
constexpr int MinNet = 2, MaxNet = 100;
const std::vector<double>& particleSpeeds();

// A title or a text: one string, or one per language ("en", "ru").
struct Text {
    std::map<std::string, std::string> byLanguage;  // "" for a plain string
    // The text in `language`, else English, else any.
    std::string in(const std::string& language) const;
    bool empty() const { return byLanguage.empty(); }
    bool operator==(const Text& o) const { return byLanguage == o.byLanguage; }
};

struct Step {
    Text title, text;
    flows::FlowState state;
    View view;
    // Inputs written even at their defaults: those the file or the command
    // line named (a file read and written again keeps them).
    std::set<std::string> named;
    bool operator==(const Step& o) const
    {
        return title == o.title && text == o.text && state == o.state && view == o.view;
    }
};

// A single scenario is one step without title; a lesson has "steps".
struct Document {
    bool lesson = false;
    Text title;
    std::vector<Step> steps;
};

// Why a file was refused, or a warning; front ends word it.
struct Problem {
    enum class Why {
        TooLarge,      // given: the size in bytes
        Syntax,        // line, column, given: the text near it
        TooDeep,       // line, column
        Repeated,      // path: a key given twice in one object
        WrongType,     // path, expected, given
        Missing,       // path
        NewerVersion,  // given
        NotAllowed,    // path, given, allowed (flow, picture, particles, particleSpeed, language …)
        OutOfRange,    // path, given, min, max
        Input,         // path: an input of the flow, input: the model's refusal
        Excludes,      // path and other given together
        NoSteps,       // path: a lesson without steps
        UnknownKey,    // a warning: path, skipped
    };
    Problem() = default;
    explicit Problem(Why w) : why(w) {}
    Why why = Why::Syntax;
    enum class Expect { None, Object, Array, String, Number, WholeNumber, Boolean, Text, Probe } expected = Expect::None;
    std::string path;   // "steps[2].inputs.angle" (steps counted from 1)
    std::string given;  // the value as the file wrote it, shortened
    std::string other;
    std::vector<std::string> allowed;
    double min = 0, max = 0;
    std::size_t line = 0, column = 0;
    std::optional<flows::Refusal> input;
};

struct ReadResult {
    std::optional<Document> document;  // empty when refused
    std::optional<Problem> refusal;
    std::vector<Problem> warnings;     // unknown keys, each skipped
};

// Reads a file's bytes. Nothing is clamped or guessed: any problem refuses
// the whole file, except unknown keys, which are skipped with a warning.
ReadResult read(std::string_view bytes);

// The canonical text of a document: keys in a fixed order, two-space
// indents, numbers that read back to the same double with '.' always. Each
// step writes its flow's inputs that differ from their defaults and those it
// names; an input shut off by a switch (the circulation under Kutta) is left out.
std::string write(const Document& document);
// One step as a single scenario.
std::string write(const Step& step);

const char* pictureKey(Picture p);
const char* particlesKey(Particles p);

} // namespace vortan::scenario

#pragma once
// vortan-render's command line, made from the flow models: each command
// takes some of its model's inputs (as --key VALUE) and a few options of its
// own, described as data in the same way. Parsing, refusals and --help all
// come from these descriptions; a range or a default is written once.
// No Qt here: the WebAssembly command parses and refuses alike; the native
// program's help and translations are in render/messages.h.

#include "flows/model.h"
#include "scenario/scenario.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace vortan::render {

// Status for a bad or out-of-range value.
constexpr int BadUsage = 2;

// An option of a command that is not an input of its flow (a probe, the
// particles, the output).
struct Extra {
    flows::Input input;
    const char* value;   // how help names its value ("X,Y", "FILE"); "" for a switch
    bool repeatable = false;
    bool shownDefault = false;  // help gives its default (a default that is not "absent")
};
const std::vector<Extra>& extraOptions();

struct Command {
    const char* name;
    const flows::FlowModel* model;
    enum class Writes { Picture, Csv } writes;
    flows::PictureKind picture;
    std::vector<std::string> inputs;  // keys of the model's inputs it takes
    std::vector<std::string> extras;  // keys of its own options
    const char* help;                 // translation source, context "Render"
};
const std::vector<Command>& commands();

// What one command line gave: the flow's state (defaults for what was left
// out) and the command's own options as given.
class Parsed {
public:
    const Command& command() const { return *command_; }
    const flows::FlowState& state() const { return state_; }
    bool has(const std::string& key) const { return extras_.count(key) > 0; }
    // Whether an input of the flow was given, not left to its default.
    bool gave(const std::string& key) const { return given_.count(key) > 0; }
    const std::vector<std::string>& all(const std::string& key) const;
    // The option's value (checked against its description), def when absent.
    double number(const std::string& key, double def) const;
    std::string text(const std::string& key) const;

    // Ends the program with status 2 and one line naming the command.
    [[noreturn]] void fail(const std::string& line) const;

private:
    friend Parsed parse(const Command&, int, char**, const std::vector<flows::Given>&);
    const Command* command_ = nullptr;
    flows::FlowState state_;
    std::map<std::string, std::vector<std::string>> extras_;
    std::set<std::string> given_;
};

// argv after the command's name; ends with status 2 and a reason on any refusal.
// `contents` are inputs given before argv whose value is already a file's
// contents (a scenario carries its coordinates).
Parsed parse(const Command& command, int argc, char** argv, const std::vector<flows::Given>& contents = {});

// Text split at its commas ("" is one empty part), and a part without the
// white space around it.
std::vector<std::string> splitAtCommas(const std::string& text);
std::string trimmed(const std::string& text);

// Help's numbers: the shortest text that reads back as the same double.
std::string shortestNumber(double v);
// "--key", or "-o".
std::string dashed(const std::string& key);
// What an input takes in words ("a whole number from 1 to 500", "one of 1
// (air), 2 (water) …"), its range's ends in full precision or, for help,
// shortest; with `formula` a range given by a formula is named so.
std::string allowedValues(const flows::Input& in, flows::Range range, bool formula, bool shortest);

// A refusal in words, naming the option ("--angle takes a whole number from -90 to 90, not 7.5").
std::string describeRefusal(const flows::Refusal& refusal);

} // namespace vortan::render

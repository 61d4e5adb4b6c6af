#pragma once
// vortan-render's command line, made from the flow models: each command
// takes some of its model's inputs (as --key VALUE) and a few options of its
// own, described as data in the same way. Parsing, refusals and --help all
// come from these descriptions; a range or a default is written once.

#include "flows/model.h"
#include "flows/pictures.h"
#include "scenario/scenario.h"

#include <QString>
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

// Messages and help (contexts "Render" and "Flows") in the user's language
// (LC_ALL, then LC_MESSAGES, then LANG), whatever language the picture is
// drawn in. Again after each change of the picture's language: the last
// installed translator is asked first.
void useMessageLanguage();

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
    [[noreturn]] void fail(const QString& line) const;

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

// The whole --help text.
QString helpText();
// Help's numbers: the shortest text that reads back as the same double.
QString shortestNumber(double v);

// A refusal in words, naming the option ("--angle takes a whole number from -90 to 90, not 7.5").
QString describeRefusal(const flows::Refusal& refusal);

// A scenario file's problem in words, naming the key ("'inputs.angle' takes
// a whole number from -90 to 90, not 91") or the line and column.
QString describeProblem(const scenario::Problem& problem);

} // namespace vortan::render

#pragma once
// Each flow described once: its inputs as data (key, label, unit, kind,
// range, step, default), the state of one flow checked against them, and the
// numbers it derives. The window's panels, vortan-render's options and help,
// scenario files and the browser's address are all made from these.
//
// No Qt here: texts are UTF-8, and labels are translation sources (context
// "Flows") that each front end resolves in its own way.

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// lupdate collects the labels from this macro; outside Qt it is the text itself.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, text) text
#endif

namespace vortan::flows {

enum class Kind { Whole, Real, Bool, Choice, Text };

// Which of a flow's pictures: its streamlines or the pressure on its body.
enum class PictureKind { Streamlines, Pressure };

struct Option {
    const char* key;    // as files and command lines write it
    const char* label;  // translation source
};

class FlowState;

struct Range {
    double min, max;
};

struct Input {
    const char* key = "";    // "angle": the option --angle, the scenario's and the address's key
    const char* label = "";  // translation source: the control's caption
    const char* unit = "";   // translation source, "" for none
    Kind kind = Kind::Whole;
    double min = 0, max = 0, step = 1, def = 0;
    std::vector<Option> options;   // Choice: the allowed keys; def is the index of the default
    // A range that follows other inputs (the circulation's follows a and b);
    // `formula` is how a help text writes it.
    Range (*range)(const FlowState&) = nullptr;
    const char* formula = nullptr;
    const char* excludes = nullptr;  // the key it cannot be given with
    int decimals = 0;                // Real: the digits a control shows
    const char* text = "";           // Text: the default
    bool file = false;               // Text: a command line names a file, whose contents are the value
    // Giving this input also sets another to a value (--naca sets the shape to "naca").
    const char* sets = nullptr;
    const char* setsTo = nullptr;

    Range rangeIn(const FlowState& state) const { return range ? range(state) : Range{min, max}; }
    const char* defaultKey() const { return options.at(static_cast<std::size_t>(def)).key; }
};

// An input of any kind with its range, step and default; the fields a kind
// needs beyond these are set on the result.
Input makeInput(const char* key, const char* label, const char* unit, Kind kind, double min = 0, double max = 0,
                double step = 0, double def = 0, int decimals = 0);

// One input's value: numbers (a Bool is 0 or 1) or the key of a choice, a text.
struct Value {
    double number = 0;
    std::string text;
    bool operator==(const Value& o) const { return number == o.number && text == o.text; }
};

// Why a value or a state was refused; front ends word it in their language.
struct Refusal {
    enum class Why {
        UnknownKey,    // key: not an input of the flow
        NotANumber,    // key, given
        NotWhole,      // key, given, range
        OutOfRange,    // key, given, range
        NotAChoice,    // key, given, allowed
        NotABool,      // key, given
        Excludes,      // key and other given together
        Repeated,      // key given twice
        Unavailable,   // key: the model's reason (a translation source)
    } why = Why::UnknownKey;
    std::string key;
    std::string given;
    std::string other;
    Range range{0, 0};
    const Input* input = nullptr;  // where known
    const char* reason = nullptr;  // Unavailable: a translation source
    std::string detail;            // Unavailable: or words of the model's own, with numbers (English)
};

class FlowModel;

// The key -> value map of one flow, every input present (defaults filled in).
class FlowState {
public:
    FlowState() = default;
    explicit FlowState(const FlowModel& model);

    const FlowModel& model() const { return *model_; }
    bool valid() const { return model_ != nullptr; }

    double number(const std::string& key) const;
    int whole(const std::string& key) const { return static_cast<int>(number(key)); }
    bool flag(const std::string& key) const { return number(key) != 0; }
    const std::string& text(const std::string& key) const;
    const std::map<std::string, Value>& values() const { return values_; }

    // Sets one value after checking its kind and its own range (ranges that
    // follow other inputs are checked by FlowModel::check once all are set).
    std::optional<Refusal> set(const std::string& key, const Value& value);
    // The same from text as a user types it ('.' as the decimal point;
    // "1"/"0", "true"/"false" for a Bool).
    std::optional<Refusal> setText(const std::string& key, const std::string& text);

    bool operator==(const FlowState& o) const { return model_ == o.model_ && values_ == o.values_; }

private:
    const FlowModel* model_ = nullptr;
    std::map<std::string, Value> values_;
};

// A number the flow derives from its state (Γ, cl, Re, drag …).
struct Derived {
    const char* key;    // "cl"
    const char* label;  // translation source
    const char* unit;   // translation source
    double value;
};

class FlowModel {
public:
    virtual ~FlowModel() = default;
    virtual const char* key() const = 0;    // "ellipse", "fixed-cylinder", …
    virtual const char* title() const = 0;  // translation source
    virtual const std::vector<Input>& inputs() const = 0;
    const Input* input(const std::string& key) const;

    FlowState defaults() const { return FlowState(*this); }
    // Whole-state checks: ranges that follow other inputs, inputs that need
    // others (Kutta needs a trailing end).
    virtual std::optional<Refusal> check(const FlowState& state) const;
    virtual std::vector<Derived> derive(const FlowState& state) const = 0;
    // Defaults that follow what was given (a NACA section's method is the
    // panels' unless one was asked for). Called before check().
    virtual void settle(FlowState& state, const std::vector<std::string>& given) const
    {
        (void)state;
        (void)given;
    }
};

// Every flow, in the window's order.
const std::vector<const FlowModel*>& allModels();
const FlowModel* findModel(const std::string& key);

// Builds a state from given keys and texts, as a command line, a file or an
// address gives them: unknown keys, repeats, excluded pairs, kinds and ranges
// are refused; what is left out takes its default.
// One value checked against its input alone, from text as a user types it
// ('.' as the decimal point; "1"/"0", "true"/"false" for a Bool). Ranges
// that follow other inputs are left to FlowModel::check.
std::optional<Refusal> parseValue(const Input& input, const std::string& text, Value& out);

struct Given {
    std::string key;
    std::string text;
};
std::optional<Refusal> buildState(const FlowModel& model, const std::vector<Given>& given, FlowState& state);

} // namespace vortan::flows

/*
 * Checks and stores the inputs of a flow. Text becomes a value through parseValue, which shares
 * its rules with FlowState::set, so both ways in accept the same values. Ranges that depend on
 * other inputs wait for FlowModel::check, which needs the whole state. buildState runs the full
 * sequence from given texts to a checked state and hands it over only if every step succeeds.
 */
#include "flows/model.h"

#include "common/format.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <set>

namespace vortan::flows {

// Only the pointers are kept, so the strings must outlive the input, as literals do.
Input makeInput(const char* key, const char* label, const char* unit, Kind kind, double min, double max, double step,
                double def, int decimals)
{
    Input in;
    in.key = key;
    in.label = label;
    in.unit = unit;
    in.kind = kind;
    in.min = min;
    in.max = max;
    in.step = step;
    in.def = def;
    in.decimals = decimals;
    return in;
}

// The state points to the model, which must outlive it. Each value fills only the field its kind
// uses and leaves the other blank; checkValue keeps to this too, so equal settings compare equal
// however they were made.
FlowState::FlowState(const FlowModel& model) : model_(&model)
{
    for (const Input& in : model.inputs()) {
        Value v;
        if (in.kind == Kind::Choice)
            v.text = in.defaultKey();
        else if (in.kind == Kind::Text)
            v.text = in.text;
        else
            v.number = in.def;
        values_.emplace(in.key, v);
    }
}

// An unknown key reads as 0, and so as false through flag().
double FlowState::number(const std::string& key) const
{
    auto it = values_.find(key);
    return it == values_.end() ? 0 : it->second.number;
}

const std::string& FlowState::text(const std::string& key) const
{
    // Static, so that the reference returned for an unknown key stays valid.
    static const std::string none;
    auto it = values_.find(key);
    return it == values_.end() ? none : it->second.text;
}

namespace {

Refusal refusal(Refusal::Why why, const Input* in, const std::string& key, std::string given = {})
{
    Refusal r;
    r.why = why;
    r.key = key;
    r.given = std::move(given);
    r.input = in;
    // These are the input's fixed limits. check() replaces them when the range is computed from
    // the state.
    if (in)
        r.range = {in->min, in->max};
    return r;
}

// A number as a user writes it: optional sign, digits, '.', an exponent;
// nothing else, nothing after it, and finite.
bool parseNumber(const std::string& text, double& out)
{
    if (text.empty() || text.size() > 64)
        return false;
    // strtod alone would also take leading spaces, "inf", "nan" and hexadecimal such as "0x10";
    // this filter stops them first.
    for (char c : text)
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
            return false;
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(begin, &end);
    // Rejects leftovers, as in "1-2" or "1e", and overflow: "1e999" becomes infinite.
    if (end != begin + text.size() || !std::isfinite(v))
        return false;
    out = v == 0 ? 0.0 : v;  // no -0
    return true;
}

} // namespace

namespace {

// Normalises v in place as well as checking it, so callers pass a copy and store that copy once it
// is accepted.
std::optional<Refusal> checkValue(const Input& in, Value& v)
{
    const std::string key = in.key;
    switch (in.kind) {
    case Kind::Whole:
    case Kind::Real: {
        const double x = v.number;
        if (!std::isfinite(x))
            return refusal(Refusal::Why::NotANumber, &in, key, v.text);
        // 2.5 is refused rather than rounded, so whole() loses no fraction from a value that came
        // through here.
        if (in.kind == Kind::Whole && x != std::floor(x))
            return refusal(Refusal::Why::NotWhole, &in, key, v.text);
        // A range that follows other inputs is checked with the whole state.
        if (!in.range && !(x >= in.min && x <= in.max))
            return refusal(Refusal::Why::OutOfRange, &in, key, v.text);
        v.number = x == 0 ? 0.0 : x;
        v.text.clear();
        break;
    }
    case Kind::Bool:
        if (v.number != 0 && v.number != 1)
            return refusal(Refusal::Why::NotABool, &in, key, v.text);
        v.text.clear();
        break;
    case Kind::Choice: {
        bool known = false;
        for (const Option& o : in.options)
            known = known || v.text == o.key;
        if (!known)
            return refusal(Refusal::Why::NotAChoice, &in, key, v.text);
        v.number = 0;
        break;
    }
    case Kind::Text:
        v.number = 0;
        break;
    }
    return std::nullopt;
}

} // namespace

// Writes to out only on success; after a refusal it still holds its earlier value.
std::optional<Refusal> parseValue(const Input& in, const std::string& text, Value& out)
{
    Value v;
    v.text = text;
    switch (in.kind) {
    case Kind::Whole:
    case Kind::Real:
        if (!parseNumber(text, v.number))
            return refusal(Refusal::Why::NotANumber, &in, in.key, text);
        break;
    case Kind::Bool:
        if (text == "1" || text == "true")
            v.number = 1;
        else if (text == "0" || text == "false")
            v.number = 0;
        else
            return refusal(Refusal::Why::NotABool, &in, in.key, text);
        break;
    case Kind::Choice:
    case Kind::Text:
        break;
    }
    if (auto r = checkValue(in, v)) {
        r->given = text;
        return r;
    }
    out = v;
    return std::nullopt;
}

std::optional<Refusal> FlowState::set(const std::string& key, const Value& value)
{
    // A state without a model refuses every key as unknown.
    const Input* in = model_ ? model_->input(key) : nullptr;
    if (!in)
        return refusal(Refusal::Why::UnknownKey, nullptr, key, value.text);
    Value v = value;
    if (auto r = checkValue(*in, v))
        return r;
    values_[key] = v;
    return std::nullopt;
}

std::optional<Refusal> FlowState::setText(const std::string& key, const std::string& text)
{
    const Input* in = model_ ? model_->input(key) : nullptr;
    if (!in)
        return refusal(Refusal::Why::UnknownKey, nullptr, key, text);
    Value v;
    if (auto r = parseValue(*in, text, v))
        return r;
    values_[key] = v;
    return std::nullopt;
}

// The pointer leads into the model's own list, and refusals carry it onward, so inputs() must
// return a list that lives on, not a temporary one.
const Input* FlowModel::input(const std::string& key) const
{
    for (const Input& in : inputs())
        if (key == in.key)
            return &in;
    return nullptr;
}

std::optional<Refusal> FlowModel::check(const FlowState& state) const
{
    for (const Input& in : inputs()) {
        // An input is skipped while the flag it excludes is on, since its own number is then not
        // the one in force.
        if (!in.range || (in.excludes && state.flag(in.excludes)))
            continue;
        const Range r = in.range(state);
        const double x = state.number(in.key);
        // Written as a negation so that a NaN bound refuses the value instead of letting it
        // through.
        if (!(x >= r.min && x <= r.max)) {
            Refusal out = refusal(Refusal::Why::OutOfRange, &in, in.key, formatReal(x));
            out.range = r;
            return out;
        }
    }
    return std::nullopt;
}

std::optional<Refusal> buildState(const FlowModel& model, const std::vector<Given>& given, FlowState& state)
{
    // Everything is built in a local state, so a refusal at any step leaves the caller's state
    // unchanged.
    FlowState s(model);
    std::set<std::string> seen;
    std::vector<std::string> keys;
    for (const Given& g : given) {
        if (!seen.insert(g.key).second)
            return refusal(Refusal::Why::Repeated, model.input(g.key), g.key, g.text);
        // Unknown keys are refused here, which is why the later loops can use model.input()
        // without a null check.
        if (auto r = s.setText(g.key, g.text))
            return r;
        keys.push_back(g.key);
    }
    // What an input implies, unless given outright.
    for (const Given& g : given) {
        const Input* in = model.input(g.key);
        if (!in->sets)
            continue;
        // Giving the implied value outright is allowed, a different one is not: if an input sets
        // shape to "naca", shape=naca passes and any other shape is refused. Two inputs that imply
        // different values for one key clash in the same way.
        if (seen.count(in->sets) && s.text(in->sets) != in->setsTo) {
            Refusal r = refusal(Refusal::Why::Excludes, in, g.key, g.text);
            r.other = in->sets;
            return r;
        }
        if (auto r = s.setText(in->sets, in->setsTo))
            return r;
        keys.push_back(in->sets);
        seen.insert(in->sets);
    }
    // Must follow the implied values, so that the model sees them among the keys, and come before
    // check(), so that whatever it changes is checked too.
    model.settle(s, keys);
    for (const Given& g : given) {
        const Input* in = model.input(g.key);
        // Being given or implied is what counts here, whatever the value: a flag given as 0 still
        // clashes.
        if (in->excludes && seen.count(in->excludes)) {
            Refusal r = refusal(Refusal::Why::Excludes, in, g.key, g.text);
            r.other = in->excludes;
            return r;
        }
    }
    if (auto r = model.check(s))
        return r;
    state = s;
    return std::nullopt;
}

} // namespace vortan::flows

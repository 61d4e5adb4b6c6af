/*
 * Turns message texts and scenario problems into sentences for the user. A text goes through the
 * translator if one is set and stays as written otherwise; only then are its markers filled, so a
 * translation may put %1 and %2 in another order. The sentence for a problem is chosen by its
 * reason, and the values it names come from the problem's own fields. The translator is shared by
 * the whole program and has to be set before the first text that should be translated.
 */
#include "render/words.h"

#include "common/arguments.h"
#include "common/format.h"
#include "render/options.h"

namespace vortan::render {

namespace {
// Null stands for no translation.
Translator current = nullptr;
}

void setTranslator(Translator translator) { current = translator; }

std::string translate(const char* context, const char* source)
{
    // Read at every call, so a translator set later changes only the texts made after it. The
    // context matters to the translator alone.
    return current ? current(context, source) : std::string(source);
}

std::string fill(const std::string& text, std::initializer_list<std::string> args)
{
    return withArguments(text, args);
}

} // namespace vortan::render

namespace vortan::render {

namespace {

// The phrase that becomes %2 in the WrongType sentence; None gives an empty one.
std::string expected(scenario::Problem::Expect e)
{
    using E = scenario::Problem::Expect;
    switch (e) {
    case E::Object: return translate("Scenario", "an object {…}");
    case E::Array: return translate("Scenario", "a list […]");
    case E::String: return translate("Scenario", "a text in quotes");
    case E::Number: return translate("Scenario", "a number");
    case E::WholeNumber: return translate("Scenario", "a whole number");
    case E::Boolean: return translate("Scenario", "true or false");
    case E::Text: return translate("Scenario", "a text in quotes or {\"en\": …, \"ru\": …}");
    case E::Probe: return translate("Scenario", "a pixel [X, Y]");
    case E::None: break;
    }
    return {};
}

} // namespace

std::string problemText(const scenario::Problem& p)
{
    using Why = scenario::Problem::Why;
    // The quotes are added here because the top level is named in words and takes none:
    // inputs.angle becomes 'inputs.angle'. The Repeated sentence has quotes of its own and so
    // takes the bare p.path.
    const std::string key = p.path.empty() ? translate("Scenario", "the file's top level") : "'" + p.path + "'";
    const std::string& given = p.given;
    switch (p.why) {
    case Why::TooLarge:
        return fill(translate("Scenario", "the file has %1 bytes; a scenario has at most %2"),
                    {given, std::to_string(scenario::MaxFileBytes)});
    case Why::Syntax:
        if (given.empty())
            return fill(translate("Scenario", "line %1, column %2: not valid JSON"),
                        {std::to_string(p.line), std::to_string(p.column)});
        return fill(translate("Scenario", "line %1, column %2: not valid JSON near '%3'"),
                    {std::to_string(p.line), std::to_string(p.column), given});
    case Why::TooDeep:
        return fill(translate("Scenario", "lists and objects are nested deeper than %1 levels"),
                    {std::to_string(scenario::MaxDepth)});
    case Why::Repeated:
        return fill(translate("Scenario", "the key '%1' is given twice in one object"), {p.path});
    case Why::WrongType:
        return fill(translate("Scenario", "%1 must be %2, not %3"), {key, expected(p.expected), given});
    case Why::Missing:
        return fill(translate("Scenario", "%1 is missing"), {key});
    case Why::NewerVersion:
        return fill(translate("Scenario", "the file is of version %1 of the format, newer than this program reads (up to %2)"),
                    {given, std::to_string(scenario::FormatVersion)});
    case Why::NotAllowed: {
        std::string allowed;
        // A separator goes before each value but the first: en and ru give "en, ru".
        for (const std::string& a : p.allowed)
            allowed += (allowed.empty() ? "" : ", ") + a;
        return fill(translate("Scenario", "%1 takes one of %2, not %3"), {key, allowed, given});
    }
    case Why::OutOfRange:
        return fill(translate("Scenario", "%1 takes a number from %2 to %3, not %4"),
                    {key, formatReal(p.min), formatReal(p.max), given});
    case Why::Input: {
        // A problem with this reason has to carry its refusal, which is read at once.
        const flows::Refusal& r = *p.input;
        // An unavailable input has no allowed values to quote: the refusal's own reason is
        // translated, in the Flows context, and put after the key.
        if (r.why == flows::Refusal::Why::Unavailable)
            return key + ": " + translate("Flows", r.reason);
        const std::string takes = r.input ? allowedValues(*r.input, r.range, false, false) : std::string();
        return fill(translate("Scenario", "%1 takes %2, not %3"), {key, takes, given});
    }
    case Why::Excludes:
        return fill(translate("Scenario", "%1 and '%2' exclude each other"), {key, p.other});
    case Why::NoSteps:
        return fill(translate("Scenario", "%1 has no step"), {key});
    case Why::UnknownKey:
        return fill(translate("Scenario", "unknown key %1 skipped"), {key});
    }
    return {};
}

} // namespace vortan::render

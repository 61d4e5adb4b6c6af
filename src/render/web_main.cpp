// vortan-render in WebAssembly, run by node: the native program's numbers
// commands, a picture command's description (-o FILE.json) and scenario
// (-o FILE.vortan), with the same options, files, printed lines and
// refusals, from the same code without Qt. It speaks and draws English.

#include "render/numbers.h"
#include "render/options.h"
#include "render/picture_run.h"
#include "render/words.h"

#include <cstdio>
#include <cstring>
#include <string>

using namespace vortan::render;

namespace {

// Refusals go to stderr under the program's name; the version and the usage text go to stdout.
void say(const std::string& line) { std::fprintf(stderr, "vortan-render: %s\n", line.c_str()); }

} // namespace

// Takes out the general options first, then gives the rest to the command whose name equals
// argv[1]. The numbers commands get the first try; after them the kind of file asked for decides.
int main(int argc, char** argv)
{
    if (argc >= 2 && !std::strcmp(argv[1], "--version")) {
        std::printf("vortan-render %s\n", VORTAN_VERSION);
        return 0;
    }
    bool help = argc < 2;
    // --help counts at any place, -h only as the first argument.
    for (int i = 1; i < argc && !help; ++i)
        help = !std::strcmp(argv[i], "--help") || (i == 1 && !std::strcmp(argv[i], "-h"));
    if (help) {
        std::printf("%s\n", translate("Render", "usage: node vortan-render.js COMMAND [OPTIONS] -o "
                                                "FILE.csv|FILE.json|FILE.vortan: the native vortan-render's numbers "
                                                "commands, and the description (in English) and the scenario of its "
                                                "picture commands, with its options (see its --help)")
                                .c_str());
        // The same text serves two cases: asked for, it is a success; printed because no argument
        // came, it is BadUsage.
        return argc < 2 ? BadUsage : 0;
    }
    // The pictures' language: checked as the native program does; the texts here stay English.
    bool languageGiven = false;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--lang") != 0)
            continue;
        if (languageGiven) {
            say(fill(translate("Render", "%1 is given more than once"), {"--lang"}));
            return BadUsage;
        }
        if (i + 1 >= argc || (std::strcmp(argv[i + 1], "ru") != 0 && std::strcmp(argv[i + 1], "en") != 0)) {
            say(translate("Render", "--lang takes ru or en"));
            return BadUsage;
        }
        languageGiven = true;
        // Closes the gap over the option and its value: in "NAME --lang en -o a.json" i is 2, so
        // the last two arguments move from 4 and 5 to 2 and 3, and argc falls from 6 to 4.
        for (int j = i; j + 2 < argc; ++j)
            argv[j] = argv[j + 2];
        argc -= 2;
        // The loop's ++i then lands on the same index, where the next argument now stands;
        // otherwise a second --lang right after the first would be passed over.
        --i;
    }
    for (const Command& c : commands()) {
        if (std::strcmp(argv[1], c.name) != 0)
            continue;
        const Parsed parsed = parse(c, argc - 2, argv + 2);
        // Zero or more is the exit status of a run that ends here; a negative one lets the picture
        // branches below take over.
        if (const int status = runNumbers(parsed, writeWholeFile); status >= 0)
            return status;
        const std::vector<Click> clicked = clicks(parsed);
        checkParticles(parsed);
        const vortan::flows::FieldView field = fieldView(parsed);
        if (writesScenario(parsed)) {
            if (parsed.has("colormap"))
                parsed.fail(translate("Render", "a scenario file keeps no --colormap"));
            return writeScenario(parsed, clicked, writeWholeFile);
        }
        if (writesJson(parsed))
            return writeJsonPicture(parsed, clicked, field, writeWholeFile);
        parsed.fail(translate("Render", "this build draws no pixels: -o must name a .json or .vortan file"));
    }
    say(fill(translate("Render", "unknown picture '%1' (see --help)"), {argv[1]}));
    return BadUsage;
}

// vortan-render in WebAssembly, run by node: the native program's numbers
// commands with the same options, files, printed lines and refusals, from
// the same code without Qt. It speaks English.

#include "render/numbers.h"
#include "render/options.h"
#include "render/words.h"

#include <cstdio>
#include <cstring>

using namespace vortan::render;

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fputs("usage: node vortan-render.js COMMAND [OPTIONS] -o FILE.csv (see the native vortan-render --help)\n", stderr);
        return BadUsage;
    }
    for (const Command& c : commands()) {
        if (std::strcmp(argv[1], c.name) != 0)
            continue;
        const Parsed parsed = parse(c, argc - 2, argv + 2);
        const int status = runNumbers(parsed, writeWholeFile);
        if (status >= 0)
            return status;
        std::fprintf(stderr, "vortan-render %s: %s\n", c.name, "pictures are not drawn here yet");
        return BadUsage;
    }
    std::fprintf(stderr, "vortan-render: %s\n", fill(translate("Render", "unknown picture '%1' (see --help)"), {argv[1]}).c_str());
    return BadUsage;
}

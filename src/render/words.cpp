#include "render/words.h"

#include "common/arguments.h"

namespace vortan::render {

namespace {
Translator current = nullptr;
}

void setTranslator(Translator translator) { current = translator; }

std::string translate(const char* context, const char* source)
{
    return current ? current(context, source) : std::string(source);
}

std::string fill(const std::string& text, std::initializer_list<std::string> args)
{
    return withArguments(text, args);
}

} // namespace vortan::render

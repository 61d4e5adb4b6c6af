// The module's entry for the page: vortan_call(request) -> answer, both
// UTF-8 JSON; the answer lives until the next call.

#include "api.h"

#include <emscripten/emscripten.h>

#include <string>

extern "C" EMSCRIPTEN_KEEPALIVE const char* vortan_call(const char* request)
{
    static std::string answer;
    answer = vortan::web::call(request ? request : "");
    return answer.c_str();
}

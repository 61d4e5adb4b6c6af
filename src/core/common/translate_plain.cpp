#include "common/translate.h"

namespace vortan {

std::string translate(const char*, const char* source) { return source; }

std::string pictureDecimalSeparator() { return "."; }

} // namespace vortan

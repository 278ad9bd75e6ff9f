// qor_strrep: replaces every occurrence of a pattern in a text.
#include "libc/db/qor_db.h"

#include "platform/cp932.h"

// Replaces every occurrence of `pattern` (found at character boundaries) by
// `replacement`; after each replacement the search starts again at the
// beginning of the text. When the replacement itself holds the pattern the
// search goes on behind it instead, so that the loop ends. Returns the number
// of replacements; an empty pattern replaces nothing.
int qor_strrep(std::string& text, std::string_view pattern, std::string_view replacement)
{
    if (pattern.empty()) return 0;
    const bool restart = qor::cp932::find(replacement, pattern) == std::string_view::npos;
    int count = 0;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = qor::cp932::find(text, pattern, from);
        if (at == std::string::npos) break;
        text.replace(at, pattern.size(), replacement);
        ++count;
        from = restart ? 0 : at + replacement.size();
    }
    return count;
}

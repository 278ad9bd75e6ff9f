// qor_strrep: replaces every occurrence of a pattern in a text.
#include "libc/db/qor_db.h"

#include "platform/cp932.h"

// Replaces every occurrence of `pattern` (found at character boundaries) by
// `replacement`, scanning forward: after each replacement the search goes on
// behind the inserted text, which is never searched again. Restarting at the
// beginning would not end when a replacement forms a new occurrence with the
// text around it ("xyyyxx", "xy" → "yyxx" grows for ever), and each restart
// would rescan the whole text. Returns the number of replacements; an empty
// pattern replaces nothing.
int qor_strrep(std::string& text, std::string_view pattern, std::string_view replacement)
{
    if (pattern.empty()) return 0;
    int count = 0;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = qor::cp932::find(text, pattern, from);
        if (at == std::string::npos) break;
        text.replace(at, pattern.size(), replacement);
        ++count;
        from = at + replacement.size();
    }
    return count;
}

// qor_strsplit: splits a text into 80-byte fields.
#include "libc/etc/qor_etc.h"

#include "platform/cp932.h"

#include <cstring>
#include <string_view>

// Splits `text` at any of the `delimiters` (single-byte characters; a trail
// byte never splits) into consecutive 80-byte fields. A field keeps its first
// 79 bytes, cut on a character boundary; every field filled is terminated.
// At most `max_fields` fields are filled, and the text behind the delimiter
// that would open one more is dropped. Returns the number of fields filled,
// or 0 for an empty text (the first field is then empty).
int qor_strsplit(const char* text, const char* delimiters, char (*fields)[80], int max_fields)
{
    if (!fields || max_fields <= 0) return 0;
    fields[0][0] = '\0';
    if (!text || !*text) return 0;
    const std::string_view s(text);
    const std::string_view delims(delimiters ? delimiters : "");

    int count = 0;
    std::size_t start = 0;
    for (std::size_t i = 0;; i += qor::cp932::char_len(s, i)) {
        const bool end = i >= s.size();
        const bool delim = !end && qor::cp932::char_len(s, i) == 1 &&
                           delims.find(s[i]) != std::string_view::npos;
        if (!end && !delim) continue;
        qor::cp932::copy_to_field(fields[count], 80, s.substr(start, i - start));
        ++count;
        if (end || count == max_fields) break;
        start = i + 1;
    }
    return count;
}

// Helpers of the settings tests.
#pragma once

#include <string>
#include <string_view>

namespace settingstest {

// The text with every "\n" turned into `eol`, for fixtures written with
// either line end.
inline std::string with_eol(std::string_view text, std::string_view eol)
{
    std::string out;
    for (char c : text) {
        if (c == '\n') {
            out += eol;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace settingstest

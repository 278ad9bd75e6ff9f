#include "mox/MoxFileUtil.h"

#include "platform/cp932.h"
#include "platform/env.h"
#include "platform/path.h"

#include <set>

namespace {

// The longest value a reference is replaced by (the size of the system's buffer).
constexpr std::size_t kEnvValueMax = 1024;

// Byte index of the last character of a non-empty text.
std::size_t last_char(std::string_view s)
{
    std::size_t i = 0, last = 0;
    while (i < s.size()) {
        last = i;
        i += qor::cp932::char_len(s, i);
    }
    return last;
}

}  // namespace

bool MoxIsPathSeparator(char c) { return c == '/' || c == '\\'; }

std::string MoxSetTailBackslash(std::string_view path, bool keep)
{
    std::string out(path);
    if (out.empty()) return out;
    std::size_t last = last_char(out);
    bool sep = qor::cp932::char_len(out, last) == 1 && MoxIsPathSeparator(out[last]);
    if (sep && !keep) {
        out.erase(last);
    } else if (!sep && keep) {
        out += '/';
    }
    return out;
}

std::string MoxPathAppend(std::string_view folder, std::string_view name)
{
    bool nameSep = !name.empty() && MoxIsPathSeparator(name.front());
    std::string out = MoxSetTailBackslash(folder, !nameSep);
    out.append(name);
    return qor::path::normalize(out);
}

int MoxExpandEnvStrings(std::string& text)
{
    std::set<std::string> replaced;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t open = text.find('%', pos);
        if (open == std::string::npos) break;
        std::size_t close = text.find('%', open + 1);
        if (close == std::string::npos) break;
        std::string name = text.substr(open + 1, close - open - 1);
        std::string value;
        if (!name.empty()) value = qor::env::get_or_empty(name);
        if (value.size() > kEnvValueMax) value = qor::cp932::cut(value, kEnvValueMax);
        text.replace(open, close - open + 1, value);
        if (!value.empty()) replaced.insert(name);
        pos = open + value.size();
    }
    return static_cast<int>(replaced.size());
}

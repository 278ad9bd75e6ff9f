#include "platform/path.h"

#include "platform/cp932.h"

#include <dirent.h>
#include <sys/stat.h>

#include <vector>

namespace qor::path {

namespace {
bool is_sep_byte(char c) { return c == '/' || c == '\\'; }

// Index of the last real separator, or npos.
std::size_t last_sep(std::string_view p)
{
    std::size_t found = std::string_view::npos;
    for (std::size_t i = 0; i < p.size(); i += cp932::char_len(p, i)) {
        if (is_sep_byte(p[i])) found = i;
    }
    return found;
}

bool ascii_equal_nocase(const std::string& a, const char* b)
{
    std::size_t n = a.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (b[i] == '\0') return false;
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return b[n] == '\0';
}

bool os_exists(const std::string& os_path, struct stat* st)
{
    return ::stat(os_path.c_str(), st) == 0;
}
}  // namespace

std::string normalize(std::string_view p)
{
    std::string out(p);
    for (std::size_t i = 0; i < out.size(); i += cp932::char_len(out, i)) {
        if (out[i] == '\\') out[i] = '/';
    }
    return out;
}

bool ends_with_sep(std::string_view p) noexcept
{
    if (p.empty()) return false;
    std::size_t i = 0, last = 0;
    while (i < p.size()) {
        last = i;
        i += cp932::char_len(p, i);
    }
    return cp932::char_len(p, last) == 1 && is_sep_byte(p[last]);
}

std::string with_sep(std::string_view folder)
{
    std::string out = normalize(folder);
    if (!out.empty() && !ends_with_sep(out)) out += '/';
    return out;
}

std::string join(std::string_view folder, std::string_view name)
{
    return with_sep(folder) + normalize(name);
}

std::string dirname(std::string_view p)
{
    std::size_t s = last_sep(p);
    if (s == std::string_view::npos) return std::string();
    return normalize(p.substr(0, s));
}

std::string basename(std::string_view p)
{
    std::size_t s = last_sep(p);
    return std::string(s == std::string_view::npos ? p : p.substr(s + 1));
}

std::string extension(std::string_view p)
{
    std::string b = basename(p);
    std::size_t dot = cp932::rfind_char(b, '.');
    return dot == std::string::npos ? std::string() : b.substr(dot);
}

std::string to_os(std::string_view p)
{
    return cp932::to_utf8(normalize(p));
}

std::string resolve(std::string_view p)
{
    std::string exact = to_os(p);
    struct stat st;
    if (exact.empty() || os_exists(exact, &st)) return exact;

    // Walk the components, matching each one without regard to ASCII case.
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= exact.size(); ++i) {
        if (i == exact.size() || exact[i] == '/') {
            parts.push_back(exact.substr(start, i - start));
            start = i + 1;
        }
    }
    std::string cur = exact[0] == '/' ? "/" : "";
    std::size_t first = exact[0] == '/' ? 1 : 0;
    for (std::size_t k = first; k < parts.size(); ++k) {
        const std::string& part = parts[k];
        if (part.empty() || part == "." || part == "..") {
            cur += part;
        } else {
            std::string cand = cur + part;
            if (!os_exists(cand, &st)) {
                DIR* d = ::opendir(cur.empty() ? "." : cur.c_str());
                if (!d) return exact;
                std::string match;
                while (dirent* e = ::readdir(d)) {
                    if (ascii_equal_nocase(part, e->d_name)) {
                        match = e->d_name;
                        break;
                    }
                }
                ::closedir(d);
                if (match.empty()) return exact;
                cand = cur + match;
            }
            cur = cand;
        }
        if (k + 1 < parts.size()) cur += '/';
    }
    return cur;
}

bool exists(std::string_view p)
{
    struct stat st;
    return !p.empty() && os_exists(resolve(p), &st);
}

bool is_file(std::string_view p)
{
    struct stat st;
    return !p.empty() && os_exists(resolve(p), &st) && S_ISREG(st.st_mode);
}

bool is_dir(std::string_view p)
{
    struct stat st;
    return !p.empty() && os_exists(resolve(p), &st) && S_ISDIR(st.st_mode);
}

}  // namespace qor::path

#include "platform/env.h"

#include "platform/cp932.h"

#include <climits>
#include <cstdlib>
#include <mutex>

extern "C" char** environ;

namespace qor::env {

namespace {
std::mutex& lock()
{
    static std::mutex m;
    return m;
}
}  // namespace

std::optional<std::string> get(const std::string& name)
{
    std::lock_guard<std::mutex> g(lock());
    const char* v = std::getenv(cp932::to_utf8(name).c_str());
    if (!v) return std::nullopt;
    return cp932::from_utf8(v);
}

std::string get_or_empty(const std::string& name)
{
    return get(name).value_or(std::string());
}

bool is_set(const std::string& name)
{
    return get(name).has_value();
}

void set(const std::string& name, const std::string& value)
{
    std::lock_guard<std::mutex> g(lock());
    ::setenv(cp932::to_utf8(name).c_str(), cp932::to_utf8(value).c_str(), 1);
}

void unset(const std::string& name)
{
    std::lock_guard<std::mutex> g(lock());
    ::unsetenv(cp932::to_utf8(name).c_str());
}

bool put(const std::string& assignment)
{
    std::size_t eq = assignment.find('=');
    if (eq == std::string::npos || eq == 0) return false;
    std::string name = assignment.substr(0, eq);
    std::string value = assignment.substr(eq + 1);
    if (value.empty()) {
        unset(name);
    } else {
        set(name, value);
    }
    return true;
}

int get_int(const std::string& name, int fallback)
{
    auto v = get(name);
    if (!v) return fallback;
    long long n = std::strtoll(v->c_str(), nullptr, 10);
    return static_cast<int>(n < INT_MIN ? INT_MIN : n > INT_MAX ? INT_MAX : n);
}

int expand(std::string& text)
{
    int count = 0;
    std::size_t pos = 0;
    for (;;) {
        const std::size_t open = cp932::find_char(text, '%', pos);
        if (open == std::string::npos) break;
        const std::size_t close = cp932::find_char(text, '%', open + 1);
        if (close == std::string::npos) break;
        const std::string ref = text.substr(open, close - open + 1);
        const std::string name = ref.substr(1, ref.size() - 2);
        const std::optional<std::string> value = name.empty() ? std::nullopt : get(name);
        const std::string with = value.value_or(std::string());
        // Every occurrence from here on; inserted text is stepped over.
        std::size_t at = open;
        while ((at = cp932::find(text, ref, at)) != std::string::npos) {
            text.replace(at, ref.size(), with);
            at += with.size();
        }
        if (value) ++count;
        pos = open + with.size();
    }
    return count;
}

std::vector<std::string> os_environment()
{
    std::lock_guard<std::mutex> g(lock());
    std::vector<std::string> out;
    for (char** e = environ; e && *e; ++e) out.emplace_back(*e);
    return out;
}

}  // namespace qor::env

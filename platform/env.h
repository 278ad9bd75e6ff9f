// The process environment, read and written through one lock because worker
// threads read it. Values are cp932 inside; the environment itself holds UTF-8.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qor::env {

// The variable's value, or nullopt when it is not set.
std::optional<std::string> get(const std::string& name);
// The value, or an empty text when it is not set.
std::string get_or_empty(const std::string& name);
// True when the variable is set (also to an empty value).
bool is_set(const std::string& name);
// Sets the variable; an empty value keeps it set and empty.
void set(const std::string& name, const std::string& value);
void unset(const std::string& name);
// "NAME=value" as _putenv takes it; "NAME=" removes the variable. False when no '=' is present.
bool put(const std::string& assignment);
// Decimal value as atoi reads it (leading blanks, sign, digits; 0 when none);
// a value beyond the int range is clamped to it. `fallback` when not set.
int get_int(const std::string& name, int fallback = 0);

// Expands "%NAME%" references in a cp932 text, left to right: a pair of per
// cent signs (at character boundaries) encloses a reference; when the variable
// is set, every occurrence of that reference from there on becomes its value
// and counts once; when it is not set (or the name is empty), every such
// occurrence is removed. Scanning goes on after an inserted value, so a value
// holding a reference is never expanded again. A lone per cent sign stays.
// Returns the number of distinct references replaced by a value.
int expand(std::string& text);

// A copy of the whole environment as the operating system holds it: UTF-8
// "NAME=value" entries, taken under the lock (for starting child processes).
std::vector<std::string> os_environment();

}  // namespace qor::env

#include "platform/ini.h"

#include "platform/cp932.h"
#include "platform/file.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

namespace qor::ini {

namespace {

bool is_blank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string_view trim(std::string_view s)
{
    while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
    return s;
}

// One line of the file as it stands, and what it means.
struct Line {
    std::string_view raw;   // without its line end
    std::string_view eol;   // "\n", "\r\n", "\r", or "" for a last line without one
    enum Kind { Other, Section, Entry, Comment, Blank } kind = Other;
    std::string_view name;  // section name, or entry key
    std::string_view value; // entry value
};

std::vector<Line> split_lines(std::string_view text)
{
    std::vector<Line> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // LF, CR LF and a lone CR each end a line.
        std::size_t end = text.find_first_of("\r\n", pos);
        Line l;
        if (end == std::string_view::npos) {
            l.raw = text.substr(pos);
            pos = text.size();
        } else {
            std::size_t n = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1;
            l.raw = text.substr(pos, end - pos);
            l.eol = text.substr(end, n);
            pos = end + n;
        }
        std::string_view t = trim(l.raw);
        if (t.empty()) {
            l.kind = Line::Blank;
        } else if (t.front() == '[') {
            l.kind = Line::Section;
            std::string_view rest = t.substr(1);
            std::size_t close = cp932::find_char(rest, ']');
            l.name = trim(rest.substr(0, close == std::string_view::npos ? rest.size() : close));
        } else if (t.front() == ';') {
            l.kind = Line::Comment;
        } else {
            std::size_t eq = cp932::find_char(t, '=');
            if (eq == std::string_view::npos) {
                l.kind = Line::Other;
                l.name = t;
            } else {
                l.kind = Line::Entry;
                l.name = trim(t.substr(0, eq));
                l.value = trim(t.substr(eq + 1));
            }
        }
        lines.push_back(l);
    }
    return lines;
}

// Index range [begin, end) of the body of the first section named `name`;
// begin points at the section line itself. False when it is missing.
bool find_section(const std::vector<Line>& lines, std::string_view name, std::size_t& begin,
                  std::size_t& end)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].kind != Line::Section || !cp932::equals_nocase(lines[i].name, name)) continue;
        begin = i;
        end = i + 1;
        while (end < lines.size() && lines[end].kind != Line::Section) ++end;
        return true;
    }
    return false;
}

// The zero bytes that end a file are no part of its lines (a file padded with
// zeros, or a text written with its terminator); they are kept as they are.
std::size_t text_end(std::string_view text)
{
    std::size_t n = text.size();
    while (n > 0 && text[n - 1] == '\0') --n;
    return n;
}

bool load(std::string_view path, std::string& text)
{
    if (file::read_all(path, text) != 0) return false;
    text.resize(text_end(text));
    return true;
}

// Copies a zero-separated list into out; Win32 results for a list.
std::uint32_t put_list(const std::vector<std::string>& items, char* out, std::uint32_t size)
{
    if (size == 0) return 0;
    if (size == 1) {
        out[0] = '\0';
        return 0;
    }
    std::size_t used = 0;  // bytes written, zero separators included
    for (const std::string& item : items) {
        // Room for the item, its zero and the closing zero.
        if (used + item.size() + 2 > size) {
            // The items before may already fill the room up to the closing zeros.
            std::size_t room = used < size - 2 ? size - 2 - used : 0;
            std::size_t n = cp932::cut_length(item, room);
            std::memcpy(out + used, item.data(), n);
            used += n;
            out[used] = '\0';
            std::memset(out + used, 0, size - used);
            out[size - 2] = '\0';
            out[size - 1] = '\0';
            return size - 2;
        }
        std::memcpy(out + used, item.data(), item.size());
        used += item.size();
        out[used++] = '\0';
    }
    out[used] = '\0';
    return static_cast<std::uint32_t>(used);
}

std::uint32_t put_text(std::string_view text, char* out, std::uint32_t size)
{
    if (size == 0) return 0;
    if (text.size() + 1 > size) {
        std::size_t n = cp932::cut_length(text, size - 1);
        std::memcpy(out, text.data(), n);
        out[n] = '\0';
        return size - 1;
    }
    std::memcpy(out, text.data(), text.size());
    out[text.size()] = '\0';
    return static_cast<std::uint32_t>(text.size());
}

std::string_view unquote(std::string_view v)
{
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
        return v.substr(1, v.size() - 2);
    }
    return v;
}

// The first entry of `key` in the section, or null.
const Line* find_entry(const std::vector<Line>& lines, std::size_t begin, std::size_t end,
                       std::string_view key)
{
    for (std::size_t i = begin + 1; i < end; ++i) {
        if (lines[i].kind == Line::Entry && cp932::equals_nocase(lines[i].name, key)) return &lines[i];
    }
    return nullptr;
}

bool has_line_end(std::string_view s)
{
    return s.find('\n') != std::string_view::npos || s.find('\r') != std::string_view::npos;
}

}  // namespace

std::uint32_t get_string(const char* section, const char* key, const char* def, char* out,
                         std::uint32_t size, std::string_view path)
{
    std::string text;
    bool have = load(path, text);
    std::vector<Line> lines = have ? split_lines(text) : std::vector<Line>{};

    if (section == nullptr) {
        std::vector<std::string> names;
        for (const Line& l : lines) {
            if (l.kind == Line::Section) names.emplace_back(l.name);
        }
        return put_list(names, out, size);
    }
    std::size_t begin = 0, end = 0;
    bool found = have && find_section(lines, section, begin, end);
    if (key == nullptr) {
        std::vector<std::string> keys;
        if (found) {
            for (std::size_t i = begin + 1; i < end; ++i) {
                if (lines[i].kind == Line::Entry) keys.emplace_back(lines[i].name);
            }
        }
        return put_list(keys, out, size);
    }
    if (found) {
        if (const Line* e = find_entry(lines, begin, end, key)) return put_text(unquote(e->value), out, size);
    }
    std::string_view d = def ? def : "";
    while (!d.empty() && is_blank(d.back())) d.remove_suffix(1);
    return put_text(d, out, size);
}

namespace {

// The lines get_section lists, in file order.
std::vector<std::string> section_items(std::string_view section, std::string_view path)
{
    std::string text;
    std::vector<std::string> items;
    if (!load(path, text)) return items;
    std::vector<Line> lines = split_lines(text);
    std::size_t begin = 0, end = 0;
    if (!find_section(lines, section, begin, end)) return items;
    for (std::size_t i = begin + 1; i < end; ++i) {
        const Line& l = lines[i];
        if (l.kind == Line::Entry) {
            std::string item(l.name);
            item += '=';
            item += l.value;
            items.push_back(std::move(item));
        } else if (l.kind == Line::Other) {
            items.emplace_back(l.name);
        }
    }
    return items;
}

}  // namespace

std::uint32_t get_section(std::string_view section, char* out, std::uint32_t size, std::string_view path)
{
    return put_list(section_items(section, path), out, size);
}

std::string get_section(std::string_view section, std::string_view path)
{
    std::string list;
    for (const std::string& item : section_items(section, path)) {
        list += item;
        list += '\0';
    }
    return list;
}

int get_int(std::string_view section, std::string_view key, int def, std::string_view path)
{
    std::string text;
    if (!load(path, text)) return def;
    std::vector<Line> lines = split_lines(text);
    std::size_t begin = 0, end = 0;
    if (!find_section(lines, section, begin, end)) return def;
    const Line* e = find_entry(lines, begin, end, key);
    if (!e) return def;
    std::string_view v = unquote(e->value);
    std::size_t i = 0;
    while (i < v.size() && is_blank(v[i])) ++i;
    bool neg = false;
    if (i < v.size() && (v[i] == '+' || v[i] == '-')) neg = v[i++] == '-';
    long long n = 0;
    for (; i < v.size() && v[i] >= '0' && v[i] <= '9'; ++i) {
        n = n * 10 + (v[i] - '0');
        if (n > static_cast<long long>(INT_MAX) + 1) n = static_cast<long long>(INT_MAX) + 1;
    }
    if (neg) n = -n;
    if (n > INT_MAX) n = INT_MAX;
    return static_cast<int>(n);
}

namespace {

// Applies one WritePrivateProfileString change to the file's bytes. False
// when the change is refused (nothing changed then).
bool edit(std::string& bytes, const char* section, const char* key, const char* value)
{
    if (section == nullptr) return false;
    if (key == nullptr) value = nullptr;  // the whole section goes, whatever the value
    std::string_view sec = trim(section);
    if (has_line_end(section) || cp932::find_char(sec, ']') != std::string_view::npos) return false;
    std::string_view k;
    if (key) {
        k = trim(key);
        if (k.empty() || has_line_end(key) || cp932::find_char(k, '=') != std::string_view::npos ||
            k.front() == '[' || k.front() == ';') {
            return false;
        }
    }
    if (value && has_line_end(value)) return false;

    // The lines, and the zero bytes that end the file, which stay at its end.
    std::string_view text(bytes.data(), text_end(bytes));
    std::string_view tail = std::string_view(bytes).substr(text.size());
    std::vector<Line> lines = split_lines(text);

    // The line end this file uses; CR LF, as Windows writes, for a new file or
    // one without any line end yet.
    std::string eol = "\r\n";
    for (const Line& l : lines) {
        if (!l.eol.empty()) {
            eol = std::string(l.eol);
            break;
        }
    }

    std::size_t begin = 0, end = 0;
    bool found = find_section(lines, sec, begin, end);
    if (!found && value == nullptr) return true;  // nothing to remove

    std::string entry;
    if (value) entry = std::string(k) + "=" + std::string(trim(value));

    // Rebuild: copy every line, dropping or replacing what changes.
    std::string outText;
    outText.reserve(bytes.size() + entry.size() + sec.size() + 8);
    auto emit = [&](std::string_view raw, std::string_view lineEnd) {
        outText.append(raw);
        outText.append(lineEnd);
    };
    // Where a new entry goes: after the section's last non-blank line.
    std::size_t insertAfter = begin;
    if (found) {
        for (std::size_t i = begin + 1; i < end; ++i) {
            if (lines[i].kind != Line::Blank) insertAfter = i;
        }
    }
    bool replaced = false;
    const Line* target = (found && key) ? find_entry(lines, begin, end, k) : nullptr;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& l = lines[i];
        bool inSection = found && i >= begin && i < end;
        if (inSection && key == nullptr) continue;  // the whole section goes
        if (inSection && l.kind == Line::Entry && cp932::equals_nocase(l.name, k)) {
            if (value == nullptr) continue;  // every line of the key goes
            if (&l == target) {
                // Keep the key as the file spells it.
                emit(std::string(l.name) + "=" + std::string(trim(value)), l.eol.empty() ? std::string_view(eol) : l.eol);
                replaced = true;
            }
            continue;  // later duplicates of the key are dropped with the old value
        }
        std::string_view lineEnd = l.eol;
        if (found && value && !target && i == insertAfter) {
            // The entry goes right after this line.
            emit(l.raw, lineEnd.empty() ? std::string_view(eol) : lineEnd);
            emit(entry, lineEnd.empty() ? std::string_view() : std::string_view(eol));
            replaced = true;
            continue;
        }
        emit(l.raw, lineEnd);
    }
    if (!found) {
        if (!lines.empty() && lines.back().eol.empty()) outText += eol;
        outText += "[";
        outText += sec;
        outText += "]";
        outText += eol;
        outText += entry;
        outText += eol;
    } else if (value && !replaced) {
        return false;  // cannot happen: the section line itself is a place to insert
    }
    outText.append(tail);
    bytes = std::move(outText);
    return true;
}

}  // namespace

bool write_string(const char* section, const char* key, const char* value, std::string_view path)
{
    if (section == nullptr) return false;
    std::string bytes;
    int err = file::read_all(path, bytes);
    if (err != 0 && err != ENOENT) return false;
    const std::string before = bytes;
    if (!edit(bytes, section, key, value)) return false;
    if (bytes == before) return true;  // nothing changes (removing what is missing)
    return file::write_atomic(path, bytes.data(), bytes.size()) == 0;
}

bool write_strings(std::string_view path, const std::vector<Assignment>& changes)
{
    std::string bytes;
    int err = file::read_all(path, bytes);
    if (err != 0 && err != ENOENT) return false;
    for (const Assignment& a : changes) {
        if (!edit(bytes, a.section.c_str(), a.key.c_str(), a.value.c_str())) return false;
    }
    return file::write_atomic(path, bytes.data(), bytes.size()) == 0;
}

}  // namespace qor::ini

#include "mox/CMoxProfileIni.h"

#include "mox/MoxCLocale.h"
#include "mox/MoxString.h"
#include "platform/cp932.h"
#include "platform/ini.h"

#include <cstdio>

namespace {

std::string_view trim_space(std::string_view s)
{
    auto sp = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; };
    while (!s.empty() && sp(s.front())) s.remove_prefix(1);
    while (!s.empty() && sp(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

CMoxProfileIni::CMoxProfileIni() = default;

CMoxProfileIni::~CMoxProfileIni() = default;

void CMoxProfileIni::Clear()
{
    m_entries.clear();
    m_index.clear();
}

void CMoxProfileIni::Put(std::string_view key, std::string_view value)
{
    std::string k(key);
    auto it = m_index.find(k);
    if (it != m_index.end()) {
        m_entries[it->second].second = std::string(value);
        return;
    }
    m_index.emplace(k, m_entries.size());
    m_entries.emplace_back(std::move(k), std::string(value));
}

const std::string* CMoxProfileIni::Find(std::string_view key) const
{
    auto it = m_index.find(std::string(key));
    return it == m_index.end() ? nullptr : &m_entries[it->second].second;
}

void CMoxProfileIni::SetSection(std::string_view section)
{
    m_section = std::string(section);
    Clear();
}

void CMoxProfileIni::SetFile(std::string_view path)
{
    m_file = std::string(path);
    Clear();
}

bool CMoxProfileIni::ReadSection(std::string_view section, std::string_view path)
{
    if (!section.empty()) m_section = std::string(section);
    if (m_section.empty()) return false;
    if (!path.empty()) m_file = std::string(path);
    if (m_file.empty()) return false;
    Clear();

    // The whole section in one read, however large.
    const std::string all = qor::ini::get_section(m_section, m_file);
    if (all.empty()) return false;

    std::size_t pos = 0;
    while (pos < all.size()) {
        std::size_t z = all.find('\0', pos);
        if (z == std::string::npos) z = all.size();
        std::string_view line = trim_space(std::string_view(all).substr(pos, z - pos));
        pos = z + 1;
        if (line.empty() || line.front() == ';') continue;
        std::size_t cmt = qor::cp932::find(line, "//");
        if (cmt != std::string_view::npos) line = trim_space(line.substr(0, cmt));
        std::size_t eq = qor::cp932::find_char(line, '=');
        if (eq == std::string_view::npos) continue;
        std::string_view value = line.substr(eq + 1);
        if (m_stripQuotes) {
            while (!value.empty() && value.front() == '"') value.remove_prefix(1);
            while (!value.empty() && value.back() == '"') value.remove_suffix(1);
        }
        Put(line.substr(0, eq), value);
    }
    return true;
}

bool CMoxProfileIni::GetString(std::string_view key, std::string& out, std::string_view def) const
{
    out = std::string(def);
    const std::string* v = Find(key);
    if (!v) return false;
    out = *v;
    return true;
}

bool CMoxProfileIni::GetInt(std::string_view key, int& out) const
{
    const std::string* v = Find(key);
    out = v ? ToInteger(*v) : 0;
    return v != nullptr;
}

bool CMoxProfileIni::GetDouble(std::string_view key, double& out) const
{
    const std::string* v = Find(key);
    out = v ? ToNumber(*v) : 0.0;
    return v != nullptr;
}

bool CMoxProfileIni::GetColor(std::string_view key, int& colour) const
{
    const std::string* v = Find(key);
    if (!v) return false;
    std::vector<std::string> parts;
    MoxSplitAtChar(*v, parts, '/');
    if (parts.size() < 3) {
        colour = 0;
        return true;
    }
    auto byte = [](const std::string& s) { return static_cast<int>(static_cast<std::uint8_t>(ToInteger(s))); };
    colour = byte(parts[0]) + 256 * byte(parts[1]) + 65536 * byte(parts[2]);
    return true;
}

int CMoxProfileIni::GetNextEntry(Position& pos, std::string& key, std::string& value) const
{
    if (m_entries.empty() || pos > m_entries.size()) {
        pos = 0;
        return 0;
    }
    std::size_t i = pos == 0 ? 0 : pos - 1;
    key = m_entries[i].first;
    value = m_entries[i].second;
    pos = (i + 1 < m_entries.size()) ? i + 2 : 0;
    return 1;
}

bool CMoxProfileIni::WriteInt(std::string_view key, int value)
{
    return WriteString(key, std::to_string(value));
}

bool CMoxProfileIni::WriteDouble(std::string_view key, double value)
{
    char text[512];
    {
        MoxCLocale c;
        std::snprintf(text, sizeof text, "%f", value);
    }
    return WriteString(key, text);
}

bool CMoxProfileIni::WriteString(std::string_view key, std::string_view value)
{
    Put(key, value);
    if (m_section.empty() || m_file.empty()) return false;
    if (m_collecting) {
        m_pending.push_back({m_section, std::string(key), std::string(value)});
        return true;
    }
    return qor::ini::write_string(m_section.c_str(), std::string(key).c_str(), std::string(value).c_str(), m_file);
}

void CMoxProfileIni::BeginWrites()
{
    m_collecting = true;
    m_pending.clear();
}

bool CMoxProfileIni::CommitWrites()
{
    m_collecting = false;
    std::vector<qor::ini::Assignment> changes;
    changes.reserve(m_pending.size());
    for (Pending& p : m_pending) changes.push_back({std::move(p.section), std::move(p.key), std::move(p.value)});
    m_pending.clear();
    if (changes.empty()) return true;
    return qor::ini::write_strings(m_file, changes);
}

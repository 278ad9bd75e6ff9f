// Reads one section of a profile INI file into a key-to-value map and answers
// typed lookups; writes single keys back to the file and the map. The base of
// the programs' setting readers, which choose the file and the sections.
//
// Section lines: blank lines and ';' comments are skipped; everything from "//"
// on is dropped; the key is the text before the first '=' and the value the
// text after it, without its leading and trailing double quotes. A later line
// with the same key replaces an earlier one. Keys are matched exactly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

class CMoxProfileIni {
public:
    // A walking position over the map: 0 is "none" (start or past the end).
    using Position = std::size_t;

    CMoxProfileIni();
    virtual ~CMoxProfileIni();

    // Reads the section from the file; an empty argument reuses the one given
    // before (false when there is none). True when the section was read and
    // held at least one line. A section of any size is read whole, with one
    // read of the file.
    bool ReadSection(std::string_view section = {}, std::string_view path = {});
    // Remember a section or file and empty the map.
    void SetSection(std::string_view section);
    void SetFile(std::string_view path);
    const std::string& GetFile() const { return m_file; }

    // `out` gets the default, then the value when the key is in the map.
    bool GetString(std::string_view key, std::string& out, std::string_view def = {}) const;
    // The value's leading integer / number (0 when the key is missing).
    bool GetInt(std::string_view key, int& out) const;
    bool GetDouble(std::string_view key, double& out) const;
    // "r/g/b" as the Windows colour r + 256 g + 65536 b, each part modulo 256;
    // 0 for a value with fewer than two '/'. A missing key leaves `colour` as it
    // is and gives false.
    bool GetColor(std::string_view key, int& colour) const;
    // Walks the map in file order: a zero position starts at the first entry.
    // 0 (position zero) for an empty map, else 1 with the entry; after the last
    // entry the position is zero again.
    int GetNextEntry(Position& pos, std::string& key, std::string& value) const;

    // Set the map entry and write the key into the remembered section of the
    // remembered file ("%d", "%f", the text); the write's result.
    bool WriteInt(std::string_view key, int value);
    bool WriteDouble(std::string_view key, double value);
    bool WriteString(std::string_view key, std::string_view value);

    // From BeginWrites on, the writes set the map at once and are collected
    // (true, unless no section or file is remembered); CommitWrites then
    // writes them all into the file in one whole-file write, through a
    // temporary file and a rename, and ends collecting. False when that write
    // fails or a collected key cannot be written: the file is then left as it
    // was, never half written.
    void BeginWrites();
    bool CommitWrites();

protected:
    // Double quotes around a value are removed (on from construction).
    bool m_stripQuotes = true;

private:
    void Clear();
    void Put(std::string_view key, std::string_view value);
    const std::string* Find(std::string_view key) const;

    // The map, in the order keys first appeared.
    std::vector<std::pair<std::string, std::string>> m_entries;
    std::unordered_map<std::string, std::size_t> m_index;
    std::string m_section;
    std::string m_file;
    bool m_collecting = false;
    struct Pending {
        std::string section, key, value;
    };
    std::vector<Pending> m_pending;
};

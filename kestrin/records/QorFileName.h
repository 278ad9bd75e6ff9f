// The file-name table file_name.dat (CQorFileName), which turns a job data
// file number into its file name and its path, and the panel-zone mark file
// of the part pass (CQorBuhPzmark).
#pragma once

#include "inc/records/T_buh_pzmark.h"
#include "inc/records/T_fil_name.h"
#include "kestrin/records/QorFile.h"

#include <cstdint>
#include <string>
#include <string_view>

class CQorFileName : public TQorFile<T_fil_name> {
public:
    static constexpr const char* kFileName = "file_name.dat";

    // With the K variant set, the names of files 12, 56, 58, 68 and 124 get a
    // "K" before their extension.
    void SetKVariant(std::uint8_t flag) { m_bKVariant = flag; }
    std::uint8_t GetKVariant() const { return m_bKVariant; }

    // The file name of the number; empty when the number is not in the table.
    // A given extension (".adj") replaces the name's own.
    std::string GetFileName(int fileNo, const char* ext = nullptr) const;
    // The name joined to the folder with exactly one separator.
    std::string GetFilePath(std::string_view folder, int fileNo, const char* ext = nullptr) const;
    // The path of the file's companion ".adj" file.
    std::string GetAdjFilePath(std::string_view folder, int fileNo) const;

    // Read or write the whole table in a folder; the remembered path is kept.
    // Results as TQorFile::Read and TQorFile::Write.
    int LoadFrom(std::string_view folder, std::string_view fileName);
    int Load(std::string_view folder) { return LoadFrom(folder, kFileName); }
    int SaveTo(std::string_view folder, std::string_view fileName);
    int Save(std::string_view folder) { return SaveTo(folder, kFileName); }

private:
    std::uint8_t m_bKVariant = 0;
};

class CQorBuhPzmark : public TQorFile<T_buh_pzmark> {
public:
    // Mode 0: the position name when it is not empty, else the mark; 1 the
    // mark; 2 the position name; other modes and invalid indexes: empty.
    std::string GetMarkText(int mode, int index) const;
    // False (outputs untouched) for an invalid index; else the text of
    // GetMarkText and the quantity of the mark.
    bool GetMark(int index, int mode, std::string& text, int& quantity) const;
};

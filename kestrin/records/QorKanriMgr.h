// The job's input management table as list renaming and the list loaders
// need it: management file 2 (16-byte T_fil_kanriL entries, one per input
// file number less 100) read from the data folder, and the record count it
// holds for a file.
#pragma once

#include "inc/records/T_fil_kanriL.h"
#include "kestrin/records/QorFile.h"

#include <string_view>

class CKestrinKanriMgr {
public:
    // Reads the management table of a kind (2 = input) from a path: 0; 1 when
    // the file does not exist; a TQorFile code otherwise. Other kinds: -1.
    int Read(int kind, std::string_view path);
    // The record count stored for a file of the input set (kind 1; member
    // number = file number - 100); -1 (read every record) when the table
    // holds no entry for it or the kind is another.
    int GetCount(int kind, int member) const;

private:
    class Table : public TQorFile<T_fil_kanriL> {
    public:
        using TQorFile<T_fil_kanriL>::RecordAt;
    };
    Table m_Input;
};

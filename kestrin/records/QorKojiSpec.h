// The job spec file kj_spec.dat (input file 100): one T_kj_spec record
// with the job's identity, totals, print switches and the data and master
// versions. The same file stands in the master folders.
#pragma once

#include "inc/records/T_kj_spec.h"
#include "kestrin/records/QorFile.h"

#include <string>
#include <string_view>

class CQorKojiSpec : public TQorFile<T_kj_spec> {
public:
    static constexpr const char* kFileName = "kj_spec.dat";

    // Empties the table and reads the file at `path` (a path ending with a
    // separator names the folder of kj_spec.dat). length < 0: every whole
    // record (codes as Read). length 0: the file's size is the length, and
    // the result on success is the number of bytes read. length > 0: the
    // first length bytes as one record, zero behind them; 0. A length above
    // the record size reads one record. -1 no file, -2 unreadable or shorter
    // than the length (the table stays empty).
    virtual int ReadSpecFile(std::string_view path, int length);
    // Writes every record (-1: whole records, else the first length bytes of
    // each) to the path, completed as by ReadSpecFile; codes as Write.
    virtual int WriteSpecFile(std::string_view path, int length);

    // The master version of the first record; 0 for an empty table.
    int GetMasterVersion() const;
    // Stores the low 16 bits of value as the grid-line numbering value of the
    // first record; nothing for an empty table.
    void SetTorWakaban(int value);

private:
    static std::string CompletePath(std::string_view path);
};

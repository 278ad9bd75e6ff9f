// A plain-text log file of labelled entries (start, input, output, numbered
// messages, warnings, errors, end), one line per entry. Switched on without a
// file, entries go to the debugger output instead.
#pragma once

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CMoxLogOut {
public:
    // Entry kinds: 0 start, 1 end, 2 input, 3 output; 100+n messages, 200+n
    // classes, 300+n warnings, 400+n errors, 500+n dialogs (n 0..99; kind 501
    // is shown in a message box instead of being written).
    enum { kStart = 0, kEnd = 1, kInput = 2, kOutput = 3 };

    // Opens `path` without append when one is given.
    explicit CMoxLogOut(const char* path = nullptr);
    virtual ~CMoxLogOut();
    CMoxLogOut(const CMoxLogOut&) = delete;
    CMoxLogOut& operator=(const CMoxLogOut&) = delete;

    virtual bool IsOpen() const;
    virtual int GetCount() const;
    virtual void SetCount(const int& count);
    // Switches the writer on (form 2) and opens the file, truncated or for
    // appending. 0 on success; 2 when it cannot be opened (the writer then
    // writes to the debugger output).
    virtual int Open(const char* path, const bool& append);
    // Opens without append and writes the start entry.
    virtual void Start(const char* path);
    // Closes the file; the writer is closed (nothing is written) until the next Open.
    virtual void Close();
    // Writes the end entry and closes.
    virtual void End();
    virtual void Flush();
    // Writes one entry; 1 when the writer is closed, else 0.
    virtual int WriteEntry(const char* sourceFile, int sourceLine, int kind, const char* text1,
                           const char* text2, const char* text3, std::int32_t number, double value);
    // The label of a kind ("INI", "MSG50", ...; empty for an unknown kind).
    virtual void GetKindText(int kind, std::string& label) const;
    // Write mode (0 off, 1 on; others give 0), entry form (0..2; others give 0)
    // and the caller's numbers.
    virtual void SetOptions(int writeMode, int outputKind, std::vector<int> numbers);
    virtual void GetOptions(int& writeMode, int& outputKind, std::vector<int>& numbers) const;
    virtual int Input(const char* text);
    virtual int Output(const char* text);
    // Formats at most 511 bytes and writes them as an entry of `kind`; a
    // negative result (nothing written) when formatting fails or the text is longer.
    virtual int Printf(int kind, const char* format, ...) __attribute__((format(printf, 3, 4)));

private:
    std::unique_ptr<std::ofstream> m_stream;
    int m_writeMode;   // -1 closed, 0 off, 1 (or 2) on
    int m_fileOpen;    // 1 while a file is open
    int m_outputKind;  // entry form 0..2
    std::vector<int> m_numbers;
    int m_entryCount;
};

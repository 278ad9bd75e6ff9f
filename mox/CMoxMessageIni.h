// The user messages of the GUI programs, by number, from the message INI
// ("QorMessage.ini"): loaded into a table, formatted with the caller's
// arguments by the type-checked formatter (MoxFormat.h: a text from the file
// never reaches printf) and shown as the message's record says: a message box
// (printed in console mode), or the main frame's message bar with an optional
// sound and display time.
//
// File: section "Common" with "SecCnt" (sections) and "KeyCnt" (messages per
// section); sections "Msg_%04d" hold the messages 10 s to 10 s + 9; message n
// (k = n % 10) has the keys "Key_%02d_%03d_Type" (optional), "..._Msg",
// "..._Col" ("r/g/b"), "..._Wait", with the numbers k and n, in this order.
#pragma once

#include "mox/MoxFormat.h"
#include "mox/MoxTextLayout.h"  // MoxGetKeyValue

#include <span>
#include <string>
#include <string_view>
#include <vector>

// One message.
class CMoxMsgIniRec {
public:
    virtual ~CMoxMsgIniRec() = default;

    std::string Msg;  // the format of the message
    int Col = -1;     // message-bar colour (red low byte); -1 = the bar's default
    int Wait = 0;     // seconds a message-bar text stays; 0 = it stays
    int Type = 0;     // >= 0: message box style (MB_ flags); -1: message bar;
                      // <= -2: message bar with the sound kind -Type - 2
};

class CMoxMessageIni {
public:
    CMoxMessageIni() = default;
    virtual ~CMoxMessageIni() = default;

    // Fills the table from the file; a message whose keys are absent stays a
    // new record (the messages after it are still read). False when "SecCnt" or "KeyCnt" is missing
    // or out of range, or when a message's keys are out of order (the records
    // read before stay).
    bool Load(std::string_view path);
    // Reads message n straight from the file (without the table); 1 when its
    // Msg, Col and Wait keys were found, else 0.
    virtual int LookupFromFile(std::string_view path, int n, CMoxMsgIniRec& rec);
    // 1 and a copy of record n when it is in the table, else 0.
    int GetRecord(int n, CMoxMsgIniRec& rec) const;

    // Shows message n formatted with the arguments. Returns the message box's
    // answer, 0 for a message-bar or console message, -1 when n is not in the
    // table or the formatted text is 1,024 bytes or longer (nothing shown). A
    // conversion that does not match its argument is shown as written and
    // logged through MoxPrintf.
    template <class... A>
    int ShowMessage(int n, const A&... args)
    {
        const MoxFormatArg list[sizeof...(A) + 1] = {MoxFormatArg(args)..., MoxFormatArg(0)};
        return ShowMessageArgs(n, std::span<const MoxFormatArg>(list, sizeof...(A)));
    }
    // As ShowMessage, with "[file line行] \n\n" in front when the file name is
    // not empty and the line is above 0; "/n" is not replaced.
    template <class... A>
    int ShowMessageAt(const char* file, const int& line, int n, const A&... args)
    {
        const MoxFormatArg list[sizeof...(A) + 1] = {MoxFormatArg(args)..., MoxFormatArg(0)};
        return ShowMessageAtArgs(file, line, n, std::span<const MoxFormatArg>(list, sizeof...(A)));
    }
    int ShowMessageArgs(int n, std::span<const MoxFormatArg> args);
    int ShowMessageAtArgs(const char* file, int line, int n, std::span<const MoxFormatArg> args);
    // Replaces every reference "$M<m>$" by the text of message m (empty when
    // the table does not hold m), references inside inserted texts included.
    // A "$M" without a closing "$" after it stays, and ends the expansion.
    // The expansion stops after kMaxReferenceRounds references, or before the
    // text would pass 64 KiB, so a message that refers to itself cannot grow
    // without end.
    void ExpandReferences(std::string& text) const;
    // The guide text of message n: its references expanded, then formatted
    // with the arguments by the checked formatter. A number the table does not
    // hold gives the empty text. Returns 0, or -1 (and an empty text) when the
    // formatted text is 1,024 bytes or longer.
    template <class... A>
    int FormatGuideText(int n, std::string& out, const A&... args) const
    {
        const MoxFormatArg list[sizeof...(A) + 1] = {MoxFormatArg(args)..., MoxFormatArg(0)};
        return FormatGuideTextArgs(n, std::span<const MoxFormatArg>(list, sizeof...(A)), out);
    }
    int FormatGuideTextArgs(int n, std::span<const MoxFormatArg> args, std::string& out) const;
    static constexpr int kMaxReferenceRounds = 64;

    // Shows a finished text as the record says; returns as ShowMessage.
    int ShowText(const CMoxMsgIniRec& rec, std::string_view text);

    // 0: message-bar messages sound as their Type says; 1: all but the default
    // kind; other: never.
    int m_beepMode = 0;
    // MoxBeep's flag (system sounds instead of tones).
    int m_beepStyle = 0;
    // Message-box messages go to standard output.
    bool m_consoleMode = false;

private:
    // Formats message n; -1 when it is missing or too long, else 0.
    int Format(int n, std::span<const MoxFormatArg> args, bool boxBreaks, CMoxMsgIniRec& rec, std::string& text);

    std::vector<CMoxMsgIniRec> m_table;  // index = message number
};

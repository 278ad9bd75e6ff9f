// Debug output and timing of the class library: the line printer MoxPrintf
// (debug channel "mox_console" and an optional log file), the debugger output
// (channel "qor_debug"), two stopwatches, the processor count and GUIDs.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Formats one line and sends it to the "mox_console" channel and, once a log
// file has been named, appends it to that file. With a function name the line
// becomes "text [function(line)]\n" with exactly one line feed; without one
// the text is written as it is.
// A text beginning with "SetMoxPrintfLogFilePath" names the log file with the
// rest of the text (an empty rest switches it off), writes nothing and returns 0.
// Returns the formatted length, or -1 when formatting fails or the text is
// 65,535 bytes or longer (nothing is written then). Output failures are silent.
// Safe to call from worker threads; every line is written whole.
int MoxPrintf(const char* function, int line, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

// Formats at most 511 bytes and writes them to the debugger output; a longer
// text is dropped.
void MoxDebugPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Writes a text to the debugger output as it is.
void MoxOutputDebugString(std::string_view text);

// Without a text: sets the process-wide start mark to now and returns 0.
// With a text: logs "<text> <ms>ﾐﾘ秒" through MoxPrintf and returns the whole
// milliseconds since the start mark (which stays; the first mark is 0, the
// clock's origin).
int MoxElapsedTimeLog(const char* text = nullptr);

// A stopwatch that logs its laps through MoxPrintf, prefixed "[name] ".
class CMoxStopWatch {
public:
    explicit CMoxStopWatch(const char* name = nullptr);
    virtual ~CMoxStopWatch() = default;

    // Sets the start mark to now.
    void Restart();
    // Logs "<prefix><text> <ms>ﾐﾘ秒", restarts when asked, returns whole milliseconds.
    int LapLog(const char* text, bool restart);

private:
    std::string m_prefix;
    std::int64_t m_frequency;  // counter ticks per second
    std::int64_t m_start;
};

// Number of processors to size worker threads by; QOR_THREADS (a positive
// number) overrides the machine's count.
int MoxGetProcessorCount();

// The Windows GUID layout.
struct MoxGUID {
    std::uint32_t Data1;
    std::uint16_t Data2;
    std::uint16_t Data3;
    std::uint8_t Data4[8];
};
static_assert(sizeof(MoxGUID) == 16);

// Fills `guid` with a new random GUID and returns it (all zero when none can be
// made). When `text` is given and creation succeeded, it receives the GUID in
// the form "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx" (lower case).
MoxGUID MoxCreateGuid(MoxGUID& guid, std::string* text);

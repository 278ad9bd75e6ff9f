// qor_printf: the log printer of the batch library.
//
// One call formats one line and sends it, by level and process settings, to
// standard output, to the qor_debug channel and to an optional log file.
//
// Levels: the last decimal digit (level % 10, signed) chooses the gating and
// the source suffix, the tens (level / 10) the echo to standard output.
// Levels ending in 2 or 5 print only when tenvik.trc exists in the home
// folder, tested once per process.
//
// Flavours:
//   batch    formats as written; levels ending in 2, 3, 5 get " [path:line]",
//            levels ending in 4 lose their last character and get " [path(line)]\n".
//   Kestrin  float conversions are rounded to whole numbers ("% .0f"), the
//            sign of a value that prints as zero is blanked, and only levels
//            ending in 5 get " [path:line]".
#include "libc/db/qor_db.h"

#include "libc/etc/qor_etc.h"
#include "platform/cp932.h"
#include "platform/debug_channel.h"
#include "platform/env.h"
#include "platform/file.h"
#include "platform/reset.h"
#include "platform/terminal.h"
#include "platform/workers.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace {

// The printer's settings, read once and kept. Worker threads print too: the
// settings and the delivery of a line are under g_lock, the settings are read
// before workers start, and inside a work item the line is kept with the
// item's findings and delivered after the join.
std::mutex g_lock;
int g_trace_switch = -1;          // tenvik.trc: -1 not read yet, 0 absent, 1 present
std::int16_t g_nolibc = 0;        // flags read from tenvik.trc (the printer uses nofilename)
std::int16_t g_nofilename = 0;
int g_auto_mode = -1;             // QOR_AUTO_MODE: -1 not read yet, 1 set non-zero, else 0
std::string g_log_path;           // "" = no log file

const bool g_registered = qor::register_reset([] {
    std::lock_guard<std::mutex> g(g_lock);
    g_trace_switch = -1;
    g_nolibc = 0;
    g_nofilename = 0;
    g_auto_mode = -1;
    g_log_path.clear();
});

// Both under g_lock.
void read_trace_switch()
{
    if (g_trace_switch == -1) g_trace_switch = qor_read_trace_control(&g_nolibc, &g_nofilename);
}
void read_auto_mode()
{
    if (g_auto_mode == -1) {
        g_auto_mode = (qor::env::is_set("QOR_AUTO_MODE") && qor::env::get_int("QOR_AUTO_MODE") != 0) ? 1 : 0;
    }
}

const bool g_prepared = qor::workers::register_prepare([] {
    std::lock_guard<std::mutex> g(g_lock);
    read_trace_switch();
    read_auto_mode();
});

// Steps 7 to 9 of a line: standard output for levels -9..9, the qor_debug
// channel unless the run is unattended, and the log file (opened and closed
// for each line; a failure skips it). One line at a time.
void deliver(const std::string& text, bool echo)
{
    std::lock_guard<std::mutex> g(g_lock);
    if (echo) qor::terminal::write(stdout, text);
    read_auto_mode();
    if (g_auto_mode != 1) qor::debug_channel::send("qor_debug", text);
    if (!g_log_path.empty()) qor::file::append(g_log_path, text.data(), text.size());
}

void set_log_path(const std::string& path)
{
    std::lock_guard<std::mutex> g(g_lock);
    g_log_path = path;
}

constexpr std::string_view kSetLogFile = "SetQorPrintfLogFilePath";
constexpr std::size_t kTextBytes = 4096;

// The float conversions that the Kestrin flavour rounds to whole numbers, in
// the order they are replaced.
constexpr const char* kRoundedConversions[] = {
    "%f",   "%.1f",  "%.2f",  "%.3f",  "%.4f",  "%.5f",  "%8.2f",
    "%lf",  "%.1lf", "%.2lf", "%.3lf", "%.4lf", "%.5lf", "%e",
};

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

// Blanks the minus sign of every number that prints as zero: "-0" followed by
// no digit, or "-0." followed by zeros only ("-0.000"). "-0.500" keeps its sign.
void blank_negative_zero(std::string& text)
{
    std::size_t i = 0;
    while (i + 1 < text.size()) {
        if (text[i] != '-' || text[i + 1] != '0') {
            ++i;
            continue;
        }
        std::size_t j = i + 2;
        if (j < text.size() && is_digit(text[j])) {
            i = j;
            continue;
        }
        if (j < text.size() && text[j] == '.') {
            std::size_t k = j + 1;
            while (k < text.size() && text[k] == '0') ++k;
            if (k < text.size() && is_digit(text[k])) {
                i = k;
                continue;
            }
        }
        text[i] = ' ';
        i = j;
    }
}

// Removes the last character (both bytes of a double-byte character).
void drop_last_char(std::string& text)
{
    std::size_t last = 0;
    for (std::size_t i = 0; i < text.size(); i += qor::cp932::char_len(text, i)) last = i;
    text.erase(last);
}

}  // namespace

int qor_printf(int level, const char* path, int line, const char* format, ...)
{
    const int digit = level % 10;

    // 1. Trace detail only with tenvik.trc.
    std::int16_t nofilename = 0;
    {
        std::lock_guard<std::mutex> g(g_lock);
        if (digit == 2 || digit == 5) {
            read_trace_switch();
            if (g_trace_switch == 0) return 0;
        }
        nofilename = g_nofilename;
    }

    // 2. Kestrin rounds the common float conversions.
    const bool kestrin = qor_get_flavour() == QOR_FLAVOUR_KESTRIN;
    std::string fmt = format ? format : "";
    if (kestrin) {
        for (const char* conv : kRoundedConversions) qor_strrep(fmt, conv, "% .0f");
    }

    // 3. Formatting; a text of 4096 bytes or more is a failure.
    char buf[kTextBytes];
    va_list ap;
    va_start(ap, format);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    const int count = std::vsnprintf(buf, sizeof buf, fmt.c_str(), ap);
#pragma GCC diagnostic pop
    va_end(ap);
    if (count < 0) return count;
    if (count >= static_cast<int>(kTextBytes)) return -1;
    std::string text(buf, static_cast<std::size_t>(count));

    // 4. "SetQorPrintfLogFilePath<path>" sets (or, with nothing behind it,
    // clears) the log file. A line end behind the path is not part of it.
    if (text.starts_with(kSetLogFile)) {
        std::string log = text.substr(kSetLogFile.size());
        while (!log.empty() && (log.back() == '\n' || log.back() == '\r')) log.pop_back();
        if (qor::workers::in_work_item()) qor::workers::emit([log] { set_log_path(log); });
        else set_log_path(log);
        return 0;
    }

    // 5. Source suffix.
    if (nofilename == 0) {
        const std::string src = path ? path : "";
        const bool colon = kestrin ? digit == 5 : (digit == 2 || digit == 3 || digit == 5);
        if (colon) {
            const std::string suffix = " [" + src + ":" + std::to_string(line) + "]";
            if (!text.empty() && text.back() == '\n') {
                text.pop_back();
                text += suffix;
                text += '\n';
            } else {
                text += suffix;
            }
        } else if (!kestrin && digit == 4) {
            if (!text.empty()) drop_last_char(text);
            text += " [" + src + "(" + std::to_string(line) + ")]\n";
        }
    }

    // 6. Kestrin blanks the sign of a negative zero.
    if (kestrin) blank_negative_zero(text);

    // 7 to 9: the outputs; a work item's line waits for the join.
    const bool echo = level / 10 == 0;
    if (qor::workers::in_work_item()) {
        qor::workers::emit([text = std::move(text), echo] { deliver(text, echo); });
    } else {
        deliver(text, echo);
    }

    return count;
}

#include "mox/CMoxMessageIni.h"

#include "mox/MoxBeep.h"
#include "mox/MoxDebug.h"
#include "mox/MoxMessageBox.h"
#include "mox/MoxString.h"
#include "mox/MoxWindow.h"
#include "platform/cp932.h"
#include "platform/ini.h"
#include "platform/terminal.h"

#include <chrono>
#include <cstdio>
#include <thread>

namespace {

// Messages per section by their numbering; keys beyond the tenth would take
// the numbers of the next section and are not read.
constexpr int kMessagesPerSection = 10;
// "Msg_%04d" numbers at most 10,000 sections: a larger count is damage, and
// would size the table far beyond the file.
constexpr int kMaxSections = 10000;
// The formatted text of a message, with its terminating zero, fits 1,024 bytes.
constexpr std::size_t kMaxText = 1023;
// An expanded text beyond this could never be shown (kMaxText after
// formatting, which only widths could lengthen): the expansion stops there.
constexpr std::size_t kMaxExpanded = 64 * 1024;
// A message bar keeps repainting while a timed text is shown.
constexpr auto kWaitStep = std::chrono::milliseconds(50);

std::string key_name(int k, int n, const char* part)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "Key_%02d_%03d_%s", k, n, part);
    return buf;
}

std::string section_name(int s)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "Msg_%04d", s);
    return buf;
}

// The zero-separated lines of a section as the INI engine gives them.
std::vector<std::string> section_lines(std::string_view path, const std::string& section)
{
    const std::string all = qor::ini::get_section(section, path);
    std::vector<std::string> out;
    std::size_t pos = 0;
    while (pos < all.size()) {
        std::size_t end = all.find('\0', pos);
        if (end == std::string::npos) end = all.size();
        out.push_back(all.substr(pos, end - pos));
        pos = end + 1;
    }
    return out;
}

// "r/g/b" as a Windows colour value; -1 with fewer than three numbers.
int parse_colour(const std::string& text)
{
    std::vector<std::string> parts;
    MoxSplitString(text, "/", parts);
    if (parts.size() < 3) return -1;
    const int r = ToInteger(parts[0]), g = ToInteger(parts[1]), b = ToInteger(parts[2]);
    return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16);
}

// Every "/n" (at character boundaries) becomes a line feed.
void replace_breaks(std::string& text)
{
    std::size_t at = 0;
    while ((at = qor::cp932::find(text, "/n", at)) != std::string::npos) {
        text.replace(at, 2, "\n");
        ++at;
    }
}

}  // namespace

bool CMoxMessageIni::Load(std::string_view path)
{
    m_table.clear();
    std::string sec_text, key_text;
    bool have_sec = false, have_key = false;
    for (const std::string& line : section_lines(path, "Common")) {
        if (!have_sec) have_sec = MoxGetKeyValue(line, "SecCnt", sec_text);
        if (!have_key) have_key = MoxGetKeyValue(line, "KeyCnt", key_text);
    }
    if (!have_sec || !have_key) return false;
    const int sections = ToInteger(sec_text);
    int keys = ToInteger(key_text);
    if (sections < 0 || sections > kMaxSections || keys <= 0) return false;
    if (keys > kMessagesPerSection) keys = kMessagesPerSection;
    m_table.resize(static_cast<std::size_t>(sections) * kMessagesPerSection);

    for (int s = 0; s < sections; ++s) {
        const std::vector<std::string> lines = section_lines(path, section_name(s));
        std::size_t pos = 0;
        // A line that is a key of a later message of the section means that
        // message k is absent; one of an earlier message ends the round (the
        // next round starts again at k = 0 with it); any other line is stepped
        // over. Each round takes at least one line, so the walk ends.
        auto key_of = [&](const std::string& line, int from, int to) {
            for (int k2 = from; k2 < to; ++k2) {
                if (line.starts_with(key_name(k2, s * kMessagesPerSection + k2, ""))) return true;
            }
            return false;
        };
        while (pos < lines.size()) {
            for (int k = 0; k < keys && pos < lines.size(); ++k) {
                const int n = s * kMessagesPerSection + k;
                const std::string type_key = key_name(k, n, "Type"), msg_key = key_name(k, n, "Msg"),
                                  col_key = key_name(k, n, "Col"), wait_key = key_name(k, n, "Wait");
                std::string v;
                const std::string& at = lines[pos];
                const bool any = MoxGetKeyValue(at, type_key, v) || MoxGetKeyValue(at, msg_key, v) ||
                                 MoxGetKeyValue(at, col_key, v) || MoxGetKeyValue(at, wait_key, v);
                if (!any) {
                    if (key_of(at, 0, k)) break;
                    if (!key_of(at, k + 1, keys)) {
                        ++pos;
                        --k;  // the same message again, at the next line
                    }
                    continue;
                }
                CMoxMsgIniRec rec;
                if (MoxGetKeyValue(lines[pos], type_key, v)) {
                    rec.Type = ToInteger(v);
                    ++pos;
                }
                std::string msg, col, wait;
                if (pos < lines.size() && MoxGetKeyValue(lines[pos], msg_key, msg) && pos + 1 < lines.size() &&
                    MoxGetKeyValue(lines[pos + 1], col_key, col) && pos + 2 < lines.size() &&
                    MoxGetKeyValue(lines[pos + 2], wait_key, wait)) {
                    pos += 3;
                } else {
                    return false;
                }
                rec.Msg = msg;
                rec.Col = parse_colour(col);
                rec.Wait = ToInteger(wait);
                m_table[static_cast<std::size_t>(n)] = rec;
            }
        }
    }
    return true;
}

int CMoxMessageIni::LookupFromFile(std::string_view path, int n, CMoxMsgIniRec& rec)
{
    if (n < 0) return 0;
    std::string key_text;
    bool have_key = false;
    const std::vector<std::string> common = section_lines(path, "Common");
    if (common.empty()) return 0;
    for (const std::string& line : common) {
        if (!have_key) have_key = MoxGetKeyValue(line, "KeyCnt", key_text);
    }
    int keys = have_key ? ToInteger(key_text) : 0;
    if (keys > kMessagesPerSection) keys = kMessagesPerSection;
    const std::vector<std::string> lines = section_lines(path, section_name(n / kMessagesPerSection));
    if (lines.empty()) return 0;

    CMoxMsgIniRec found;
    bool msg = false, col = false, wait = false;
    std::string v;
    for (const std::string& line : lines) {
        for (int k = 0; k < keys; ++k) {
            if (MoxGetKeyValue(line, key_name(k, n, "Type"), v)) {
                found.Type = ToInteger(v);
            } else if (MoxGetKeyValue(line, key_name(k, n, "Msg"), v)) {
                found.Msg = v;
                msg = true;
            } else if (MoxGetKeyValue(line, key_name(k, n, "Col"), v)) {
                found.Col = parse_colour(v);
                col = true;
            } else if (MoxGetKeyValue(line, key_name(k, n, "Wait"), v)) {
                found.Wait = ToInteger(v);
                wait = true;
            }
        }
        if (msg && col && wait) break;
    }
    rec.Msg = found.Msg;
    rec.Col = found.Col;
    rec.Wait = found.Wait;
    rec.Type = found.Type;
    return msg && col && wait ? 1 : 0;
}

int CMoxMessageIni::GetRecord(int n, CMoxMsgIniRec& rec) const
{
    if (n < 0 || static_cast<std::size_t>(n) >= m_table.size()) return 0;
    const CMoxMsgIniRec& r = m_table[static_cast<std::size_t>(n)];
    rec.Msg = r.Msg;
    rec.Col = r.Col;
    rec.Wait = r.Wait;
    rec.Type = r.Type;
    return 1;
}

int CMoxMessageIni::Format(int n, std::span<const MoxFormatArg> args, bool boxBreaks, CMoxMsgIniRec& rec,
                           std::string& text)
{
    if (!GetRecord(n, rec)) return -1;
    std::string format = rec.Msg;
    if (boxBreaks && rec.Type >= 0) replace_breaks(format);
    const int bad = MoxFormatArgs(text, format, args);
    if (bad > 0) {
        MoxPrintf(nullptr, -1, "CMoxMessageIni 書式と引数が合いません nMsg=%d [%s]\n", n, rec.Msg.c_str());
    }
    return text.size() > kMaxText ? -1 : 0;
}

int CMoxMessageIni::ShowMessageArgs(int n, std::span<const MoxFormatArg> args)
{
    CMoxMsgIniRec rec;
    std::string text;
    if (Format(n, args, true, rec, text) != 0) return -1;
    return ShowText(rec, text);
}

int CMoxMessageIni::ShowMessageAtArgs(const char* file, int line, int n, std::span<const MoxFormatArg> args)
{
    CMoxMsgIniRec rec;
    std::string text;
    if (Format(n, args, false, rec, text) != 0) return -1;
    if (file && *file && line > 0) text = "[" + std::string(file) + " " + std::to_string(line) + "行] \n\n" + text;
    return ShowText(rec, text);
}

void CMoxMessageIni::ExpandReferences(std::string& text) const
{
    for (int round = 0; round < kMaxReferenceRounds; ++round) {
        const std::size_t at = qor::cp932::find(text, "$M");
        if (at == std::string::npos || at + 2 >= text.size()) return;
        const std::size_t end = qor::cp932::find_char(text, '$', at + 2);
        if (end == std::string::npos) return;
        const std::string ref = text.substr(at, end - at + 1);
        const int m = ToInteger(std::string_view(text).substr(at + 2, end - at - 2));
        CMoxMsgIniRec rec;
        const std::string with = GetRecord(m, rec) ? rec.Msg : std::string();
        // One pass per reference; a round whose result would pass the limit is not taken.
        std::string next;
        std::size_t pos = 0;
        for (std::size_t hit; (hit = qor::cp932::find(text, ref, pos)) != std::string::npos; pos = hit + ref.size()) {
            next.append(text, pos, hit - pos);
            next += with;
            if (next.size() > kMaxExpanded) return;
        }
        next.append(text, pos, std::string::npos);
        if (next.size() > kMaxExpanded) return;
        text = std::move(next);
    }
}

int CMoxMessageIni::FormatGuideTextArgs(int n, std::span<const MoxFormatArg> args, std::string& out) const
{
    out.clear();
    CMoxMsgIniRec rec;
    if (!GetRecord(n, rec)) return 0;
    std::string format = rec.Msg;
    ExpandReferences(format);
    if (MoxFormatArgs(out, format, args) > 0) {
        MoxPrintf(nullptr, -1, "CMoxMessageIni 書式と引数が合いません nMsg=%d [%s]\n", n, format.c_str());
    }
    if (out.size() > kMaxText) {
        out.clear();
        return -1;
    }
    return 0;
}

int CMoxMessageIni::ShowText(const CMoxMsgIniRec& rec, std::string_view text)
{
    MoxWindow* frame = MoxGetMainWindow();
    if (rec.Type >= 0) {
        if (m_consoleMode) {
            std::string line(text);
            line += '\n';
            qor::terminal::write(stdout, line);
            std::fflush(stdout);
            return 0;
        }
        return MoxMessageBox(text, "", static_cast<unsigned>(rec.Type));
    }
    if (frame) {
        frame->SetMessageText(text, rec.Col);
    } else {
        // No frame (a console run): the text is printed so that it is not lost.
        std::string line(text);
        line += '\n';
        qor::terminal::write(stdout, line);
        std::fflush(stdout);
    }
    if (rec.Type < -1) {
        const int kind = -rec.Type - 2;
        if (m_beepMode == 0 || (m_beepMode == 1 && kind != 0)) MoxBeep(m_beepStyle != 0, kind);
    }
    if (rec.Wait > 0) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(rec.Wait);
        while (std::chrono::steady_clock::now() < until) {
            if (frame) frame->ProcessPaint();
            std::this_thread::sleep_for(kWaitStep);
        }
        if (frame) frame->SetMessageText("", -1);
    }
    return 0;
}

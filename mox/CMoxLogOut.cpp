#include "mox/CMoxLogOut.h"

#include "mox/MoxCLocale.h"
#include "mox/MoxDebug.h"
#include "mox/MoxMessageBox.h"
#include "platform/cp932.h"
#include "platform/path.h"

#include <cstdarg>
#include <cstdio>

namespace {

// A line of the log is at most 511 bytes, as is a Printf text.
constexpr std::size_t kLineMax = 511;
constexpr unsigned kIconInformation = 0x40;

const char* or_empty(const char* s) { return s ? s : ""; }

// The part of a source file name after its last separator ('\\' or '/') found
// at a position from 1 to length - 2; the whole name when there is none.
std::string base_name(const char* file)
{
    std::string_view s = or_empty(file);
    std::size_t sep = std::string_view::npos;
    for (std::size_t i = 0; i < s.size(); i += qor::cp932::char_len(s, i)) {
        if ((s[i] == '\\' || s[i] == '/') && i >= 1 && i + 2 <= s.size()) sep = i;
    }
    return std::string(sep == std::string_view::npos ? s : s.substr(sep + 1));
}

std::string fmt_text(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string fmt_text(const char* fmt, ...)
{
    MoxCLocale c;
    va_list ap;
    va_start(ap, fmt);
    va_list ap2;
    va_copy(ap2, ap);
    int n = std::vsnprintf(nullptr, 0, fmt, ap);
    va_end(ap);
    std::string out;
    if (n > 0) {
        out.resize(static_cast<std::size_t>(n) + 1);
        std::vsnprintf(out.data(), out.size(), fmt, ap2);
        out.resize(static_cast<std::size_t>(n));
    }
    va_end(ap2);
    return out;
}

}  // namespace

CMoxLogOut::CMoxLogOut(const char* path)
    : m_stream(std::make_unique<std::ofstream>()), m_writeMode(-1), m_fileOpen(0), m_outputKind(0),
      m_entryCount(0)
{
    if (path) Open(path, false);
}

CMoxLogOut::~CMoxLogOut()
{
    if (m_stream && m_stream->is_open()) m_stream->close();
}

bool CMoxLogOut::IsOpen() const { return m_fileOpen != 0; }

int CMoxLogOut::GetCount() const { return m_entryCount; }

void CMoxLogOut::SetCount(const int& count) { m_entryCount = count; }

int CMoxLogOut::Open(const char* path, const bool& append)
{
    m_writeMode = 1;
    m_outputKind = 2;
    if (m_stream->is_open()) m_stream->close();
    m_fileOpen = 0;
    m_stream->clear();
    std::ios::openmode mode = std::ios::out | (append ? std::ios::app : std::ios::trunc);
    m_stream->open(qor::path::resolve(or_empty(path)), mode);
    if (!*m_stream || !m_stream->is_open()) {
        if (m_stream->bad()) {
            MoxOutputDebugString(fmt_text("\n [MoxogOut::LogOpen] ﾛｸﾞﾌｧｲﾙ OPEN ｴﾗｰ!! (回復不可) [%s]", or_empty(path)));
        } else {
            m_stream->clear();
            MoxOutputDebugString(fmt_text("\n [MoxLogOut::LogOpen] ﾛｸﾞﾌｧｲﾙ OPEN ｴﾗｰ!! [%s]", or_empty(path)));
        }
        return 2;
    }
    m_fileOpen = 1;
    m_entryCount = 0;
    return 0;
}

void CMoxLogOut::Start(const char* path)
{
    Open(path, false);
    WriteEntry(__FILE__, __LINE__, kStart, "", "", "", 0, 0.0);
}

void CMoxLogOut::Close()
{
    if (m_fileOpen && m_stream->is_open()) m_stream->close();
    m_fileOpen = 0;
    m_writeMode = -1;
    m_entryCount = 0;
}

void CMoxLogOut::End()
{
    WriteEntry(__FILE__, __LINE__, kEnd, "", "", "", 0, 0.0);
    Close();
}

void CMoxLogOut::Flush()
{
    if (IsOpen()) m_stream->flush();
}

int CMoxLogOut::WriteEntry(const char* sourceFile, int sourceLine, int kind, const char* text1,
                           const char* text2, const char* text3, std::int32_t number, double value)
{
    if (m_writeMode < 0) return 1;
    std::string label;
    GetKindText(kind, label);
    std::string base = base_name(sourceFile);

    std::string line;
    if (m_outputKind == 0) {
        line = fmt_text("%-4s[%s][%s][%s][%ld][%lf][%s][行:%d]", label.c_str(), or_empty(text1),
                      or_empty(text2), or_empty(text3), static_cast<long>(number), value, base.c_str(),
                      sourceLine);
    } else if (kind < 100) {
        line = fmt_text("%-4s[%s]", label.c_str(), (kind == kStart || kind == kEnd) ? base.c_str() : or_empty(text1));
    } else if (m_outputKind == 1) {
        line = fmt_text("%-4s[行:%d][%s]", label.c_str(), sourceLine, or_empty(text2));
    } else {
        line = or_empty(text2);
    }
    line.resize(qor::cp932::cut_length(line, kLineMax));

    if (kind == 501) {
        MoxMessageBox(line, "", kIconInformation);
        return 0;
    }
    if (m_writeMode == 1 || m_writeMode == 2) {
        if (m_fileOpen) {
            *m_stream << line << std::endl;
        } else {
            MoxOutputDebugString(line + "\n");
        }
        ++m_entryCount;
    }
    return 0;
}

void CMoxLogOut::GetKindText(int kind, std::string& label) const
{
    label.clear();
    static const char* const groups[] = {"MSG", "CLS", "WAR", "ERR", "DIA"};
    switch (kind) {
    case 0: label = "INI"; return;
    case 1: label = "END"; return;
    case 2: label = "INP"; return;
    case 3: label = "OUT"; return;
    default: break;
    }
    if (kind >= 100 && kind < 600) {
        label = groups[kind / 100 - 1];
        label += std::to_string(kind % 100);
    }
}

void CMoxLogOut::SetOptions(int writeMode, int outputKind, std::vector<int> numbers)
{
    m_writeMode = (writeMode == 0 || writeMode == 1) ? writeMode : 0;
    m_outputKind = (outputKind >= 0 && outputKind <= 2) ? outputKind : 0;
    m_numbers = std::move(numbers);
}

void CMoxLogOut::GetOptions(int& writeMode, int& outputKind, std::vector<int>& numbers) const
{
    writeMode = m_writeMode;
    outputKind = m_outputKind;
    numbers.clear();
    numbers = m_numbers;
}

int CMoxLogOut::Input(const char* text)
{
    return WriteEntry(__FILE__, __LINE__, kInput, text, "", "", 0, 0.0);
}

int CMoxLogOut::Output(const char* text)
{
    return WriteEntry(__FILE__, __LINE__, kOutput, text, "", "", 0, 0.0);
}

int CMoxLogOut::Printf(int kind, const char* fmt, ...)
{
    char buf[kLineMax + 1] = {};
    int n;
    {
        MoxCLocale c;
        va_list ap;
        va_start(ap, fmt);
        n = std::vsnprintf(buf, sizeof buf, fmt, ap);
        va_end(ap);
    }
    if (n < 0) return n;
    if (static_cast<std::size_t>(n) > kLineMax) return -1;
    return WriteEntry(__FILE__, __LINE__, kind, "", buf, "", 0, 0.0);
}

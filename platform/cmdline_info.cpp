#include "platform/cmdline_info.h"

#include "platform/cp932.h"

namespace {

constexpr const char* kFrameworkFlags[] = {"p", "pt", "dde"};

}  // namespace

CCommandLineInfo::CCommandLineInfo() = default;

CCommandLineInfo::~CCommandLineInfo() = default;

void CCommandLineInfo::ParseParam(const char* param, bool isFlag, bool isLast)
{
    if (isFlag) {
        ParseParamFlag(param);
    } else {
        ParseParamNotFlag(param);
    }
    ParseLast(isLast);
}

bool CCommandLineInfo::IsKnownFlag(std::string_view name) const
{
    for (const char* f : kFrameworkFlags) {
        if (qor::cp932::equals_nocase(name, f)) return true;
    }
    return false;
}

void CCommandLineInfo::ParseParamFlag(const char* param)
{
    std::string_view p = param ? param : "";
    if (qor::cp932::equals_nocase(p, "pt")) {
        m_nShellCommand = FilePrintTo;
    } else if (qor::cp932::equals_nocase(p, "p")) {
        m_nShellCommand = FilePrint;
    } else if (qor::cp932::equals_nocase(p, "dde")) {
        m_nShellCommand = FileDDE;
    }
}

void CCommandLineInfo::ParseParamNotFlag(const char* param)
{
    std::string p = param ? param : "";
    if (m_strFileName.empty()) {
        m_strFileName = p;
    } else if (m_nShellCommand == FilePrintTo) {
        if (m_strPrinterName.empty()) {
            m_strPrinterName = p;
        } else if (m_strDriverName.empty()) {
            m_strDriverName = p;
        } else if (m_strPortName.empty()) {
            m_strPortName = p;
        }
    }
}

void CCommandLineInfo::ParseLast(bool isLast)
{
    if (isLast && m_nShellCommand == FileNew && !m_strFileName.empty()) m_nShellCommand = FileOpen;
}

void ParseCommandLine(CCommandLineInfo& info, const std::vector<std::string>& args)
{
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool isLast = i + 1 == args.size();
        bool isFlag = false;
        std::size_t skip = 0;
        if (!a.empty() && a[0] == '-') {
            isFlag = true;
            skip = 1;
        } else if (!a.empty() && a[0] == '/' && info.IsKnownFlag(std::string_view(a).substr(1))) {
            isFlag = true;
            skip = 1;
        }
        info.ParseParam(a.c_str() + skip, isFlag, isLast);
    }
}

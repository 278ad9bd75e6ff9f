#include "kestrin/settings/CQorCmdLineInfo.h"

#include "mox/MoxDebug.h"
#include "mox/MoxString.h"
#include "platform/cp932.h"
#include "platform/env.h"

#include <vector>

namespace {

constexpr const char* kParseParam = "CQorCmdLineInfo::ParseParam";

struct Product {
    const char* keyword;
    int number;
    bool kzOption;
};
constexpr Product kProducts[] = {
    {"qor", 1, false},    {"lunt", 2, false},   {"tovra", 3, true}, {"velko", 4, false},
    {"orvin", 5, false},  {"kozo", 6, false},   {"tasmel", 7, false}, {"mirel", 8, true},
    {"brenn", 9, false},  {"gavro", 10, true},  {"dursa", 11, false},
};

// Switches that take the next plain argument, and flag switches.
struct ValueSwitch {
    const char* name;
    int code;
};
constexpr ValueSwitch kValueSwitches[] = {
    {"N", CQorCmdLineInfo::kName},    {"NAME", CQorCmdLineInfo::kName}, {"I", CQorCmdLineInfo::kIni},
    {"INI", CQorCmdLineInfo::kIni},   {"H", CQorCmdLineInfo::kHelp},    {"HELP", CQorCmdLineInfo::kHelp},
    {"HOME", CQorCmdLineInfo::kHome}, {"DATA", CQorCmdLineInfo::kData}, {"MASTER", CQorCmdLineInfo::kMaster},
    {"MODE", CQorCmdLineInfo::kMode}, {"TRID", CQorCmdLineInfo::kTrId}, {"DB", CQorCmdLineInfo::kDbLevel},
    {"ENV", CQorCmdLineInfo::kEnv},   {"TOOL", CQorCmdLineInfo::kTool},
};
constexpr const char* kFlagSwitches[] = {"DEV", "INP", "BHFIX", "REALDOUB", "HZLIST"};

bool same(std::string_view a, std::string_view b) { return qor::cp932::equals_nocase(a, b); }

// Exports NAME=value and logs it.
void export_folder(const char* name, const std::string& value, int line)
{
    qor::env::set(name, value);
    MoxPrintf(kParseParam, line, "環境変数%sに%sを引数ｾｯﾄしました\n", name, value.c_str());
}

}  // namespace

int GetProductType(std::string_view keyword, std::uint8_t& kzFlag)
{
    kzFlag = 0;
    for (const Product& p : kProducts) {
        if (same(keyword, p.keyword)) {
            kzFlag = p.kzOption ? 1 : 0;
            return p.number;
        }
    }
    return 0;
}

CQorCmdLineInfo::CQorCmdLineInfo() { Reset(); }

CQorCmdLineInfo::~CQorCmdLineInfo() = default;

void CQorCmdLineInfo::Reset()
{
    m_nSwitch = kNone;
    m_bKzOption = m_bInp = m_bDev = m_bBhFix = m_bRealDoub = 0;
    m_nTrId = 1;
    m_nProduct = 0;
    m_strIni.clear();
    m_strHelpFile.clear();
    m_strHome.clear();
    m_strData.clear();
    m_strMaster.clear();
    m_strMode.clear();
    m_strEnv.clear();
    m_nHelpId = 0;
    m_nDbLevel = 0;
}

bool CQorCmdLineInfo::IsKnownFlag(std::string_view name) const
{
    for (const ValueSwitch& s : kValueSwitches) {
        if (same(name, s.name)) return true;
    }
    for (const char* f : kFlagSwitches) {
        if (same(name, f)) return true;
    }
    return CCommandLineInfo::IsKnownFlag(name);
}

bool CQorCmdLineInfo::ParseOwnFlag(std::string_view name)
{
    for (const ValueSwitch& s : kValueSwitches) {
        if (same(name, s.name)) {
            m_nSwitch = s.code;
            return true;
        }
    }
    if (same(name, "DEV")) {
        m_bDev = 1;
    } else if (same(name, "INP")) {
        m_bInp = 1;
    } else if (same(name, "BHFIX")) {
        m_bBhFix = 1;
    } else if (same(name, "REALDOUB")) {
        m_bRealDoub = 1;
    } else if (same(name, "HZLIST")) {
        m_bHzList = 1;
    } else {
        return false;
    }
    return true;
}

bool CQorCmdLineInfo::ParseOwnValue(const char* param)
{
    const std::string text = param;
    if (m_nSwitch == kName && m_strName.empty()) {
        m_strName = text;
        m_nProduct = GetProductType(text, m_bKzOption);
        qor::env::set("QOR_TYPE", text);
        if (m_bKzOption) qor::env::set("QOR_KZOPTION", "1");
    } else if (m_nSwitch == kIni && m_strIni.empty()) {
        m_strIni = text;
    } else if (m_nSwitch == kHelp && m_strHelpFile.empty()) {
        std::vector<std::string> fields;
        MoxSplitQuoted(text, fields, ',', true);
        if (!fields.empty()) m_strHelpFile = fields[0];
        if (fields.size() >= 2) m_nHelpId = ToInteger(fields[1]);
    } else if (m_nSwitch == kHome && m_strHome.empty()) {
        m_strHome = text;
        export_folder("QOR_HOME", text, __LINE__);
    } else if (m_nSwitch == kData && m_strData.empty()) {
        m_strData = text;
        export_folder("QOR_WKINP", text, __LINE__);
    } else if (m_nSwitch == kMaster && m_strMaster.empty()) {
        m_strMaster = text;
        export_folder("QOR_MASTER", text, __LINE__);
    } else if (m_nSwitch == kTool && m_strTool.empty()) {
        m_strTool = text;
        export_folder("QOR_TOOL", text, __LINE__);
    } else if (m_nSwitch == kMode && m_strMode.empty()) {
        m_strMode = text;
    } else if (m_nSwitch == kTrId) {
        m_nTrId = ToInteger(text);
    } else if (m_nSwitch == kDbLevel && m_nDbLevel == 0) {
        for (const QorDebugLevelWord& w : kQorDebugLevelWords) {
            if (same(text, w.word)) {
                m_nDbLevel = w.bits;
                break;
            }
        }
        // A word that is none of the levels is taken and changes nothing.
    } else if (m_nSwitch == kEnv) {
        m_strEnv = text;
    } else {
        return false;
    }
    return true;
}

void CQorCmdLineInfo::ParseParam(const char* param, bool isFlag, bool isLast)
{
    if (param == nullptr) param = "";
    if (isFlag) {
        if (!ParseOwnFlag(param)) ParseParamFlag(param);
    } else {
        if (!ParseOwnValue(param)) ParseParamNotFlag(param);
    }
    ParseLast(isLast);
}

#include "kestrin/settings/CQorPrimarySysIni.h"

#include "mox/MoxFileUtil.h"
#include "mox/MoxString.h"
#include "platform/cp932.h"
#include "platform/file.h"
#include "platform/ini.h"
#include "platform/path.h"

#include <algorithm>
#include <cstdio>

namespace {

// A colour value this long or longer reads as black.
constexpr std::size_t kColorTextMax = 20;

// The selected-button colour before [Common] says otherwise: yellow.
constexpr int kYellow = 255 + 256 * 255;

}  // namespace

CQorPrimarySysIni::CQorPrimarySysIni() { Reset(); }

void CQorPrimarySysIni::Reset()
{
    m_strTitle.clear();
    m_strIcon.clear();
    m_nVersion = 0;
    m_nBtnMax = 0;
    m_nBtnStartID = -1;
    m_nBtnEndID = -2;
    m_nGrpMax = 0;
    m_nGrpStartID = -1;
    m_nGrpEndID = -2;
    m_nGrpTextH = 12;
    m_nGrpTextW = 6;
    m_nGrpFrmType = 0;
    m_nGrpFrmW = 1;
    m_strGrpTextFont.clear();
    m_nSelBtnColor = kYellow;
    m_nSelBtnColoring = 30;
    m_nSelBtnHighColor = kYellow;
    m_nSelBtnHighColoring = 10;
    m_buttons.clear();
    m_groups.clear();
}

int CQorPrimarySysIni::ParseColor(std::string_view text)
{
    if (text.size() >= kColorTextMax) return 0;
    int parts[3] = {0, 0, 0};
    int n = 0;
    std::size_t pos = 0;
    while (pos <= text.size() && n < 3) {
        std::size_t slash = text.find('/', pos);
        std::string_view piece = text.substr(pos, slash == std::string_view::npos ? std::string_view::npos : slash - pos);
        if (!piece.empty()) parts[n++] = ToInteger(piece) & 0xFF;
        if (slash == std::string_view::npos) break;
        pos = slash + 1;
    }
    if (n == 0) return 0;
    return parts[0] + 256 * parts[1] + 65536 * parts[2];
}

int CQorPrimarySysIni::ReadColor(const char* key) const
{
    std::string v;
    GetString(key, v);
    return ParseColor(v);
}

std::vector<int> CQorPrimarySysIni::SectionNumbers(const char* prefix, int first, int last) const
{
    // The file's section names, so that a wide number range costs nothing.
    std::vector<int> numbers;
    if (last < first) return numbers;
    const std::int64_t size = qor::file::size_of(GetFile());
    if (size <= 0) return numbers;
    std::vector<char> buf(static_cast<std::size_t>(size) + 2);
    const std::uint32_t n =
        qor::ini::get_string(nullptr, nullptr, nullptr, buf.data(), static_cast<std::uint32_t>(buf.size()), GetFile());
    const std::string_view plen(prefix);
    for (std::size_t pos = 0; pos < n;) {
        std::string_view name(buf.data() + pos);
        pos += name.size() + 1;
        if (name.size() <= plen.size() || !qor::cp932::equals_nocase(name.substr(0, plen.size()), plen)) continue;
        std::string_view digits = name.substr(plen.size());
        if (digits.size() > 10) continue;
        const int no = ToInteger(digits);
        char want[32];
        std::snprintf(want, sizeof want, "%s%d", prefix, no);
        if (!qor::cp932::equals_nocase(name, want) || no < first || no > last) continue;
        if (std::find(numbers.begin(), numbers.end(), no) == numbers.end()) numbers.push_back(no);
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

int CQorPrimarySysIni::Load(std::string_view folder, std::string_view fileName)
{
    Reset();
    SetFile(MoxPathAppend(folder, fileName));
    int result = 1;
    if (ReadSection("Common")) {
        result = 0;
        GetString("TitleName", m_strTitle);
        GetString("IconName", m_strIcon);
        GetInt("Version", m_nVersion);
        GetInt("BtnMax", m_nBtnMax);
        GetInt("BtnStartID", m_nBtnStartID);
        GetInt("BtnEndID", m_nBtnEndID);
        GetInt("GrpMax", m_nGrpMax);
        GetInt("GrpStartID", m_nGrpStartID);
        GetInt("GrpEndID", m_nGrpEndID);
        GetInt("GrpTextH", m_nGrpTextH);
        GetInt("GrpTextW", m_nGrpTextW);
        GetInt("GrpFrmType", m_nGrpFrmType);
        GetInt("GrpFrmW", m_nGrpFrmW);
        GetString("GrpTextFont", m_strGrpTextFont);
        m_nSelBtnColor = ReadColor("SelBtnColor");
        GetInt("SelBtnColoring", m_nSelBtnColoring);
        m_nSelBtnHighColor = ReadColor("SelBtnHighColor");
        GetInt("SelBtnHighColoring", m_nSelBtnHighColoring);
    }

    for (int no : SectionNumbers("BTN_", m_nBtnStartID, m_nBtnEndID)) {
        char section[32];
        std::snprintf(section, sizeof section, "BTN_%d", no);
        if (!ReadSection(section)) continue;
        CQorPriBtnIniRec b;
        b.m_nNo = no;
        GetInt("Type", b.m_nType);
        GetInt("Shade", b.m_nShade);
        GetInt("Disable", b.m_nDisable);
        GetInt("CmdMode", b.m_nCmdMode);
        GetString("IconIN", b.m_strIconIN);
        GetString("IconOUT", b.m_strIconOUT);
        GetString("Caption", b.m_strCaption);
        GetString("Tooltip", b.m_strTooltip);
        GetString("BnClickExe", b.m_strBnClickExe);
        GetString("BnClickExe64", b.m_strBnClickExe64);
        GetString("BnClickArgv", b.m_strBnClickArgv);
        GetString("BnClickDir", b.m_strBnClickDir);
        m_buttons.push_back(std::move(b));
    }
    for (int no : SectionNumbers("GRP_", m_nGrpStartID, m_nGrpEndID)) {
        char section[32];
        std::snprintf(section, sizeof section, "GRP_%d", no);
        if (!ReadSection(section)) continue;
        CQorPriGrpIniRec g;
        g.m_nNo = no;
        g.m_nTextColor = ReadColor("TextColor");
        g.m_nTxBarColor = ReadColor("TxBarColor");
        g.m_nFrameColor = ReadColor("FrameColor");
        GetString("Caption", g.m_strCaption);
        m_groups.push_back(std::move(g));
    }
    return result;
}

int CQorPrimarySysIni::FindButton(int no, int& cmdMode, std::string& exe, std::string& exe64, std::string& argv,
                                  std::string& dir) const
{
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        const CQorPriBtnIniRec& b = m_buttons[i];
        if (b.m_nNo != no || b.m_strBnClickExe.empty()) continue;
        cmdMode = b.m_nCmdMode;
        exe = b.m_strBnClickExe;
        exe64 = b.m_strBnClickExe64;
        argv = b.m_strBnClickArgv;
        std::replace(argv.begin(), argv.end(), '\'', '"');
        dir = b.m_strBnClickDir;
        return static_cast<int>(i);
    }
    cmdMode = 0;
    return -1;
}

int CQorPrimarySysIni::GetButtonCommand(int no, int& cmdMode, std::string& exe, std::string& argv,
                                        std::string& dir) const
{
    std::string exe64;
    const int index = FindButton(no, cmdMode, exe, exe64, argv, dir);
    if (index < 0) return index;
    MoxExpandEnvStrings(exe);
    MoxExpandEnvStrings(argv);
    MoxExpandEnvStrings(dir);
    // Every program of this system is a 64-bit program.
    if (!exe64.empty()) {
        MoxExpandEnvStrings(exe64);
        if (qor::path::is_file(exe64)) exe = exe64;
    }
    return index;
}

#include "kestrin/settings/CQorEnvironmentIni.h"

#include "mox/MoxBeep.h"
#include "mox/MoxFileUtil.h"
#include "mox/MoxString.h"
#include "platform/cp932.h"
#include "platform/env.h"
#include "platform/host.h"
#include "platform/path.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

namespace cp = qor::cp932;

// The largest "NAME=value" text PutEnvFormat puts.
constexpr std::size_t kPutEnvMax = 4096;

const char* const kProductKeys[] = {"Brand", "Ver", "KzOpt", "InitFlg", "Type", "CadName", "OldCadName", "Jissun",
                                    "Kozo", "Revit"};
const char* const kPathKeys[] = {"Home",   "MasterRoot", "DataRoot", "Data",   "System",   "Master",
                                 "Tool",   "Out",        "Ment",     "Manual", "KojiCode", "MasCode"};
const char* const kFolderKeys[] = {"Ini", "Guide"};
const char* const kToolKeys[] = {"MoxPlot", "MoxPrint", "Shakutori"};
const char* const kDataKeys[] = {"Name",  "Standard", "MaterialName", "Steel", "Base",     "Brace",
                                 "FloorDeck", "Joint", "Weld",        "StrSize", "Piece", "WireMesh"};
const char* const kSettingKeys[] = {
    "PrnCount", "QorDraw", "DXFSettingName", "DXFOutHWidth", "DXFOutFWidth", "DXFOutBaseX", "DXFOutBaseY",
    "DXFInHWidth", "DXFInFWidth", "DXFInBaseX", "DXFInBaseY", "DXFOutFitting", "DXFCharConvertUnit",
    "DXFDrawPoint", "DXFSunpoBlock", "DWGOutHWidth", "DWGOutFWidth", "DWGOutBaseX", "DWGOutBaseY",
    "DWGInHWidth", "DWGInFWidth", "DWGInBaseX", "DWGInBaseY", "DWGOutFitting", "DWGCharConvertUnit",
    "DWGVersion", "DWGVersionRiviseHalfWidthRate", "DWGVersionRiviseFullWidthRate", "DWGDrawPoint",
    "MarginLeft", "MarginTop", "QORplotFont", "DimensionLineFont", "EtcFont", "EtcFontBold", "EtcFontItalic",
    "DimensionLineFontItalic", "DimensionLineFontBold", "MakeCol", "MakeFontType", "MakeFontName", "EditCol",
    "EditFontType", "EditFontName", "CadType", "SoundState", "SoundType", "FontName", "FontSize",
    "SpecFontName", "SpecFontSize", "ListFocusCol", "ListManCol", "StatusBarFontPower", "SteelCut",
    "VantorVer", "UpdateChk", "UpdateChk2", "BackupChk", "BackupPath", "ConvExcel", "NotUseVBO"};

template <std::size_t N>
std::vector<std::string> key_list(const char* const (&keys)[N])
{
    return std::vector<std::string>(std::begin(keys), std::end(keys));
}

// The value at the first key equal to `key` (any case) within the positions
// both lists have.
template <class V, class Get>
std::string lookup(const std::vector<std::string>& keys, const std::vector<V>& values, std::string_view key, Get get)
{
    std::size_t n = std::min(keys.size(), values.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (cp::equals_nocase(keys[i], key)) return get(values[i]);
    }
    return std::string();
}

std::string entry_value(const QorEnvEntry& e) { return e.value; }
std::string plain_value(const std::string& s) { return s; }

// "X:" at the start of a path: its drive part.
std::string drive_of(std::string_view p)
{
    if (p.size() >= 2 && p[1] == ':' && ((p[0] >= 'A' && p[0] <= 'Z') || (p[0] >= 'a' && p[0] <= 'z'))) {
        return std::string(p.substr(0, 2));
    }
    return std::string();
}

bool is_unc(std::string_view p)
{
    return p.size() >= 2 && MoxIsPathSeparator(p[0]) && MoxIsPathSeparator(p[1]);
}

// The text after the first `word`, without separators; empty without the word.
std::string code_after(std::string_view text, std::string_view word)
{
    std::size_t at = cp::find(text, word);
    if (at == std::string_view::npos) return std::string();
    std::string out;
    std::string_view rest = text.substr(at + word.size());
    for (std::size_t i = 0; i < rest.size();) {
        std::size_t n = cp::char_len(rest, i);
        if (!(n == 1 && MoxIsPathSeparator(rest[i]))) out.append(rest.substr(i, n));
        i += n;
    }
    return out;
}

}  // namespace

int PutEnvFormat(const char* format, ...)
{
    char text[kPutEnvMax];
    va_list ap;
    va_start(ap, format);
    int n = std::vsnprintf(text, sizeof text, format, ap);
    va_end(ap);
    if (n < 0 || static_cast<std::size_t>(n) >= sizeof text) return -1;
    return qor::env::put(text) ? 0 : -1;
}

CQorEnvironmentIni::CQorEnvironmentIni() { Reset(); }

CQorEnvironmentIni::~CQorEnvironmentIni() = default;

void CQorEnvironmentIni::Reset()
{
    m_nSoundState = 0;
    m_nSoundType = 0;
    m_bTraceFile = 0;
    m_bVantorTrace = 0;
    m_productEntries.clear();
    m_pathEntries.clear();
    m_folderValues.clear();
    m_toolValues.clear();
    m_dataFiles.clear();
    m_settingEntries.clear();
    m_strFileName = "QOrEnvironment.ini";
    m_strIniFolder = "ini/";
    m_productKeys = key_list(kProductKeys);
    m_pathKeys = key_list(kPathKeys);
    m_folderKeys = key_list(kFolderKeys);
    m_toolKeys = key_list(kToolKeys);
    m_dataKeys = key_list(kDataKeys);
    m_settingKeys = key_list(kSettingKeys);
    m_strComputerName = qor::host::computer_name();
}

int CQorEnvironmentIni::ResolveEntry(int mode, const std::string& key, std::string& name, std::string& addition,
                                     std::string& value, int noEnv)
{
    name.clear();
    addition.clear();
    value.clear();
    int result = -1;
    bool found = false;
    if (GetString(key + "Name", name)) {
        std::optional<std::string> env;
        if (noEnv == 0 && !name.empty()) env = qor::env::get(name);
        if (env) {
            value = *env;
            result = 0;
            found = true;
        } else {
            result = 1;
        }
    }
    if (!found) {
        GetString(key + "Add", addition);
        if (noEnv == 0 && MoxExpandEnvStrings(addition) > 0) {
            value = addition;
            result = 0;
        } else {
            GetString(key + "Value", value);
            MoxExpandEnvStrings(value);
        }
    }
    if (value.empty()) return -1;
    if (mode == 1 && !is_unc(value) && drive_of(value).empty()) {
        std::string drive = drive_of(GetPathValue("Home"));
        if (!drive.empty()) value = MoxPathAppend(drive, value);
    }
    value = qor::path::normalize(value);
    return result;
}

bool CQorEnvironmentIni::Load(std::string_view folder, const char* fileName, int noEnvForSettings)
{
    Reset();
    SetFile(MoxPathAppend(MoxPathAppend(folder, m_strIniFolder), fileName ? fileName : m_strFileName));

    if (!ReadSection("Product")) return false;
    for (const std::string& k : m_productKeys) {
        QorEnvEntry e;
        ResolveEntry(0, k, e.name, e.addition, e.value, 0);
        m_productEntries.push_back(std::move(e));
    }

    if (!ReadSection("QorPath")) return false;
    for (const std::string& k : m_pathKeys) {
        QorEnvEntry e;
        ResolveEntry(1, k, e.name, e.addition, e.value, 0);
        const bool masterRoot = k == "MasterRoot", dataRoot = k == "DataRoot";
        if ((masterRoot || dataRoot) && e.name.empty()) {
            e.name = masterRoot ? "QOR_MASTER_ROOT" : "QOR_DATA_ROOT";
            e.value = GetPathValue("Home");
        }
        if (masterRoot || dataRoot) PutEnvFormat("%s=%s", e.name.c_str(), e.value.c_str());
        m_pathEntries.push_back(std::move(e));
    }
    DeriveJobCode();
    DeriveMasterCode();

    if (!ReadSection("AppPath")) return false;
    for (const std::string& k : m_folderKeys) {
        std::string v;
        GetString(k, v);
        m_folderValues.push_back(MoxPathAppend(folder, v));
    }

    if (!ReadSection("ToolName")) return false;
    for (const std::string& k : m_toolKeys) {
        std::string v;
        GetString(k, v);
        m_toolValues.push_back(std::move(v));
    }

    if (!ReadSection("MoxData")) return false;
    for (const std::string& k : m_dataKeys) {
        QorEnvDataFile d;
        std::string dir;
        GetString(k, d.fileName);
        GetString(k + "Path", dir);
        MoxExpandEnvStrings(dir);
        d.path = MoxPathAppend(dir, d.fileName);
        m_dataFiles.push_back(std::move(d));
    }

    if (!ReadSection("Setting")) return false;
    for (const std::string& k : m_settingKeys) {
        QorEnvEntry e;
        int r = ResolveEntry(0, k, e.name, e.addition, e.value, noEnvForSettings);
        if (k == "ListManCol") {
            if (r == -1) {
                e.name = "QOR_LISTMANCOL";
                e.value = "1";
            }
        } else if (k == "VantorVer") {
            if (e.name.empty()) e.name = "VANTOR_VER";
        } else if (k == "BackupChk") {
            if (e.name.empty()) {
                e.name = "BACKUPCHK";
                e.value = "0";
            }
        } else if (k == "BackupPath") {
            if (e.name.empty()) {
                e.name = "BACKUPPATH";
                e.value = GetPathValue("Home");
            }
        } else if (k == "ConvExcel" || k == "NotUseVBO") {
            if (e.name.empty()) {
                e.name = k == "ConvExcel" ? "CONVEXCEL" : "NOTUSEVBO";
                e.value = "0";
            }
        }
        m_settingEntries.push_back(std::move(e));
    }

    m_ListFocusForeColMan1 = 0;
    m_ListFocusBackColMan1 = 190 + 255 * 256 + 190 * 65536;
    m_ListFocusForeColMan2 = 0;
    m_ListFocusBackColMan2 = 128 + 255 * 256 + 128 * 65536;
    if (!ReadSection("EtcInfo")) return false;
    GetColor("ListFocusForeCol1", m_ListFocusForeCol1);
    GetColor("ListFocusBackCol1", m_ListFocusBackCol1);
    GetColor("ListFocusForeCol2", m_ListFocusForeCol2);
    GetColor("ListFocusBackCol2", m_ListFocusBackCol2);
    GetColor("ListFocusForeColMan1", m_ListFocusForeColMan1);
    GetColor("ListFocusBackColMan1", m_ListFocusBackColMan1);
    GetColor("ListFocusForeColMan2", m_ListFocusForeColMan2);
    GetColor("ListFocusBackColMan2", m_ListFocusBackColMan2);

    const std::string home = GetPathValue("Home");
    CheckTraceFile(home);
    m_bVantorTrace = qor::path::exists(MoxPathAppend(home, "vantor.trc")) ? 1 : 0;
    m_nSoundState = ToInteger(GetFontValue("SoundState"));
    m_nSoundType = ToInteger(GetFontValue("SoundType"));
    return true;
}

std::string CQorEnvironmentIni::GetProductValue(std::string_view key) const
{
    return lookup(m_productKeys, m_productEntries, key, entry_value);
}

std::string CQorEnvironmentIni::GetPathValue(std::string_view key) const
{
    return lookup(m_pathKeys, m_pathEntries, key, entry_value);
}

std::string CQorEnvironmentIni::GetFolderValue(std::string_view key) const
{
    return lookup(m_folderKeys, m_folderValues, key, plain_value);
}

std::string CQorEnvironmentIni::GetFontValue(std::string_view key) const
{
    return lookup(m_settingKeys, m_settingEntries, key, entry_value);
}

bool CQorEnvironmentIni::IsProductValue(std::string_view key, std::string_view text) const
{
    return cp::equals_nocase(GetProductValue(key), text);
}

bool CQorEnvironmentIni::SetPathValue(std::string_view key, std::string_view text)
{
    for (std::size_t i = 0; i < m_pathKeys.size(); ++i) {
        if (!cp::equals_nocase(m_pathKeys[i], key)) continue;
        if (i >= m_pathEntries.size()) return false;
        m_pathEntries[i].value = std::string(text);
        return true;
    }
    return false;
}

void CQorEnvironmentIni::DeriveJobCode() { SetPathValue("KojiCode", code_after(GetPathValue("Data"), "inp")); }

void CQorEnvironmentIni::DeriveMasterCode() { SetPathValue("MasCode", code_after(GetPathValue("Master"), "master")); }

bool CQorEnvironmentIni::CheckTraceFile(std::string_view folder)
{
    m_bTraceFile = qor::path::exists(MoxPathAppend(folder, "tenvik.trc")) ? 1 : 0;
    return m_bTraceFile != 0;
}

// ---- Application settings ------------------------------------------------------

int CQorEnvironmentIni::Beep(int& kind) const
{
    if (m_nSoundState == 2 || (m_nSoundState == 1 && kind == 0)) return m_nSoundState;
    return MoxBeep(m_nSoundType != 0, kind);
}

bool CQorEnvironmentIni::GetStatusBarFontPower(double& power) const
{
    power = 1.0;
    const std::string v = GetFontValue("StatusBarFontPower");
    if (v.empty()) return false;
    power = ToNumber(v);
    return true;
}

void CQorEnvironmentIni::FillCadEnv(const char* prefix, bool dxf, T_DXF_ENV& env) const
{
    auto num = [&](const char* key) { return ToInteger(GetFontValue(std::string(prefix) + key)); };
    std::memset(&env, 0, sizeof env);
    env.dFix00 = 0.2;
    env.dFix08 = 15.0;
    env.nInHWidth = num("InHWidth");
    env.nInFWidth = num("InFWidth");
    env.nInBaseX = num("InBaseX");
    env.nInBaseY = num("InBaseY");
    env.nOutFitting = num("OutFitting");
    env.nCharConvert = cp::equals_nocase(GetFontValue(std::string(prefix) + "CharConvertUnit"), "OUTSTRING") ? 1 : 0;
    env.nOutHWidth = num("OutHWidth");
    env.nOutFWidth = num("OutFWidth");
    env.nOutBaseX = num("OutBaseX");
    env.nOutBaseY = num("OutBaseY");
    env.sFix56 = 24;
    env.nFix60 = 0;
    env.nDrawPoint = num("DrawPoint");
    env.nSunpoBlock = dxf ? ToInteger(GetFontValue("DXFSunpoBlock")) : 0;
    env.nFix72 = 1;
}

void CQorEnvironmentIni::GetDwgEnv(T_DXF_ENV& env) const { FillCadEnv("DWG", false, env); }

void CQorEnvironmentIni::GetDxfEnv(T_DXF_ENV& env) const { FillCadEnv("DXF", true, env); }

std::string CQorEnvironmentIni::MakeTitle(std::string_view base, const char* extra, bool noPaths) const
{
    const std::string type = GetProductValue("Type");
    std::string title(base);
    if (type.empty() || cp::equals_nocase(type, "kozo") || IsTasmelType()) return title;
    if (!noPaths) {
        if (!GetPathValue("KojiCode").empty()) title += " [工事：" + GetPathValue("Data") + "]";
        title += " [ﾏｽﾀｰ：" + GetPathValue("Master") + "]";
    }
    title += " [" + GetProductValue("Ver") + "]";
    if (extra) title += " " + std::string(extra);
    return title;
}

std::string CQorEnvironmentIni::GetTitleIconPath() const
{
    const std::string type = GetProductValue("Type");
    return MoxPathAppend(GetFolderValue("Ini"), type) + (type.empty() ? "NoTitle.ico" : "Title.ico");
}

bool CQorEnvironmentIni::IsTasmelType() const { return IsProductValue("Type", "tasmel"); }

std::string CQorEnvironmentIni::GetWorkInputFolder() const
{
    return MoxSetTailBackslash(MoxPathAppend(MoxPathAppend(GetPathValue("DataRoot"), "wkinp/"), m_strComputerName),
                               true);
}

int CQorEnvironmentIni::SetHostAndPath() const
{
    if (!qor::env::is_set("HOSTNAME") && !m_strComputerName.empty()) {
        if (PutEnvFormat("%s=%s", "HOSTNAME", m_strComputerName.c_str()) != 0) return 1;
    }
    // The search path keeps its folders as they are (names differ by case
    // here); the tool folder goes in front unless it is there in any case.
    const std::string tool = GetPathValue("Tool");
    const std::string path = qor::env::get_or_empty("PATH");
    if (cp::find(cp::to_lower_ascii(path), cp::to_lower_ascii(tool)) == std::string::npos) {
        const std::string joined = path.empty() ? tool : tool + ":" + path;
        if (PutEnvFormat("%s=%s", "PATH", joined.c_str()) != 0) return 2;
    }
    return 0;
}

int CQorEnvironmentIni::ExportProductVars() const
{
    for (const QorEnvEntry& e : m_productEntries) {
        if (e.name.empty() || !e.addition.empty()) continue;
        if (PutEnvFormat("%s=%s", e.name.c_str(), e.value.c_str()) != 0) return 1;
    }
    return 0;
}

int CQorEnvironmentIni::ExportPathVars() const
{
    for (const QorEnvEntry& e : m_pathEntries) {
        if (e.name.empty()) continue;
        if (PutEnvFormat("%s=%s", e.name.c_str(), e.value.c_str()) != 0) return 1;
    }
    return 0;
}

int CQorEnvironmentIni::ExportSettingVars() const
{
    for (std::size_t i = 0; i < m_settingEntries.size(); ++i) {
        const QorEnvEntry& e = m_settingEntries[i];
        if (e.name.empty() || !e.addition.empty()) continue;
        if (PutEnvFormat("%s=%s", e.name.c_str(), e.value.c_str()) != 0) return static_cast<int>(i) + 1;
    }
    return 0;
}

int CQorEnvironmentIni::ExportEnvironment() const
{
    if (SetHostAndPath() != 0) return 1;
    if (ExportProductVars() != 0) return 2;
    if (ExportPathVars() != 0) return 3;
    if (ExportSettingVars() != 0) return 4;
    return 0;
}

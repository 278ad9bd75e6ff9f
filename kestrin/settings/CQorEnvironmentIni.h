// The environment INI of the GUI programs, "QOrEnvironment.ini" in the "ini/"
// folder beside the program: the product identity, the folders, the outside
// tools, the master file names, the user settings and the list focus colours.
//
// Most values come as up to three keys: "<K>Name" names an environment
// variable to take the value from, "<K>Add" is a text with %NAME% references,
// "<K>Value" is the literal fallback (ResolveEntry). So the command line or the
// user's environment decides the folders and the file gives the fallbacks. The
// values are read once by Load and kept; the getters look them up by key
// without regard to case. Paths inside use '/' as separator.
#pragma once

#include "inc/records/T_DXF_ENV.h"
#include "mox/CMoxProfileIni.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One value key: the variable it is tied to (may be empty), the text of its
// "<K>Add" key as read and expanded, and the resolved value.
struct QorEnvEntry {
    std::string name;
    std::string addition;
    std::string value;
};

// One master data file: its name and its full path.
struct QorEnvDataFile {
    std::string fileName;
    std::string path;
};

// Formats "NAME=value" (at most 4095 bytes) and puts it into the environment.
// -1 when formatting fails or the text does not fit, else 0 on success and -1
// when the environment refuses it.
int PutEnvFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

class CQorEnvironmentIni : public CMoxProfileIni {
public:
    CQorEnvironmentIni();
    ~CQorEnvironmentIni() override;
    CQorEnvironmentIni(const CQorEnvironmentIni&) = delete;
    CQorEnvironmentIni& operator=(const CQorEnvironmentIni&) = delete;

    // Empties every list, fills the key lists and takes the computer name;
    // the colours are left as they are.
    void Reset();
    // Reads the file "<folder>/ini/<fileName or QOrEnvironment.ini>", section
    // by section in the order [Product], [QorPath], [AppPath], [ToolName],
    // [MoxData], [Setting], [EtcInfo]; false at the first section that is
    // missing or empty (what was read before it stays). `noEnvForSettings`
    // non-zero keeps the [Setting] values from the environment. Exports
    // QOR_MASTER_ROOT and QOR_DATA_ROOT (or the names the file gives).
    bool Load(std::string_view folder, const char* fileName, int noEnvForSettings);
    // Resolves value key `key` from the section read last. Returns 0 when the
    // value came from the environment variable or the expanded addition, 1 when
    // the name key exists but the value is the literal, -1 when there is no
    // name key (also for an empty value). Mode 1 (folders): a value without a
    // drive of its own is taken from the root of the drive of Home.
    int ResolveEntry(int mode, const std::string& key, std::string& name, std::string& addition,
                     std::string& value, int noEnv);

    // Values of [Product], [QorPath], [AppPath] and [Setting] by key (any case);
    // empty for an unknown key.
    std::string GetProductValue(std::string_view key) const;
    std::string GetPathValue(std::string_view key) const;
    std::string GetFolderValue(std::string_view key) const;
    std::string GetFontValue(std::string_view key) const;
    bool IsProductValue(std::string_view key, std::string_view text) const;
    // Replaces a [QorPath] value; false for an unknown key or one without an entry.
    bool SetPathValue(std::string_view key, std::string_view text);
    // KojiCode: the Data folder after its first "inp", without separators;
    // MasCode: the Master folder after its first "master".
    void DeriveJobCode();
    void DeriveMasterCode();
    // Whether "<folder>/tenvik.trc" exists (kept for IsTraceOn).
    bool CheckTraceFile(std::string_view folder);
    bool IsTraceOn() const { return m_bTraceFile != 0; }

    // ---- Application settings ----------------------------------------------
    // The input beep of a kind: silent with SoundState 2, and with SoundState 1
    // for kind 0 (the sound state is returned then); otherwise MoxBeep with the
    // system sound unless SoundType is 0, and its result.
    int Beep(int& kind) const;
    // 1.0, or StatusBarFontPower when that value is not empty (then true).
    bool GetStatusBarFontPower(double& power) const;
    // The CAD conversion settings of DWG and DXF files.
    void GetDwgEnv(T_DXF_ENV& env) const;
    void GetDxfEnv(T_DXF_ENV& env) const;
    // The window title for a view title: the base alone for no program type,
    // "kozo" or "tasmel"; otherwise the job and master folders (unless
    // `noPaths`; the job only with a job code), the version, and `extra` when
    // given (also when empty).
    std::string MakeTitle(std::string_view base, const char* extra, bool noPaths) const;
    // The title icon file: "<Ini folder>/<Type>Title.ico", "NoTitle.ico" without a type.
    std::string GetTitleIconPath() const;
    bool IsTasmelType() const;
    // "<DataRoot>/wkinp/<computer name>/".
    std::string GetWorkInputFolder() const;
    // The exports of a development run: HOSTNAME (when unset) and the tool
    // folder in front of PATH (1, 2 on failure); the [Product] entries with a
    // name and no addition (1); every [QorPath] entry with a name (1); the
    // [Setting] entries with a name and no addition (the entry's position from
    // 1). ExportEnvironment runs the four and returns 1 to 4 for the first that
    // fails, else 0.
    int SetHostAndPath() const;
    int ExportProductVars() const;
    int ExportPathVars() const;
    int ExportSettingVars() const;
    int ExportEnvironment() const;

    // ---- Fields --------------------------------------------------------------
    std::string m_strComputerName;
    int m_nSoundState = 0;
    int m_nSoundType = 0;
    std::uint8_t m_bTraceFile = 0;
    std::uint8_t m_bVantorTrace = 0;
    std::string m_strIniFolder;
    std::string m_strFileName;
    std::vector<std::string> m_productKeys;
    std::vector<QorEnvEntry> m_productEntries;
    std::vector<std::string> m_pathKeys;
    std::vector<QorEnvEntry> m_pathEntries;
    std::vector<std::string> m_folderKeys;
    std::vector<std::string> m_folderValues;
    std::vector<std::string> m_toolKeys;
    std::vector<std::string> m_toolValues;
    std::vector<std::string> m_dataKeys;
    std::vector<QorEnvDataFile> m_dataFiles;
    std::vector<std::string> m_settingKeys;
    std::vector<QorEnvEntry> m_settingEntries;
    int m_ListFocusForeCol1 = 0;
    int m_ListFocusBackCol1 = 0;
    int m_ListFocusForeCol2 = 0;
    int m_ListFocusBackCol2 = 0;
    int m_ListFocusForeColMan1 = 0;
    int m_ListFocusBackColMan1 = 0;
    int m_ListFocusForeColMan2 = 0;
    int m_ListFocusBackColMan2 = 0;

private:
    void FillCadEnv(const char* prefix, bool dxf, T_DXF_ENV& env) const;
};

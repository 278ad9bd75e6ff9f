// The command line of the GUI programs (Kestrin, Lumbrik, Sparrel): keeps the
// switch values for the application and exports the folders and the program
// type into the environment the moment they are parsed, so that every program
// started later inherits them. Parsed once at start-up, before the
// environment INI is read.
//
// A switch that takes a value only remembers which value the next plain
// argument is for; that remembered kind is never cleared, so a second plain
// argument after a filled text switch reaches the framework as a file name,
// while every further argument after TRID or ENV replaces the value.
#pragma once

#include "platform/cmdline_info.h"

#include <cstdint>
#include <string>
#include <string_view>

// The program-type number of a keyword ("qor" 1 ... "dursa" 11, any other 0,
// compared without regard to case); `kzFlag` becomes 1 for the three keywords
// that set QOR_KZOPTION ("tovra", "mirel", "gavro"), else 0.
int GetProductType(std::string_view keyword, std::uint8_t& kzFlag);

// The debug level words of the DB switch and their bits.
struct QorDebugLevelWord {
    const char* word;
    int bits;
};
inline constexpr QorDebugLevelWord kQorDebugLevelWords[] = {
    {"LvCm1", 1},   {"LvCm2", 2},    {"LvCm3", 4},    {"LvCmAll", 7},  {"LvFile", 8},
    {"LvInp", 16},  {"Lv3d", 32},    {"LvAdj", 64},   {"LvDraw", 256}, {"LvList", 512},
};

class CQorCmdLineInfo : public CCommandLineInfo {
public:
    // What the next plain argument is taken for.
    enum Switch {
        kNone = -1,
        kName = 0,
        kIni = 1,
        kHome = 3,
        kData = 4,
        kMaster = 5,
        kMode = 6,
        kTrId = 9,
        kHelp = 10,
        kDbLevel = 11,
        kEnv = 12,
        kTool = 13,
    };

    CQorCmdLineInfo();
    ~CQorCmdLineInfo() override;

    void ParseParam(const char* param, bool isFlag, bool isLast) override;
    bool IsKnownFlag(std::string_view name) const override;

    // Defaults for everything but the program-type name, the tool folder and
    // HZLIST, which keep their values.
    virtual void Reset();

    bool IsDev() const { return m_bDev != 0; }
    bool IsRealDoub() const { return m_bRealDoub != 0; }

    int m_nSwitch = kNone;
    std::uint8_t m_bKzOption = 0;
    std::uint8_t m_bInp = 0;
    std::uint8_t m_bDev = 0;
    std::uint8_t m_bBhFix = 0;
    std::uint8_t m_bRealDoub = 0;
    int m_bHzList = 0;
    int m_nTrId = 1;
    int m_nProduct = 0;
    std::string m_strName;
    std::string m_strIni;
    std::string m_strHelpFile;
    int m_nHelpId = 0;
    std::string m_strHome;
    std::string m_strData;
    std::string m_strMaster;
    std::string m_strEnv;
    std::string m_strTool;
    std::string m_strMode;
    int m_nDbLevel = 0;

private:
    // True when the text was a switch of ours.
    bool ParseOwnFlag(std::string_view name);
    // True when a rule took the plain argument.
    bool ParseOwnValue(const char* text);
};

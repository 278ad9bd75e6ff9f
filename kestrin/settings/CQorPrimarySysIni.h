// The button panel of the maintenance dialog from "QorPriMentSystem.ini":
// [Common] describes the panel, sections "BTN_%d" the buttons and "GRP_%d"
// the groups within the number ranges [Common] gives; a button number is
// turned into the program, arguments and working folder it runs.
#pragma once

#include "mox/CMoxProfileIni.h"

#include <string>
#include <string_view>
#include <vector>

// One button.
struct CQorPriBtnIniRec {
    int m_nNo = 0;
    int m_nType = 0;
    int m_nShade = 0;
    int m_nDisable = 0;
    int m_nCmdMode = 0;  // the command mode of the command runner
    std::string m_strIconIN;
    std::string m_strIconOUT;
    std::string m_strCaption;
    std::string m_strTooltip;
    std::string m_strBnClickExe;    // the program
    std::string m_strBnClickExe64;  // a program to prefer on a 64-bit system, when it exists
    std::string m_strBnClickArgv;
    std::string m_strBnClickDir;
};

// One group.
struct CQorPriGrpIniRec {
    int m_nNo = 0;
    int m_nTextColor = 0;
    int m_nTxBarColor = 0;
    int m_nFrameColor = 0;
    std::string m_strCaption;
};

class CQorPrimarySysIni : public CMoxProfileIni {
public:
    CQorPrimarySysIni();

    // Every field to its default, both lists empty.
    void Reset();
    // 0 when [Common] was found, 1 when not (also for a missing file). The
    // button and group sections within the numbers [Common] gives are read in
    // both cases, in number order; a missing one is skipped.
    int Load(std::string_view folder, std::string_view fileName);
    // The first button of the number with a program: its command mode,
    // program, 64-bit program, arguments (every ' made ") and folder; returns
    // its index, or -1 (command mode 0) when there is none.
    int FindButton(int no, int& cmdMode, std::string& exe, std::string& exe64, std::string& argv,
                   std::string& dir) const;
    // FindButton with the %NAME% references expanded; an existing 64-bit
    // program replaces the program. The index, or -1.
    int GetButtonCommand(int no, int& cmdMode, std::string& exe, std::string& argv, std::string& dir) const;

    // A colour value: "r/g/b" (empty pieces skipped, missing numbers 0, the
    // low 8 bits of each); 0 for a text of 20 bytes or more, or one without
    // any number.
    static int ParseColor(std::string_view text);

    std::string m_strTitle;
    std::string m_strIcon;
    int m_nVersion = 0;
    int m_nBtnMax = 0;
    int m_nBtnStartID = -1;
    int m_nBtnEndID = -2;
    int m_nGrpMax = 0;
    int m_nGrpStartID = -1;
    int m_nGrpEndID = -2;
    int m_nGrpTextH = 12;
    int m_nGrpTextW = 6;
    int m_nGrpFrmType = 0;
    int m_nGrpFrmW = 1;
    std::string m_strGrpTextFont;
    int m_nSelBtnColor = 0;
    int m_nSelBtnColoring = 30;
    int m_nSelBtnHighColor = 0;
    int m_nSelBtnHighColoring = 10;
    std::vector<CQorPriBtnIniRec> m_buttons;
    std::vector<CQorPriGrpIniRec> m_groups;

private:
    int ReadColor(const char* key) const;
    // The numbers n from first to last whose section "<prefix>n" exists, in order.
    std::vector<int> SectionNumbers(const char* prefix, int first, int last) const;
};

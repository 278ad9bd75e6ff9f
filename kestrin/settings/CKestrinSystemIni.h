// The fixed system settings of the main program from "KestrinSystem.ini" in
// the INI folder: texts and names (titles, drawing names, further programs),
// waits and counts, the two layouts of the top button panel, the icon lists
// of the view tool bars, the status-bar panes and the ideal splitter sizes.
// Loaded once at start-up and read-only afterwards: nothing writes the file.
// A missing string key reads as "", a missing integer as 0.
#pragma once

#include "mox/CMoxProfileIni.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// One button of the top panel: its position and its pressed and released icons.
struct KestrinSysButton {
    int X = 0;
    int Y = 0;
    std::string IconIN;
    std::string IconOUT;
};

// A layout of the top button panel ([TopBtnPos], or [JisunBtnPos] for a
// program started with REALDOUB).
struct KestrinSysBtnLayout {
    // The buttons, in key order.
    enum Button { ComSpec, WeldSpec, DraftData, InpTouri, InpSetten, ListMenu, InpHaichi, AdjustData, PlanRef, AppExit };
    static constexpr int kButtons = 10;
    static const char* const kNames[kButtons];

    int BtnType1 = 0;
    int BtnType2 = 0;
    int BtnShade1 = 0;
    int BtnShade2 = 0;
    std::array<KestrinSysButton, kButtons> buttons;
    // The error-list button has icons but no position.
    std::string ErrListIconIN;
    std::string ErrListIconOUT;
};

class CKestrinSystemIni : public CMoxProfileIni {
public:
    // 0 when every section was found, else the code of the last missing one in
    // reading order: 1 [Common], 3 [TopBtnPos], 4 [ToolBarIcon], 5 [StatusBar],
    // 6 [JisunBtnPos], 7 [Window] (a missing file gives 7). Every section is
    // read even when an earlier one is missing; what was found stays loaded.
    int Load(std::string_view iniFolder);

    std::string m_strFileName;

    // [Common] texts.
    std::string m_strTitleName, m_strTitleJisun, m_strMainFrmIcon, m_strMsgIniName;
    std::string m_strDraftTouriName, m_strDraftKaiName;
    std::string m_strDraftSettenJikuName, m_strDraftSettenFuseName;
    std::string m_strDraftHaichiJikuName, m_strDraftHaichiFuseName;
    std::string m_strDraftInpDoubName, m_strDraftInpDoubNameRev;
    std::string m_strListSelectSRC, m_strListSelectRC, m_strListSelectNoTB, m_strListSelectNoBase,
        m_strListSelectNoJnt, m_strListSelectNoKana;
    std::string m_strPriListExe;
    std::string m_strComSpecExe, m_strWeldSpecExe;
    std::string m_strSakSpecExe;
    std::string m_strSemiAutoExe;
    std::string m_strPlanRefExe;
    std::string m_strQorImportSleeve;
    std::string m_strQorImpExe, m_strQorImpErrFile;
    std::string m_strListReadExe;
    std::string m_strQorExpExe, m_strQorExpErrFile;
    // [Common] numbers.
    int m_nVersion = 0;
    int m_nPrgDlgColmCnt = 0;
    int m_nPrgDlgBeamCnt = 0;
    int m_nPrgDlgWait = 0;  // milliseconds before a progress dialog closes
    int m_nCopyWait = 0;    // milliseconds the placement commands sleep
    int m_nAutoBackupCnt = 0;
    int m_nTorKaiListDlgOffsetX = 0;
    int m_nTorKaiListDlgOffsetY = 0;

    KestrinSysBtnLayout m_topBtn;
    KestrinSysBtnLayout m_jisunBtn;

    // [ToolBarIcon].
    std::vector<std::string> m_viewHaichiIcons;
    std::vector<std::string> m_viewBuzaiIcons;
    std::vector<std::string> m_viewSubTorIcons;
    std::vector<int> m_viewSubTorWidths;
    std::vector<std::string> m_viewLayerIcons;
    std::vector<int> m_viewLayerWidths;

    // [StatusBar], panes 1 to 3 at indexes 0 to 2.
    std::array<std::string, 3> m_paneFormats;
    std::array<int, 3> m_paneWidths{};

    // [Window].
    std::vector<int> m_splitterCols;
    std::vector<int> m_splitterRows;

private:
    void ReadLayout(KestrinSysBtnLayout& layout) const;
    // Appends the keys "<format>" % i for i below the count key's value.
    void ReadIconList(const char* countKey, const char* format, std::vector<std::string>& list) const;
    void ReadIntList(const char* key, std::vector<int>& list) const;
};

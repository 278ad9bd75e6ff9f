#include "kestrin/settings/CKestrinSystemIni.h"

#include "mox/MoxFileUtil.h"
#include "mox/MoxString.h"

#include <cstdio>
#include <map>

const char* const KestrinSysBtnLayout::kNames[kButtons] = {
    "ComSpec", "WeldSpec", "DraftData", "InpTouri", "InpSetten", "ListMenu", "InpHaichi", "AdjustData", "PlanRef",
    "AppExit"};

namespace {

struct TextKey {
    const char* key;
    std::string CKestrinSystemIni::*field;
};
const TextKey kCommonTexts[] = {
    {"TitleName", &CKestrinSystemIni::m_strTitleName},
    {"TitleJisun", &CKestrinSystemIni::m_strTitleJisun},
    {"MainFrmIcon", &CKestrinSystemIni::m_strMainFrmIcon},
    {"MsgIniName", &CKestrinSystemIni::m_strMsgIniName},
    {"DraftTouriName", &CKestrinSystemIni::m_strDraftTouriName},
    {"DraftKaiName", &CKestrinSystemIni::m_strDraftKaiName},
    {"DraftSettenJikuName", &CKestrinSystemIni::m_strDraftSettenJikuName},
    {"DraftSettenFuseName", &CKestrinSystemIni::m_strDraftSettenFuseName},
    {"DraftHaichiJikuName", &CKestrinSystemIni::m_strDraftHaichiJikuName},
    {"DraftHaichiFuseName", &CKestrinSystemIni::m_strDraftHaichiFuseName},
    {"DraftInpDoubName", &CKestrinSystemIni::m_strDraftInpDoubName},
    {"DraftInpDoubNameRev", &CKestrinSystemIni::m_strDraftInpDoubNameRev},
    {"ListSelectSRC", &CKestrinSystemIni::m_strListSelectSRC},
    {"ListSelectRC", &CKestrinSystemIni::m_strListSelectRC},
    {"ListSelectNoTB", &CKestrinSystemIni::m_strListSelectNoTB},
    {"ListSelectNoBase", &CKestrinSystemIni::m_strListSelectNoBase},
    {"ListSelectNoJnt", &CKestrinSystemIni::m_strListSelectNoJnt},
    {"ListSelectNoKana", &CKestrinSystemIni::m_strListSelectNoKana},
    {"PriListExe", &CKestrinSystemIni::m_strPriListExe},
    {"ComSpecExe", &CKestrinSystemIni::m_strComSpecExe},
    {"WeldSpecExe", &CKestrinSystemIni::m_strWeldSpecExe},
    {"SakSpecExe", &CKestrinSystemIni::m_strSakSpecExe},
    {"SemiAutoExe", &CKestrinSystemIni::m_strSemiAutoExe},
    {"PlanRefExe", &CKestrinSystemIni::m_strPlanRefExe},
    {"QorImportSleeve", &CKestrinSystemIni::m_strQorImportSleeve},
    {"QorImpExe", &CKestrinSystemIni::m_strQorImpExe},
    {"QorImpErrFile", &CKestrinSystemIni::m_strQorImpErrFile},
    {"ListReadExe", &CKestrinSystemIni::m_strListReadExe},
    {"QorExpExe", &CKestrinSystemIni::m_strQorExpExe},
    {"QorExpErrFile", &CKestrinSystemIni::m_strQorExpErrFile},
};
static_assert(std::size(kCommonTexts) == 30);

struct IntKey {
    const char* key;
    int CKestrinSystemIni::*field;
};
const IntKey kCommonInts[] = {
    {"Version", &CKestrinSystemIni::m_nVersion},
    {"PrgDlgColmCnt", &CKestrinSystemIni::m_nPrgDlgColmCnt},
    {"PrgDlgBeamCnt", &CKestrinSystemIni::m_nPrgDlgBeamCnt},
    {"PrgDlgWait", &CKestrinSystemIni::m_nPrgDlgWait},
    {"CopyWait", &CKestrinSystemIni::m_nCopyWait},
    {"AutoBackupCnt", &CKestrinSystemIni::m_nAutoBackupCnt},
    {"TorKaiListDlgOffsetX", &CKestrinSystemIni::m_nTorKaiListDlgOffsetX},
    {"TorKaiListDlgOffsetY", &CKestrinSystemIni::m_nTorKaiListDlgOffsetY},
};

}  // namespace

void CKestrinSystemIni::ReadLayout(KestrinSysBtnLayout& layout) const
{
    GetInt("BtnType1", layout.BtnType1);
    GetInt("BtnType2", layout.BtnType2);
    GetInt("BtnShade1", layout.BtnShade1);
    GetInt("BtnShade2", layout.BtnShade2);
    for (int b = 0; b < KestrinSysBtnLayout::kButtons; ++b) {
        if (b == KestrinSysBtnLayout::AppExit) {
            GetString("ErrListIconIN", layout.ErrListIconIN);
            GetString("ErrListIconOUT", layout.ErrListIconOUT);
        }
        const std::string name = KestrinSysBtnLayout::kNames[b];
        KestrinSysButton& btn = layout.buttons[static_cast<std::size_t>(b)];
        GetInt(name + "X", btn.X);
        GetInt(name + "Y", btn.Y);
        GetString(name + "IconIN", btn.IconIN);
        GetString(name + "IconOUT", btn.IconOUT);
    }
}

void CKestrinSystemIni::ReadIconList(const char* countKey, const char* format, std::vector<std::string>& list) const
{
    int count = 0;
    GetInt(countKey, count);
    // The keys "<format>" % i for i below the count, in index order; an index
    // without its key is skipped. The section's own keys are walked, so a
    // huge count costs nothing.
    std::map<int, std::string> found;
    Position pos = 0;
    std::string key, value;
    while (GetNextEntry(pos, key, value)) {
        const std::size_t digits = key.find_first_of("0123456789");
        if (digits == std::string::npos || key.find_first_not_of("0123456789", digits) != std::string::npos ||
            key.size() - digits > 9) {
            continue;
        }
        const int i = ToInteger(std::string_view(key).substr(digits));
        char want[64];
        std::snprintf(want, sizeof want, format, i);
        if (i < count && key == want) found[i] = value;
        if (pos == 0) break;
    }
    for (auto& [i, icon] : found) list.push_back(std::move(icon));
}

void CKestrinSystemIni::ReadIntList(const char* key, std::vector<int>& list) const
{
    std::string text;
    if (!GetString(key, text)) return;
    std::vector<std::string> fields;
    MoxSplitQuoted(text, fields, ',', true);
    list.clear();
    for (const std::string& f : fields) list.push_back(ToInteger(f));
}

int CKestrinSystemIni::Load(std::string_view iniFolder)
{
    m_strFileName = "KestrinSystem.ini";
    SetFile(MoxPathAppend(iniFolder, m_strFileName));
    int result = 0;

    if (ReadSection("Common")) {
        for (const TextKey& k : kCommonTexts) GetString(k.key, this->*k.field);
        for (const IntKey& k : kCommonInts) GetInt(k.key, this->*k.field);
    } else {
        result = 1;
    }

    if (ReadSection("TopBtnPos")) {
        ReadLayout(m_topBtn);
    } else {
        result = 3;
    }

    if (ReadSection("ToolBarIcon")) {
        ReadIconList("ViewHaichiCnt", "ViewHaichi_%02d", m_viewHaichiIcons);
        ReadIconList("ViewBuzaiCnt", "ViewBuzai_%02d", m_viewBuzaiIcons);
        ReadIconList("ViewSubTorCnt", "ViewSubTorIcon_%02d", m_viewSubTorIcons);
        int w = 0;
        GetInt("ViewSubTorWidth_00", w);
        m_viewSubTorWidths.push_back(w);
        ReadIconList("ViewLayerCnt", "ViewLayerIcon_%02d", m_viewLayerIcons);
        GetInt("ViewLayerWidth_00", w);
        m_viewLayerWidths.push_back(w);
    } else {
        result = 4;
    }

    if (ReadSection("StatusBar")) {
        for (int p = 1; p <= 3; ++p) {
            char key[32];
            std::string text;
            std::snprintf(key, sizeof key, "Pane%dFormat", p);
            GetString(key, m_paneFormats[static_cast<std::size_t>(p - 1)], m_paneFormats[static_cast<std::size_t>(p - 1)]);
            std::snprintf(key, sizeof key, "Pane%dWidth", p);
            if (GetString(key, text)) m_paneWidths[static_cast<std::size_t>(p - 1)] = ToInteger(text);
        }
    } else {
        result = 5;
    }

    if (ReadSection("JisunBtnPos")) {
        ReadLayout(m_jisunBtn);
    } else {
        result = 6;
    }

    if (ReadSection("Window")) {
        ReadIntList("SplitterColIdeal", m_splitterCols);
        ReadIntList("SplitterRowIdeal", m_splitterRows);
    } else {
        result = 7;
    }
    return result;
}

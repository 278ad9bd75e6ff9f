#include "kestrin/settings/CKestrinDispIni.h"

#include "mox/MoxFileUtil.h"
#include "platform/numeric.h"

#include <cstdio>

namespace {

// Typed reads of the section read last, by the reading rules of the file.
struct Reader {
    const CMoxProfileIni& ini;
    void I(const char* k, int& f) const { ini.GetInt(k, f); }
    void I(const char* k, int& f, int fallback) const
    {
        if (!ini.GetInt(k, f)) f = fallback;
    }
    void N(const char* k, double& f) const { ini.GetDouble(k, f); }
    void N(const char* k, double& f, double fallback) const
    {
        if (!ini.GetDouble(k, f)) f = fallback;
    }
    void S(const char* k, std::string& f) const { ini.GetString(k, f); }
    void S(const char* k, std::string& f, const char* fallback) const { ini.GetString(k, f, fallback); }
    void C(const char* k, int& f) const { ini.GetColor(k, f); }
};

#define KESTRIN_DISP_READ_F(t, name, ...) r.t(#name, s.m_##name __VA_OPT__(, ) __VA_ARGS__);
#define KESTRIN_DISP_READ_P(t, name, preset, ...) r.t(#name, s.m_##name __VA_OPT__(, ) __VA_ARGS__);
#define KESTRIN_DISP_READ_FK(t, field, key, ...) r.t(key, s.m_##field __VA_OPT__(, ) __VA_ARGS__);
#define KESTRIN_DISP_READ(list) list(KESTRIN_DISP_READ_F, KESTRIN_DISP_READ_P, KESTRIN_DISP_READ_FK)

// The fallbacks of TaikaColNo1 to TaikaColNo9 when TaikaColNo1 is missing.
constexpr int kTaikaFallbacks[9] = {12, 15, 38, 33, 26, 29, 48, 9, 3};

// A colour number that stands for "the default" in the foundation and floor keys.
constexpr int kDefaultColourMark = 31;

}  // namespace

// Reads a section into its struct by its list; `code` is the result when the
// section is missing. The trailing code runs after the list when the section
// is there.
#define KESTRIN_DISP_SECTION(name, list, field, code, ...) \
    if (ReadSection(name)) {                                 \
        Reader r{*this};                                     \
        auto& s = field;                                     \
        KESTRIN_DISP_READ(list)                              \
        __VA_ARGS__                                          \
    } else {                                                 \
        result = code;                                       \
    }

// A pre-set section: the pre-set values first, then the keys when it is there.
#define KESTRIN_DISP_PRESET(name, list, field) \
    field = {};                                \
    if (ReadSection(name)) {                   \
        Reader r{*this};                       \
        auto& s = field;                       \
        KESTRIN_DISP_READ(list)                \
    }

int CKestrinDispIni::Load(std::string_view iniFolder)
{
    m_strFileName = "KestrinDisp.ini";
    m_strPath.clear();
    m_nViewKind = 0;
    m_dTextScale = 1.0;
    m_strPath = MoxPathAppend(iniFolder, m_strFileName);
    SetFile(m_strPath);
    int result = 0;

    KESTRIN_DISP_SECTION("Disp", KESTRIN_DISP_DISP, m_disp, 1, )
    KESTRIN_DISP_SECTION("Mouse", KESTRIN_DISP_MOUSE, m_mouse, 2, )
    KESTRIN_DISP_SECTION("ToolBar", KESTRIN_DISP_TOOLBAR, m_toolBar, 3, {
        // The size list has room for five entries; a larger count is bounded.
        if (s.m_CmbStrSizeCnt < 0) s.m_CmbStrSizeCnt = 0;
        if (s.m_CmbStrSizeCnt > kKestrinCmbStrSizeMax) s.m_CmbStrSizeCnt = kKestrinCmbStrSizeMax;
        for (int i = 0; i < s.m_CmbStrSizeCnt; ++i) {
            char key[40];
            std::snprintf(key, sizeof key, "CmbStrSizeItem_%02d", i);
            r.S(key, s.m_CmbStrSizeItem[static_cast<std::size_t>(i)]);
            std::snprintf(key, sizeof key, "CmbStrSizeScale_%02d", i);
            r.N(key, s.m_CmbStrSizeScale[static_cast<std::size_t>(i)]);
        }
    })
    KESTRIN_DISP_SECTION("Dimension", KESTRIN_DISP_DIMENSION, m_dimension, 4, )
    KESTRIN_DISP_SECTION("Draft", KESTRIN_DISP_DRAFT, m_draft, 5, {
        for (int i = 0; i < 9; ++i) {
            char key[32];
            std::snprintf(key, sizeof key, "ChgPenNo_%02d", i);
            r.I(key, s.m_ChgPenNo[static_cast<std::size_t>(i)]);
        }
    })
    KESTRIN_DISP_SECTION("Touri", KESTRIN_DISP_TOURI, m_touri, 6, )
    KESTRIN_DISP_SECTION("Kai", KESTRIN_DISP_KAI, m_kai, 7, )
    KESTRIN_DISP_SECTION("Setten", KESTRIN_DISP_SETTEN, m_setten, 8, )
    KESTRIN_DISP_SECTION("Ymen", KESTRIN_DISP_YMEN, m_ymen, 9, )
    KESTRIN_DISP_SECTION("Haichi", KESTRIN_DISP_HAICHI, m_haichi, 10, )
    KESTRIN_DISP_SECTION("InpColm", KESTRIN_DISP_INPCOLM, m_inpColm, 11, {
        if (s.m_KisoColNo == kDefaultColourMark) s.m_KisoColNo = 4;
        if (s.m_KisoDColNo == kDefaultColourMark) s.m_KisoDColNo = 5;
    })
    KESTRIN_DISP_SECTION("InpBeam", KESTRIN_DISP_INPBEAM, m_inpBeam, 12, {
        if (s.m_KisoColNo == kDefaultColourMark) s.m_KisoColNo = 38;
        if (s.m_KisoNColNo == kDefaultColourMark) s.m_KisoNColNo = 8;
    })
    KESTRIN_DISP_SECTION("InpBrace", KESTRIN_DISP_INPBRACE, m_inpBrace, 13, )
    KESTRIN_DISP_SECTION("InpHMmen", KESTRIN_DISP_INPHMMEN, m_inpHMmen, 14, )
    KESTRIN_DISP_SECTION("InpHMkaiko", KESTRIN_DISP_INPHMKAIKO, m_inpHMkaiko, 15, )
    KESTRIN_DISP_SECTION("InpMoyado", KESTRIN_DISP_INPMOYADO, m_inpMoyado, 16, )
    KESTRIN_DISP_SECTION("InpDMneko", KESTRIN_DISP_INPDMNEKO, m_inpDMneko, 17, )
    KESTRIN_DISP_SECTION("InpHojyoLine", KESTRIN_DISP_INPHOJYOLINE, m_inpHojyoLine, 18, )
    KESTRIN_DISP_SECTION("InpFloor", KESTRIN_DISP_INPFLOOR, m_inpFloor, 19, {
        if (s.m_PitColNo == kDefaultColourMark) s.m_PitColNo = 18;
        if (s.m_DomaColNo == kDefaultColourMark) s.m_DomaColNo = 18;
        if (s.m_PitInside == kDefaultColourMark) s.m_PitInside = 3;
        if (s.m_DomaInside == kDefaultColourMark) s.m_DomaInside = 3;
    })
    KESTRIN_DISP_SECTION("InpTyuki", KESTRIN_DISP_INPTYUKI, m_inpTyuki, 20, )
    KESTRIN_DISP_SECTION("InpKoku", KESTRIN_DISP_INPKOKU, m_inpKoku, 21, )
    KESTRIN_DISP_SECTION("InpTosou", KESTRIN_DISP_INPTOSOU, m_inpTosou, 22, {
        int probe = 0;
        if (!GetInt("TaikaColNo1", probe)) {
            int* const taika[9] = {&s.m_TaikaColNo1, &s.m_TaikaColNo2, &s.m_TaikaColNo3,
                                   &s.m_TaikaColNo4, &s.m_TaikaColNo5, &s.m_TaikaColNo6,
                                   &s.m_TaikaColNo7, &s.m_TaikaColNo8, &s.m_TaikaColNo9};
            for (int i = 0; i < 9; ++i) *taika[i] = kTaikaFallbacks[i];
        }
    })
    KESTRIN_DISP_SECTION("InpHosoku", KESTRIN_DISP_INPHOSOKU, m_inpHosoku, 23, )
    KESTRIN_DISP_SECTION("Input", KESTRIN_DISP_INPUT, m_input, 24, {
        for (int i = 0; i < 5; ++i) {
            char key[32];
            std::snprintf(key, sizeof key, "DraftCrsLine%d", i);
            r.I(key, s.m_DraftCrsLine[static_cast<std::size_t>(i)], i < 3 ? 0 : 1);
            std::snprintf(key, sizeof key, "DispShigu%d", i);
            r.I(key, s.m_DispShigu[static_cast<std::size_t>(i)], 1);
        }
    })
    KESTRIN_DISP_SECTION("Etc", KESTRIN_DISP_ETC, m_etc, 25, )

    KESTRIN_DISP_PRESET("ErrListDlg", KESTRIN_DISP_ERRLISTDLG, m_errListDlg)
    KESTRIN_DISP_PRESET("InpKana", KESTRIN_DISP_INPKANA, m_inpKana)
    KESTRIN_DISP_PRESET("InpSeki", KESTRIN_DISP_INPSEKI, m_inpSeki)
    KESTRIN_DISP_PRESET("InpWall", KESTRIN_DISP_INPWALL, m_inpWall)
    KESTRIN_DISP_PRESET("Debug", KESTRIN_DISP_DEBUG, m_debug)
    KESTRIN_DISP_PRESET("Wakaban", KESTRIN_DISP_WAKABAN, m_wakaban)
    KESTRIN_DISP_PRESET("ListSakz", KESTRIN_DISP_LISTSAKZ, m_listSakz)
    KESTRIN_DISP_PRESET("InpRefModel", KESTRIN_DISP_INPREFMODEL, m_inpRefModel)

    // Value rules.
    if (m_disp.m_3DDeviceNameNo < 0 || m_disp.m_3DDeviceNameNo > 6) m_disp.m_3DDeviceNameNo = 0;
    if (m_disp.m_3DVertexSize <= 0) m_disp.m_3DVertexSize = 5;
    m_toolBar.m_CmbDoubCnt = 3;
    return result;
}

// ---- Options ------------------------------------------------------------------

bool CKestrinDispIni::SetGeneOptions(int fontType, const std::string& fontName, int doubleBuffer, int draftBkGnd,
                                     int kplanBkGnd, int settenBkGnd, int haichiBkGnd)
{
    m_disp.m_FontType = fontType;
    m_disp.m_FontName = fontName;
    m_disp.m_DoubleBuffer = doubleBuffer;
    m_disp.m_DraftBkGnd = draftBkGnd;
    m_disp.m_KplanBkGnd = kplanBkGnd;
    m_disp.m_SettenBkGnd = settenBkGnd;
    m_disp.m_HaichiBkGnd = haichiBkGnd;
    return true;
}

void CKestrinDispIni::GetGeneOptions(int& fontType, std::string& fontName, int& doubleBuffer, int& draftBkGnd,
                                     int& kplanBkGnd, int& settenBkGnd, int& haichiBkGnd) const
{
    fontType = m_disp.m_FontType;
    fontName = m_disp.m_FontName;
    doubleBuffer = m_disp.m_DoubleBuffer;
    draftBkGnd = m_disp.m_DraftBkGnd;
    kplanBkGnd = m_disp.m_KplanBkGnd;
    settenBkGnd = m_disp.m_SettenBkGnd;
    haichiBkGnd = m_disp.m_HaichiBkGnd;
}

bool CKestrinDispIni::SetMouseOptions(int wheelType, int wheelMove, int arrowKey, int lrButtonPush, double zoomWheel,
                                      int doubleClick)
{
    m_mouse.m_WheelType = wheelType;
    m_mouse.m_WheelMove = wheelMove;
    m_mouse.m_ArrowKey = arrowKey;
    m_mouse.m_LRButtonPush = lrButtonPush;
    m_mouse.m_ZoomWheel = zoomWheel;
    m_mouse.m_DoubleClick = doubleClick;
    return true;
}

void CKestrinDispIni::GetMouseOptions(int& wheelType, int& wheelMove, int& arrowKey, int& lrButtonPush,
                                      double& zoomWheel, int& doubleClick) const
{
    wheelType = m_mouse.m_WheelType;
    wheelMove = m_mouse.m_WheelMove;
    arrowKey = m_mouse.m_ArrowKey;
    lrButtonPush = m_mouse.m_LRButtonPush;
    zoomWheel = m_mouse.m_ZoomWheel;
    doubleClick = m_mouse.m_DoubleClick;
}

bool CKestrinDispIni::SetInputOptions(int draftCrsFlg, const std::array<int, 5>& draftCrsLine, int cmdMenuPos,
                                      int snapFlg, int snapSize, int snapAlw, int inputPntSize)
{
    m_input.m_DraftCrsFlg = draftCrsFlg;
    m_input.m_DraftCrsLine = draftCrsLine;
    m_input.m_CmdMenuPos = cmdMenuPos;
    m_input.m_SnapFlg = snapFlg;
    m_input.m_SnapSize = snapSize;
    m_input.m_SnapAlw = snapAlw;
    m_input.m_InputPntSize = inputPntSize;
    return true;
}

void CKestrinDispIni::GetInputOptions(int& draftCrsFlg, std::array<int, 5>& draftCrsLine, int& cmdMenuPos,
                                      int& snapFlg, int& snapSize, int& snapAlw, int& inputPntSize) const
{
    draftCrsFlg = m_input.m_DraftCrsFlg;
    draftCrsLine = m_input.m_DraftCrsLine;
    cmdMenuPos = m_input.m_CmdMenuPos;
    snapFlg = m_input.m_SnapFlg;
    snapSize = m_input.m_SnapSize;
    snapAlw = m_input.m_SnapAlw;
    inputPntSize = m_input.m_InputPntSize;
}

bool CKestrinDispIni::SetInpHaichiOptions(int calcDetail, int clickSelType, int calcBraceTor, int autoDeck,
                                          const std::array<int, 5>& dispShigu, int dispBeamMove, int drawShigu,
                                          int selectSub)
{
    m_input.m_CalcDetail = calcDetail;
    m_input.m_ClickSelType = clickSelType;
    m_input.m_CalcBraceTor = calcBraceTor;
    m_input.m_AutoDeck = autoDeck;
    m_input.m_DispShigu = dispShigu;
    m_input.m_DispBeamMove = dispBeamMove;
    m_input.m_DrawShigu = drawShigu;
    m_input.m_SelectSub = selectSub;
    return true;
}

void CKestrinDispIni::GetInpHaichiOptions(int& calcDetail, int& clickSelType, int& calcBraceTor, int& autoDeck,
                                          std::array<int, 5>& dispShigu, int& dispBeamMove, int& drawShigu,
                                          int& selectSub) const
{
    calcDetail = m_input.m_CalcDetail;
    clickSelType = m_input.m_ClickSelType;
    calcBraceTor = m_input.m_CalcBraceTor;
    autoDeck = m_input.m_AutoDeck;
    dispShigu = m_input.m_DispShigu;
    dispBeamMove = m_input.m_DispBeamMove;
    drawShigu = m_input.m_DrawShigu;
    selectSub = m_input.m_SelectSub;
}

bool CKestrinDispIni::SetInpKplanOptions(int kplanNameChk)
{
    m_input.m_KplanNameChk = kplanNameChk;
    return true;
}

void CKestrinDispIni::GetInpKplanOptions(int& kplanNameChk) const { kplanNameChk = m_input.m_KplanNameChk; }

bool CKestrinDispIni::SetEtcOptions(int backupCnt)
{
    m_etc.m_BackupCnt = backupCnt;
    return true;
}

void CKestrinDispIni::GetEtcOptions(int& backupCnt) const { backupCnt = m_etc.m_BackupCnt; }

bool CKestrinDispIni::SaveEnvironment()
{
    BeginWrites();
    SetSection("Disp");
    WriteInt("FontType", m_disp.m_FontType);
    WriteString("FontName", m_disp.m_FontName);
    WriteInt("DoubleBuffer", m_disp.m_DoubleBuffer);
    WriteInt("DraftBkGnd", m_disp.m_DraftBkGnd);
    WriteInt("KplanBkGnd", m_disp.m_KplanBkGnd);
    WriteInt("SettenBkGnd", m_disp.m_SettenBkGnd);
    WriteInt("HaichiBkGnd", m_disp.m_HaichiBkGnd);

    SetSection("Mouse");
    WriteInt("WheelType", m_mouse.m_WheelType);
    WriteInt("WheelMove", m_mouse.m_WheelMove);
    WriteInt("ArrowKey", m_mouse.m_ArrowKey);
    WriteInt("LRButtonPush", m_mouse.m_LRButtonPush);
    WriteInt("LRButtonWait", m_mouse.m_LRButtonWait);
    WriteDouble("ZoomWheel", m_mouse.m_ZoomWheel);
    WriteInt("DoubleClick", m_mouse.m_DoubleClick);

    SetSection("Input");
    const KestrinDispInput& in = m_input;
    WriteInt("CalcDetail", in.m_CalcDetail);
    WriteInt("CalcBraceTor", in.m_CalcBraceTor);
    WriteInt("DraftCrsFlg", in.m_DraftCrsFlg);
    char key[32];
    for (int i = 0; i < 5; ++i) {
        std::snprintf(key, sizeof key, "DraftCrsLine%d", i);
        WriteInt(key, in.m_DraftCrsLine[static_cast<std::size_t>(i)]);
    }
    WriteInt("CmdMenuPos", in.m_CmdMenuPos);
    WriteInt("SnapColNo", in.m_SnapColNo);
    WriteInt("SnapWidth", in.m_SnapWidth);
    WriteInt("SnapFlg", in.m_SnapFlg);
    WriteInt("SnapSize", in.m_SnapSize);
    WriteInt("SnapAlw", in.m_SnapAlw);
    WriteInt("InputPntSize", in.m_InputPntSize);
    WriteInt("ClickSelType", in.m_ClickSelType);
    WriteInt("AutoDeck", in.m_AutoDeck);
    WriteInt("KplanNameChk", in.m_KplanNameChk);
    for (int i = 0; i < 5; ++i) {
        std::snprintf(key, sizeof key, "DispShigu%d", i);
        WriteInt(key, in.m_DispShigu[static_cast<std::size_t>(i)]);
    }
    WriteInt("DispBeamMove", in.m_DispBeamMove);
    WriteInt("DrawShigu", in.m_DrawShigu);
    WriteInt("SelectSub", in.m_SelectSub);
    WriteInt("ElemSnapFlg", in.m_ElemSnapFlg);
    WriteInt("ElemSnapColNo", in.m_ElemSnapColNo);
    WriteInt("ElemSnapWidth", in.m_ElemSnapWidth);
    WriteInt("ElemSnapAlw", in.m_ElemSnapAlw);

    SetSection("Etc");
    WriteInt("BackupCnt", m_etc.m_BackupCnt);
    return CommitWrites();
}

bool CKestrinDispIni::SaveToolBar(int view, bool draft, bool dimension, bool detail, bool hatch, bool lowerFloor,
                                  bool groundLine, bool cross, bool keyPlan)
{
    if (view < 0 || view > 2) return true;
    KestrinDispToolBar& t = m_toolBar;
    BeginWrites();
    SetSection("ToolBar");
    auto store = [this](const char* k, int& field, bool on) {
        field = on ? 1 : 0;
        WriteInt(k, field);
    };
    if (view == 0) {
        store("OnOffDraftKP", t.m_OnOffDraftKP, draft);
        store("OnOffDimKP", t.m_OnOffDimKP, dimension);
        WriteInt("CmdStrSizeSelKP", t.m_CmdStrSizeSelKP);
        WriteInt("OnOffAutonameTouri", t.m_OnOffAutonameTouri);
        WriteInt("OnOffAutonameKai", t.m_OnOffAutonameKai);
        WriteInt("OnOffSpanTouri", t.m_OnOffSpanTouri);
        WriteInt("OnOffSpanKai", t.m_OnOffSpanKai);
        store("OnOffCrossKP", t.m_OnOffCrossKP, cross);
    } else if (view == 1) {
        store("OnOffDraftST", t.m_OnOffDraftST, draft);
        store("OnOffDimST", t.m_OnOffDimST, dimension);
        WriteInt("CmdStrSizeSelST", t.m_CmdStrSizeSelST);
        store("OnOffCrossST", t.m_OnOffCrossST, cross);
    } else {
        store("OnOffDraftHC", t.m_OnOffDraftHC, draft);
        store("OnOffDimHC", t.m_OnOffDimHC, dimension);
        store("OnOffDetail", t.m_OnOffDetail, detail);
        store("OnOffHatch", t.m_OnOffHatch, hatch);
        store("OnOffDnFlr", t.m_OnOffDnFlr, lowerFloor);
        store("OnOffGlLine", t.m_OnOffGlLine, groundLine);
        WriteInt("CmdStrSizeSelHC", t.m_CmdStrSizeSelHC);
        store("OnOffCrossHC", t.m_OnOffCrossHC, cross);
        store("OnOffKP", t.m_OnOffKP, keyPlan);
    }
    return CommitWrites();
}

bool CKestrinDispIni::IsNearView(int kind, const CMoxGePoint2d& p1, const CMoxGePoint2d& p2,
                                 const CMoxGePoint2d& minCorner, double maxX, double maxY, double margin) const
{
    double a = 0.0;
    switch (kind) {
    case 0: a = m_disp.m_DispAlwColm; break;
    case 1: a = m_disp.m_DispAlwBeam; break;
    case 2: a = m_disp.m_DispAlwBrace; break;
    case 3: a = m_disp.m_DispAlwMoyaDo; break;
    default: return false;
    }
    double minX = 0, minY = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    minCorner.GetXY(minX, minY);
    p1.GetXY(x1, y1);
    p2.GetXY(x2, y2);
    const double grow = a + margin;
    const double loX = minX - grow, loY = minY - grow, hiX = maxX + grow, hiY = maxY + grow;
    if (kind == 0) return !(x1 > hiX || y1 > hiY || x1 < loX || y1 < loY);
    const bool bothRight = x1 > hiX && x2 > hiX, bothAbove = y1 > hiY && y2 > hiY;
    const bool bothLeft = x1 < loX && x2 < loX, bothBelow = y1 < loY && y2 < loY;
    return !(bothRight || bothAbove || bothLeft || bothBelow);
}

// ---- Text styles ----------------------------------------------------------------

KestrinTextStyle CKestrinDispIni::FitText(double x, int m, double h, double w, double b) const
{
    const double s = m_dTextScale;
    KestrinTextStyle t;
    t.h = h * s;
    t.w = w * s;
    t.b = b;
    // A zero height has no proportions to keep; a scale of 0 has no dots.
    if (h == 0.0 || !(x > 0.0)) return t;
    const int limit = qor::to_int32(m * s);
    if (qor::to_int32(t.h / x) > limit) {
        t.h = limit * x;
        t.w = t.h * w / h;
    }
    return t;
}

namespace {
KestrinTextStyle with_colours(KestrinTextStyle t, int c0, int c1 = -1, int c2 = -1)
{
    t.colours = {c0, c1, c2};
    return t;
}
}  // namespace

KestrinTextStyle CKestrinDispIni::GetTouriNameText(double x) const
{
    const KestrinDispTouri& s = m_touri;
    return with_colours(FitText(x, s.m_NameDotMax, s.m_NameH, s.m_NameW, s.m_NameB), s.m_NameColNo);
}

KestrinTextStyle CKestrinDispIni::GetTouriSpanText(double x) const
{
    const KestrinDispTouri& s = m_touri;
    return with_colours(FitText(x, s.m_SpnSnpDotMax, s.m_SpnSnpH, s.m_SpnSnpW, s.m_SpnSnpB), s.m_SpnSnpColNo);
}

KestrinTextStyle CKestrinDispIni::GetTouriDimText(double x) const
{
    const KestrinDispDimension& s = m_dimension;
    return with_colours(FitText(x, s.m_TrDimDotMax, s.m_TrDimStrH, s.m_TrDimStrW, s.m_TrDimStrB), s.m_TrDimColNo);
}

KestrinTextStyle CKestrinDispIni::GetKaiNameText(double x) const
{
    const KestrinDispKai& s = m_kai;
    return with_colours(FitText(x, s.m_NameDotMax, s.m_NameH, s.m_NameW, s.m_NameB), s.m_NameColNo);
}

KestrinTextStyle CKestrinDispIni::GetKaiSpanText(double x) const
{
    const KestrinDispKai& s = m_kai;
    return with_colours(FitText(x, s.m_SpnSnpDotMax, s.m_SpnSnpH, s.m_SpnSnpW, s.m_SpnSnpB), s.m_SpnSnpColNo);
}

KestrinTextStyle CKestrinDispIni::GetKaiDimText(double x) const
{
    const KestrinDispDimension& s = m_dimension;
    return with_colours(FitText(x, s.m_KaiDimDotMax, s.m_KaiDimStrH, s.m_KaiDimStrW, s.m_KaiDimStrB),
                        s.m_KaiDimColNo);
}

KestrinTextStyle CKestrinDispIni::GetKaiAtrText(double x) const
{
    return FitText(x, m_kai.m_NameDotMax, m_kai.m_AtrStrH, m_kai.m_AtrStrW, 0.0);
}

KestrinTextStyle CKestrinDispIni::GetKaiGLText(double x) const
{
    const KestrinDispKai& s = m_kai;
    return with_colours(FitText(x, s.m_GLStrDotMax, s.m_GLStrH, s.m_GLStrW, 0.0), s.m_GLColNo);
}

KestrinTextStyle CKestrinDispIni::GetSettenMoveText(double x) const
{
    const KestrinDispSetten& s = m_setten;
    return with_colours(FitText(x, s.m_MoveStrDotMax, s.m_MoveStrH, s.m_MoveStrW, 0.0), s.m_MoveStrColNo);
}

KestrinTextStyle CKestrinDispIni::GetYmenMoveText(double x) const
{
    const KestrinDispYmen& s = m_ymen;
    return with_colours(FitText(x, s.m_MoveStrDotMax, s.m_MoveStrH, s.m_MoveStrW, 0.0), s.m_MoveStrColNo1,
                        s.m_MoveStrColNo2, s.m_MoveStrColNo3);
}

KestrinTextStyle CKestrinDispIni::GetColmNameText(double x) const
{
    const KestrinDispInpColm& s = m_inpColm;
    return with_colours(FitText(x, s.m_NameDotMax, s.m_NameStrH, s.m_NameStrW, s.m_NameStrB), s.m_NameColNo);
}

KestrinTextStyle CKestrinDispIni::GetColmMiniText(double x) const
{
    const KestrinDispInpColm& s = m_inpColm;
    KestrinTextStyle t = FitText(x, s.m_StrMiniDotMax, s.m_MiniStrH, s.m_MiniStrW, s.m_MiniStrW);
    t.b = t.w / 2.0;
    return with_colours(t, s.m_NameColNo);
}

KestrinTextStyle CKestrinDispIni::GetBeamNameText(double x) const
{
    const KestrinDispInpBeam& s = m_inpBeam;
    return with_colours(FitText(x, s.m_NameDotMax, s.m_NameStrH, s.m_NameStrW, s.m_NameStrB), s.m_FormColNo);
}

KestrinTextStyle CKestrinDispIni::GetBeamItemText(double x) const
{
    const KestrinDispInpBeam& s = m_inpBeam;
    return FitText(x, s.m_NameDotMax, s.m_ItemStrH, s.m_ItemStrW, s.m_ItemStrB);
}

KestrinTextStyle CKestrinDispIni::GetSleeveText(double x) const
{
    const KestrinDispInpBeam& s = m_inpBeam;
    return FitText(x, s.m_SleeveStrDotMax, s.m_SleeveStrH, s.m_SleeveStrW, 0.0);
}

KestrinTextStyle CKestrinDispIni::GetBraceNameText(double x) const
{
    const KestrinDispInpBrace& s = m_inpBrace;
    return with_colours(FitText(x, s.m_NameDotMax, s.m_NameStrH, s.m_NameStrW, s.m_NameStrB), s.m_ZaiColNo);
}

KestrinTextStyle CKestrinDispIni::GetBraceBSNameText(double x) const
{
    const KestrinDispInpBrace& s = m_inpBrace;
    return FitText(x, s.m_BSNameDotMax, s.m_BSNameStrH, s.m_BSNameStrW, s.m_BSNameStrB);
}

KestrinTextStyle CKestrinDispIni::GetHMmenText(double x) const
{
    const KestrinDispInpHMmen& s = m_inpHMmen;
    return FitText(x, s.m_StrDotMax, s.m_StrH, s.m_StrW, s.m_StrB);
}

KestrinTextStyle CKestrinDispIni::GetHMkaikoText(double x) const
{
    const KestrinDispInpHMkaiko& s = m_inpHMkaiko;
    return FitText(x, s.m_StrDotMax, s.m_StrH, s.m_StrW, s.m_StrB);
}

KestrinTextStyle CKestrinDispIni::GetMoyadoNameText(double x) const
{
    const KestrinDispInpMoyado& s = m_inpMoyado;
    return with_colours(FitText(x, s.m_NameDotMax, s.m_NameStrH, s.m_NameStrW, s.m_NameStrB), s.m_NameColNo);
}

KestrinTextStyle CKestrinDispIni::GetMoyadoKumiText(double x) const
{
    const KestrinDispInpMoyado& s = m_inpMoyado;
    return with_colours(FitText(x, s.m_KumiNameStrDotMax, s.m_KumiNameStrH, s.m_KumiNameStrW, s.m_KumiNameStrB),
                        s.m_KumiNameColNo);
}

KestrinTextStyle CKestrinDispIni::GetFloorText(double x) const
{
    const KestrinDispInpFloor& s = m_inpFloor;
    return FitText(x, s.m_DotMax, s.m_StrH, s.m_StrW, s.m_StrB);
}

KestrinTextStyle CKestrinDispIni::GetNekoMoveText(double x) const
{
    const KestrinDispInpDMneko& s = m_inpDMneko;
    return FitText(x, s.m_MoveValDotMax, s.m_MoveValStrH, s.m_MoveValStrW, s.m_MoveValStrB);
}

KestrinTextStyle CKestrinDispIni::GetKanaText(double x) const
{
    return FitText(x, m_inpKana.m_DotMax, m_inpKana.m_StrH, m_inpKana.m_StrW, 0.0);
}

KestrinTextStyle CKestrinDispIni::GetRefModelText(double x) const
{
    return FitText(x, m_inpRefModel.m_DotMax, m_inpRefModel.m_StrH, m_inpRefModel.m_StrW, 0.0);
}

KestrinTextStyle CKestrinDispIni::GetWallNameText(double x) const
{
    const KestrinDispInpWall& s = m_inpWall;
    return with_colours(FitText(x, s.m_NameDotMax, s.m_NameStrH, s.m_NameStrW, s.m_NameStrB), s.m_FormColNo);
}

int CKestrinDispIni::ScaleCmdText(double x, int& fontSize, double& h, double& w) const
{
    fontSize = qor::to_int32(fontSize * m_dTextScale);
    const double height = fontSize * x;
    if (h != 0.0) w = height * w / h;
    h = height;
    return m_disp.m_DraftColNo;
}

// ---- Default sizes ----------------------------------------------------------------

double CKestrinDispIni::InViewUnit(double v) const
{
    return (m_nViewKind == 1 || m_nViewKind == 16 || m_nViewKind == 19) ? v / 10.0 : v;
}

void CKestrinDispIni::GetColmSizeDefaults(int kind, double& a, double& b, double& c, double& d) const
{
    const KestrinDispInpColm& s = m_inpColm;
    if (kind == 0) {
        a = s.m_DefKisoW;
        b = c = d = 0.0;
    } else if (kind == 1) {
        a = s.m_DefColmW;
        b = s.m_DefColmT;
        c = d = 0.0;
    } else {
        a = s.m_DefMabaW;
        b = s.m_DefMabaT;
        c = s.m_DefMabaLP;
        d = s.m_DefMabaClr;
    }
    a = InViewUnit(a);
    b = InViewUnit(b);
    c = InViewUnit(c);
    d = InViewUnit(d);
}

void CKestrinDispIni::GetBaseDefaults(double& w, double& t, double& c) const
{
    w = InViewUnit(m_inpColm.m_DefBaseW);
    t = InViewUnit(m_inpColm.m_DefBaseT);
    c = InViewUnit(m_inpColm.m_DefBaseC);
}

void CKestrinDispIni::GetColmGusDefaults(double& w, double& t, double& l) const
{
    w = InViewUnit(m_inpColm.m_DefGusW);
    t = InViewUnit(m_inpColm.m_DefGusT);
    l = InViewUnit(m_inpColm.m_DefGusL);
}

double CKestrinDispIni::GetMabaWidth() const { return InViewUnit(m_inpColm.m_DefMabaW); }

double CKestrinDispIni::GetMabaThick() const { return InViewUnit(m_inpColm.m_DefMabaT); }

void CKestrinDispIni::GetColmCtDefaults(double& t, double& clr) const
{
    t = InViewUnit(m_inpColm.m_DefCtT);
    clr = InViewUnit(m_inpColm.m_DefCtClr);
}

void CKestrinDispIni::GetBeamDefaults(double& h, double& w, double& t, double& clr) const
{
    h = InViewUnit(m_inpBeam.m_DefBeamH);
    w = InViewUnit(m_inpBeam.m_DefBeamW);
    t = InViewUnit(m_inpBeam.m_DefBeamT);
    clr = InViewUnit(m_inpBeam.m_DefBeamClr);
}

void CKestrinDispIni::GetBeamGusDefaults(double& w, double& t, double& l) const
{
    w = InViewUnit(m_inpBeam.m_DefGusW);
    t = InViewUnit(m_inpBeam.m_DefGusT);
    l = InViewUnit(m_inpBeam.m_DefGusL);
}

void CKestrinDispIni::GetBeamCtDefaults(double& t, double& clr) const
{
    t = InViewUnit(m_inpBeam.m_DefCtT);
    clr = InViewUnit(m_inpBeam.m_DefCtClr);
}

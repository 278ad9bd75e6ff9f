// The display and input defaults of the main program from "KestrinDisp.ini"
// in the INI folder: general and operating options, how each kind of element
// is drawn (colour numbers into the palette of the current background, line
// styles, marks, text sizes), default sizes of new members and the columns of
// the selection lists. Views and commands read the fields directly; the
// environment-settings pages change options through the accessors and
// SaveEnvironment writes them back; the documents write their tool-bar
// switches back when they close (SaveToolBar). Both writes collect their keys
// and write the file once, so a failure never leaves it half written.
//
// The keys of each section, their types, pre-set values and fallbacks are
// listed in KestrinDispSections.h; each section is a struct with a field
// m_<Key> per key.
#pragma once

#include "kestrin/settings/KestrinDispSections.h"
#include "mox/CMoxProfileIni.h"
#include "mox/MoxGePoint.h"

#include <array>
#include <string>
#include <string_view>

#define KESTRIN_DISP_TYPE_I int
#define KESTRIN_DISP_TYPE_N double
#define KESTRIN_DISP_TYPE_S std::string
#define KESTRIN_DISP_TYPE_C int
#define KESTRIN_DISP_FIELD_F(t, name, ...) KESTRIN_DISP_TYPE_##t m_##name{};
#define KESTRIN_DISP_FIELD_P(t, name, preset, ...) KESTRIN_DISP_TYPE_##t m_##name{preset};
#define KESTRIN_DISP_FIELD_FK(t, field, key, ...) KESTRIN_DISP_TYPE_##t m_##field{};
#define KESTRIN_DISP_FIELDS(list) list(KESTRIN_DISP_FIELD_F, KESTRIN_DISP_FIELD_P, KESTRIN_DISP_FIELD_FK)

// The size list of [ToolBar] holds this many entries; the command-text sizes
// of the tool bar's size box.
inline constexpr int kKestrinCmbStrSizeMax = 5;

struct KestrinDispDisp { KESTRIN_DISP_FIELDS(KESTRIN_DISP_DISP) };
struct KestrinDispMouse { KESTRIN_DISP_FIELDS(KESTRIN_DISP_MOUSE) };
struct KestrinDispInput {
    KESTRIN_DISP_FIELDS(KESTRIN_DISP_INPUT)
    std::array<int, 5> m_DraftCrsLine{};  // "DraftCrsLine%d"
    std::array<int, 5> m_DispShigu{};     // "DispShigu%d"
};
struct KestrinDispToolBar {
    KESTRIN_DISP_FIELDS(KESTRIN_DISP_TOOLBAR)
    std::array<std::string, kKestrinCmbStrSizeMax> m_CmbStrSizeItem;  // "CmbStrSizeItem_%02d"
    std::array<double, kKestrinCmbStrSizeMax> m_CmbStrSizeScale{};    // "CmbStrSizeScale_%02d"
};
struct KestrinDispEtc { KESTRIN_DISP_FIELDS(KESTRIN_DISP_ETC) };
struct KestrinDispDebug { KESTRIN_DISP_FIELDS(KESTRIN_DISP_DEBUG) };
struct KestrinDispErrListDlg { KESTRIN_DISP_FIELDS(KESTRIN_DISP_ERRLISTDLG) };
struct KestrinDispListSakz { KESTRIN_DISP_FIELDS(KESTRIN_DISP_LISTSAKZ) };
struct KestrinDispDimension { KESTRIN_DISP_FIELDS(KESTRIN_DISP_DIMENSION) };
struct KestrinDispDraft {
    std::array<int, 9> m_ChgPenNo{};  // "ChgPenNo_%02d"
    KESTRIN_DISP_FIELDS(KESTRIN_DISP_DRAFT)
};
struct KestrinDispTouri { KESTRIN_DISP_FIELDS(KESTRIN_DISP_TOURI) };
struct KestrinDispKai { KESTRIN_DISP_FIELDS(KESTRIN_DISP_KAI) };
struct KestrinDispSetten { KESTRIN_DISP_FIELDS(KESTRIN_DISP_SETTEN) };
struct KestrinDispYmen { KESTRIN_DISP_FIELDS(KESTRIN_DISP_YMEN) };
struct KestrinDispHaichi { KESTRIN_DISP_FIELDS(KESTRIN_DISP_HAICHI) };
struct KestrinDispInpColm { KESTRIN_DISP_FIELDS(KESTRIN_DISP_INPCOLM) };
struct KestrinDispInpBeam { KESTRIN_DISP_FIELDS(KESTRIN_DISP_INPBEAM) };
struct KestrinDispInpBrace { KESTRIN_DISP_FIELDS(KESTRIN_DISP_INPBRACE) };
struct KestrinDispInpHMmen { KESTRIN_DISP_FIELDS(KESTRIN_DISP_INPHMMEN) };
struct KestrinDispInpHMkaiko { KESTRIN_DISP_FIELDS(KESTRIN_DISP_INPHMKAIKO) };
struct KestrinDispInpMoyado { KESTRIN_DISP_FIELDS(KESTRIN_DISP_INPMOYADO) };
struct KestrinDispInpDMneko { KESTRIN_DISP_FIELDS(KESTRIN_DISP_INPDMNEKO) };
struct KestrinDispInpHojyoLine { KESTRIN_DISP_FIELDS(KESTRIN_DISP_INPHOJYOLINE) };
struct KestrinDispInpFloor { KESTRIN_DISP_FIELDS(KESTRIN_DISP_INPFLOOR) };
struct KestrinDispInpTyuki { KESTRIN_DISP_FIELDS(KESTRIN_DISP_INPTYUKI) };
struct KestrinDispInpKoku { KESTRIN_DISP_FIELDS(KESTRIN_DISP_INPKOKU) };
struct KestrinDispInpTosou { KESTRIN_DISP_FIELDS(KESTRIN_DISP_INPTOSOU) };
struct KestrinDispInpHosoku { KESTRIN_DISP_FIELDS(KESTRIN_DISP_INPHOSOKU) };
struct KestrinDispInpKana { KESTRIN_DISP_FIELDS(KESTRIN_DISP_INPKANA) };
struct KestrinDispInpWall { KESTRIN_DISP_FIELDS(KESTRIN_DISP_INPWALL) };
struct KestrinDispInpSeki { KESTRIN_DISP_FIELDS(KESTRIN_DISP_INPSEKI) };
struct KestrinDispWakaban { KESTRIN_DISP_FIELDS(KESTRIN_DISP_WAKABAN) };
struct KestrinDispInpRefModel { KESTRIN_DISP_FIELDS(KESTRIN_DISP_INPREFMODEL) };

// A text fitted for drawing: height, width and the third measure in
// millimetres, and the colour numbers of the style (-1 where it has none).
struct KestrinTextStyle {
    double h = 0.0;
    double w = 0.0;
    double b = 0.0;
    std::array<int, 3> colours{-1, -1, -1};
};

class CKestrinDispIni : public CMoxProfileIni {
public:
    // Reads every section; returns 0 or the code of the last missing section
    // in reading order ([Disp] 1, [Mouse] 2, [ToolBar] 3, [Dimension] 4 ...
    // [Input] 24, [Etc] 25; the pre-set sections never fail). A missing file
    // gives 25 with every pre-set section at its pre-set values.
    int Load(std::string_view iniFolder);
    std::string GetFilePath() const { return m_strPath; }
    void SetViewKind(int kind) { m_nViewKind = kind; }
    void SetTextScale(double scale) { m_dTextScale = scale; }

    // ---- Options of the environment-settings pages ---------------------------
    bool SetGeneOptions(int fontType, const std::string& fontName, int doubleBuffer, int draftBkGnd, int kplanBkGnd,
                        int settenBkGnd, int haichiBkGnd);
    void GetGeneOptions(int& fontType, std::string& fontName, int& doubleBuffer, int& draftBkGnd, int& kplanBkGnd,
                        int& settenBkGnd, int& haichiBkGnd) const;
    bool SetMouseOptions(int wheelType, int wheelMove, int arrowKey, int lrButtonPush, double zoomWheel,
                         int doubleClick);
    void GetMouseOptions(int& wheelType, int& wheelMove, int& arrowKey, int& lrButtonPush, double& zoomWheel,
                         int& doubleClick) const;
    bool SetInputOptions(int draftCrsFlg, const std::array<int, 5>& draftCrsLine, int cmdMenuPos, int snapFlg,
                         int snapSize, int snapAlw, int inputPntSize);
    void GetInputOptions(int& draftCrsFlg, std::array<int, 5>& draftCrsLine, int& cmdMenuPos, int& snapFlg,
                         int& snapSize, int& snapAlw, int& inputPntSize) const;
    bool SetInpHaichiOptions(int calcDetail, int clickSelType, int calcBraceTor, int autoDeck,
                             const std::array<int, 5>& dispShigu, int dispBeamMove, int drawShigu, int selectSub);
    void GetInpHaichiOptions(int& calcDetail, int& clickSelType, int& calcBraceTor, int& autoDeck,
                             std::array<int, 5>& dispShigu, int& dispBeamMove, int& drawShigu, int& selectSub) const;
    bool SetInpKplanOptions(int kplanNameChk);
    void GetInpKplanOptions(int& kplanNameChk) const;
    bool SetEtcOptions(int backupCnt);
    void GetEtcOptions(int& backupCnt) const;

    // Writes the options of [Disp], [Mouse], [Input] and [Etc] back, all in one
    // write of the file; false when it fails (the file is then unchanged).
    bool SaveEnvironment();
    // Stores the tool-bar switches of a view (0 key plan, 1 node, 2 placement)
    // and writes them with the view's other tool-bar keys in one write; any
    // other view changes nothing. False when the write fails.
    bool SaveToolBar(int view, bool draft, bool dimension, bool detail, bool hatch, bool lowerFloor, bool groundLine,
                     bool cross, bool keyPlan);
    // Whether an element of a kind (0 column, 1 beam, 2 brace, 3 purlin/girt)
    // may reach into the rectangle grown by the kind's allowance and `margin`:
    // a column by p1 alone; the others are outside only when both ends lie
    // beyond the same side. False for any other kind.
    bool IsNearView(int kind, const CMoxGePoint2d& p1, const CMoxGePoint2d& p2, const CMoxGePoint2d& minCorner,
                    double maxX, double maxY, double margin) const;

    // ---- Text styles at scale x (model millimetres per device dot) -----------
    // Each is FitText over its keys, with its colour numbers.
    KestrinTextStyle GetTouriNameText(double x) const;
    KestrinTextStyle GetTouriSpanText(double x) const;
    KestrinTextStyle GetTouriDimText(double x) const;
    KestrinTextStyle GetKaiNameText(double x) const;
    KestrinTextStyle GetKaiSpanText(double x) const;
    KestrinTextStyle GetKaiDimText(double x) const;
    KestrinTextStyle GetKaiAtrText(double x) const;
    KestrinTextStyle GetKaiGLText(double x) const;
    KestrinTextStyle GetSettenMoveText(double x) const;
    KestrinTextStyle GetYmenMoveText(double x) const;
    KestrinTextStyle GetColmNameText(double x) const;
    // The width passed as the measure too; B is half the fitted width.
    KestrinTextStyle GetColmMiniText(double x) const;
    KestrinTextStyle GetBeamNameText(double x) const;
    KestrinTextStyle GetBeamItemText(double x) const;
    KestrinTextStyle GetSleeveText(double x) const;
    KestrinTextStyle GetBraceNameText(double x) const;
    KestrinTextStyle GetBraceBSNameText(double x) const;
    KestrinTextStyle GetHMmenText(double x) const;
    KestrinTextStyle GetHMkaikoText(double x) const;
    KestrinTextStyle GetMoyadoNameText(double x) const;
    KestrinTextStyle GetMoyadoKumiText(double x) const;
    KestrinTextStyle GetFloorText(double x) const;
    KestrinTextStyle GetNekoMoveText(double x) const;
    KestrinTextStyle GetKanaText(double x) const;
    KestrinTextStyle GetRefModelText(double x) const;
    KestrinTextStyle GetWallNameText(double x) const;

    // A text of stored height h, width w and measure b with the dot limit m,
    // scaled by the text scale s: H = h s, W = w s, B = b; when H / x (in
    // whole dots) exceeds m s (whole), H = (m s) x and W = H w / h. A zero
    // height or a scale x of 0 or less leaves the scaled text unfitted.
    KestrinTextStyle FitText(double x, int m, double h, double w, double b) const;
    // The command text: the font size f in dots becomes f s (whole), the height
    // f x and the width f x w / h (unchanged for a zero height); returns the
    // colour DraftColNo of [Disp].
    int ScaleCmdText(double x, int& fontSize, double& h, double& w) const;

    // ---- Default sizes, in tenths for the view kinds 1, 16 and 19 -----------
    // Kind 0 (foundation) DefKisoW,0,0,0; 1 (column) DefColmW,DefColmT,0,0;
    // any other DefMabaW,DefMabaT,DefMabaLP,DefMabaClr.
    void GetColmSizeDefaults(int kind, double& a, double& b, double& c, double& d) const;
    void GetBaseDefaults(double& w, double& t, double& c) const;
    void GetColmGusDefaults(double& w, double& t, double& l) const;
    double GetMabaWidth() const;
    double GetMabaThick() const;
    void GetColmCtDefaults(double& t, double& clr) const;
    void GetBeamDefaults(double& h, double& w, double& t, double& clr) const;
    void GetBeamGusDefaults(double& w, double& t, double& l) const;
    void GetBeamCtDefaults(double& t, double& clr) const;

    // ---- Fields ---------------------------------------------------------------
    std::string m_strFileName = "KestrinDisp.ini";
    std::string m_strPath;
    int m_nViewKind = 0;
    double m_dTextScale = 1.0;

    KestrinDispDisp m_disp;
    KestrinDispMouse m_mouse;
    KestrinDispInput m_input;
    KestrinDispToolBar m_toolBar;
    KestrinDispEtc m_etc;
    KestrinDispDebug m_debug;
    KestrinDispErrListDlg m_errListDlg;
    KestrinDispListSakz m_listSakz;
    KestrinDispDimension m_dimension;
    KestrinDispDraft m_draft;
    KestrinDispTouri m_touri;
    KestrinDispKai m_kai;
    KestrinDispSetten m_setten;
    KestrinDispYmen m_ymen;
    KestrinDispHaichi m_haichi;
    KestrinDispInpColm m_inpColm;
    KestrinDispInpBeam m_inpBeam;
    KestrinDispInpBrace m_inpBrace;
    KestrinDispInpHMmen m_inpHMmen;
    KestrinDispInpHMkaiko m_inpHMkaiko;
    KestrinDispInpMoyado m_inpMoyado;
    KestrinDispInpDMneko m_inpDMneko;
    KestrinDispInpHojyoLine m_inpHojyoLine;
    KestrinDispInpFloor m_inpFloor;
    KestrinDispInpTyuki m_inpTyuki;
    KestrinDispInpKoku m_inpKoku;
    KestrinDispInpTosou m_inpTosou;
    KestrinDispInpHosoku m_inpHosoku;
    KestrinDispInpKana m_inpKana;
    KestrinDispInpWall m_inpWall;
    KestrinDispInpSeki m_inpSeki;
    KestrinDispWakaban m_wakaban;
    KestrinDispInpRefModel m_inpRefModel;

private:
    // The value in the unit of the current view kind.
    double InViewUnit(double v) const;
};

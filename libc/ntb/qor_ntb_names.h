// Names of the batch library's member helpers: part, mark, storey and
// grid-line names, the fitting list and fitting names, the estimate's part
// numbers and groups, and the storey registration of the adjustment.
#pragma once

#include "inc/qor_buh.h"
#include "inc/qor_template.h"

#include <cstddef>

// ---- Part, mark, storey and grid-line names ------------------------------------------

// Room for a storey or level text (qor_kainameGet, qor_kainame_text,
// qor_GetKaiName) and for a grid-line name (qor_KihTorNameGet).
constexpr std::size_t QOR_KAINAME_LEN = 64;

// The name (getname 0) or abbreviation (1) of a part code from the part
// master, from byte `cut` (0 to 29) on, in AP_msg. An empty text for other
// getname values, a code outside the loaded master or a cut outside 0 to 29.
const char* qor_BuhName(int code, int getname, int cut);
// A part mark with its block: with the block K empty the mark M alone; type 2
// "M(Kﾌﾞﾛｯｸ)", type 1 "M|(Kﾌﾞﾛｯｸ)", type 0 by sub-mode: 0 "M(K)", 1 "K_M",
// others M; other types an empty text. In AP_msg.
const char* qor_BuiMarkName(int type, int sub, const T_buh_buimark& mark);
// The same for record `index` of buh_buimark (an empty text for an index
// outside its valid records).
const char* qor_BuiMarkName(int type, int sub, int index);
// The name of the grid line in direction nHou (0 X, 1 Y) through a node into
// sTorName (QOR_KAINAME_LEN bytes), nTouri the line whose name was taken (-1
// none). A dummy line gives way to the node's sub grid line of that
// direction marked for use; a placeholder "*$XY" is cleared and, with
// nNanFlg, replaced by the name of one of the node's two sub grid lines.
// Returns 1 when the name came from a sub grid line, else 0.
int qor_KihTorNameGet(int nNanFlg, int nHou, int nNode, int* nTouri, char* sTorName);
// The storey's name, with flag 1 followed by "/" and its second name when
// both are set, into text (QOR_KAINAME_LEN bytes). -1 for a null text, else 0.
int qor_kainame_text(int flag, int kaip, char* text);
// The name of storey iKaip (tens digit of iMode: with the second name). An
// intermediate level gives its level text, or with a ones digit 1 or 2 the
// name of the first storey below that is not one (1: nor named "*..."),
// whose index is then returned. Returns the storey whose name was given; -1
// (empty text) for an index outside the storeys. text may be null.
int qor_kainameGet(int iMode, int iKaip, char* text);
// A level relative to the ground line: "GL", "+" unless the rounded level is
// negative, the level with one decimal (".0" dropped). text QOR_KAINAME_LEN bytes.
void qor_GetKaiName(int kind, double level, char* text);

// ---- Fittings -----------------------------------------------------------------------------

// Room for a composed fitting name (qor_Kanamono_Name).
constexpr std::size_t QOR_KANANAME_LEN = 100;

// The first fitting-list entry whose fitting name, series name and part
// number equal the three texts exactly; -1 none.
int qor_GetKanaListp(const char* kname, const char* sname, const char* hinban);
// Output setting nMode (0 to 2) of that entry; 0 without an entry or for another mode.
int qor_KanaOut(int nMode, const char* kname, const char* sname, const char* hinban);
// The printed name of a fitting record into sName (QOR_KANANAME_LEN bytes):
// ltype 0 a part-list line (a fitting line only), 1 a fitting mark, 2 a
// placed fitting, 3 an estimate fitting, record kanafp; by outtype 0 the
// fitting name N, 1 the series name S, 2 the part number H, 3 "N-H", 4
// "N(H)", others "H(N)". 0 when a name was written, 1 otherwise (empty text).
int qor_Kanamono_Name(int ltype, int kanafp, int outtype, char* sName);
// The placed fittings of a member in record order into nKanaIdx (grown as
// needed), their number into *nKanac: nPiece -1 those on column nHaip, -9
// those on base nHaip, else those on beam nHaip that belong to piece nPiece.
// Returns 0.
int qor_Kana_Get(int nHaip, int nPiece, int* nKanac, QorArray<int>& nKanaIdx);
// The path of a fitting's 3D data file (kind 0, ".vtm") or three-view file
// (kind 1, ".w4j") named "<fitting>_<series>_<part number>": in folder1 when
// it exists there (case-insensitive fallback), else in folder2 (not tested).
// Written to out (outsize bytes, cut there) and returned; another kind gives
// an empty text.
char* qor_Get3DKanaFileName(char* out, std::size_t outsize, int kind, const char* kname, const char* sname,
                            const char* hinban, const char* folder2, const char* folder1);

// ---- Estimate part numbers and groups ------------------------------------------------------

// The part-kind number of a fitting from its fitting-list entry, or nRtn
// when the fitting is not listed.
int qor_KanaBuiChg(int nRtn, const char* kname, const char* sname, const char* hinban);
// Whether a part counts in the main-body total (*hontai 1), the attached
// total (*futai 1) or both, from its part number's kind (main body when the
// part-kind master marks it so, or when the number lies outside 1 to 200)
// and, with hantei 1, from the estimate settings' switches for
// special parts. type 0 judges by the part number, others also by part code.
void qor_buisyuukei(int hantei, int type, int buino, int buhin, int kzcode, int* hontai, int* futai);
// The part flags of a product: *bui_flg (default 5), *motobui_flg and
// *Bui_chg from its part code, or by the caller's part kind flg; the use
// flag (or *bui_flg) goes to *bui_flg_youto only when that is 0.
void qor_getSekBuiflg(int seihin, int flg, int* bui_flg, int* motobui_flg, int* Bui_chg, int* bui_flg_youto);
// The part number of a product by its rules (type 0 all, 1 to 5 one),
// starting from *nRtn or, with sw 1, from the product's own number.
void qor_getSekBuiNo(int type, int sw, int seihin, int* nRtn);
// The part number of a part code (unchanged for 1000 and unlisted codes).
void qor_sek_buinochg(int buhin, int* buino);
// The tally flag of a product, from the product it belongs to when it has
// none of its own and is of level 3.
void qor_getSekBuiPanelflg(int seihin, int* panel_flg);
// The class of a part number: 10 gives 3, 11 gives 2, 98 gives 4; others 1
// for a main-body part, else the number itself.
int qor_sekbui_kind(int bui);
// The group code of the estimate settings for a part number class,
// part flag and tally flag: the group setting plus 1 (plus 980 with
// buiGroupflg 1); -1 when no group applies.
int qor_getBuiSiwake(int bui, int buiflg, int PanelFlg, int buiGroupflg);

// ---- Storey registration ---------------------------------------------------------------------

// Appends a storey at level `store` (a line from (0, store) to (1000,
// store) with grid-line attribute `attr`) to kj_inpkai. Nothing is appended
// when a storey already lies within 0.1 of that level. False when the
// storey array is at its limit: adjustment error 2 is raised and, in the
// adjustment's stop-on-limit mode, its stop flag set; true otherwise.
bool AddInpKai(double test, double store, int attr);

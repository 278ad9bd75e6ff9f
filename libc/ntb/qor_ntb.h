// The member helpers of the batch library: questions on steel materials,
// sections, panel zones, studs and beams, answered from the global record
// arrays of the current pass. They write nothing but their outputs; the
// pass globals below are the work tables of the passes that call them.
//
// Indices held in records (list indices, partners, links) are untrusted:
// they are resolved through the accessors below, which answer null for a
// negative index (the system's "none") and for an index outside the valid
// records (logged), so a damaged index reads as no record.
#pragma once

#include "inc/qor_buh.h"
#include "inc/qor_inp.h"
#include "inc/qor_kanri.h"
#include "inc/qor_mas.h"
#include "inc/qor_template.h"

#include <array>
#include <cstdint>
#include <source_location>
#include <string>
#include <vector>

// ---- Steel material codes ----------------------------------------------------------

// Queries of qor_kouzaiQ (the system writes them through _KQ, code first).
constexpr int _KCODE = 0;  // the normalised code
constexpr int _KNO = 1;    // the registry number (also 2 and 3)
constexpr int _KZM = 4;    // the group (shape kind)
constexpr int _KMAI = 5;   // the piece count
constexpr int _KSYU = 6;   // the kind class
constexpr int _KKJO = 7;   // the shape class
#define _KQ(code, query) qor_kouzaiQ((code), (query))

// Groups and shape classes the helpers compare with.
constexpr int KZM_MARU_CODE = 6;   // round bar
constexpr int KZM_YAMA_CODE = 8;   // angle
constexpr int KZM_YAMA2_CODE = 9;  // double angle
constexpr int KZM_BSF_CODE = 38;
constexpr int KZM_BS_CODE = 39;
constexpr int KZM_KJO_H = 1;
constexpr int KZM_KJO_COLM = 2;
constexpr int KZM_KJO_PIPE = 3;
constexpr int KZM_KJO_CT = 32;
// The code of a size given directly on the member.
constexpr int KZM_DIRECT_CODE = -9999;

// A steel material code resolved by a query: -9999 answers -9999 (query 5:
// 1); 0 and below 0; above 10000 the code itself; a short code 1 to 99 is
// normalised through the steel-kind registry (a group record: n * 101, else
// n + 100 * naibu of its parent, 0 without one; 1 to 50 that are neither log
// the program-code message with line 138). Queries outside 0 to 7 log the
// message with line 205 and give 0. A registry number without a loaded
// registry record (0, as in 1200, or beyond the records) gives 0 for the
// queries that read the record (5 to 7), and so does a short code whose
// record is missing.
int qor_kouzaiQ(int kzcode, int query);
// The kind class, shape class and piece count (0 becomes 1) of the code's
// group record; returns 0.
int qor_kouzai(int kzcode, int* syu, int* kjo, int* mai);

// ---- Section dimensions by shape class ------------------------------------------------

// The dimensions of a size record (d0..d4, mm) by the shape class of the
// code's group: shape class, piece count, W, H, X, T1, T2; outputs a class
// leaves alone keep the caller's values. Returns qor_kouzai's result.
int qor_kzsize_dims(int kzcode, const double* size, int* kjo, int* mai, double* W, double* H, double* X,
                    double* T1, double* T2);
// T1 and T2 of the same table.
int qor_kzsize_thick(int kzcode, const double* size, double* T1, double* T2);
// The edge dimension of purlin cover plates by shape class (0 for others).
double qor_kzsize_edgedim(int kzcode, const double* size);
// The reference flange thickness of a channel: (size[1] - size[2]) *
// 0.043745 + size[3]. Returns 0.
int qor_tf_MIZO(const double* size, double* tf);

// ---- Section sizes of beams and columns -----------------------------------------------

// Width, depth, third dimension and thicknesses of a beam at a position (0
// start, 1 end, 2 centre) from its list entry; a doubled section widens by
// its joint's gap, a haunched end takes the beam's end depth. 0, or -1 (all
// outputs 0) for an unknown shape class or a missing list entry.
int qor_KZhari(int hari, int glist, int pos, double* b, double* h, double* c, double* t1, double* t2);
// The same for a column, with loop 1 for a closed section (tube, pipe or a
// negative piece count). 0, or -1 (all outputs 0).
int qor_KZcolm(int colm, double* b, double* h, double* c, double* t1, double* t2, int* loop);
// The two outer dimensions of a section into pt (the second widened by the
// clearance for the doubled groups 9, 11, 12, 42 and 43).
void qor_GetKzSecSize(int kzcode, double clear, const double* size, double* pt);
// The standard group of the relation master for a shape kind. Returns 0.
int qor_kzshape_group(int kind, int* group);
// The HM type of a column (1 column, 2 stud) by mode (0 to 4).
int qor_colm_HMtype(int mode, int colm, int seflg);
// The columns at a node: the one above (colm), below (dcolm) and the
// governing one (ucolm: dcolm when there is one, else colm). Returns 0.
int qor_STcolm(int stno, int* colm, int* dcolm, int* ucolm);
// The diaphragm type setting for a column: mode 0 the setting below 2, other
// modes the setting of 2 or more (else 0), from sdiatypeL for a large column.
int qor_sdiatColmUS(int mode, int colm);

// ---- Panel zones ---------------------------------------------------------------------

// The node of a panel zone and its upper, lower and governing columns (-1
// none); -1 for a negative or unknown zone.
int qor_PZcolm(int pzno, int* ucolm, int* dcolm, int* colm);
// The number of load-carrying diaphragms of a zone; its type (0, 1, 2) into *type.
int qor_PzType(int pzno, int* type);
// The first and last diaphragm of a zone that pass the rib/inner filter (-1 none). Returns 0.
int qor_PZcolmDia(int nRibflg, int nUtiflg, int nPzNo, int* nUdiap, int* nDdiap);

// The plate range of a zone (pzno >= 0) or of a column end (pzno < 0): the
// column type, the vertex records (first and count), the first diaphragm and
// the governing, upper and lower columns. False when neither resolves.
bool qor_getPzPlateRange(int pzno, int colm, int seflg, int* colmtype, int* first, int* count, int* diafp,
                         int* gcolm, int* ucolm, int* dcolm);

// Capacities of the plate list of qor_getPzPlateInfo.
constexpr int PZ_PLATE_VERTEX_MAX = 32;  // vertices kept per plate
constexpr int PZ_PLATE_FLAGS = 40;       // entries of the flag array
constexpr int PZ_SECTION_PIECES = 39;    // panel-zone section pieces used

// The outputs of qor_getPzPlateInfo. The per-plate arrays hold `plc` (the
// capacity given) plates; the per-vertex arrays hold 32 vertices per plate.
struct QorPzPlateOut {
    int* lastvtx;          // index of the plate's last vertex record
    int* shape;            // shape code
    int* platr;            // position class
    int* pltanc;           // vertex count (may be null)
    int* edgeflag;         // per vertex
    std::array<int, 3>* plkaisak;  // bevel codes
    int* pltekino;         // per vertex
    int* flags;            // PZ_PLATE_FLAGS entries
    std::array<char, 40>* name;  // name text
    std::array<char, 16>* mark;  // mark
    std::array<char, 10>* leng;  // length text
    double* platu;         // thickness, mm
    std::int16_t* kikaku;  // material standard
    float* weight;         // unit weight
    int* kakuc;            // corner-hole count
    std::array<std::array<double, 2>, 4>* kakuxy;  // corner-hole centres
    std::array<double, 3>* plzahyo;                // per vertex
};
// The plates of a panel zone (or of a column end when pzno is -1) with their
// outlines, bevel codes, thickness, name, mark, material standard, weight and
// corner holes, matched to the parts of the composition records
// [buicomp_first, buicomp_end). *plc: in the capacity, out the plate count.
// False when the range cannot be resolved.
bool qor_getPzPlateInfo(int pzno, int colm, int seflg, int buicomp_first, int buicomp_end, int* plc, int* pztype,
                        const QorPzPlateOut& out);

// ---- Stud joint rules ------------------------------------------------------------------

// Stud end codes: 0 start, 1 end, 2 centre; 20 and above an intermediate
// support (tens the end, units the support number).

// A joint type adjusted to the stud's direction: at a reversed end 3/4, 7/8
// and 9/10 swap; other ends and types unchanged.
int qor_mabajnttype_dir(int colm, int seflg, int type);
// The adjusted type of joint-list entry jlist, with the double-cut flag and
// value of a type-4 joint (the entry's text, when it reads as a number,
// overrides them; a flag without a value takes the job settings' default).
int qor_mabajnttype(int colm, int seflg, int jlist, int* doubleCut, int* doubleCutV);
// Splits an intermediate-support code into its end code and support number.
void qor_getmabasijino(int* seflg, int* sijino);
// The face a stud end or support closes against (*wmen, -1 none) and its side (1 or -1).
int qor_mabaOsame(int colm, int seflg, int* wmen);
// The cut type of a stud end and its second-kind flag.
void qor_mabacuttype(int colm, int seflg, int* type, int* kind);
// 1 when the stud end lies above the crossed beam, 0 below.
int qor_mabacross(int hari, int colm, int seflg);

// ---- Beam records ---------------------------------------------------------------------

// The beam's kind (mode 0, 1 to 7) or detailed kind (other modes); -1 for a
// negative beam or a missing list entry.
int qor_hari_type(int mode, int hari);
// The section slot of a list entry for a zone (0 start, 1 end, 2 centre); -1
// outside the zones, for a missing entry or an unknown kind.
int qor_hari_LCR(int glist, int lr);
// The joint slot of a beam (or of a list entry when hari is negative) for a
// zone; -2 for a zone outside 0 to 2, -1 for a missing entry or an unknown kind.
int qor_harijnt_LCR(int hari, int glist, int lr);

// Whether a column reaches the size threshold of the common settings
// (defined with the beam part generation; 0 for a negative column).
int buh_colm_sizekjn(int colm);
// The column whose section a panel zone takes, of its upper and lower
// columns (-1 absent): the present one when only one is, else the lower one
// unless both are boxes, pipes or H sections of one group and the upper one
// is not thinner by more than 0.1 (defined with the column part generation).
void buh_colm_pzcolmUS(int ucolm, int dcolm, int* colm);

// For kind 14 (type 0; 31 for type 1; any kind for other types) with two
// equal sizes: the code of kind 31 (type 0) or 14 into *newcode and 1;
// otherwise the code itself and 0.
int qor_FBtoFBK(int type, int kzcode, int size1, int size2, int* newcode);

// ---- Text helpers of the part pass (defined with it in buhc/mark) ------------------------

// Removes leading and trailing blanks in place; 0, or 1 for a text over 257
// characters (left unchanged).
int qor_strtrim(char* text);
// The value text of one size column into text (at least 11 bytes), by kind:
// 2 tenths ("%5d" with a point before the last digit, blanks for a last digit
// 0), 3 "%6d", 1 "%10s" of the 10-byte ctext, 4 the tenths as "%d.%d" or
// "%d"; other kinds an empty text.
void qor_kzsize_edit(char* text, int kind, int value, const char* ctext);

// ---- Pass globals ----------------------------------------------------------------------

// Work tables of the passes that call these helpers. They live beside the
// file arrays and are emptied by the reset registry (qor::reset_all) at the
// start and end of a batch run; only the pass's own thread writes them.
extern QorArray<double> plate_size;   // plate thicknesses, mm, ascending
extern int n_plate;
extern QorArray<double> filler_size;  // filler thicknesses, mm, ascending
extern int n_filler;
extern QorArray<double> kaijnt_z;     // storey joint levels, mm
extern int n_kaijnt;
extern QorArray<double> setsu_z;      // the levels kept for tier numbers
extern int n_setsu;

// One row of a sleeve area table: section H and B and 18 sleeve-diameter columns.
struct T_slv_info_col {
    std::int16_t diameter;  // sleeve diameter of the column
    std::int16_t distance;  // distance to the unreinforced zone
    std::int16_t platu;     // plate thickness, tenths
    std::int16_t width;     // plate width, tenths
    std::int16_t count;     // plate count
};
struct T_slv_info {
    std::int16_t H;
    std::int16_t B;
    T_slv_info_col col[18];
};
constexpr int SLV_INFO_ROWS = 91;
// The five sleeve area tables (each SLV_INFO_ROWS rows when loaded).
extern QorBlock<T_slv_info> slv_info[5];
// The result text shared by the part and member-mark name helpers, one per
// thread (worker threads call them).
extern thread_local char AP_msg[80];

// ---- Records by index ---------------------------------------------------------------------

// The management entry of an input array (inp_kanri), of a part array
// (buh_kanri) or of a master (mas_kanri); null when the table does not hold it.
const T_fil_kanriL* ntb_inp_entry(int memno);
const T_fil_kanriL* ntb_buh_entry(int memno);
const CQorKanri* ntb_mas_entry(int memno);

#define QOR_NTB_ACCESSOR(fn, array, entryfn, memno)                                                    \
    inline auto* fn(long long i, const std::source_location& where = std::source_location::current()) \
    {                                                                                                  \
        return QorValidAt(array, entryfn(memno), i, where);                                            \
    }
QOR_NTB_ACCESSOR(ntb_setten, kj_setten, ntb_inp_entry, KJ_SETTEN_MEMNO)
QOR_NTB_ACCESSOR(ntb_hashirah, kj_hashirah, ntb_inp_entry, KJ_HASHIRAH_MEMNO)
QOR_NTB_ACCESSOR(ntb_harih, kj_harih, ntb_inp_entry, KJ_HARIH_MEMNO)
QOR_NTB_ACCESSOR(ntb_inphashira, kj_inphashira, ntb_inp_entry, KJ_INPHASHIRA_MEMNO)
QOR_NTB_ACCESSOR(ntb_panelz, kj_panelz, ntb_inp_entry, KJ_PANELZH_MEMNO)
QOR_NTB_ACCESSOR(ntb_hashiralist, kj_hashiralist, ntb_inp_entry, KJ_HASHIRALIST_MEMNO)
QOR_NTB_ACCESSOR(ntb_harilist, kj_harilist, ntb_inp_entry, KJ_HARILIST_MEMNO)
QOR_NTB_ACCESSOR(ntb_tugitelist, kj_tugitelist, ntb_inp_entry, KJ_TUGITELIST_MEMNO)
QOR_NTB_ACCESSOR(ntb_diadetail, kj_diadetail, ntb_inp_entry, KJ_DIADETAIL_MEMNO)
QOR_NTB_ACCESSOR(ntb_tkplzah, buh_tkplzah, ntb_buh_entry, BUH_TKPLZAH_MEMNO)
QOR_NTB_ACCESSOR(ntb_plmark, buh_plmark, ntb_buh_entry, BUH_PLMARK_MEMNO)
QOR_NTB_ACCESSOR(ntb_buicomp, buh_buicomp, ntb_buh_entry, BUH_BUICOMP_MEMNO)
QOR_NTB_ACCESSOR(ntb_sleevezah, buh_sleevezah, ntb_buh_entry, BUH_SLEEVEZAH_MEMNO)
QOR_NTB_ACCESSOR(ntb_kzmark, buh_kzmark, ntb_buh_entry, BUH_KZMARK_MEMNO)
QOR_NTB_ACCESSOR(ntb_kikaku, mas_kikaku, ntb_mas_entry, MAS_KIKAKU_MEMNO)
#undef QOR_NTB_ACCESSOR

// The common settings (record 0 of kj_comspec), or null when not loaded.
const T_kj_comspec* ntb_comspec();

// ---- Sort keys, bit arrays, member lists and length rounding ---------------------------

inline T_kj_Hosoku* ntb_Hosoku(long long i, const std::source_location& where = std::source_location::current())
{
    return QorValidAt(kj_Hosoku, ntb_inp_entry(KJ_HOSOKU_MEMNO), i, where);
}
inline T_kj_bracelist* ntb_bracelist(long long i,
                                     const std::source_location& where = std::source_location::current())
{
    return QorValidAt(kj_bracelist, ntb_inp_entry(KJ_BRACELIST_MEMNO), i, where);
}

// The material sort keys of a steel code with its standard kzkik (1 to 100,
// others read as 100) and a second standard ch: no1key (class, standard
// order, standard), no2key (registry number, steel order) and no3key (the
// same key of ch, 0 when none or equal to no1key). Returns no1key * 10000 + no2key.
int qor_KK_sortkey(int mode, int kzkik, int ch, int kzcode, int* no1key, int* no2key, int* no3key);
// Bit n of a byte array (bit 0 the most significant bit of byte 0): mode '0'
// or '1' sets it, '?' reads it. Returns the bit for '?', else 0; a negative
// n does nothing and reads 0.
int qor_bitarray(char mode, std::uint8_t* bits, int n);
// Order of two sleeve records for the sleeve sort: by the sort key of the
// sleeve's standard, then by eleven further fields; negative, 0 or positive.
int qor_sleeve_compare(const T_kj_sleeve& a, const T_kj_sleeve& b);
// The secondary members (kj_Hosoku) attached to a column (mode 0, piece -1),
// to a beam piece (mode 0), or the continuous run through record haip (mode
// 1), into hmem (grown as needed; in mode 1 it must hold one element), their
// count into *hc. Returns 0.
int qor_Hosoku_get(int mode, int haip, int piece, int hcmax, int* hc, QorArray<int>& hmem);
// 1 when list entry listp of the column (zaiflg 0), beam (1) or joint (2)
// list is a dummy; a negative listp is a dummy joint only.
int qor_dammyList(int zaiflg, int listp);
// A length rounded up to whole millimetres (lentype 0) or to 5 mm steps by
// the step table of lentype 1 to 5.
int qor_round(double len, int lentype);
// The weld applications 113 and 114 with their root gaps and groove angles
// (the first two values of buh_gap) for a thickness, two of each.
void qor_gap_pair(double thick, int* codes, double* gaps, double* angles);

// Groove gap of a weld application tt for a plate thickness t (defined with
// the beam part generation): root gap, groove angle, shrinkage, direction
// flag and insertion depth. Returns the groove record used, -1 for none.
int buh_gap(int tt, double t, double* gap, double* ksd, double* tidimi, int* muki, double* sasikomi);

// ---- Anchor-bolt fittings and base-plate corner cuts -------------------------------------

// An anchor plate or washer: shape (1 square, else round), hole diameter,
// size and thickness, tenths of a millimetre; a value <= 0 means none.
// Texts of these helpers fit QOR_FITTING_TEXT bytes.
constexpr int QOR_FITTING_TEXT = 50;
// Count (1 or 0), weight (grams, hole not deducted) and size text of a
// plate described by acitainfo; outtype 1 is the material-list form.
void qor_teityakuweld(int outtype, const int* acitainfo, int* mai, double* ww, char* tbuf);
// The end-shape text of an anchor bolt ("L", "J", ... followed by "ﾈｼﾞ") and
// the text of its anchor plate (empty without one).
void qor_teityakumoji(int outtype, int hock, const int* acitainfo, char* tbuf, char* platetext);
// The parent-child filler row for an anchor-bolt diameter (mm) and a base
// plate thickness (mm), or -1 (with use 1 and no row: the message).
int qor_getWasherFiller(int use, int nAncKei, double dBplAtsu, std::string& message);
// The number column of a filler row (0 for a row outside the table).
int qor_getWasherFiller_no(int row);
// A washer: its plate and the filler row (negative: none).
struct QorWasher {
    int acitainfo[4];
    int filler;
};
// The material-list texts of an anchor bolt's fittings, each cleared to len
// bytes first: spec text, anchor plate, washer and filler (prefixed with
// their names when prefix is 1).
void qor_getWasherFiller_text(int prefix, int outtype, int hock, const int* plate, const QorWasher& washer, int len,
                              char* spec, char* platetext, char* washertext, char* fillertext);
// One corner cut of a base plate: two dimensions (tenths) and the chamfer flag.
struct QorSumiCut {
    int cut1;
    int cut2;
    int chamfer;
};
// The four corner cuts of a base plate from a text like "50,50/30,30" or
// "C10,C10". Returns 0, or 1 when the text holds no field.
int qor_abolt_bsumicut(const char* isumi, QorSumiCut* sumicut);

// ---- Bolt lengths, weights and grades ---------------------------------------------------

// Steel groups of bolts: high-strength, the second bolt kind, anchor bolts,
// and bolts as long as their grip that weigh nothing.
constexpr int KZM_HTB_CODE = 16;
constexpr int KZM_BOLT2_CODE = 17;
constexpr int KZM_ANCHOR_CODE = 18;
constexpr int KZM_GRIPBOLT_CODE = 37;

// Length under head (mm) and weight of one bolt (kg) for a grip (mm).
// Returns 0, or -1 (outputs 0) for a bolt size not registered.
int qor_boltw(int splflg, int hock, int* acitainfo, int kzcode, int kik, int kei, double grip, int factor,
              int rndmode, int* kubi, double* weight);
// The weight of one bolt (kg) of a grade, diameter and length; nBtype 0 an
// anchor bolt with its nuts and anchor plate.
void qor_getBoltWeight(int nBtype, int kik, int kei, int nBngasa, int hock, const int* acitainfo, double* weight);
// The bolt weight of a plate part (kg, or tonnes with unit 1); 0 for an
// index outside the part array.
double qor_getBoltWeight_plmark(int plmark, int unit);
// The weight of one high-strength bolt from the weight master (kg). Returns
// 0 when *tanw is the weight to use, -1 when the caller computes it.
int qor_bolttanjyu(int kzcode, int kik, int kei, int kubi, double* tanw);
// The nut count of a bolt by its group and hook shape.
void qor_ancnut(int kzcode, int hock, int* nut);
// The bolt division (1 or 2), the steel code of its kind and the part kind
// (17 or 18) of a grade.
void qor_jntboltype(int kik, int* bolkubun, int* bolcode, int* buhin);
// The grade to use for a high-strength bolt on a member of painting kind 4.
void qor_boltkikhen(int kzcode, int kik, int tosou, int* newkik);

// ---- Bolt rows and deleted bolts -------------------------------------------------------

// Rows of a joint and bolts per row (bits of a row's deleted-bolt set).
constexpr int QOR_BOLT_ROWS = 9;
constexpr int QOR_ROW_BOLTS = 64;
using QorBoltBits = std::array<std::uint8_t, 8>;

// The bolt count an arrangement code can hold (mode 1: its row count).
void qor_BraceCrossBOLT(int mode, int gaset, int ibol, int* obol);
// The flange bolt row code of a joint-list entry (1 for none or an invalid code).
int qor_GetFlnBoltRetu(int jlist);
// Mirrors in-row bolt numbers (n becomes retuhon - n + 1) and sets their bits.
void qor_rev_bolno(int retuhon, int count, std::vector<int>& bolno, QorBoltBits& bits);
// The deleted bolts of a joint by row from a text like "3/7-8": the row count
// into *rows (on entry the byte size of counts), per-row counts, lists and
// bit sets (bitslots of them cleared). A joint of more than QOR_BOLT_ROWS rows
// or QOR_ROW_BOLTS bolts in a row yields empty results.
void qor_jnt_retudelbolt(const char* text, int sort, int kind, int rowcode, int total, int reverse, int* rows,
                         int* counts, std::vector<std::vector<int>>& lists, int bitslots, QorBoltBits* bits);

// ---- Brace splices, plates and lengths -------------------------------------------------

// Cross-detail sizes of a brace-list entry for the end side (wf 0) or the wing side.
void qor_BraceXSPL(int listp, int wf, double* e, double* e2, double* e3, double* p, double* g);
// Splice plate width, length and gap of a brace-list entry (a 1: the wing side's width).
void qor_BraceSPL(int listp, int a, double* width, double* length, double* c);
// The splice type of a joint-list entry at flange a (2 for a joint without one).
int qor_spljnttype(int jlist, int a);
// Rounds a brace length to the job's step (nearest, halves up). Returns 0.
int qor_bracelen_round(double* len);
// End plate sizes of a brace-list entry by end plate type 1 to 4. Returns 0
// when the two widths agree, 1 when not, -1 for bad arguments.
int qor_brace_hagosizeH(int blist, int a, int hgtype, double* LA, double* LB, double* LS, double* WA, double* WB,
                        double* LX, double* LC);

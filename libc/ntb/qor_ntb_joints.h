// Member helpers of gussets, plates, storey tiers and beam ends: gusset
// clearances, edge distances and bolt layouts; the registered plate
// thicknesses and end-plate sizes; storey joint levels and tiers; gable
// position codes and site-weld marks; the rules of a beam end. Like the rest
// of qor_ntb.h they read the pass's global arrays and write only their
// outputs (the plate and level lists excepted, which their set-up functions
// build for the pass).
#pragma once

#include "libc/ntb/qor_ntb.h"

// ---- Gusset sizes -------------------------------------------------------------------

// The two clearances of gusset type 0 to 4 for a steel thickness (tenths of
// the common settings' limit are compared: at or above the limit the thick-steel
// pair). A type outside 0 to 4, or no common settings, gives 0, 0.
void qor_guskataclr(int type, int tetusei, double* clr1, double* clr2);
// End, edge and third edge distances (whole mm) of a joint-list entry; 0, 0,
// 0 for a negative or missing entry.
void qor_gus_gase(int jlist, int* hasi, int* heri, int* herie3);
// The gusset edge type of a joint-list entry (member kind syu: 0 beam, other
// column/stud; beam hp and end seflg choose the beam's second default); 0 for
// a negative or missing entry or joint type 5.
int qor_gus_heritype(int syu, int jlist, int hp, int seflg);

// Rows kept in the row arrays of qor_gus_size: bhon and bl hold this many
// entries; rows beyond are counted in nn but not stored.
constexpr int GUS_ROW_MAX = 10;
// A gusset plate's lengths and bolt layout (see the source for the forms).
void qor_gus_size(int clrtype, int jcut, int boltp, int yoko, int hon, int heri, double sei, const double* pp,
                  const double* ee, const double* cc, double rad, double ee3, double* sl, double* gl, double* rl,
                  int* nn, int* bhon, double* bl, double* fkata, double* fcutn);

// Entries of the side arrays of qor_gus_Heninfo (sides 0 to 3 are filled).
constexpr int GUS_SIDE_MAX = 9;
// Weld kinds, root gaps and shrinkage allowances of a gusset's sides.
void qor_gus_Heninfo(int iCGflg, int hoko, const double* clear, double tt, int* rtkno, double* rgap, double* rksd);

// ---- Beam helpers these rules call ------------------------------------------------------

// A joint type as seen from a beam end: at an end (0, 1) whose `kataha` is 1
// the pairs 3/4, 7/8 and 9/10 exchange; then a type 4 counts as 3 where the
// end's `nosetori` is set. A negative or missing beam or the centre (2) keep it.
int qor_harijnttype_dir(int hari, int seflg, int type);
// The OK type of a beam: 3 (a girder) or 4 (a small beam). Mode 0, or no list
// entry: 4 when buzaiflg[1] is '4'. Modes 1 and 3: 4 when the entry's girder
// setting is 2, else that setting + 3 (mode 3 also 4 for list kinds 4 and 5);
// other modes the setting + 3. 3 for a missing beam.
int qor_hari_OKtype(int mode, int hari);

// ---- Plate sizes --------------------------------------------------------------------

// Builds the registered plate (registry 15) and filler (registry 25)
// thickness lists, ascending.
void qor_plsizeSet();
// The registered thickness at or above t (within 0.001), else the largest;
// t itself while the list is empty.
void qor_plsize(double t, double* pl);
// t raised by the step code flg (see the source); t itself on an empty list.
// Returns 0.
int qor_plsizeup(double t, int flg, int ijomim, double* pl);
// The paint area of a section (kzcode, sizes A, B, C; index its record in
// kzm_size) in m2 per metre, *menseki, and the widths of its four faces in
// m, smenseki; *getflg 0 when the section's group has a face table, else 1
// (faces 0).
void qor_kz_tanmenseki(int kzcode, int index, const double* size, double* menseki, double* smenseki, int* getflg);
// The section fup flange steps and wup web steps up from size in the size
// master (sizes compared in whole millimetres): *kzcode and osize the new
// section. An H without such a size becomes a built-up H of raised plates
// when ibh is 1 (else 1 with the input kept); an angle without one gets the
// raised plate and the plate-angle code with ibh 1 but still returns 1.
// Returns 0 found or replaced, 1 not found.
int qor_kzsizeup(int fup, int wup, int ibh, int ikzcode, const double* size, int* kzcode, double* osize);
// The filler size for a gap t: of the first size not below t - 0.001
// (stepped flg sizes further for flg above 1, at most to the largest) and the
// one before it, the nearer (the larger on a tie); the largest for a gap
// above all; t itself without filler sizes.
void qor_fillsizeup(double t, int flg, double* pl);
// The offset *cl from a section's centre line of the web face that a plate
// of thickness gt meets on side `side` (0, 2; odd sides give 0), and the
// length *sl beside it.
void qor_KzWebOfs(int kcode, const double* size, int side, double gt, double* cl, double* sl);
// The tolerance under which two plates of a shape and size count as the same.
void qor_plsame_alw(int keijyo, double haba, double taka, double* falw);
// The sizes of the end plate or cut-T plate of joint-list entry jlist at a
// beam (maba 0) or stud (maba 1) end, all cleared first.
void qor_PLT_size(int hari, int seflg, int maba, int jlist, double* h, double* d, double* th, double* tf,
                  double* len, double* plth, double* pltlen, double* rec);
// The web splice plate count of a joint-list entry; 0 for beam type 78.
int qor_webPLmai(int hari, int glist, int jlist);
// Changes a stud column list entry's plate standards and thicknesses by the
// fitting inputs at the column's end.
void qor_MabaTaikoAtsuChange(int colm, int clist, int seflg);

// ---- Records by index (the arrays these helpers add) ------------------------------------

#define QOR_NTB_ACCESSOR(fn, array, entryfn, memno)                                                    \
    inline auto* fn(long long i, const std::source_location& where = std::source_location::current()) \
    {                                                                                                  \
        return QorValidAt(array, entryfn(memno), i, where);                                            \
    }
QOR_NTB_ACCESSOR(ntb_subtouriz, kj_subtouriz, ntb_inp_entry, KJ_SUBTOURIZ_MEMNO)
QOR_NTB_ACCESSOR(ntb_braceYh, kj_braceYh, ntb_inp_entry, KJ_BRACEYH_MEMNO)
QOR_NTB_ACCESSOR(ntb_braceKh, kj_braceKh, ntb_inp_entry, KJ_BRACEKH_MEMNO)
QOR_NTB_ACCESSOR(ntb_inphari, kj_inphari, ntb_inp_entry, KJ_INPHARI_MEMNO)
QOR_NTB_ACCESSOR(ntb_inpshigu, kj_inpshigu, ntb_inp_entry, KJ_INPSHIGU_MEMNO)
QOR_NTB_ACCESSOR(ntb_gusplh, buh_gusplh, ntb_buh_entry, BUH_GUSPLH_MEMNO)
QOR_NTB_ACCESSOR(ntb_buimark, buh_buimark, ntb_buh_entry, BUH_BUIMARK_MEMNO)
#undef QOR_NTB_ACCESSOR

// ---- Storey joint levels and tiers ------------------------------------------------------

// Collects the storey joint levels (mode 0 every marked sub level; 1 those at
// which a column joint lies; 2 the same without studs) into kaijnt_z.
void qor_kaijntSet(int mode);
// The storey joint levels of the mode at which a (non-stud) column is
// spliced, into setsu_z (n_setsu).
void qor_SetsuSet(int mode);
// The tier (from 1) of a beam by its start level; -1 for a missing beam.
void qor_GJnoGet(int hari, int* setsu);
// The tier of a floor (kind 1) or wall brace by its lower end; -1 for a
// missing brace.
void qor_VJnoGet(int kind, int brace, int* setsu);

// ---- Gusset positions, marks and composition records -------------------------------------

// The gusset position code at an end of a beam by its type (1 to 7); -1 for
// another type or end.
int qor_gasend_pos(int hari, int seflg);
// The site-weld mark of a beam gusset welded to a column: with spec 2362
// set, a partner beam joined to a column (found from the member's end when
// `search` is set) makes *newmark 57/59 (HM type 1) or 84/82 (by hantei) and
// *zaichg 1; else the mark stays.
void qor_gus_haritocolm(int search, int hantei, int zaimark, int zaiflg, int zaifp, int seflg, int* zaichg,
                        int* newmark);
// The composition record of a part mark that belongs to a gusset plate; -1.
int qor_GusplhToBuicmp(int gus, int mark);

// ---- Midpoint searches of the beam helpers ------------------------------------------------

// 0 when point lies at the midpoint of a beam's axis points (a gable beam:
// of either element, *nHon 0 or 1; mode 1 tests a curved gable as one
// element), else 1.
int qor_hari_JudgeMidPntX(const T_kj_harih& h, const double* point, int* nHon, int mode);
// The first beam (kind 0 input beams, other adjusted beams) whose midpoint is
// the point, with its element in *nHon; -1 when none.
int qor_hari_FindMidPntX(int kind, const double* point, int* nHon);
// 0 when the point lies at the midpoint of the column's two axis points.
int qor_colm_JudgeMidPntX(const T_kj_hashirah& c, const double* point);
// The first column (kind 0 input columns, other adjusted columns) whose
// midpoint is the point; -1 when none.
int qor_colm_FindMidPntX(int kind, const double* point);

// ---- Beam end rules -----------------------------------------------------------------

// The rigidity of a beam end: 0 pinned, 1 to 3 rigid, 4 left out of diaphragm
// and rib work, -1 no beam or no answer, -2 no list entry.
int qor_fixorpin(int hari, int lr);
// The haunch at a beam end: 0 none, 1 width, 10 depth, 11 both, negated where
// the piece's own haunch setting covers the end; *UDhunch 1 on the lower flange.
int qor_hunchari(int hari, int tanb, int* UDhunch);
// Whether an input diaphragm of kind 5 at a flange of an end gives way to the
// list haunch: 0 (dtype the kind), -1 the haunch covers the flange, -2 the
// lower flange takes it (dtype 0 for both).
int qor_hunchhantei(int inph, int se, int ud, int listp, int* dtype);
// The joint kind at a beam end of a tube or pipe section (*kind 1 end plate, 2
// cut T); returns 1 for a joint types 7/8 (or a section of kind 6 with -2 pieces).
int qor_joint_hariCT(int hari, int seflg, int* kind);
// The taper flag of a panel zone (0 to 3).
int qor_GetFlgHShibori(int nPzNo);
// Which end of a beam lies at a node: 0 the start, 1 the end (also when both
// lie as far); -1 for a missing node or beam.
void qor_node_hariend(int node, int hari, int* seflg);
// How the flanges of crossing beam tori (its end seflg meeting the web of
// cantilever hari at position code pos) stand against hari's flanges:
// fwflg[0] the upper, fwflg[1] the lower: 1 a face of tori's flange lies
// within hari's flange thickness, 0 tori's flange lies inside hari, -1
// outside. Both -1 for a beam used sideways or a missing beam.
void qor_cantiF(int hari, int tori, int seflg, int pos, int* fwflg);
// 1 when gable beam hari's apex (cntz[1]) lies within 0.001 of the line of
// piece seflg of beam kousa, else 0 (always 0 for a beam that is no gable).
int qor_kousa_top(int hari, int kousa, int seflg);
// *hanlen, the plan distance from a beam's end point to the end of its
// haunch: the end point moved along the end axis by inphan (type 1: by the
// haunch start shf past the end's diaphragm plus the end's level offset)
// and projected on the beam's plan line. hunc, leng and fe are only traced.
// Returns 0; -1 (*hanlen 0) for type 1 without a list entry or with a level
// offset below 0.1, or (*hanlen inphan) for a missing beam.
int qor_hanchi_kyori(int type, int hari, int seflg, double shf, double hunc, double leng, double fe, double inphan,
                     double* hanlen);
// The gusset position code *pos of stud maba's end seflg (20 and above an
// intermediate support) under beam hari: the end's joint position, an apex
// position (50) refined to 30, 31, 40 or 41 by the side the stud's closing
// face turns to and the beam's gable type, unless the beam's stud-gusset
// switch is set, the joint is a split tee (7, 8) or the stud stands square
// to the beam (within alw). A missing stud leaves *pos.
void qor_gastop_maba(int hari, int maba, int seflg, double alw, int* pos);
// *rib 1 when beam hari needs a back rib behind stud maba's end seflg (20
// and above an intermediate support), else 0: none where the stud's no-rib
// digits, its joint or the job settings turn it off, or where another stud
// or a crossing beam meets the beam within the back-rib distance. A
// sideways beam keeps its rib when only beams lie near. Missing members give 0.
void qor_colm_urarib(int hari, int maba, int seflg, int* rib);
// The angles (radians) at which a cut plane of normal cv meets the flanges
// (frad) and the web (wrad) of a member with axes buzaiz.
void qor_cutangle(const double (*buzaiz)[3], const double* cv, double* frad, double* wrad);
// 1 when five points (four corners and the closing point) form a rectangle.
int qor_kukei(int nt, const double (*tz)[2]);
// The haunch length at a shortened end (integer mm).
void qor_osameHlen(int fMaxLen, int fMaxDif, int fMaxHaba, int fFixHaba, int* fFixDif, int* fFixLen);
// The numbering of a member's four side faces: kind 0 a column (by the
// rotation of its input record), 1 a beam (by its direction, laid-flat bit,
// section and udflg); inp below 0 takes the member's own input record. The
// outputs are the member's face numbers of faces 0 to 3. Returns 0, -1 for a
// negative member, another kind or a missing record.
int qor_buzaizmen(int kind, int member, int inp, int* o0, int* o1, int* o2, int* o3);
// 0 when the midpoint of a and b lies within 0.1 of dZahyo on every axis, else 1.
int qor_JudgeMidPntX(const double* a, const double* b, const double* dZahyo);
// The member (kind 0 columns, 1 beams; flag 0 input records, else adjusted)
// whose midpoint is the point, with its element in *end; -1 when none.
int qor_JudgeMidPntX_buzai(int kind, int flag, const double* point, int* end);
// The gusset type between a beam and a column: 4 for a girder, else 83,
// unless the site-weld rule gives another.
int qor_gus_haritocolm_type(int hari, int zaiflg, int zaifp, int seflg, int* found);

// Groove gap of a weld application tt for a plate thickness t (defined with
// the beam part generation): root gap, groove angle, shrinkage, direction
// flag and insertion depth. Returns the groove record used, -1 for none.
int buh_gap(int tt, double t, double* gap, double* ksd, double* tidimi, int* muki, double* sasikomi);

// ---- Section outlines ------------------------------------------------------------------

// A rectangle b by h as a closed five-point polygon, starting at the corner
// (cx, cy) that cflg names (0 and 4 upper right, 1 lower right, 2 lower left,
// 3 upper left; any other cflg: (cx, cy) is the centre), clockwise.
void qor_RecToPol(int cflg, double b, double h, double cx, double cy, int* nt, double (*tz)[2]);
// The outline of an H section about its centre (flg 0: 13 points; else 17
// with chamfered corners of length size[4]), clockwise, closed.
void qor_kzsec_H(int flg, const double* size, int* nt, double (*tvw)[2]);
// Room of the outline arrays of qor_kzdan and qor_colmdan.
constexpr int KZDAN_POINT_MAX = 40;
// The outline of one face (side 0 the whole section) of a section in its own
// plane: kflg 1 treats a pipe as a tube; kflg above 2 (at most
// KZDAN_POINT_MAX - 1) draws a pipe as a polygon of kflg corners; kflg 2 or
// below 0 gives no points (nt 0).
void qor_kzdan(int kflg, int side, int kzcode, const double* size, double gt, int* nt, double (*tvw)[2]);
// The whole section outline of a column placed in plan (turned by kaiten2
// and moved by its offset zx, zy); kflg 0 gives a pipe as its position and
// diameter.
void qor_colmdan(int kflg, int colm, int* nt, double (*txy)[2]);

// ---- Beam end references and joint positions -----------------------------------------------

// The attachment kind and member at a beam end (-1, -1 for a negative beam).
int qor_haritori(int hari, int seflg, int* type, int* tori);
// The signed plan offset from a beam's centre-line end to its grid point,
// measured into the beam.
void qor_harikijun(int hari, int tanb, double* rl);
// The offset of the reference named by a joint reference code (1 far face,
// 3 centre, 6 near face; along axis jxy at a panel-zone end).
void qor_harikijun3(int hari, int tanb, int jxy, int jtype, double* rl);
// The offset of a column reference along a global axis at a panel-zone end;
// 1 (rl 0) when the end is not in a panel zone or the beam crosses the axis.
int qor_harikijun2(int hari, int tanb, int jft, int type, double* rl);
// The beam's joints as plan distances from its start grid point, ascending,
// with their pairs (four entries each, cleared first).
void qor_harijntsort2(int hari, int* nj, double* jlen, int (*jinfo)[2]);

// ---- Gable beams ----------------------------------------------------------------------

// The gable type of a beam (0 not a gable; 1 to 4 by its piece count), the
// piece count nps and the apex piece psno (mode 1 leaves arc beams out).
void qor_gassyou_type(int mode, int hari, int* type, int* nps, int* psno);
// The joint count and piece numbers at one end of a beam by its gable type,
// its joint count and its type; 0, 0, 0 where the table has no row.
void qor_setgo_psno(int hari, int seflg, int* jc, int* np1, int* np2);
// The gusset position code at the apex joint of a gable beam by element (0,
// 1); 20 otherwise.
int qor_gastop_pos(int hari, int elno);

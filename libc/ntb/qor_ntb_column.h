// Member helpers of columns: positions, axes and flags of a column, the
// edges of its plan outline, its faces and centres, the steel standards of
// its parts and panel zones, its ribs, and the least of the diaphragm rules
// that these need. Like the rest of qor_ntb.h they read the pass's global
// arrays and write only their outputs (qor_ComPanel_HighKikaku also marks the
// beams of its zone).
#pragma once

#include "libc/ntb/qor_ntb_beamaux.h"
#include "libc/ntb/qor_ntb_brace.h"

// ---- Column positions, axes and flags ---------------------------------------------------

// The offset of the column's section centre from its reference point kten
// (1 to 9; 9 the centre itself), in the section's own axes. 0, or -1 with
// cido (0, 0) for a bad column, point number, list entry or outline.
int qor_GetColmIdoC(int colmp, int kten, double* cido);
// Both end points of an input column moved by their move vectors (six doubles).
void qor_colm_ZahMove(const T_kj_inphashira& inp, double* zah);
// End nSe (0, 1) of an input column moved by its move vector. Returns 0
// (1, zah zero, for another end).
int qor_colm_ZahMoveOne(const T_kj_inphashira& inp, int nSe, double* zah);
// The moved end point nSe of a column header. 1 (zah zero) for a missing
// column or an end other than 0 and 1, else 0.
int qor_colm_ZahGet(int nColmp, int nSe, double* zah);
// The section centre cen and the unit axes u, v, w of a member from its end
// points fZah (six doubles), its offsets fZure along v and w and its turn
// fRad about u.
void qor_Ccenter(const double* fZah, const double* fZure, double fRad, double* cen, double* u, double* v,
                 double* w);
// The lowest column of the chain of continuous columns below colm; -1 when it
// has none. A chain that runs back into itself ends at its last new column.
int qor_hashira_renzkdown(int colm);
// *naname 1 when the column leans (its axis z more than 0.01 from 1), else 0.
void qor_colm_naname(int colm, int* naname);
// *hoko 1 when xy and kaiten are both zero or both not, else 0; 0 for round bars.
void qor_colm_hoko(int xy, int kaiten, int kcode, int* hoko);

// ---- Column outline edges ------------------------------------------------------------------

// The edge of a column's plan outline that the line through pt along uv
// meets (qor_Chenno, facing against uv, in the plane square to the column's
// axis). mmode: ones 0 the steel outline at the foot (an SRC column's
// skeleton), else the outline box of qor_colmhougan; tens 1 rejects a line
// that passes beyond the ends of the edge it meets; 100 added moves every
// edge out by the column's diaphragm projections. -1 for none or a missing
// column.
int qor_colmhenno(int colm, int mmode, const double* pt, const double* uv);

// The side (0 to 3) of a column that the plan direction u points to, by its
// angle from the column's second axis (0 within 45 degrees of it, then 3, 2,
// 1 counter-clockwise); -1 for a missing column or no angle.
int qor_colmhenno3(int colm, const double* u);
// The side (0 to 3) of a column that the plan direction u enters, by its
// angle theta (0 to 360) from the column's local y axis: 1 up to 45 and from
// 315, 0 between 45 and 135, 3 from 135 to 225, 2 between 225 and 315; -1
// for a missing column.
int qor_colmhenno2(int ncolm, const double* u);
// Where the line (pt, uv) running into side henno (0 to 3) of a box column
// with rounded corners (radius: the list's fourth size) meets it: returns -1
// on the flat of the side (cmp the point, cmv the side's normal), 0 to 3 the
// corner whose arc it meets (cmp on the arc, cmv the arc's tangent there),
// -2 for no hit: another section, a line not running into the side, a side
// outside 0 to 3 (cmp and cmv zero).
int qor_colm_corner(int colm, int henno, const double* pt, const double* uv, double* cmp, double* cmv);
// The shift *gzure of the bolt group at end seflg of an angle-section column
// (joint-list entry jlist; -1 none) when the job settings lays angle bolts
// on the leg gauges: half the leg met less its first gauge and half the bolt
// span (the second gauge for standard-gauge joints or none, else the pitches
// of one row, doubled for two gauge lines); 0 otherwise. A column without
// list entry leaves *gzure.
void qor_colm_gaugeL(int colm, int seflg, int jlist, double* gzure);
// The concrete outline bxy (*nbt points, closed by the first again) of an
// SRC column base around its steel lines (ctz taken in pairs, gc points):
// each line moved to its left and extended by the common settings' offsets,
// neighbours cut where they cross, concave corners and steps below the
// chamfer limit removed; with rotflg turned about the origin by the column's
// angle (angflg: its second angle). bxy has room for bmax points; an outline
// that does not fit is refused (*nbt 0, logged).
void qor_base_SRCgaikei(int colm, int rotflg, int angflg, int gc, const double (*ctz)[2], int bmax, int* nbt,
                        double (*bxy)[2]);
// The inner and outer outline (zai) and edge (hen) of an SRC column's
// concrete that the plan line (pt, uv) meets, with the distances fc (minus
// the nearest and farthest crossing along uv); mode 0 centres the outlines
// on the column's foot and offset, other modes on its steel centre; khen
// bars outlines from the inner choice (see the source). 0 when both were
// found, else 1 with the outputs cleared.
int qor_colmhennoSRC(int mode, int colm, int khen, const double* pt, const double* uv, int* zai, int* hen,
                     double* fc);
// Where a beam line meets the column outline txy (nt points, closed) exactly
// at a corner of edge *hen (jse 0 its start, 1 its end), steps *hen to the
// neighbouring edge on the side the beam end is inserted from, when the line
// ss -> ee crosses that edge.
void qor_colmhen_reset(int hari, int tanb, const double* ss, const double* ee, int jse, int nt,
                       const double (*txy)[2], int* hen);

// ---- Column faces and centres ------------------------------------------------------------

// The faces of column ncol along beam nhari whose end tanb (of the beam's
// points sxyz, exyz) meets it, measured along the beam from the column's
// axis point towards the beam's other end: face[0] the far face, face[1] the
// section centre, face[2] and *saks the near face. Returns the outline edge
// the beam meets (-1 none; then face[2] and *saks keep their values). With
// echk 1 the fit checks are added to the beam's out_error: 1 the outline is
// not met, 10 / 100 a flange off the flat of the face at the start / end,
// 1000 / 10000 a beam axis that misses a stud's axis. kflg is only traced.
int qor_colmface(int echk, int kflg, int ncol, int nhari, int tanb, const double* sxyz, const double* exyz,
                 double* face, double* saks);

// The faces of an SRC column's concrete along a member whose end tanb (of
// the plan points sxyz, exyz) meets it: face[1] the section offset along the
// member, face[2] and *saks the inner face, face[0] the outer; *tzai and
// *then the inner outline and edge. Returns 0 for the body's joint part 2,
// 2 for part 1, else the inner edge; -1 (outputs -1) when nothing is met or
// khen is negative.
int qor_colmfaceSRC(int echk, int ncol, int nhari, int tanb, int khen, const double* sxyz, const double* exyz,
                    int* tzai, int* then, double* face, double* saks);
// The section centre and axes of a column (an SRC column's centre moved to
// its steel core).
void qor_colmcenter(int colm, double* cen, double* u, double* v, double* w);
// The steel centres and axes of an SRC column: cen1 the core, cen2 and
// buzaiz2 the steel at the foot, cen3 and buzaiz3 at the head (each only
// where the column's end flag asks for it; otherwise untouched).
void qor_colmcenterSRC(int colm, double* cen1, double* cen2, double (*buzaiz2)[3], double* cen3,
                       double (*buzaiz3)[3]);
// A point p and the outward normal v of the side face at outline edge hen of
// a column (an SRC column's steel box of that side); nTaiko selects the
// level. Returns 0 (p and v zero when the column or the edge is missing).
int qor_colmsokumen(int colm, int hen, int nTaiko, double* p, double* v);
// The face code *fln of point p against the faces of sides 1 and 3 of a
// column (t a plate thickness, alw a tolerance), by its signed distance d
// from the nearer of them (side 3 on a tie): beyond t/2 + alw 9; from t/2 -
// alw on the face, 3 (side 1: 4); within the wall 1 (2); past the wall by
// up to alw 5 (6); else 0. A missing column gives 0.
void qor_colm_fside(int colm, const double* p, double t, double alw, int* fln);
// The cut point and plane (cutp, cutv) of beam hari's end seflg at column
// colm: on a round column where the beam line meets its circle (of two, the
// one nearer the beam's other end), else where it meets the column side the
// end was set to. -1 when the line misses or runs parallel (outputs then as
// far as written), 1 when the column's cut level is on and cutp lies above
// it, else 0.
int qor_colm_cutp(int hari, int seflg, int colm, double* cutp, double* cutv);
// The attachment point xp and plane normal xv of the member line (senp,
// senv) on side hen of column colm, kept clear of the face; a negative hen
// on a round column meets its circle widened by the clearance. ins 1 asks,
// on H sections, for the web face beside the axis; refp classifies the
// face (t, alw as in qor_colm_fside). Returns -1 for no attachment (a miss
// or a parallel line; xp is then senp), else the attachment code: 0 for
// sections other than H, 2 on side 1, 1 on side 3, for an SRC column 1
// where its further steel meets the side, else the face code of refp.
int qor_Ctoriai(int ins, int colm, int hen, const double* senp, const double* senv, double clear, double alw,
                double t, const double* refp, double* xp, double* xv);
// The upper and lower diaphragms of the panel zone at a column's finishing
// end (qor_PZcolmDia); -1 both without one. Returns 0.
int qor_ColmDia(int nColm, int* nUdiap, int* nDdiap);
// Where end seflg of brace `brace` (kub 1 floor, 2 wall, 3 and 4 the same
// with a fitting family) with axis (bp, bv) stops at side hen of column
// colm: xp the cut point, xv the normal of the cutting plane (first bp and
// bv). ins 0 asks for the face plus the clearance, 1 for the plate inserted
// past the flange (2 as 1, 3 as 0); the flange code of the plate (thickness
// t, tolerance alw) can change it, and an overlap width replaces the
// clearance. A round pipe without a side (or asked to insert) meets its
// circle. Returns -1 without a cut point (xp bp), else 2 or 1 on sides 1 and
// 3 of an H column, 1 where an SRC column's further steel meets the side,
// the flange code where the plate is classified, else 0.
int qor_brace_colm(int kub, int ins, int colm, int hen, int brace, int seflg, const double* bp, const double* bv,
                   double clear, double alw, double t, double* xp, double* xv);
// The twin of qor_brace_colm at beam hari (hinfo the caller's end hint 0, 1):
// the side follows the brace direction; ins 2 also settles butt ends against
// joint plates. The start of a knee brace ('H', even kub) is never
// classified and, on a diaphragm, stops the diaphragm's projection further
// on. Returns -1 without a cut point, 2 or 1 on the flange sides 1 and 3,
// else the flange code of the plate on the web sides (0 unclassified).
int qor_brace_hari(int kub, int ins, int hari, int hinfo, int brace, int seflg, const double* bp, const double* bv,
                   double clear, double alw, double t, double* xp, double* xv);
// The part record of the column piece that end `end` of a beam (type 0) or
// wall brace (type 1) meets, by the column's splice levels. 0, or -1 (*info
// -1) for a negative member or column, another type, or a missing record.
int qor_ColmKousaInfo(int type, int member, int end, int colm, int* info);

// ---- Column and stud end joints and stud end cuts ------------------------------------------
//
// End codes seflg: 0 the start (lower) end, 1 the finishing (upper) end, 20
// and above an intermediate support (qor_getmabasijino).

// The joint class at an end of a column or stud of a tube or pipe section:
// *jflg 1 for an end plate (joint types 3, 4), 2 for a cut T (9, 10), else
// 0. Returns 1 for a split-tee joint (7, 8) or a paired lipped section, else 0.
int qor_joint_colmCT(int colm, int seflg, int* jflg);
// The clearance kept between a column or stud end and its joint (mode 1
// takes the joint's own clearances and the column's override, else the
// common settings'). Returns 1 (list joint: *clear the splice clearance), 0
// (a stud end with its own joint: the gusset clearance), 2 (no joint:
// *clear 0), or for another list type the end code with *clear untouched.
int qor_colmjnt_clear(int colm, int mode, int clistp, int seflg, double* clear);
// The end section of a column or stud in space (nt points txyz about its
// start point in its local axes; wmen the side flag of a plate end) and its
// centre cen (untouched when there is no section): the section itself
// without an end plate, else the plate's rectangle.
void qor_colmCTjntdan(int colm, int seflg, int wmen, int* nt, double (*txyz)[3], double* cen);
// The clearance *clr between the cut plane (cutp, normal cutv) and the end
// section of stud maba at end seflg (qor_buzai_clear with the joint's
// clearance). kjo is only traced; wmen is the side flag of a plate end.
void qor_maba_clear(const double* cutp, const double* cutv, int maba, int seflg, int kjo, int wmen, double* clr);
// The cut plane (cutp, cutv) of a stud end through its section corners
// under the beam face (hp, hv) moved by the joint's clearance, skewed along
// the section's second edge for cuttype 2, else its first; *clr the signed
// distance of the cut point from the beam face along the stud axis. A
// corner line parallel to the face gives the stud's start point and axis
// with *clr 0.
void qor_mabacut_wendal(int cuttype, const double* hp, const double* hv, int colm, int seflg, double* cutp,
                        double* cutv, double* clr);
// The cut point of a tube or pipe stud end moved along the stud (into it)
// by its end plate's thickness (and the flange of a plate joint); open
// sections, a missing list entry and ends without a plate keep it.
void qor_mabatopcut(int colm, int clist, int seflg, double* cutp, const double* cutv);

// The cut plane of a stud end on a panel zone (attachment kind 9) with a
// diaphragm: the line (cutp, cutv) meets the diaphragm, the point moves
// along its normal by the end's clearance (an end with its own joint) or by
// the base plate's thickness (a base-plate end), and cutv becomes the
// normal. Without a base entry (base < 0; logged once per run), a panel
// zone or its diaphragm, cutp and cutv stay.
void qor_mabacutpanel(int colm, int base, int seflg, double* cutp, double* cutv);
// The cut plane of a stud end on top of a column base: cutv straight up,
// cutp where the stud's axis meets the level top + bot of base-list entry
// base (qor_base_size; a level stud gives its start point).
void qor_baseplane(int colm, int clist, int base, double* cutv, double* cutp);
// The point diap where the axis of stud maba meets the level of the
// diaphragm of beam hari at end lr (0 start, 1 end): with fix not 0 that
// level is the point shf (the bracket's haunch start, else its column face)
// along the beam from its end point; otherwise the diaphragm point of the
// end (qor_diapoint), or the end point itself when no diaphragm point is
// configured. A level stud or a missing stud or beam leaves diap unwritten.
void qor_mabadcut(int hari, int maba, int lr, int fix, double* diap);

// ---- Diaphragm and panel-zone rules (the least these helpers need) -------------------------

// qor_colmglvdan: libc/ntb/qor_ntb_beamaux.h.

// ---- Steel standards and strengths ---------------------------------------------------------

// The web standard of a built-up H (shape kind 4 or 41) from the web (W)
// and flange (F) standards by retFWtype (tens retFW, ones rettype);
// *kikhantei 1 when web and flange differ, 0 when not, -1 for another kind
// (which returns 0).
int qor_BHkikhantei(int retFWtype, int kind, int kikakuW, int kikakuF, int* kikhantei);
// The web and flange standards to report for a steel: a built-up H whose
// web standard is set and differs gives both (returns 1); any other section
// gives F alone (*retfln 0; a built-up H still returns 1, others 0).
int qor_buhBHkikFW(int kzcode, int kikakuW, int kikakuF, int* retweb, int* retfln);
// The strength of standard `kikaku` in the relation records of the code's
// standard group (a later matching record overrides); 0 when none.
void qor_kikstrength(int kzcode, int kikaku, int* strength);
// The material-list kind of an internal steel code: 16 for kzinfo 1, else
// the kind class of the first registry record of the code's group; -1 when
// none matches, 0 without a registry.
int qor_ssk_out_kzsyubetsu(int naibu, int kzinfo);
// The standard of a panel zone: the related code of the stronger of its
// columns (mode ones 1, 2) and its rigid beams (0, 2); with tens 1 turned
// into a standard of the governing column's group. Marks each rigid beam end
// StrongHari when it is stronger than the columns. Returns 0.
int qor_ComPanel_HighKikaku(int pzno, int mode, int* kik);
// The panel-zone standard colmk and column standard clkik with their web
// standards, from the zone's stiffener pieces or the column list. Returns 1
// when a piece or the upper column gave them, else 0.
int qor_ComPanel_Kikaku(int pzno, int* colmk, int* clkik, int* pzweb, int* clweb);
// The standard of stiffener piece `piece` at a panel zone by its setting
// (0 when the zone has no lower column with a list entry).
void qor_GetShiguExKikaku(int pzno, int piece, int* kik);
// The web clearance of kind 0 to 4 for a width and a thickness (mm); 0 for
// another kind or without the common settings.
void qor_GetKataWebClr(int kind, double width, double thick, double* clr);
// The standard number of the kind's standard group whose related code is
// relcode (the first in record order); 50 when none.
int qor_kik_relback(int kind, int relcode);

// The standard of a member's parts turned into the related code of its
// steel (*kikaku): type 0 column, 1 beam (pos its zone), 11 beam list
// entry, 2 and 3 brace list entry, 4 purlin or girt list entry. Only when
// filter is negative or equals *kikaku; a low byte of sw takes a built-up
// H's web rule. 1 when set, 0 when filtered out or for another type, -1
// without a list entry.
int qor_bozai_kikaku(int type, int index, int pos, int* kikaku, int filter, int sw);
// The standard of a column's list entry; -1 without a list entry.
int qor_hashira_kikaku(int colm);
// The section form (kjo) of a column's list section; 0 without a list entry.
int qor_colm_keijyo(int colm);

// ---- Ribs -----------------------------------------------------------------------------------

// A flange thickness *t turned into a rib thickness by the common settings'
// rules of kind 0 (general; also any kind but 1 and 2), 1 or 2: the step code
// (3: the next registered size, stepped down when thicker than the thickest
// plate), then at least the thinnest rib. *t stays without the common settings.
void qor_GetUraribT(int kind, double* t);
// The rib standard of a brace crossing: the common settings' code, 47 the
// brace list's own; placeholders ask the brace (46, 48) or the crossing
// member cg / hp at joint position jpos (49); a placeholder left over
// becomes the standard related to the brace's.
int qor_brace_ribkikaku(int blist, int cg, int hp, int jpos);
// The rib on H column colm (shape class 1 or 32) level with flange usflg (0
// top, 1 bottom) of beam end seflg: thickness *rt, standard *rbkik, point
// rp on the column's axis, direction rv (0, 0, 1), the points rglz (*nrg)
// of the column's outline (level side lr; room COLM_LEVEL_POINT_MAX) in the
// rib's plane, and the side *awase; id is the side the rib is wanted on (1 below the flange). Also
// stores the side as the beam end's fawase. 0 when made; 1 for another
// shape class (only *awase set, 0), or a missing beam or column.
int qor_ribmake(int hari, int seflg, int usflg, int id, int colm, int lr, double* rt, double* rp, double* rv,
                int* nrg, double (*rglz)[3], int* rbkik, int* awase);

// The diaphragm rules of beam ends below are not configured in this library:
// each gives the answer of a job without such a rule, as stated, and never a
// made-up plate.

// The rib standard of a pinned beam end at a column (beam -1: the default):
// no pin-rib rule is configured, so *kik is left as the caller set it.
void qor_PinRibKikaku(int hari, int seflg, int colm, int* kik);
// The side a diaphragm or rib is aligned to at a beam end's flange and its
// offset along the column: without an alignment rule *awase 0 (flush with
// the flange) and *ido 0.
void qor_dia_awase(int hari, int seflg, int flange, int flange2, int mode, int* awase, double* ido);
// The thickness offset of a diaphragm at a beam end's flange: without a rule
// *yy 0 and *extra 0.
void qor_diayoatu(int hari, int seflg, int flange, int mode, double* yy, double* extra);
// Whether a wing plate applies at a beam end: no wing-plate rule is
// configured, so it returns 0 (the outputs do not apply; they repeat the
// given values, *wflag 0 and *extra 0).
int qor_wingpl_dia(int hari, int glist, int seflg, int wkind, double wt, double tf, int* wflag, int* wkind_out,
                   double* wt_out, double* tf_out, double* extra);
// A rib or diaphragm thickness raised to the diaphragm plate sizes of a
// column: no such sizes are configured, so *t stays.
void qor_dia_plup(int colm, int kind, int mode, int hari, int seflg, int flange, int flag, double* t);

// Beam helpers of the centre-line pass and of the code that measures along
// beams: plan lengths and parallel beams, beam point offsets, the position of
// a point on a beam, flange reference points, section axes, end alignment
// and the centre line itself. Points and vectors are three doubles in mm;
// plan measures use x and y only. Like the rest of the beam helpers they read
// the pass's global arrays and write only their outputs, except the centre
// line, which writes into the beam record it computes.
#pragma once

#include "libc/ntb/qor_ntb_beam.h"
#include "libc/ntb/qor_ntb_beamaux.h"

// ---- Plan lengths, parallel beams and point offsets -------------------------------------

// The plan lengths of qor_harifuseL taken on one global axis only (cmuki 0
// x, else y), with the grid-point offsets along that axis. 0; -1 (outputs
// unwritten) for a negative or missing beam; gsl is written only for gas != 0.
int qor_harifuseLXY(int cmuki, int hari, int gas, double* bzl, double* gsl);
// Whether beam hari2 runs parallel to beam hari1 near end elno1 (0, 1) of
// hari1, within the plan allowance alw: 0 not parallel, 1 parallel, 2 parallel
// but at another storey level where that end sits on the other beam (nosetori).
int qor_hariHeikou(int hari1, int elno1, int hari2, double alw);
// The offset vector of beam point nSec (0 start, 1 end, 2 middle). 0; 1
// (out unwritten) for a negative or missing beam or another point number.
int qor_hari_ZahMoveSec(int hari, int nSec, double* vec);
// The offset vectors of the start, the end and (a gable only) the middle,
// all cleared first. 0, or the first non-zero result of qor_hari_ZahMoveSec.
int qor_hari_ZahMoveAll(int hari, double (*vec)[3]);
// The connection-area length of the common settings (mm; 0 without
// one). The beam number is not used. Returns 0.
int qor_hari_ToriaiArea(int nHarip, double* len);

// ---- Position of a point on a beam -------------------------------------------------------

// The position code of a plan point p on a beam by its station from the start
// grid point against the beam's joints: the joining plate of a gable (2,
// 12), the start (0) and end (10) zones, the centre pieces of a straight beam
// (20 to 22) or of a gable's halves (30, 31, 40, 41) and the apex plate (50).
// The start and end zones are not split here into the bracket and haunch
// codes (1, 3, 11, 13). -1 for a negative or missing beam.
int qor_haripos_zone(int hari, const double* p);
// The position code of qor_haripos_zone with the end zones split: 1 and 11
// beyond the bracket and its haunch zone, 3 and 13 within the haunch proper
// of a haunched end, else 0 and 10. -1 for a negative or missing beam.
int qor_haripos(int hari, const double* p);
// The zone of a point measured on the beam's grid line (0 start, 1 end, 2
// centre); a negative or missing beam leaves *zone unwritten.
void qor_inpharipos(int hari, const double* p, int* zone);

// ---- Beam reference points ----------------------------------------------------------------

// The shape group of a beam-list entry's section (the group of its first
// slot's steel code); `none` for a missing entry.
inline int qor_harilist_group(int glist, int none)
{
    const T_kj_harilist* l = glist >= 0 ? ntb_harilist(glist) : nullptr;
    return l != nullptr ? qor_kouzaiQ(qor_kouzaiQ(l->su[0].kcode, _KCODE), _KZM) : none;
}
// Groups whose sideways section turns the other way (channels, angles and
// the like) and whose upside-down section is turned back (angles).
inline bool qor_group_yoko_turns(int g) { return g == 7 || g == 8 || g == 10 || g == 13; }
inline bool qor_group_ud_turns(int g) { return g == 8 || g == 9; }
// The shape group of a beam for its section orientation: the list's group
// for a small beam (kind 3), else `none`.
inline int qor_hari_group(int hari, int none)
{
    const T_kj_harih* h = hari >= 0 ? ntb_harih(hari) : nullptr;
    if (h == nullptr || qor_hari_type(0, hari) != 3) return none;
    return qor_harilist_group(h->glist, none);
}

// A point at the start (seflg 0) or end (1) of the beam on its upper (udflg
// % 10 == 0) or lower (1) flange: soto 0 and 10 the flange's inner face, 2
// and 12 its middle, other values its outer face; haunches, end plates,
// wing and cover plates (ignored for soto 10 to 12) count. A sideways beam
// gives a point on its web face, or (udflg / 10 == 1) on its section edge.
// A missing beam leaves pt unwritten.
void qor_hari_point(int hari, int udflg, int seflg, int soto, double* pt);
// A point on the upper (udflg 0) or lower (1) flange at position code pos,
// its inner face (soto 0) or outer face, and the depth axis w of the
// element; mode 1 takes the centre section's depth for an end without a
// depth haunch. A missing beam leaves pt and w unwritten.
void qor_hari_Fpoint(int hari, int udflg, int pos, int soto, double* pt, double* w, int mode);
// 1 when the plan point lies beyond the first element of the beam, else 0.
int qor_hari_toppos(int hari, const double* pt);
// The position code (qor_haripos) on beam hari at which end seflg of beam
// kousa meets it; at a gable's apex on kousa's line, 50 for a beam square to
// the gable, else the code of the half kousa runs along (probed 10 from the
// apex). -1 for a missing beam or another end flag.
int qor_hari_kpos(int hari, int kousa, int seflg);

// ---- Section axes ---------------------------------------------------------------------------

// The width axis v and the depth axis w of a beam segment of unit axis u:
// square to u with w upward, turned for a sideways or upside-down section,
// then fixed by a section rotation, or (unless the run is forced, ifix 1,
// or the posture says so) tilted to a roof face, or to the section of the
// gable partner on which the end lr (0 start, 1 end; -1 none) was aligned.
// A missing beam gets the plain axes square to u.
void qor_harikoubai(int hari, int lr, int ifix, const double* u, double* v, double* w);

// The three input axis points of an input beam moved by their offsets
// (xzahyo[i] + xofs[i]). Returns 0.
int qor_hari_ZahMove(const T_kj_inphari& in, double (*pts)[3]);
// 0 when the point lies within 0.1 of the midpoint of placed beam `beam`
// (start to end), or for an arch of the midpoint of its start and apex
// (*piece 0) or of its end and apex (*piece 1); else 1, also for a missing beam.
int qor_kzhari(int beam, const double* point, int* piece);

// ---- Centre-line end alignment ----------------------------------------------------------
//
// Each moves one end (seflg 0 start, 1 end) of a beam segment cs-ce before
// its centre points are computed; the other point is not changed. A
// position of the end on the partner's joining or apex plate (codes 2, 12,
// 50) is recorded as adjustment error 328 and leaves the end.

// The adjustment error of an end that lands on a partner's joining or apex plate.
constexpr int QOR_DAD_ERR_ALIGN_PLATE = 328;

// An aimed end (aim type 2): moved along the segment's plan direction by the
// first offset, onto the end's roof face (alignment kinds 0 and 3) and up by
// the second offset (along the face's normal for kind 3). 0 placed; 1 for
// another aim type. *ntype the aim type (0 without an input beam).
int qor_haricenter_tawase(int seflg, int hari, int* ntype, double* cs, double* ce);
// An end of aim type 1, 3 or 4 that sits on gable partner tori: placed at
// the partner's section face (1 and 4 the two sides, 3 its centre) shifted
// by the end's offsets, with the level its alignment kind gives. *ret 0
// placed, 1 not; *ntype the aim type.
void qor_haricenter_hawase(int seflg, int hari, int tori, double* cs, double* ce, int* ntype, int* ret);
// An end on gable partner tori moved square to the partner's face by the
// flange thickness (flatype 1) or half of it (2) of the beam itself.
void qor_haricenter_hawase2(int seflg, int hari, int tori, double* cs, double* ce);
// Records adjustment error 328 for beam h (its input beam's number) at caller(line).
void qor_haricenter_plate_error(const T_kj_harih& h, const char* caller, int line);

// ---- Centre line ----------------------------------------------------------------------------

// Move kinds of qor_hari_moveinp.
constexpr int QOR_MOVE_PLAN = 1;
constexpr int QOR_MOVE_LEVEL = 2;
constexpr int QOR_MOVE_TYPE3 = 3;
// Which ends of a beam carry move input of kind syu (QOR_MOVE_*): 0 none, 1
// the start, 2 the end, 3 both; *imove 1 when either moves, else 0. A beam
// without an input beam moves nowhere.
int qor_hari_moveinp(int hari, int syu, int* imove);
// The lateral shift of a gable's centre line at its apex: the end shifts
// interpolated by the plan lengths of the two elements (0 for a beam that is
// not a gable or a missing one).
void qor_hari_gaszure(int hari, double* zure);
// The two centre points cs, ce of a beam segment from its reference points s
// and e and its axes u, v, w: both lifted by the level offsets lvs, lve and
// shifted sideways by zrs, zre (qor_GetCntz), with v and w turned over for
// the sections of a single-section beam that lie the other way round
// (sideways channels and angles, upside-down angles). 1 (nothing written)
// for a missing beam, else qor_GetCntz's result.
int qor_hari_cntz(int hari, const double* s, const double* e, const double* u, const double* v, const double* w,
                  double lvs, double lve, double zrs, double zre, double* cs, double* ce);
// The centre line of a beam: the centre points cen (four: the ends of each
// segment; a straight beam repeats its two) and the axes uvw (u, v, w per
// segment), from its design points, move inputs, end alignments, level
// offsets, top-face offset, step levels and lateral shifts. Rewrites the
// beam's levels (the measured offsets of the centre points), top-face
// offset and step levels so that a repeated run starts from the result.
// kyousei 1 is the forced run (no gable-partner alignment). A curved or
// missing beam is left alone.
void qor_haricenter(int hari, double (*cen)[3], double (*uvw)[3][3], int kyousei);

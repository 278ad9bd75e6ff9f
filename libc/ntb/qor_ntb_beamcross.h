// Where members cross a beam: crossing points of framing beams and studs,
// the members crossing at a point, studs continuing at a beam and the faces
// they meet; the ribs those crossings call for; and the flange bands of the
// beams at a panel zone. Points are three doubles in mm. Like the rest of
// the beam helpers they read the pass's global arrays and write only their
// outputs.
#pragma once

#include "libc/ntb/qor_ntb_beamline.h"

#include "libc/etc/qor_etc.h"

// ---- Crossing records ----------------------------------------------------------------------

// Crossing record k of a beam: in kj_kousa (siji false, k < xc) or in
// kj_sijikousa (siji true, k < sijic); null outside or when not loaded.
inline const T_kj_kousa* qor_hari_kousarec(const T_kj_harih& h, bool siji, int k)
{
    if (k < 0 || k >= (siji ? h.sijic : h.xc)) return nullptr;
    if (siji) return QorValidAt(kj_sijikousa, ntb_inp_entry(KJ_SIJIKOUSA_MEMNO), static_cast<long long>(h.sijip) + k);
    return QorValidAt(kj_kousa, ntb_inp_entry(KJ_KOUSA_MEMNO), static_cast<long long>(h.xbuzaip) + k);
}
// 1 when the beam is laid sideways (buzaiflg[0] bit 5).
inline int qor_hari_yoko(const T_kj_harih& h) { return qor_bit_get(h.buzaiflg[0], 5); }
// The sideways test of the crossing points: a small beam of group 8 never
// counts as sideways.
inline bool qor_hari_yoko_cross(int hari, const T_kj_harih& h)
{
    return qor_hari_yoko(h) != 0 && qor_hari_group(hari, 0) != 8;
}
// The face of beam hari a stud meets: sideways 0 or 2, upright 1 or 3; above
// (flag true) the first. Sections that turn sideways (not upside down) or
// upside down (groups of qor_group_*_turns) swap the two.
int qor_hari_mabahen(int hari, bool above);
// The position code of a stud at its end code (0 foot, 1 head, 2x an
// intermediate support x); -1 for another code.
int qor_maba_endpos(const T_kj_hashirah& c, int sekind);

// ---- Crossing points -------------------------------------------------------------------

// 1 when axis u of beam kousa at its end seflg points to the positive side
// of beam hari (its lateral axis at end elno; buzaiz[0][1] when sideways), else 0.
int qor_haricross(int hari, int elno, int kousa, int seflg);
// Where the axis of beam hari (through its upper flange's outer face at the
// position of kousa's end seflg) meets the side plane of beam kousa; mode 1
// moves that plane to the back of a single open section. 0 with *cr; 1 (cr
// unchanged) when parallel or a beam is missing.
int qor_hari_haricrp(int mode, int hari, int kousa, int seflg, double* cr);
// Where the axis of beam hari meets the plane of stud maba at its end code
// sekind; mode 1 takes the stud's gusset centre. mabasu is only traced.
// 0 with *cr; 1 (cr unchanged) when parallel or a member is missing.
int qor_hari_mabacrp(int mode, int mabasu, int hari, int maba, int sekind, double* cr);

// ---- Crossing lists --------------------------------------------------------------------

// The members crossing beam hari within 0.1 of point p: kinds, numbers and
// ends. *n is the capacity on entry and the count on return.
void qor_kousa_hari(int mode, int hari, const double* p, int* n, int* ktype, int* kousa, int* ktanb);
// The beams crossing at end seflg of beam hari for the web plates of
// concrete-encased joints. *n is the capacity on entry and the count on
// return. 1 when a through beam has a pair, else 0.
int qor_kousa_hariRCWebPL(int hari, int seflg, int* n, int* ktype, int* kousa, int* ktanb);
// The stud that continues stud kousa (end seflg) at beam hari: *maba (-1
// none), its end *mlr and the beam face *mhen. pos is not used.
void qor_hari_mabaren(int pos, int hari, int kousa, int seflg, int* maba, int* mlr, int* mhen);
// The studs (at most six) that meet beam hari where end seflg of beam kousa
// crosses it, with their ends and the faces of hari they meet.
void qor_hari_mabacrs(int mode, int hari, int kousa, int seflg, int* nm, int* maba, int* mlr, int* mhen);

// ---- Ribs ------------------------------------------------------------------------------

// The rib type of direction hoko (0 to 3) of a rib with edge fix flags
// fixflg[4] in column colm: *rtyp 1 when one of the edges that count for
// the direction is fixed (1), else 0. An SRC column with its rib flag set for
// the direction counts fewer edges.
void qor_Hrib_type(int colm, const int* fixflg, int hoko, int* rtyp);
// The rib standard code (a character code) at zone lr of beam hari, fix
// non-zero for a fixed end; b a second beam and d its position code.
int qor_hari_ribkikaku(int hari, int lr, int fix, int b, int d);
// Raises the rib thickness *gt (mm) to the plate thickness of the stud
// joints where end seflg of beam kousa crosses beam hari. 1 when studs meet
// the crossing, else 0.
int qor_hari_ribatsu(int mode, int hari, int kousa, int seflg, double* gt);
// Whether the crossing of beam kousa (end seflg) with beam hari (element or
// end elno) gets a back rib: *rib 1 to make one, imake[2] the make flags.
// Returns the second attachment number of kousa at that end; -1 (no rib)
// for a missing beam or an end or element outside 0 and 1.
int qor_hari_urarib(int mode, int hari, int elno, int kousa, int seflg, int* rib, int* imake);

// ---- Flange bands at a panel zone -------------------------------------------------------

// The flanges of the (up to eight) beams hari[8] of panel zone pzno's node
// (negative: an empty slot): the end at the node lr[8], its fixing code
// fix[8] (2 and 3 read as 1 where the end is on the zone's column) and for
// the upper and lower flange ftype[8][2] 0 inside the common upper band, 1
// inside the common lower band, 2 outside; -1 where not classified. Returns
// 1 when a beam end on the zone's column is fixed (code other than 0 and 4).
int qor_hari_flange(int pzno, const int* hari, int* lr, int* fix, int (*ftype)[2]);

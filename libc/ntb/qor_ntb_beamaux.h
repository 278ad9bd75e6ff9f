// Beam helpers of structure adjustment, part development and the lists:
// curved beams, storey lookups, the side of a column outline that a member
// meets, rib edge welds, small plan and bend helpers, and the job settings, steel-size,
// number-text and arc-clipping helpers. Points and vectors are three doubles
// in mm (plan routines use x and y); like the rest of qor_ntb.h they read the
// pass's global arrays and write only their outputs.
#pragma once

#include "libc/ntb/qor_ntb_joints.h"

// ---- Curved beams ----------------------------------------------------------------------
//
// A curved beam is a circular arc through its start ss, a middle point mm on
// the arc and its end ee. The status of the circle routines is 0 ok, 1 two of
// the points coincide, 2 the three points are collinear (within 0.1).
// qor_Rhari and qor_Rhari_midpoint are called from worker threads: they
// compute from their arguments only.

// The centre of the arc of radius Rkai from ss to ee in the plane of normal
// hvec, on the side away from the old middle point oldmm. A radius shorter
// than half the chord gives the chord's midpoint. Returns 0.
int qor_Rhari(const double* hvec, const double* ss, const double* ee, const double* oldmm, double Rkai,
              double* center);
// The middle point of the arc about center from ss to ee (normal hvec): of
// the two points at the arc's radius across the chord's midpoint, the one
// nearer to the mm given (the one on the side of -(d x hvec) on a tie).
// Returns 0.
int qor_Rhari_midpoint(const double* hvec, const double* ss, const double* ee, const double* center, double* mm);
// The centre of the circle through ss, ee and mm; the status.
int qor_Rhari_center(const double* ss, const double* ee, const double* mm, double* center);
// The centre and the unit normal of the arc's plane (ss to ee, turned right-handed); the status.
int qor_Rhari_normal(const double* ss, const double* ee, const double* mm, double* center, double* hvec);
// The unit tangent svec and the unit radial direction smvec of the arc at pnt;
// the status. At an end point the tangent's sense is not that of the arc:
// callers orient it. When pnt leaves no two reference points (a degenerate
// arc) both vectors are zero.
int qor_Rhari_vector(const double* ss, const double* ee, const double* mm, const double* pnt, double* svec,
                     double* smvec);
// The axes (x, y, z) at the start (axes[0]) and at the end (axes[1]) of beam
// hari from its design points: x along the chord of the half, or for flag 1
// (curved) the arc's tangent there in the same sense, z upward, y = z x x
// (unit). Zero axes for a missing beam. Returns 0.
int qor_Rhari_endaxes(int flag, int hari, double (*axes)[3][3]);
// Divides the arc ss, mm, ee into n equal angular steps: pts[0..n] (room for
// n + 1 points), at radius Rkai, or the circle's own radius when Rkai < 0.1.
// *status 0 ok, 1 ss and ee closer than tol (no points), 2 n <= 0.
void qor_Rhari_divide(const double* ss, const double* ee, int n, const double* mm, double Rkai, double tol,
                      double (*pts)[3], int* status);

// ---- Column outline box, crossed side and rotation code ------------------------------------

// Room of the outline of qor_colmglvdan (points with z).
constexpr int COLM_LEVEL_POINT_MAX = KZDAN_POINT_MAX;
// The steel outline of a column in place, closed: the section of
// qor_colmdan(kflg) (1 a pipe as its enclosing square, above 2 a pipe as a
// polygon of kflg corners) turned and offset, around the column's lower
// (side 0) or upper (side 1) end point and at its level; a face side given
// as side + 4 (4 to 7) gets the whole outline at the lower end. Other sides and
// diaphragm levels (nTaiko not 0) are not available here: count 0, as for a
// missing column.
void qor_colmglvdan(int kflg, int side, int nTaiko, int colm, int* nt, double (*txyz)[3]);
// The plan box of a column's outline (the concrete outline of an SRC column,
// else the steel outline of qor_colmglvdan(kflg, side)): five points
// clockwise from the corner of largest x and y, the fifth repeating the
// first; z of each from the outline point of the same index. *nt 5, or 0
// when the column has no outline.
void qor_colmhougan(int kflg, int side, int colm, int* nt, double (*ctz)[3]);
// The side of the closed outline ctz (count points, the last repeating the
// first) in the plane of normal cv that the ray from pt along uv crosses,
// facing against uv: side e runs from point e to point e + 1. ichk 1 rejects
// a ray that passes beyond the ends of the side it meets. -1 for none.
int qor_Chenno(int ichk, const double* pt, const double* uv, int count, const double (*ctz)[3], const double* cv);
// The face of a column's outline box that the line through pt along uv
// meets: mp its first corner and mv its outward normal (the column's axis
// crossed with the face's direction). 0; -1 (mp, mv still written) when the
// line passes beyond the face's ends; 1 for a missing column or no face.
int qor_colmhouganmen(int colm, const double* pt, const double* uv, double* mp, double* mv);
// The rotation code of a column (0 none, 1 to 8 the directions around it, 9
// its centre) from its two attribute bytes and its outward signs soto[2].
void qor_GetColmKaitenC(std::uint8_t zok1, std::uint8_t zok2, const int* soto, int* kten);

// ---- Storeys --------------------------------------------------------------------------------
//
// Storey numbers index kj_kihtouriz. A usable storey has a name that does not
// begin with '*' (a dummy) and kaiskip 0.

// The usable storey at or above k, else the nearest usable one below it, else
// k. For a negative k the lowest usable storey, else the last storey (k
// without storeys).
int qor_kainoGetUe(int k);
// The first storey with kaiskip 0 whose name is exactly kainame; -1 for none.
int qor_kainoGet(const char* kainame);
// The first storey whose level lies within 0.1 (single precision) of zze; -1 for none.
int qor_kainoGetz(double zze);

// ---- Bend normal, facing sides, splice alignment and plan helpers ---------------------------

// The unit normal n of the plate at a bend from direction vs to direction ve:
// vs turned halfway towards ve, bisecting the two. 1 (n = vs) when they are
// parallel, else 0.
int qor_harioremag(const double* vs, const double* ve, double* n);
// The sides of a column's plan box hbox (five points, the fifth repeating the
// first) that a beam from gs to ge faces at its start (seflg 0) or end (1),
// in order: hen up to two side numbers (-1 none), tan each side's two corner
// numbers, in the beam's running sense. xyflg: the beam runs along y (the
// order of two equal sides goes by the y components). Returns 0.
int qor_hari_turahen(int seflg, int xyflg, const double* gs, const double* ge, const double (*hbox)[2], int* hen,
                     int (*tan)[2]);
// The offset *ofs by which a flange splice's reference point moves when two
// beams of depths sizeH1 and sizeH2 (flange thicknesses d and e) are aligned
// at their top faces; udflg the section is upside down, inout 1 the inner
// plate. 1 when the offset exceeds 0.1 either way (the caller moves the
// point only then), else 0.
int qor_hari_TenbaAwaseFlangeSpl(int udflg, int inout, double sizeH1, double sizeH2, double d, double e,
                                 double* ofs);
// The plan point p in the frame of origin o and unit x direction u.
void zx_to_local2d(const double* o, const double* u, const double* p, double* out);
// The plan segment stretched to the bounds +-100000000 (see
// zx_extend_line_to_extent2d): mode 0 both ends, 1 the first, 2 the second.
// A segment both horizontal and vertical within tol (a point) goes from one
// corner of the bounds to the opposite one.
void zx_extend_line2d(double x1, double y1, double x2, double y2, double* ox1, double* oy1, double* ox2, double* oy2,
                      int mode, double tol);

// ---- Centre lines and end clearance -------------------------------------------------------

// The start cs and end ce of a member's centre line from its end points s and
// e (axes u along it, v and w across): both ends lifted by their level
// offsets lvs, lve (along v for a member on its side, yoko not 0, else w),
// the plan direction cut square to the lifted line, then shifted by the
// centre offsets zrs, zre (along w negated for yoko, else along v). Returns 0.
int qor_GetCntz(int yoko, const double* s, const double* e, const double* u, const double* v, const double* w,
                double lvs, double lve, double zrs, double zre, double* cs, double* ce);
// How far the member centre c travels along u (unit) to stop with `clear` in
// front of the cutting plane (cutp, normal cutv), given its section corners
// tz (nt points; of three or more the last closes the outline): the centre's
// distance to the plane less the nearest corner's, plus clear / -(u . cutv).
// 0 when u runs parallel to the plane.
void qor_buzai_clear(const double* cutp, const double* cutv, int nt, const double (*tz)[3], const double* c,
                     const double* u, double clear, double* dist);

// ---- Rib edge welds -------------------------------------------------------------------------
//
// A rib plate's six edges each get a weld place number rtkno (-1 no weld, 0
// not set), a root gap rgap and a groove angle rksd, from the weld places 25,
// 26, 47, 48, 49 and 50 of the job (buh_gap for the rib thickness tt). clear
// holds the default gaps. Weld codes above 2 are groove welds.

// One edge against a flange or the web: flnfix the near flange is fixed,
// webfix the web, revflnfix the opposite flange. *ryno the weld code chosen
// (-1 none). Returns 0.
int qor_Hrib_HenInfoFlange(int flnfix, int webfix, int revflnfix, const double* clear, double tt, int* ryno,
                           int* rtkno, double* rgap, double* rksd);
// The welds of the six edges of a rib of direction hoko (0 to 3) with the fix
// flags of its four sides; rtkno, rgap and rksd hold nine entries, all
// cleared first. Returns 0.
int qor_Hrib_HenInfo(int iCGflg, int hoko, const int* subflg, const int* fixflg, const double* clear, double tt,
                     int* rtkno, double* rgap, double* rksd);

// ---- Spec, steel-size, number-text and arc-clipping helpers ----------------------------------

// A length as text without trailing zeros: "%.3f" less up to three trailing
// '0' and then a bare decimal point (12.5, 12, 0.05, 12.345), cut to size bytes.
void qor_fmtTrimZero(double len, char* text, std::size_t size);
// The standard number the common settings holds for a member kind (0 to 8), part
// code p and section type s (a few combinations answer a fixed value); -1 for
// kind 8 with a section type it does not list, or without a spec.
int qor_getComSpecKikakuNo(int kind, int p, int s, const T_kj_comspec* spec);
// The registered steel size of registration code code: its section code, its
// index in kzm_touroku and its two values at bytes 66 and 68. 0 found (code 0:
// section code 0, the rest -1), 1 not found (index and values -1).
int qor_getKzmTouroku(int code, int* seccode, int* index, int* v66, int* v68);
// One arc of a figure: centre x, y, start and end angle (radians), radius.
constexpr int CLIP_ARC_VALUES = 5;
// The two points where the segment seg is clipped by the arcs of a figure,
// at most one per arc, in arc order. 0 with both found, else -1.
int qor_clipSegByArcs(const double (*seg)[2], int narc, const double (*arcs)[CLIP_ARC_VALUES], double (*clip)[2]);
// A crossing pt of the segment with an arc's circle: 1 not on the segment; 2
// or 3 at the arc's start or end; else the nearer arc end into *snapped: 4
// the start (nearer by more than 0.2), 5 the end.
int qor_clipSegByArcs_One(const double* pt, const double (*seg)[2], double cx, double cy, double sa, double ea,
                          double r, double* snapped);

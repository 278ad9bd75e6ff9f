// Joint bolt counts and removed bolts; anchor bolt layouts on base outlines
// and bolt circles with the division of one edge; backing strips, arc weld
// lengths, gusset centres of member ends and the design strength F of steel
// grades.
#pragma once

#include "geometry/zx_types.h"
#include "inc/qor_buh.h"

#include <cstddef>
#include <vector>

// ---- Joint bolts ---------------------------------------------------------------------------

// The bolt count (0 or more) of part fw (0 to 2) of joint mark jfp in
// jntmark; part 1 of joint types 1 to 4 leaves out the mark's bolts to leave
// out. 0 for a negative or missing mark.
int qor_jnt_gusbolthon(const QorRecords<T_buh_jntmark>& jntmark, int jfp, int fw);

// The bolt data of gusset joint jlist at end seflg (0, 1; 2 for neither) of
// column (syu 1) or beam hp (negative for none): bolt diameter kei, highest
// bolt number kik, plate thickness t, clearance (the member's own of the end
// where it is marked, else the joint's), pitches, edge distances, layout
// type (0 read as 1), across flag yoko and edge type heri (0 at end 2).
// Without a joint pitch or first edge distance the common settings' gauges of
// flange width haba and the bolt are taken; a missing second pitch or edge
// distance repeats the first, a missing third edge distance the second (the
// first when yoko is 1). A missing joint entry reads as an empty one.
void qor_gusBolt(int hp, int seflg, int syu, int jlist, double haba, int* kei, int* kik, double* t, double* clear,
                 double* pitch, double* p2, double* e1, double* e2, int* type, int* yoko, int* heri, double* e3);

// 1 when the joint mark's type carries a protection rib (3, 4, 9, 10), else 0.
int qor_jnt_IsHogoRib(const T_buh_jntmark& jntmark);

// The bolt numbers removed from a joint of type 2, 3 or 4, read from text
// ("1-3,5/7": fields at "/" and ",", each a number or a range a-b, -b from 1,
// a- to maxno) into list: numbers from 1 to maxno, each once, in the order
// met, ascending with sortflg 1; *n their count. copy receives the text, cut
// to its copysize bytes (terminated; the first 8 bytes are cleared first).
// An empty text or another joint type gives no numbers.
void qor_jnt_delbolt(const char* text, int sortflg, int type, int maxno, int* n, std::vector<int>& list, char* copy,
                     std::size_t copysize);

// ---- Anchor bolt layout and line division --------------------------------------------------

// Anchor bolts on a base in its own plan coordinates. With u of 3 or more,
// pts is the closed outline (u points, the first repeated last): *n rounds up
// to a multiple of the u - 1 edges and each edge gets *n / (u - 1) bolts,
// from its start corner at the edge's pitch (corner not 0) or centred on it
// (corner 0); even edges 0, 2, ... take py, odd ones px. With u of 2, the x
// of pts[1] is the bolt circle diameter: *n rounds up to a multiple of 4 and
// the bolts run clockwise from the x axis (from 45 degrees below it with
// corner not 0). out receives the *n points. A negative count, or fewer than
// 2 points, gives none.
void qor_ancwari(int u, const ZxPoint2d* pts, int corner, double px, double py, int* n,
                 std::vector<ZxPoint2d>& out);

// The two bolts of a two-bolt base bx by by: on the x axis at ex from the
// edges when ex is above 0.001, else on the y axis at ey from the edges.
void qor_ancwari2(double bx, double by, double ex, double ey, ZxPoint2d out[2]);

// cnt points from s to e (out holds cnt): the ends, for 3 the midpoint, for
// 4 or more the second and last but one at pitch from the ends and the rest
// evenly between them.
void qor_senwari(const ZxPoint2d& s, const ZxPoint2d& e, int cnt, double pitch, ZxPoint2d* out);

// cnt points at pitch along s to e, centred on the midpoint (out holds cnt).
void qor_senwari2(const ZxPoint2d& s, const ZxPoint2d& e, int cnt, double pitch, ZxPoint2d* out);

// ---- Backing strips, weld lengths, gusset centres and F values -----------------------------

// Thickness (mm), width (mm) and notch flag of backing strip type 1 to 6
// from the common settings (types 5 and 6 have no notch); 0, 0, 0 for other
// types. A type whose thickness or width is not set is logged.
void qor_urasizeGet(int type, double* t, double* w, int* notch);

// The arc length of a weld along an arc of radius rr with chord bb; 0 for a
// radius below 0.0001. A chord longer than the diameter counts as the
// diameter (half the circle).
void qor_weldlen_R(double bb, double rr, double* wl);

// The point at which the gusset of a member end is centred: a beam's (kind
// not 0) end point, or a column's or stud's base point, moved back by half
// the section width when the section is single and open on one side (a stud
// or column always counts as such). A missing member leaves cntz unchanged.
void qor_buzai_guscntz(int kind, int haip, int seflg, double cntz[3]);

// The signed distance *fe along beam hari, from its end seflg into the beam,
// to the cut plane of column colm (qor_colm_cutp); dia 1 moves the plane out
// by the end's diaphragm projection (the larger of diade, else the larger
// half-sum of the ikeide and ikeideD pairs) when above 0.1. 0 for a negative
// column, no cut plane or a beam parallel to it.
void qor_bracket_face(int dia, int colm, int hari, int seflg, double* fe);

// The design strength F (N/mm2) of the first table grade that the grade text
// contains, for plate thickness t (the first value up to 40.1 mm). 0 found,
// 1 (F unchanged) not found.
int qor_Fvalue(const char* grade, double t, double* F);

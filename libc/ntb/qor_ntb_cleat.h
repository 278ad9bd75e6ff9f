// Purlin and girt cleats: the partner of a cleat, its tightening plate, plate
// and lip choices, the length of a level-difference cleat; the side faces of
// purlins and girts, the one-piece test and one-piece groups.
//
// Members are records of kj_moyah (purlins) or kj_doubh (girts); cleats are
// records of kj_nekoh. An index taken from a record goes through the array's
// bounds; a missing record answers as "none".
#pragma once

#include "geometry/zx_types.h"
#include "inc/qor_inp.h"
#include "libc/ntb/qor_ntb_sleeve.h"

// ---- Cleat partners, tightening plates and lip fillers --------------------------------

// The cleat type classes by type code: 1 angle, 2 plate, 3 flat-plate
// catalogue cleat (qor_neko_isL, qor_neko_isPL, qor_neko_isFP).
inline bool qor_neko_TypeClass1(int neko) { return qor_neko_isL(neko); }
inline bool qor_neko_TypeClass2(int neko) { return qor_neko_isPL(neko); }
inline bool qor_neko_TypeClass3(int neko) { return qor_neko_isFP(neko); }

// The cleat on the other side of the same purlin (kind 1) or girt (other
// kinds) member moya that makes cleat neko a double cleat: its index, or -1.
// *nid is 2 when a partner with bolts is found by position or link, else 1.
// Only members of section groups 1, 2, 4, 5, 12 and 29 (and crossing cleats,
// npflg 12) are searched; a cleat with filler digit 3, 4 or 5 has none.
// Cleats match by their position along the member: closer than 1 mm.
int qor_neko_double(int kind, int moya, int neko, int psflg, int* nid);

// The tightening plate between cleat neko and its member: *ita its thickness
// (mm) by the section group of member moya's list entry and the cleat's
// filler digit, *tbf 1 when the pair clearance of doubled plates applies.
// The partner is searched under member moya2 (qor_neko_double with psflg
// mid). Returns the partner's index, or -1.
int qor_moya_shimeita(int kind, int moya, int neko, int mid, double* ita, int* tbf, int moya2);

// Whether a purlin end makes a cleat plate (*plsak) and which lip plate
// (*lipsak), from the end's lip-piece value lipps (0, 1, 2 or 6), the
// member's section code and orientation flag and the common settings; a of 1
// suppresses both. Returns 0.
int qor_LippsUmu(int lipps, int kzcode, int a, int* plsak, int* lipsak, int flag);

// 1 with the filler type (17 for lipps 6, else 13) and thickness (mm) when a
// lip filler plate applies to the purlin end; 0 leaves both unchanged.
int qor_LippsFiller(int lipps, int kzcode, int* filtype, double* kzatu, int flag);

// 0 for members that take no filler plate: section group 9, and 11 and 42
// with flag 0; else 1.
int qor_moya_FilTarget(int kzcode, int flag);

// ---- Level-difference cleat length -------------------------------------------------------

// The length of cleat nNeko (a cleat of a level difference, npflg ending in
// 2) from the outline of its crossing member to the far side of its owning
// member. *dKousaGaizPnt receives the point on the crossing member's outline
// the cleat hangs from. With upd 1 a longer length is stored in `len`, the
// cleat marked extended (`nobiflg` 1) and a flat-plate cleat's type lowered
// by 2; with czflg 1 its `czahyo` moves onto the outline line.
// Returns 1 (nothing computed) for a cleat whose npflg does not end in 2;
// -1 for a missing cleat or member, both members at level 0, a member of
// state 2, a parallel cut or no second outline point; else 0 (also when the
// cleat is shorter than an outline edge along it: then nothing is stored).
int qor_neko_SetLevelLen(QorRecords<T_kj_moyadouh>& moyado_h, QorRecords<T_kj_nekoh>& neko, int nNeko, int upd,
                         int czflg, double dKousaGaizPnt[3]);

// ---- Purlin and girt faces and one-piece groups ----------------------------------------

// One side face of member moya as a closed clockwise loop of 5 points in the
// frame mat (its columns the local axes, origin at 0): the first pair of
// neighbouring outline lines (0-1, 1-2, 2-3, 3-0) not seen edge-on. When all
// are edge-on the loop keeps its contents (put into clockwise order).
void qor_MoyaDo_GetMen(const ZxMatrix3& mat, const QorRecords<T_kj_moyadouh>& moyado_h, int moya,
                       ZxPoint2d loop[5]);

// The one-piece test of members a and b: in a's own frame, the number of
// b's face edges that lie on a's face outline and run along a; -1 when b's
// face enters a's or touches it along an edge across a.
int qor_MoyaDo_ChkIttai(const QorRecords<T_kj_moyadouh>& moyado_h, int a, int b);

// The one-piece group of member moya into list[0 .. nmax-1]: the parent
// first (moya itself when it is not joined), then the chain of members, then
// -1; the rest -1. *n counts the parent and the members listed; a chain too
// long for the list is cut, and *n stays below nmax. rec is not read.
void qor_MoyaDo_GetIttaiOyako(const void* rec, const QorRecords<T_kj_moyadouh>& moyado_h, int moya, int nmax,
                              int* n, int* list);

// The closed face polygon (clockwise, 5 points) between the plan segments s1
// and s2 (start x, y, end x, y), s2 turned to run with s1; mode 1 squares
// the polygon off to the larger extent; a non-zero offset (beyond tol) moves
// every edge. Returns 0, or the first failed check: 1 the segments overlap;
// 2, 3 s1's start or end lies on s2; 4, 5 s2's start or end lies on s1 (no
// loop written); 6 the polygon crosses itself; 7 the offset failed; 8 it
// crosses itself after the offset; 9 its area is below tol.
int qor_MoyaDo_GetMenLoop(int mode, const double s1[4], const double s2[4], double offset, double tol,
                          ZxPoint2d loop[5]);

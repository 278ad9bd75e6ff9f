// The beam step of the pre-generation: one derived beam (kj_harih) per placed
// beam, one foundation record (kj_Kisoh) per placed foundation beam, the
// ends on nodes, crossings, grid lines and storeys, and the beam-list lookup.
// Findings go to the adjustment error list (libc/etc/dad_error.h).
#pragma once

#include "inc/records/T_kj_inphari.h"

#include <cstdint>

// ---- The pass ----------------------------------------------------------------------

// The beam pre-generation over all placed beams. nKisoOpt not 0 makes a
// foundation beam without a list entry an error. Returns 0 done, 1 an error
// that stops the adjustment (no list entry, a forbidden joint kind, too few
// header places), 2 an error that does not (a section code the steel master
// does not hold). The header count is set in every case.
int dad_PreGenHari(int nKisoOpt);

// One foundation record for placed foundation beam `inp`: 0 added, 1 its list
// entry is missing while nKisoOpt is not 0 (nothing counted).
int dad_PreGenKisoHari(int nKisoOpt, int inp);

// ---- Ends, lines and storeys -------------------------------------------------------

// The ends and the midpoint of header h (placed beam inp) on nodes and
// crossings at the level kaiz: sesk, dumsesk, midsesk, torip, kai, tkind,
// tno, the node and direction bits, and the storeys of both ends (-1 none).
void dad_PreGenHari_ends(int inp, int h, double kaiz, int storeys[2]);
// The nearest crossing within t of end `end` at the level kaiz (dirFlags: bit
// 0 x, 1 y, 2 z of the ends differ, most significant first); -1 none. *sw
// becomes 2 when one is taken.
int dad_PreGenHari_XwkEnd(int inp, int h, int end, std::uint32_t dirFlags, double kaiz, double t, int storeys[2],
                          int* sw);
// The nearest crossing within t of the midpoint.
void dad_PreGenHari_XwkMid(int inp, int h, double kaiz, double t);
// The auxiliary line a beam along X or Y lies on: 1 when one was put into
// torip[0..1], else 0.
int dad_PreGenHaritorip(int inp, int h, int end, std::uint32_t dirFlags);
// The auxiliary line the beam crosses: nantorip and its set (nanset 1
// kj_nantouri, 4 kj_subnantouri).
void dad_PreGenHari_NanTorip(int inp, int h);
// The beam that designated end `end` of header n meets, among the headers
// below count: mode 0 at the same start level (within tol), 1 at others.
// 1 found (inptorif of the end set), -1 none.
int SearchInpTorifGG(int mode, int n, int end, int count, double tol);
// True when the placed beam runs against the reference direction of a
// grid-line kind (X for 1, 4, 11, 14; Y for 2, 5, 12, 15; else its display line).
bool dad_inphari_IsReverse(const T_kj_inphari& in, int kind);

// ---- Beam list ---------------------------------------------------------------------

// The beam-list entry of placed beam `inp` for header h, between the two
// storeys (ascending). 1 found (or a foundation beam), 0 none.
int dad_PreGenHariList(int inp, int h, const int storeys[2]);
// The section test, then the checks and settings that follow from the list
// entry of header h: *result becomes 1 (a forbidden joint kind) or 2 (a
// section code the steel master does not hold; only when not 1 already).
void dad_PreGenHariList_check(int inp, int h, int* result);

// ---- Steps built later ---------------------------------------------------------------

// Each does nothing yet; the pass calls them in their places.
void YaneProjection(int inp, int h, double kaiz);
void dad_PreGenHari_Sleeve(int mode, int inp, int h, int jrflg, int first);
void dad_PreGenHari_TanbAwase(int mode, int inp, int h);
void dad_PreGenHari_InpJoint(int inp, int h);
void CheckOsameHunch(int inp, int h);
void NoseToriCheck(int inp, int h);
// 1 when a joint-type error was reported.
int TugiteTypeErrorPutEx(int inp, int h);
void SetFlangeHalfCutAnbunHari(int h, int end, int flat, int mode, int inp);

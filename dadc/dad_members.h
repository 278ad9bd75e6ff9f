// Per-member steps of the structure adjustment: crossing records and member
// links, beam levels, beam-end lookups, the position of a member end on its
// carrying beam and the support of studs on beams. They work on the global
// job arrays (inc/qor_inp.h) and report through the adjustment error list.
#pragma once

#include "inc/records/T_kj_kousa.h"

// ---- Crossing records ------------------------------------------------------------------

// Completes, orders and links the crossing records (kj_kousa, valid count in
// its management entry). chkflg 0: only the member links (xc, xbuzaip of
// every beam and column) are rebuilt. chkflg 1: first each record on a girder
// spliced end to end also gets a copy of the first record landing on the
// partner girder's joined end, then the records are linked and checked.
void dad_ComKousa(int chkflg);
// The checks of one crossing record k: a beam end landing on a member with a
// base-plate joint of base type 3 (357); a based column on or under a beam
// used on its side (107); a column on a beam with a base of type 3 (108).
void dad_ComKousa_Gcheck(int k);
void dad_ComKosa_Pcheck(int k);
void dad_ComKousa_Ccheck(int k);
// The record order: myp, mysyu, syu, haichip, selfg, each ascending.
bool dad_ComKousa_Less(const T_kj_kousa& a, const T_kj_kousa& b);

// ---- Beam levels -----------------------------------------------------------------------

// The storey, slope and perpendicular levels of every beam's top at its
// nodes (kailevel, kailevellen, kobailevel, kobailevellen, kobaiPlevel).
int dad_HariLevel();
// The beam-shape pass: writes its trace lines only.
int dad_Haritkeijyo();
// The level data of one beam: its Z grid line's value (0 unless the line's
// flag bit 1 is set), the list position whose depth gives zai, zai (centre
// line to top), the two end level kinds and their values.
void dad_harifix_level(int hari, double* level, int* pos, double* zai, int* kind1, int* kind2, double* value1,
                       double* value2);

// ---- Beam-end lookups ------------------------------------------------------------------

// Lowers a beam onto the roof face above it (end level kind 2) or onto the
// face a purlin on it must reach (kind 3). A negative beam does nothing.
void dad_hari_autolevel(int hari);
// The flush direction of one end (0 start, 1 end): harai and the entered
// value inpharai, both 0 first.
void dad_hariharai(int hari, int end, int* harai, int* inpharai);
// The first free beam slot (0..7) of a node for beam hari: 0 with the slot,
// -1 with slot -1 (error 335 for node -1, 242 for a full node).
int dad_HariCheck(int hari, int setten, int* slot);

// ---- Studs on beams --------------------------------------------------------------------

// From which plan direction a stud end (0 start, 1 end, 20 + k support k)
// is fitted: writes ir (0 web axis, 1 flange axis) and returns the sign of
// that axis against the direction (1 or -1).
int dad_mabaOsame(int colm, int end, int* ir);

// ---- Position lines and positions along beams ---------------------------------------------

// The position line of a member end, two points: mode % 10 == 0 a column m
// (seflg 0 top, 1 bottom, 2 middle), else a beam m (0 start, 1 end); the
// member's axis, moved onto the face against the gusset plate when the end is
// joined by one, unless mode / 10 == 1 (axis only).
void dad_posline(int mode, int m, int seflg, double (*line)[3]);
// The position code of distance sl along beam hari (mode 1 along the beam,
// mode 0 in plan along axis cmuki): start region 0.., end region 10..,
// middle 20.., first and second half of a gable beam 30.. and 40.., refined
// by the joints. Beam moto's end seflg may correct the half (mode 1).
// Step still waiting on its helpers: the haunch refinement of a haunched end
// (the bracket lengths and haunch distances of the member helpers) is
// skipped with a log line.
int dad_hariposget(int cmuki, int mode, int moto, int seflg, int hari, double sl);

// ---- Member ends on carrying beams ---------------------------------------------------------

// The face position code of one end of a beam (mode 1) or column (mode 0;
// end 1 its start, 0 its end, 20 + k its support k) resting on a beam: 50
// the apex diaphragm zone, 2 / 12 the joint diaphragm zone at the carrier's
// start / end, 30 / 40 the sides of an arc carrier, else the station code
// along the carrier; 0 when the end rests on no beam. *dist receives the
// signed offset of a gable end to the diaphragm's edge (else 0). Reports
// collisions with diaphragms (318, 319, 378) and gable ends without offset
// (390, whose gasend is cleared).
int dad_tposget(int mode, int member, int end, double* dist);
int dad_tposgetsearch(int mode, int member, int end, int hasami, int ikoya, int kind, int carrier, int list,
                      int joint, double* dist);
// The cross position code of a member end's whole section along its carrying
// beam (the end's zaipos): each side face of the member gives a station
// code; sides on both legs of an apex beam give 50 with an apex diaphragm,
// sides reaching before the carrier's start or past its length give 2 / 12
// with a joint diaphragm there, a straddling column takes the side of the
// shorter reach. Reports ends that cannot be fitted (319, 320, 321, 322).
int dad_zaiposget(int mode, int member, int end);
int dad_zaiposgetsearch(int mode, int member, int end, int kind, int carrier, int list, int code0, int code1,
                        int hasami, int yoko);

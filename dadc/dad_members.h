// Per-member steps of the structure adjustment: crossing records and member
// links, beam levels, beam-end lookups, the position of a member end on its
// carrying beam and the support of studs on beams; beam joint spacing and
// rigid ends on beams, columns running through storey nodes, the node member
// lists, scallop, groove and joint settings of beams, base-plate levels, the
// haunch length check and the centre-line and connection-partner resets.
// Findings go to the adjustment error list (libc/etc/dad_error.h).
#pragma once

#include "inc/records/T_kj_kousa.h"

#include <functional>

// ---- Joint spacing, rigid ends on beams, column pass-through -------------------------

// Checks the joints of beam `beam` (input record `inp`) against the faces at
// its ends, each other and the apex of a gable beam; the first violation is
// raised (251 to 256) and ends the check.
void dad_jointcheck2(int beam, int inp);
// Raises 239 for each rigid end of beam `beam` that rests on a beam whose
// section shape takes no rigid connection.
void dad_gousetsuchk(int beam, int inp);
// Enters column `column` in the nodes of the storey levels it passes between
// its start and end node, unless a main column holds them.
void dad_NodeColmPntrt(int column);

// ---- Node member lists ---------------------------------------------------------------

// The free beam slot of a node for a beam: 0 with the slot (0 to 7), or -1
// (the search raises its own findings) with slot -1.
using DadSlotSearch = std::function<int(int beam, int node, int* slot)>;

// Fills the member lists of every node: the columns ending and starting
// there, the beams leaving it (entered into the slots the search gives; a
// beam that finds no slot is left out of its remaining node) and the panel
// zone. Without a slot search no beam is entered. Returns 0.
int dad_ComSetten(const DadSlotSearch& slot);
// For each end of beam `beam`: the crossing record by which it lands on its
// column as a small beam, -1 none.
void dad_ComSetten_XRec(int beam, int xrec[2]);
// Where beam `beam` is entered in the node lists: at most two entries, its
// start node first, each with its node-list code (10 x OK type + direction
// seen from the node) and the beam end lying there. Returns the count.
struct DadNodeEntry {
    int node;
    int code;
    int end;  // 0 the beam's start lies at the node, 1 its end
};
int dad_ComSetten_beam(int beam, DadNodeEntry out[2]);

// ---- Beam end settings, joints, base plates ------------------------------------------

// Copies the input beam's groove values to the rigid ends of beam `beam`.
void dad_HariKaisakiSet(int beam);
// Copies the input beam's scallops to the rigid ends of beam `beam` where
// they suit what the end meets (362 where they do not).
void dad_HariScrSet(int beam);
// Completes the joint list of beam `beam` from input beam `inp`.
void dad_HariJntSet(int beam, int inp);
// Scallop sizes against the scallop type: 0 complete, -1 a needed size not
// positive, -2 a type without sizes or outside 1 to 8.
int dad_HariScrSizeCHK(int type, const short size[3]);
// Sets the base-plate levels `sitaba`, `basegl` and `uwaba` of column
// `column`; the base top `uwaba` stays at `basegl` when dad_baseuwaba fails.
void dad_SetBPL(int column);
// The top level of the base of column `column` (its base level plus the
// height of the base) into *uwaba. 0 found; 1 for a negative index (level 0),
// a column without base, a base type without a height or a ready-made base
// of the anchor kinds missing from the size master (level `basegl`).
int dad_baseuwaba(int column, double* uwaba);

// ---- Haunch length -----------------------------------------------------------------

// The nearest int to x * n, halves away from zero.
int qor_roundmul(double x, int n);
// The haunched ends of a beam from its list's haunch type and its own
// finishing type: 0 none, 1 start, 2 end, 3 both.
int dad_HariSeiHosei_ends(int list_htype, int osametype);
// The haunch check of end `end` of beam `beam`, given the lengths of the
// end's bracket: L up to the end of the haunch and Hn the haunch's own part.
// Nothing for an end that is not haunched. Stores the haunch length L - Hn
// when the common settings ask for it, then raises 246 when the haunch is
// shorter than the counted diaphragm protrusion plus the list's minimum.
void dad_HariSeiHosei_end(int beam, int end, double L, double Hn);
// The haunch check of both ends of beam `beam`, with the bracket lengths of
// each end; an end whose bracket cannot be measured is reported with the
// error number the measurement gives and checked with zero lengths.
void dad_HariSeiHosei(int beam);

// ---- Centre-line and partner resets ---------------------------------------------------

// The face position lookup of a member end (mode 1 beam, 0 column): the
// position code, the end's shift into *dist.
using DadTpos = std::function<int(int mode, int member, int end, double* dist)>;
// The position line of a member end (mode 1 beam, 0 column): two 3D points.
using DadPosLine = std::function<void(int mode, int member, int end, double line[2][3])>;

// Moves the knee of gable beams and the ridge ends of joined beams onto the
// intersections of their pieces; with a position lookup, then shifts the
// beams whose ends take part in a gable joint (dad_Reset_Cntz_Shift).
// Returns 0.
int dad_Reset_Cntz(const DadTpos& tpos);
// Moves the ridge end of beam `hari` (side 1 start, 2 end) onto its joined
// beam's piece. -1 for another side, else 0.
int ResetSetgoCntz(int hari, int side, int gas);
// Shifts beam j by the shift its first gable-joint end reports (position
// codes 2, 12 and 50; 2 and 12 also mark the end's gasend with +10); a
// second end reporting a shift of its own raises 388 and stays unshifted.
void dad_Reset_Cntz_Shift(int j, const DadTpos& tpos);

// Moves the connection of beam and column ends that meet the beam across a
// ridge (or the beam integral with a bracket) rather than their recorded
// partner, re-pointing the crossing records; then reports (217) beam ends of
// end-connected types that meet other members without a connection. Without
// a position line the partners are kept and only the end check runs.
// Returns 0.
int dad_Reset_Torif(const DadPosLine& posline, const DadTpos& tpos);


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

// The centre line (qor_haricenter) and the two end faces of beam b, the
// beams carrying its ends centred first. *depth counts the nesting (the
// caller sets it to 0). 0 done; -1 for a missing beam, or when the beams
// carry each other deeper than 20 levels (a ring): then nothing more is set.
int dad_SetHariCent(int b, int* depth);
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
// Whether point lies on the upper (udflg 1) or lower (else) band of the side
// face of beam hari, the band reaching 5000 beyond both ends along the beam:
// *chk 0 on the band (also on its edge), 1 outside; *len the signed distance
// of the point from the band's plane. atu (a thickness) is only traced.
void dad_GenMoyaDo_SetNekoChk(int udflg, int hari, const double* point, double atu, int* chk, double* len);
// Whether beam hari carries stud colm at end tanb (0 start, 1 end, 2 and 3
// the two faces of intermediate support k): the stud's outline on the beam
// face must not cross the beam's edge line and its corners and centre must
// lie on the face. point: where the stud axis meets the face. Returns the
// side of the beam's middle plane the stud stands on (1, -1), 0 when not
// carried, when reported, or when the stud end takes its default treatment.
int dad_MabaShiji(int colm, int hari, int tanb, int jtype, int k, double* point);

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

// Beam helpers of the batch library: how a beam (an index `hari` into
// kj_harih) and the places along it are addressed, and the small questions
// every beam routine asks first: kind, flags, ends and what they attach to,
// section and joint slots, piece numbers and position codes, joint kinds,
// end reference offsets and joint positions, roof faces and section turns,
// section values.
//
// Conventions: end flag `seflg` 0 start, 1 end; zone code 0 start zone, 1
// end zone, 2 centre zone; piece `psno` 0 start bracket, 1 to 4 centre
// pieces, 5 end bracket; element `elno` 0 start element, 1 end element of a
// gable beam; position codes 0..3 start, 10..13 end, 20..22 centre pieces of
// a straight beam, 30, 31 (50) and 40, 41 the pieces of a gable's halves.
// Distances along a beam run from the end of its centre line into the beam.
//
// They read the pass's global arrays and write only their outputs; a beam
// or list index held in a record is resolved through the checked accessors,
// so a damaged index reads as no record.
#pragma once

#include "libc/ntb/qor_ntb_joints.h"

// ---- Beam records, ends and position numbers ------------------------------------------

// The member flags: direction negative (`hoko`), gable, sideways (`yoko`)
// and curved (`Rhari`), each 0 or 1 (all 0 for a missing beam).
void qor_harizoku(int hari, int* hoko, int* gas, int* yoko, int* Rhari);
// Point i (0 start, 1 end, 2 middle) of the beam's `zahyo`; a missing beam
// or another index leaves pt unchanged.
void qor_haritanZ(int hari, int i, double* pt);
// The panel zone an end is attached to; -1 when the end is not in one.
void qor_hariPZ(int hari, int seflg, int* pz);
// 1 when the column at the end (directly, or the column of its panel zone)
// is concrete-encased ('C'); the column (-1 none) into *colm when not null.
int qor_haritoriSRC(int hari, int seflg, int* colm);
// The end nearer to a plan point (1 also for a point as near to both).
void qor_hariSorE(int hari, double x, double y, int* seflg);
// The section depth at an end (0 without a list entry).
void qor_hariOsameSei(int hari, int seflg, double* sei);
// The piece at an end; a kind outside 1 to 7 leaves *psno as it was.
void qor_hari_endpsno(int hari, int seflg, int* psno);
// The position code of an end.
void qor_hari_endpos(int hari, int seflg, int* pos);
// The element and piece of a position code (0, 0 for an unknown code).
void qor_hari_pos2ps(int hari, int pos, int* elno, int* psno);
// The position code of a piece; a gable pattern outside 0 to 4 leaves *pos.
void qor_hari_ps2pos(int hari, int psno, int* pos);
// The element of a position code and its sequence within the element.
void qor_hari_psno(int hari, int pos, int* elno, int* pseq);
// The zone, element and direction of a position code on any beam.
void qor_hari_dir(int pos, int* lr, int* elno, int* dir);
// The element of a position code on this beam (returned) and its direction.
int qor_hari_zaino(int hari, int pos, int* dir);

// ---- Joint slots, plate kinds and end relations ----------------------------------------

// The zone of an end (*lr) and the section slot of that zone; 0 and *lr -1
// without a list entry or for a kind outside 1 to 7.
int qor_hariEndNo(int hari, int seflg, int* lr);
// The gussets (start, end) and splices (start, end, centre) the beam's
// detailed kind calls for: 1 yes, 0 no, -1 a splice of the other mode.
void qor_haritype2pl(int hari, int* sgus, int* egus, int* sspl, int* espl, int* cspl);
// The OK flag of a list entry (1 for kind 3, or the entered flag when the
// common settings says so); 0 for a missing entry.
void qor_hari_OKhari(int glist, int* flag);
// The range of pieces that site welding joins with piece nPos. Returns 0.
int qor_hari_GetGposIttai(int hari, int nPos, int* nStPos, int* nEnPos);
// The partner of an end joined with another beam into one gable, from the
// pair held by beam nToriHp: 1 and the partner beam and end, else 0 and -1, -1.
int qor_hariGasyoIttai(int hari, int nSe, int nToriHp, int* pHari, int* pSe);
// 1 when the end carries an odd-size mark on the upper (nUdFlg not 1) or
// lower (1) flange, else 0.
int qor_Hari_JudgeIkei(int hari, int seflg, int nUdFlg);

// ---- Joint kind queries ----------------------------------------------------------------

// The type of joint-list entry jlist as seen from an end, with the double-cut
// flag and value of a type-4 joint on an H section; -1 for a missing entry.
int qor_harijnttype(int hari, int seflg, int jlist, int* doubleCut, int* doubleCutV);
// The weld code of the joint at zone jc of a beam (Mmode / 10 not 1) or of
// a wall brace (1); mode Mmode % 10 0: 1 welded splice, 2 type 2, else 0;
// other modes: 10 x (flange 0 code is 0) + (flange 1 code is 0) of a splice.
int qor_harijnt_weld(int Mmode, int hp, int jc);
// 0 when a base-plate end has a joint mark (or attaches to kind 10), -1
// otherwise and for an end that is not a base-plate end.
int qor_harijntbase(int hari, int seflg);
// The plate extent (two values) and clearance of a joint-list entry; 1 (all
// zero) for a negative or missing entry, else 0.
int qor_HariJntSize(int jlist, double* size, double* clr);
// A diaphragm position code turned into a beam position code.
void qor_hari_diapos2hari(int hari, int* pos);

// ---- Joint clearances -------------------------------------------------------------------

// The clearance (*clear) and class of joint slot jec at an end or zone of
// beam harih (negative: none) on list entry glist: 1 a splice, 0 a gusset
// joint, 2 a gusset at a face, -1 none (*clear unchanged where no clearance
// is named). mode 1 reads the joint entry and the beam's overrides.
int qor_harijnt_clear(int harih, int seflg, int mode, int glist, int jec, double* clear);

// ---- Piece splices and joint marks ----------------------------------------------------

// The joint marks of the joints at the start and end of piece psno (-1 none).
void qor_harips_jmark(int hari, int psno, int* jmark);
// The splice bolt flags of piece isp: tori[0] its start joint, tori[1] its
// end joint, 1 when that joint's splice bolts are on this piece.
void qor_hari_spljnt(int hari, int isp, int* tori);
// The same, with straight beams by their number of centre pieces; (0, 0)
// for a beam without a list entry.
void qor_hari_spljnt2(int hari, int jsp, int* tori);

// ---- Gusset offset and joint side ------------------------------------------------------

// The place of a gusset of thickness gt at zone seflg beside the web: *st the
// plate's mid-plane from the section's centre plane, ut its two faces, ms
// which face meets the member; awase > 0 the positive side, gno 1 the
// positive side of a plate through the section.
void qor_hariguspos(int awase, int hari, int seflg, int gno, double gt, double* st, double* ut, int* ms);
// The side (+1, -1) of the joint at an end and the side to show as entered
// (0: the default); 0, 0 without a joint.
void qor_hariharai(int hari, int seflg, int* harai, int* inpharai);

// ---- Roof faces and section turns ------------------------------------------------------

// The position of a plan point against roof face yane: 1 outside, 2 inside,
// 3 on an edge, 4 at a vertex (1 for a missing face).
int qor_yane_inout(int yane, const double* p, double alw);
// The axes v and w of a level beam (axis u) tilted to the roof face its
// plan midpoint lies in: 1 found, 2 found on an edge, 0 none (v, w unwritten).
int qor_yane_kobari(int hari, int flg, const double* u, double* v, double* w);
// Turns vecv and vecw about vecu by the beam's section rotation; 1 when
// turned, 0 when the angle is negligible (or the beam is missing).
int qor_hari_rotate(int hari, const double* vecu, double* vecv, double* vecw);

// ---- Section values --------------------------------------------------------------------

// The standard number of row idx at a zone (table flag 0 kikaku, else
// bhwkikaku) of list entry glist (negative: the beam's); 0 for hari < 0.
int qor_hari_kikaku(int hari, int tanbu, int idx, int flag, int glist);
// The flange widths of both ends (fsize[0], [1]; 0 for a sideways beam) and
// their first sizes (fsize[2], [3]). Returns 0.
int qor_hari_flnsize(int hari, double* fsize);
// The depth above (*du) and below (*dl) the beam line at a zone.
void qor_harisei(int hari, int sec, double* du, double* dl);
// Whether an end flange (usflg 0 upper, 1 lower) with an odd-size mark meets
// an outer diaphragm; 0 for other arguments.
int qor_hari_ikeidia(int hari, int seflg, int usflg);
// The combined record of a beam joined end to end with another: 0 when
// built, 1 when the beam is not part of such a pair (out left untouched).
int qor_hari_StoG(int hari, T_kj_harih* out);
// The web offsets cl and sl (qor_KzWebOfs) on face side of the section of
// the beam's zone lcr (0 start, 1 end, 2 centre; others as 0) for a plate of
// joint jlist's thickness (none without a joint); 0, 0 for a beam without a
// list entry.
void qor_hari_webofs(int jlist, int hari, int lcr, int side, double* cl, double* sl);
// The offset of the bolt gauge line from the centre of an angle-section beam
// when the common settings sets gauge lines: half the leg less the leg's gauge
// and half the spread of joint jlist's bolt rows; 0 otherwise. seflg is only
// traced.
void qor_hari_gaugeL(int hari, int seflg, int jlist, double* gzure);

// ---- Diaphragm kinds the beam helpers ask about -----------------------------------------

// 1 for an outer diaphragm detail (*kind 1), else 0 (*kind 2 for kind 12, 0
// otherwise and for a missing record).
int qor_dia_inout(int dia, int* kind);

// ---- End reference offsets and joint positions -----------------------------------------

// The grid-point offset of an end measured along one global axis (cmuki 0
// X, else Y).
void qor_harikijunXY(int cmuki, int hari, int tanb, double* rl);
// Joints a beam record holds.
constexpr int QOR_BEAM_JOINTS = 4;
// Bases of the joint decoding: the grid points (the node-to-node length)
// or the ends of the centre line.
constexpr int QOR_JOINT_FROM_GRID = 0;
constexpr int QOR_JOINT_FROM_CENTRE = 1;
// One decoded joint: its distance from the start, the end it was measured
// from (0 start, 1 end) and its pair (jntpair).
struct QorBeamJoint {
    double len;
    int jfrom;
    int info[2];
};
// The beam's stored joints decoded to one base, in stored order; the count
// (0 for a missing beam or a count outside 0 to QOR_BEAM_JOINTS).
int qor_harijnt_decode(int hari, int base, QorBeamJoint* joints);
// Three-way order of decoded joints by distance (ties: 0, stored order kept).
int qor_harijnt_order(const QorBeamJoint& a, const QorBeamJoint& b);
// The joints as plan distances from the start of the centre line, ascending,
// with the end each was measured from (jse) and their pairs.
void qor_harijntsort4(int hari, int* nj, double* jlen, int* jse, int (*jinfo)[2]);
// The joints as distances along one global axis (hoko 0 X, else Y) from the
// start grid point, ascending, with their pairs.
void qor_harijntsort5(int hoko, int hari, int* nj, double* jlen, int (*jinfo)[2]);
// The joints of qor_harijntsort2 classified: jpos = 10 x (measured from the
// end) + (a centre joint), sl the plan distance from that end's grid point,
// rl the same along the slope (outputs of four entries, cleared first).
void qor_harijntpos(int hari, int gassyou, int* nj, double* jnt, int* jpos, double* sl, double* rl);

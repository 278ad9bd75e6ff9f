// Per-member checks and settings of the structure adjustment: beam joint
// spacing and rigid ends on beams, columns running through storey nodes, the
// node member lists, scallop, groove and joint settings of beams, base-plate
// levels, the haunch length check and the centre-line and connection-partner
// resets. Findings go to the adjustment error list (libc/etc/dad_error.h).
#pragma once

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
// Sets the base-plate levels `sitaba` and `basegl` of column `column`.
void dad_SetBPL(int column);

// ---- Haunch length -----------------------------------------------------------------

// The nearest int to x * n, halves away from zero.
int qor_roundmul(double x, int n);
// The haunched ends of a beam from its list's haunch type and its own
// finishing type: 0 none, 1 start, 2 end, 3 both.
int dad_HariSeiHosei_ends(int list_htype, int osametype);
// The haunch check of end `end` of beam `beam`, given the lengths of the
// end's bracket: L up to the end of the haunch and Hn the haunch's own part.
// Nothing for an end that is not haunched. Stores the haunch length L - Hn
// when the common spec asks for it, then raises 246 when the haunch is
// shorter than the counted diaphragm protrusion plus the list's minimum.
void dad_HariSeiHosei_end(int beam, int end, double L, double Hn);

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

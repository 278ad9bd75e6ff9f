// Late passes of the structure adjustment: cut points and beam joint checks,
// column tier sets, the deck check and the purlin links, the match-number
// checks, member directions with their grid-line names, and the grid-line
// values of a column. Each works on the adjustment's global record arrays;
// findings go to the adjustment error list (libc/etc/dad_error.h).
#pragma once

#include <cstdint>

// ---- Cut points and beam joints ----------------------------------------------------------

// The two cut points and cut directions of every beam (defaults from the
// centre line; pin ends from the pin cut plane), and the check for beams
// placed twice over one line (error 392). Returns 0.
int dad_BeamCutPoint();
// The joints along every beam: two joints at one place (248), gable joints
// on the wrong side of the ridge (249), too many joints per side for the
// beam's type (250).
void dad_jointcheck();

// ---- Column tier sets ------------------------------------------------------------------------

// The column tier sets of the job (kj_setu, file 101), built from the
// vertical runs of nodes, their columns and panel zones.
void dad_SetuSet();

// ---- Deck marks and purlin links ----------------------------------------------------------

// Keeps a column's deck marks only on the sides a suitable beam frames
// squarely into; every other mark is cleared with a finding (674, 675).
void dad_ColmDeckCheck();
// Links every input purlin and girt to its derived records by piece slot.
void dad_InpMD_data();

// ---- Match numbers ----------------------------------------------------------------------------

// The match-number checks of studs, small beams, purlins, girts and braces.
void dad_aibancheck();
void dad_aibancheckP();
void dad_aibancheckB();
void dad_aibancheckM();
void dad_aibancheckD();
// kind 'Y' (all records), 'H' (only records of kind letter 'H') or 'K' (the
// others) over count records of the brace array of that kind.
void dad_aibancheckV(char kind, int count);

// ---- Directions and grid-line names ----------------------------------------------------------

// Direction flags and lowest/highest grid-line names of every beam and stud.
void dad_wakaban();
// A beam's direction towards the first (hoko, name waka) and the last
// (ohoko, name oi) grid line of its direction; names are 9-byte fields.
void dad_hariwakaban(int hari, int* hoko, char* waka, int* ohoko, char* oi);
// A stud's flange (fhoko, fname) and web (whoko, wname) directions against
// the first grid lines across them.
void dad_mabawakaban(int maba, int* fhoko, int* whoko, char* fname, char* wname);

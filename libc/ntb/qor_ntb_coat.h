// Fireproofing and painting of members, and the work-zone lookups that the
// face output asks of a member.
#pragma once

#include <cstdint>

// Member kinds of qor_taika_setOne and qor_tosou_setOne.
constexpr int TT_COLM = 1;
constexpr int TT_HARI = 2;
constexpr int TT_BRACE = 5;

// Every column, beam, floor brace and wall brace gets its derived
// fireproofing field and ceiling split from the storeys' ceilings and the
// job's fireproofing spec. Returns 0.
int qor_taika_set();
// The shares of a member's height below (rate[0]) and above (rate[1]) the
// storeys' ceilings in percent, after the job settings' fireproofing kinds: ztype
// TT_COLM, TT_HARI or TT_BRACE (brace 0 floor, 1 wall), ifind the record.
// 0, or 1 when its work lists cannot be allocated.
int qor_taika_setOne(int ztype, int ifind, int brace, int rate[2]);
// Every column, beam, floor brace and wall brace gets its derived painting
// kind and painted faces. Returns 0.
int qor_tosou_set();
// The painting kind of a member into *kind (-1 none); a brace with fjmode
// other than 0 (floor) or 1 (wall) leaves it. Returns 0.
int qor_tosou_setOne(int ztype, int ifind, int fjmode, int* kind);
// The work zone of a member (mode 0 column, 1 beam, 2 panel zone, 3 floor
// brace, 4 wall brace, 5 purlin, 6 girt, 7 supplementary member; the
// position code for columns and beams) into *dadkokup: -1 when it has none,
// else 1 when the zone is output and 0 when it is excluded.
int qor_koku_sel(int mode, int index, int pos, std::int16_t* dadkokup);

// The work zone structure adjustment recorded for a member, by the kinds of
// qor_koku_sel; -1 for none, a negative or unknown member, another mode or a
// position code outside the member's per-position zones.
int qor_koku_get(int mode, int index, int pos);
// The input storey (kj_inpkai) whose name equals kainame exactly; -1 for an
// empty name, -2 when no storey has it.
int qor_kainoGetInp(const char* kainame);

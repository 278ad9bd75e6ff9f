// Face alignment of a beam's ends to the columns there, shared by the steel
// beams and the foundation beams. A box is a plan outline of five points (the
// fifth repeating the first); side i runs from point i to point i + 1.
// Alignment types per end: 0 none, 1 and 2 the beam's face flush with the
// edge at one or the other corner of the side it meets, 3 the centre on the
// side's midpoint, 4 the end follows the other end.
#pragma once

#include <cstdint>

// Header alignment (tout) and sides (hout) of a beam from its entered values;
// (0, 4) and (4, 0) are normalised to (0, 0) in tin. stflg -1 (the beam runs
// against its reference) swaps the ends and exchanges types 1 and 2.
void dad_PreGenHariZure_GetTura(int stflg, std::int16_t tin[2], const std::int16_t hin[2], int tout[2], int hout[2]);
// The offsets (start, end) from the entered start and end moves of input
// beam p; left unchanged when there are none or the moved line is degenerate.
void dad_PreGenHari_ZureSetSH(int p, int dir, double zure[2]);
// The parallel shift that aligns the beam line xys-xye at the other end's
// box: side a, corner k, type, half width. -1 when the side is parallel to
// the beam, else 0; len and irl (1 left, 2 right, 0 none) are the shift.
int dad_PreGenHari_ZureSetH(const double xys[2], const double xye[2], int a, int k, int type, double half,
                            const double (*box)[2], double* len, int* irl);
// The per-end shifts of construction mode (1 to 5) that align both ends:
// hhno the sides, idono the corners, of box[end]. Untouched when degenerate.
void dad_PreGenHari_ZureSetT(int mode, const double xys[2], const double xye[2], const double hlen[2],
                             const int hhno[2], const int idono[2], const int turatype[2],
                             const double (*box0)[2], const double (*box1)[2], double len[2], int irl[2]);
// The plan outline of column c relative to its position, for the face
// alignment: an SRC column its concrete outline (five points), any other
// column its steel section turned by its rotation and moved by its own
// offset. txy has room for KZDAN_POINT_MAX points (a section outline may
// have more than five). 0; 1 (n 0) when the SRC outline is not five points.
int dad_colmdan(int c, int* n, double (*txy)[2]);

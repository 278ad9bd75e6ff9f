// Member helpers of columns: positions, axes and flags of a column, the
// edges of its plan outline, its faces and centres, the steel standards of
// its parts and panel zones, its ribs, and the least of the diaphragm rules
// that these need. Like the rest of qor_ntb.h they read the pass's global
// arrays and write only their outputs (qor_ComPanel_HighKikaku also marks the
// beams of its zone).
#pragma once

#include "libc/ntb/qor_ntb_brace.h"

inline T_kj_inphashira* ntb_inphashira(long long i,
                                       const std::source_location& where = std::source_location::current())
{
    return QorValidAt(kj_inphashira, ntb_inp_entry(KJ_INPHASHIRA_MEMNO), i, where);
}

// ---- Column positions, axes and flags ---------------------------------------------------

// The offset of the column's section centre from its reference point kten
// (1 to 9; 9 the centre itself), in the section's own axes. 0, or -1 with
// cido (0, 0) for a bad column, point number, list entry or outline.
int qor_GetColmIdoC(int colmp, int kten, double* cido);
// Both end points of an input column moved by their move vectors (six doubles).
void qor_colm_ZahMove(const T_kj_inphashira& inp, double* zah);
// End nSe (0, 1) of an input column moved by its move vector. Returns 0
// (1, zah zero, for another end).
int qor_colm_ZahMoveOne(const T_kj_inphashira& inp, int nSe, double* zah);
// The moved end point nSe of a column header. 1 (zah zero) for a missing
// column or an end other than 0 and 1, else 0.
int qor_colm_ZahGet(int nColmp, int nSe, double* zah);
// The section centre cen and the unit axes u, v, w of a member from its end
// points fZah (six doubles), its offsets fZure along v and w and its turn
// fRad about u.
void qor_Ccenter(const double* fZah, const double* fZure, double fRad, double* cen, double* u, double* v,
                 double* w);
// The lowest column of the chain of continuous columns below colm; -1 when it
// has none. A chain that runs back into itself ends at its last new column.
int qor_hashira_renzkdown(int colm);
// *naname 1 when the column leans (its axis z more than 0.01 from 1), else 0.
void qor_colm_naname(int colm, int* naname);
// *hoko 1 when xy and kaiten are both zero or both not, else 0; 0 for round bars.
void qor_colm_hoko(int xy, int kaiten, int kcode, int* hoko);

// ---- Column outline edges ------------------------------------------------------------------

// The side (0 to 3) of a column that the plan direction u points to, by its
// angle from the column's second axis (0 within 45 degrees of it, then 3, 2,
// 1 counter-clockwise); -1 for a missing column or no angle.
int qor_colmhenno3(int colm, const double* u);
// The inner and outer outline (zai) and edge (hen) of an SRC column's
// concrete that the plan line (pt, uv) meets, with the distances fc (minus
// the nearest and farthest crossing along uv); mode 0 centres the outlines
// on the column's foot and offset, other modes on its steel centre; khen
// bars outlines from the inner choice (see the source). 0 when both were
// found, else 1 with the outputs cleared.
int qor_colmhennoSRC(int mode, int colm, int khen, const double* pt, const double* uv, int* zai, int* hen,
                     double* fc);
// Where a beam line meets the column outline txy (nt points, closed) exactly
// at a corner of edge *hen (jse 0 its start, 1 its end), steps *hen to the
// neighbouring edge on the side the beam end is inserted from, when the line
// ss -> ee crosses that edge.
void qor_colmhen_reset(int hari, int tanb, const double* ss, const double* ee, int jse, int nt,
                       const double (*txy)[2], int* hen);

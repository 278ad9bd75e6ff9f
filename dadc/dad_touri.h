// Grid-line values of columns: the values a grid line carries for the
// columns set out from it (side, wall-centre and column distances, reference
// flags), per direction d (0 x, 1 y), and the crossing frame of a column.
#pragma once

#include "geometry/zx_types.h"

#include <cstdint>

// The value sets of the grid lines through a column's foot: direction x
// from record txp of its table (txflg 12 kj_nantouri, 15 kj_subnantouri,
// 2 kj_kihtourix, any other kj_subtourix), y from typ (tyflg 11, 14, 1, any
// other: kj_nantouri, kj_subnantouri, kj_kihtouriy, kj_subtouriy). A
// negative index, or one beyond the table, leaves that direction alone.
void dad_GetTouriValue(int txflg, int txp, int tyflg, int typ, int soto[2], double val[2], double cgval[2],
                       std::uint8_t bit[2]);
// The value sets of a column's two reference lines (kinds tflg, indices tp),
// each in the direction it sets out (tno). 0, or 1 when a line names no
// direction or record.
int dad_GetZkTouriValue(const int tflg[2], const int tp[2], int tno[2], int sflg[2], int soto[2], double val[2],
                        double cgval[2], std::uint8_t bit[2]);
// 1 when two slanted reference lines contradict each other, else 0.
int dad_GetZkTouriValueChk(const int tflg[2], const int tp[2], const int soto[2], const double val[2],
                           const double cgval[2], const std::uint8_t bit[2]);
// The crossing frame of a column with reference lines. 0, or 1.
int dad_GetColmZkTouriVal(int colm, const int tno[2], ZxPoint2d* xten, ZxVector2d* xvec, ZxPoint2d* yten,
                          ZxVector2d* yvec);
// The crossing frame of a column on auxiliary input line `line`. 0, or 1.
int dad_GetColmTouriValK(int colm, int line, ZxPoint2d* xten, ZxVector2d* xvec, ZxPoint2d* yten, ZxVector2d* yvec);
// The x and y lines (segments from the column's point) of a column at a
// node, picked among the node's neighbour directions. 0, or 1.
int dad_GetColmTouriValS(int colm, const int izoku[2], const int isoto[2], const double fval[2],
                         const double fcgval[2], const std::uint8_t tbit[2], ZxPoint2d xline[2], ZxPoint2d yline[2]);
// The grid-line values of column colm (input record inpp), recomputed at the
// column's real position when they are not zero. 1 when recomputed, else 0;
// the outputs are written on every return.
int dad_GetColmTouriVal(int inpp, int colm, int tkflg[2], int tsoto[2], double tval[2], double tcgval[2],
                        std::uint8_t tbit[2]);

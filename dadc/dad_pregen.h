// The column pre-generation of the structure adjustment and the lookups the
// member pre-generation steps share: the direction class of a plan
// direction, the grid line through a point and the storey of the nearest node
// level; the column-list lookup, the reference grid lines and the foundation
// columns of the column pass.
#pragma once

#include <map>

// ---- Driver flags ----------------------------------------------------------------------

// The adjustment's error flag and its stop-on-error mode (1); the driver
// clears both when it starts.
extern int dad_errflg;
extern int dad_errmode;
// Raises the error flag when the error mode is 1.
void dad_raise_errflg();

// ---- Lookups ---------------------------------------------------------------------------

// *flag = 1 when the plan direction (dx, dy) runs along Y (its angle from X
// lies strictly between 45 and 135 degrees, either sense, by more than
// 0.001 radians), else 0.
void geo_direction_along_y_2d(double dx, double dy, int* flag);
// The first grid line whose coordinate lies within 0.1 of the point: nType 1
// the lines of constant x (compares x), 0 those of constant y; nSyuSub 0 the
// basic lines, 1 the sub lines; flag 1 passes over dummy lines. -1 none.
int dad_PreGenToripXY(int nType, int nSyuSub, const double pt[2], int flag);
// The storey of the highest node level below level - tol (above 0) or of the
// lowest above level + tol (above 1); the first (last) node's storey when
// none lies there, -1 without nodes. Returns 1 when no node lies below.
int dad_SettenKaiGet(int* storey, int above, double level, double tol);
// The grid line a straight floor edge (two plan points) lies on: *flg 0 a
// basic X line, 10 a sub X line, 1 a basic Y line, 11 a sub Y line, with
// *tyuk its index; both -1 for a slanted edge or one on no grid line.
void dad_GenYuka_tourisearch(const double line[2][2], int* flg, int* tyuk);
// Two points of the top surface of a beam (half 0 the whole beam or the
// first half of a two-half rafter, 1 the second half): pnt[0] at the start
// side, pnt[1] at the end side. Left unchanged for a beam kind without an
// outline.
void dad_hari_uwabaten(int hari, int half, double pnt[2][3]);

// ---- Column pass -----------------------------------------------------------------------

// Node-to-column maps of the column ends: key the node's complement (~node)
// for an end on a node, the crossing's index for an end on a crossing;
// value the column header. [0] bottom ends, [1] top ends.
using dad_ColmSeskMap = std::map<int, int>;
extern dad_ColmSeskMap dad_colm_sesk_map[2];

// Builds the column headers from the placed columns; foundation columns go
// to dad_PreGenKisoHashira. 1 when a column has no list entry (the pass
// stops) or fails a kind check, else 0.
int dad_PreGenHashira(int nKisoOpt);
// The supporting beam of end n of column header h: a placed beam whose
// connection id is the column's id for that end (any beam for an id of 0 or
// below), whose start level lies within tol of the end's level (mode 0) or
// outside it (mode 1, another storey), and whose midpoint (or the midpoint of
// one half of an arch) is the column's support point. 1 found (recorded in
// the header), -1 none.
int dad_PreGenHashira_SijiHari(int mode, int h, int n, int count, double tol);
// The column-list entry of placed column i for header h, bottom and top
// storeys k: sets clistp, the HM character, the taper mark and the stud's
// base and joint entries. True when found, or for a foundation column.
bool dad_PreGenHashiraList(int i, int h, const int k[2]);
// The reference grid lines drawn in the input, into zktoriflg/zktorip.
void dad_PreGenHashira_zktori(int i, int h);
// The reference grid lines the input did not give, from the grid lines and
// slanted lines through the column.
void dad_PreGenHashira_zktoriAuto(int i, int h);
// Writes the foundation record of placed foundation column i. 1 when it has
// no list entry and nKisoOpt is not 0 (nothing counted), else 0.
int dad_PreGenKisoHashira(int nKisoOpt, int i);

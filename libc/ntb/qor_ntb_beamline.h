// Beam helpers of the centre-line pass and of the code that measures along
// beams: plan lengths and parallel beams, beam point offsets, the position of
// a point on a beam, flange reference points, section axes, end alignment
// and the centre line itself. Points and vectors are three doubles in mm;
// plan measures use x and y only. Like the rest of the beam helpers they read
// the pass's global arrays and write only their outputs, except the centre
// line, which writes into the beam record it computes.
#pragma once

#include "libc/ntb/qor_ntb_beam.h"
#include "libc/ntb/qor_ntb_beamaux.h"

// ---- Plan lengths, parallel beams and point offsets -------------------------------------

// The plan lengths of qor_harifuseL taken on one global axis only (cmuki 0
// x, else y), with the grid-point offsets along that axis. 0; -1 (outputs
// unwritten) for a negative or missing beam; gsl is written only for gas != 0.
int qor_harifuseLXY(int cmuki, int hari, int gas, double* bzl, double* gsl);
// Whether beam hari2 runs parallel to beam hari1 near end elno1 (0, 1) of
// hari1, within the plan allowance alw: 0 not parallel, 1 parallel, 2 parallel
// but at another storey level where that end sits on the other beam (nosetori).
int qor_hariHeikou(int hari1, int elno1, int hari2, double alw);
// The offset vector of beam point nSec (0 start, 1 end, 2 middle). 0; 1
// (out unwritten) for a negative or missing beam or another point number.
int qor_hari_ZahMoveSec(int hari, int nSec, double* vec);
// The offset vectors of the start, the end and (a gable only) the middle,
// all cleared first. 0, or the first non-zero result of qor_hari_ZahMoveSec.
int qor_hari_ZahMoveAll(int hari, double (*vec)[3]);
// The connection-area length of the common specification (mm; 0 without
// one). The beam number is not used. Returns 0.
int qor_hari_ToriaiArea(int nHarip, double* len);

// ---- Position of a point on a beam -------------------------------------------------------

// The position code of a plan point p on a beam by its station from the start
// grid point against the beam's joints: the joining plate of a gable (2,
// 12), the start (0) and end (10) zones, the centre pieces of a straight beam
// (20 to 22) or of a gable's halves (30, 31, 40, 41) and the apex plate (50).
// The start and end zones are not split here into the bracket and haunch
// codes (1, 3, 11, 13). -1 for a negative or missing beam.
int qor_haripos_zone(int hari, const double* p);
// The zone of a point measured on the beam's grid line (0 start, 1 end, 2
// centre); a negative or missing beam leaves *zone unwritten.
void qor_inpharipos(int hari, const double* p, int* zone);

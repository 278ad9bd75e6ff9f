// Bolt gauges, pitches and edge distances from the common settings,
// and the bolts of each staggered row of a splice.
#pragma once

// Flange width haba (mm) and bolt diameter kei: the flange gauge g1 of the
// width class, the second dimension b and second gauge g2 (whole mm; widths
// below class 300 take those of class 300), pitch p and edge distance e.
// A width falls into the first class (100, 125, 150, 175, 200, 250, 300,
// 350, 400) whose value plus 0.1 exceeds it, else into 400.
void qor_boltgauge(double haba, int kei, double* g1, double* b, double* p, double* e, double* g2);
// The same values for a splice plate, in the splice order.
void qor_splboltgpe(double haba, int kei, double* g1, double* g2, double* p, double* e, double* b);
// Angle leg sei (mm): gauge g1 of the leg class (50 .. 200) and the second
// gauge g2 (0 for legs up to class 100).
void qor_boltgaugeL(double sei, double* g1, double* g2);
// Pitch and edge distance of bolt diameter kei: the first class of 16, 20,
// 22, 24 at least kei, else 24.
void qor_boltPE(int kei, double* p, double* e);
// Bolts of each row of a web splice of `all` bolts (both sides): type up to
// 20 the plain row count, else tens the rows and units 1 the even rows one
// bolt more. nrow rows into rh[0 .. nrow-1]. Returns 1 when the layout does
// not give `all` bolts, else 0. A row count of 0 counts as one row.
int qor_chidori_web(int all, int type, int* nrow, int* rh);
// Bolts of each row of a flange splice of `hon` bolts (both flanges, both
// sides): cnt up to 9 the plain row count, else tens the rows and units the
// stagger. A row count of 0 counts as one row. Returns 0.
int qor_chidori_fln(int hon, int cnt, int* nrow, int* rh);

// Diaphragm projections of columns. Like the rest of qor_ntb.h these read the
// pass's global arrays and write only their outputs.
#pragma once

#include "libc/ntb/qor_ntb.h"

#include "inc/records/T_kj_diadetail.h"

#include <map>
#include <utility>
#include <vector>

// The projection *deha (mm) of the diaphragms beyond side `side` (0 top, 1
// right, 2 bottom, 3 left) of column `member` (mode 0), as its input column
// record sets it; seflg is not used by mode 0. Without a projection set for
// the side (0, the job default, or negative) and for side -1 (the whole
// column, which only the job default gives) *deha is 0: the job default is
// not available in this library. 0; -1 for a missing column or a side
// outside -1 to 3 (*deha 0); 1 for another mode, which this library does not
// answer (*deha 0).
int qor_diadehaba2(int mode, int member, int seflg, int side, double* deha);
// The job's default diaphragm projection (mm) from the common settings:
// mode % 10 of 3, 4 (diaphragms on beams) and 5 (stud columns) each have
// their own setting; any other mode the column setting, the one of SRC
// columns when mode / 10 is not 0. 0 without the job settings. Returns 0.
int qor_diadehabaSpec(int mode, double* deha);

// ---- Panel-zone diaphragm details -------------------------------------------------------

// One entry of the status table the detail builders fill: a beam (-1 an
// empty entry) and four status codes (3: that detail cannot be built).
struct QorDiaStatus {
    int hari = -1;
    int st[4] = {};
};
inline constexpr int kQorDiaStatusMax = 8;

// What the detail builders of this library know about a job's nodes and
// panel zones. The design rules that build these details from the beams and
// columns are not part of this library: by default every table is empty, so
// the builders append nothing and report no taper. A job (or a test) that
// has its details from elsewhere puts them here per node or zone; the
// registry reset empties them.
struct QorDiaDetails {
    std::map<int, std::vector<T_kj_diadetail>> taiko;    // drum details per node
    std::map<int, std::vector<T_kj_diadetail>> dia;      // diaphragm details per node
    std::map<int, std::vector<T_kj_diadetail>> taikoPL;  // drum plate details per node
    std::map<int, int> maker;                            // maker-method standard per node
    std::map<int, std::vector<QorDiaStatus>> status;     // status entries per node (from the plate builder)
    struct Taper {
        int kind = 0, flag1 = 0, setting = 0, flag2 = 0;
    };
    std::map<int, Taper> taper;                        // taper per node
    std::map<int, std::pair<int, int>> taper_details;  // first and last taper detail per zone
};
QorDiaDetails& qor_dia_details();

// The builders append the node's details to kj_diadetail at *ndet and
// advance it. Before each detail the limit of the array's management entry
// is checked: a detail that would go beyond it is not stored, *ndet becomes
// limit + 1 and the builder stops, so that the caller sees the overflow.
// The drum (taiko) details of a node.
void qor_TaikoFileSet(int node, int* ndet, QorDiaStatus* status);
// The drum plate details of a node; fills the status table.
void qor_TaikoFileSetPL(int node, int* ndet, QorDiaStatus* status);
// The diaphragm details of a node and its maker-method standard (-1 none).
void qor_diafileset(int node, int* ndet, QorDiaStatus* status, int* maker);
// The taper of a node's panel zone: kind (1, 2 or other), flag 1 (the two
// columns do not fit), a setting and flag 2 (a second taper condition).
void qor_PZsibori(int mode, int node, int* out, int* kind, int* flag1, int* setting, int* flag2);
// The first and last details bounding a zone's taper (-1 none).
void qor_PzSiboriDia(int mode, int pzno, int* first, int* last);

// The diaphragm plate of a beam end's flange side on a column or stud: no
// diaphragm placing rule is configured in this library, so no plate is
// made: returns 1 and leaves every output as the caller set it (the point
// diap, direction diav, thickness *rt, kind value *kind and the overhang
// *deha of slot hen). code and fix say which plate the caller asks for.
int qor_diamake(int hari, int seflg, int side, int code, int fix, int hen, double* diap, double* diav, double* rt,
                int* kind, double* deha);
// The diaphragm point gp of the end lr of beam hari at column colm, from the
// end point qq along the beam direction u (flg the flange side, -2 the top
// as the stud cuts ask; c the count of points wanted): no diaphragm placing
// rule is configured in this library, so there is no point: returns 1 and
// leaves gp as the caller set it.
int qor_diapoint(int colm, int hari, int lr, const double* qq, const double* u, int flg, int c, double* gp);

// The diaphragm detail records of the top (seflg 1) or foot (0) of stud
// colm where crossing beams carry it, appended to kj_diadetail at *ndia
// (grown as needed; *ndia raised by their count): joint type 3 takes ribs,
// 4 and 9 diaphragms; any other end appends nothing. Marks the beams' sides
// (fawase) and their diaphragm record indices.
void qor_mabatopdia(int colm, int seflg, int* ndia);

// One beam's turn in the (beam, end) list of a stud end's diaphragm record
// (qor_mabatopdia): by the plate's level diapz, its thickness tc (and rt),
// the running level ppz and thickness t, whether a beam was taken (hflg) and
// the stud end seflg and mode (1 for a diaphragm joint), the pair is
// appended to gp, or gp restarts with it. The list grows as needed. Returns
// 1 when the beam ends there (it does not become the running plate), else 0.
int qor_mabatopdia_gp(int seflg, int mode, int hflg, double diapz, double tc, double rt, double ppz, double t,
                      std::pair<int, int> pair, std::vector<std::pair<int, int>>& gp);

// The depth *dh and the protrusion *dehaba of the diaphragm on flange side
// `side` (0 upper, 1 lower) at end seflg of a beam meeting column colm, from
// the diaphragm's kind (type % 10), direction hvec and thickness, the end's w
// axis and the flange thickness tf; own marks the panel zone's own lower
// diaphragm. No diaphragm-depth rule is configured in this library: both are
// 0, the answer of a job without such a rule. Returns 0.
int qor_diaDDehaba(int hari, int seflg, int side, int colm, int type, const double* hvec, const double* w, double tf,
                   int gapflg, int mode, double thick, int own, double* dh, double* dehaba);

// The flange code *fln of a brace end (kind 3 a floor brace, else a wall
// brace) remapped by the end's lap jrap: 0 takes codes 3 and 5 to 1 and 4
// and 6 to 2; a negative lap 1 and 5 to 3, 2 and 6 to 4; a positive lap 1
// and 3 to 5, 2 and 4 to 6. *width the lap's size (0 for a missing brace,
// which leaves *fln).
void qor_bsh_rap(int kind, int brace, int seflg, int* fln, double* width);
// Merges the band (low, high) into the band zone[2] (low, high) when the two
// overlap or lie closer than tol; a band farther away leaves zone as it is.
// The face flag (1 upper, 0 lower flange) is taken for the diaphragm rules
// and does not change the merge.
void qor_dia_zone(int face, double low, double high, double tol, double* zone);

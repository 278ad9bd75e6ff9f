// Member helpers of column ends, member axes and welds: the base and the
// joint at a column end with its clearance, the attachment zone, the local
// axes and face order of a member, the frame of a gusset plate, the states
// at the ends of a beam piece, and the weld runs and joined thicknesses of a
// section welded to a plate. Like the
// rest of qor_ntb.h they read the pass's global arrays and write only their
// outputs.
#pragma once

#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_beam.h"
#include "libc/ntb/qor_ntb_brace.h"
#include "libc/ntb/qor_ntb_column.h"
#include "libc/ntb/qor_ntb_joints.h"

inline T_kj_moyadolist* ntb_moyadolist(long long i,
                                       const std::source_location& where = std::source_location::current())
{
    return QorValidAt(kj_moyadolist, ntb_inp_entry(KJ_MOYADOLIST_MEMNO), i, where);
}

// ---- Column bases -----------------------------------------------------------------

// The base-list index of a column end (tanbu 1 the head, else the foot): per
// end from the column (list coltype 2; with mode 1 an end of tugitype 1 gives
// its joint-list index instead), the list's foot base (coltype 1, foot only);
// -1 otherwise or for a missing column or list entry.
int qor_colm_base(int mode, int colm, int tanbu);
// 1 for a base of type 5 that is not a steel-and-concrete base; 0 otherwise,
// also for a negative or missing base.
int qor_EnBase(int base);
// The plate thickness bt, width bb and depth bh, the levels top and bot, the
// anchor bolt diameter kei and count hon and the size-master index kzp (-1
// none) of base-list entry base, and its two offsets (ofs0, ofs1; types 2
// and 3): types 0 to 2 and 5 from the entry (an SRC column's base: the box
// of its concrete outline turned by kaiten, and its anchor switches), type
// 3 from the size master by the member's (cbtype 0 column of colm, 1 beam,
// else purlin or girt; listp its list entry) and the base's groups. A
// master miss is logged and leaves the sizes and bot 0 and kzp negative.
// For a column bot is its bottom level. All outputs are cleared first.
void qor_base_size(int cbtype, int colm, int base, int listp, int kaiten, double* bt, double* bb, double* bh,
                   double* top, double* bot, int* kei, int* hon, int* kzp, double* ofs0, double* ofs1);
// The bounding box of a closed outline of n points (the last repeats the
// first and is not looked at): each bound moves only for a point more than
// 0.1 beyond it. n below 1 gives the empty box (0, 0, 0, 0).
void geo_points_bbox_2d(int n, const double (*pts)[2], double* xmin, double* ymin, double* xmax, double* ymax);

// ---- Column and girder connections --------------------------------------------------

// The joint class and the joint clearance of a column end (qor_joint_colmCT,
// qor_colmjnt_clear) are declared with the column helpers.

// The attachment zone depth of the job (mm). Returns 0.
int qor_colm_ToriaiArea(int nColmp, double* dToriaiArea);

// Where the line (senp, senv) of an attached member meets beam hari: on the
// plane through the element's centre along its second axis (hen 1) or third
// axis, the side face the line runs into, with xpoint clear in front of it
// (xmen its normal), or for ins 1 on a side of the web set into the section
// by its kind; refp a second point on the member, t a plate thickness, alw
// the tolerance of every intersection. pos and piece the beam position and
// piece of xpoint. Returns -1 for a parallel line (pos as found for senp),
// else the face code: 2 on side 1, 1 on side 3, else the flange band of
// qor_hari_fside.
int qor_Gtoriai(int ins, int hari, int hen, const double* senp, const double* senv, double clear, double alw,
                double t, const double* refp, double* xpoint, double* xmen, int* pos, int* piece);
// The attachment of the line (senp, senv) to girder hno (cg 'G',
// qor_Gtoriai) or column hno (qor_Ctoriai; pos and piece stay -1), side or
// axis hinfo, with tolerance 0.001; tichi the raw result. 0, or -1 when no
// attachment was found.
int qor_CGtoriai(const double* senp, const double* senv, char cg, int hno, int hinfo, int ins, double clear,
                 double atu, const double* refp, double* xpoint, double* xmen, int* pos, int* piece, int* tichi);

// ---- Member axes and faces ------------------------------------------------------------

// The local axes of a member from start to end: [0] the direction, [1] =
// unit(Z x [0]) and [2] = unit([0] x [1]); along Z: (+-1, 0, 0), (0, 1, 0).
void qor_buzai_zahyo(double sx, double sy, double sz, double ex, double ey, double ez, double (*buzaiz)[3]);
// The face order of a member (qor_buzaizmen) is declared with the joint helpers.

// The origin zcntz and axes zmat of gusset plate gp: for gusc 1 or 2 the
// plate's own origin and axes carried into the member frame (cntz, smat);
// otherwise the plate's own. Returns 0, or -1 (outputs 0) for a missing plate.
int qor_men_zchangeMATall(int gp, int gusc, const double* cntz, const double (*smat)[3], double* zcntz,
                          double (*zmat)[3]);

// The frame (cntz, the axes smat) of gusset plate gp whose coordinates are
// relative to the member that end seflg of beam hari connects to: a column
// (or the governing column of a panel zone) gives its base point and axes, a
// beam the end point of the piece that the end's position names. Returns 0,
// also for a plate that is not relative (outputs untouched); 1 when no frame
// is found.
int qor_men_zchangeMAThari(int gp, int hari, int seflg, double* cntz, double (*smat)[3]);
// The same for a plate at column end indx (0, 1) or stud position indx (20
// and above) connected to a beam.
int qor_men_zchangeMAThari2(int gp, int colm, int indx, double* cntz, double (*smat)[3]);
// The piece pno that position hno of beam hari names, the point of its end
// and the axes of that end (all cleared first).
void qor_men_zchangeMAThari3(int hari, int hno, short* pno, double* cntz, double (*vec)[3]);

// ---- Beam piece end states -----------------------------------------------------------

// The state codes of the two ends of piece psno of psmax (counted from the far
// end with ksno set) of a beam of joint type code gtype2 with nj joints, and
// their joint numbers; -1 and -999 where none applies (see the source).
void qor_cyuotanbu(int hari, int gtype2, int gasflg, int ksno, int psno, int psmax, int nj, int* jst1, int* jst2,
                   int* jno1, int* jno2);

// ---- Weld lengths and joined thicknesses -----------------------------------------------

// The weld runs of a section welded at a cut of side lengths cutsize (see the
// source for the forms by group): their count, lengths, lengths rounded to
// whole millimetres and backing lengths (four each, cleared first).
void qor_weldlen(double add0, double add1, double add2, double add3, int fdtype, int scrtype, int fwflg,
                 double urade, double uraatu, int kzcode, const double* kzsize, const double* cutsize,
                 int* weldcnt, double* fweldlen, int* iweldlen, double* uralen);
// The thicknesses that the runs of a section join (three, cleared first) and
// the number of runs (*loop, -1 for a group not handled).
void qor_weld_itaatu(int kzcode, const double* kzsize, const double* tadd, double* wt, int* loop);
// Aligns the web root gap of a gap record (flange gap, second value, web
// gap) with the flange gap for sections of groups 1, 2, 4 and 29 of a column
// list (kind 0) or purlin and girt list entry: a web gap up to 0.1 above the
// flange gap is taken off all three, a larger one is replaced by the flange
// gap (with msgflg 1 reported on the error list, joint numbered by recno[2]
// and recno[0]).
void qor_weld_ChkWebFlnGap(int msgflg, int kind, int listp, int skip, const int* recno, double* gap);
// The lengths of the weld runs at both ends (nagasa, cleared first) of a
// section cut by two planes: flange runs from the flange cut offsets flncut
// (an arc where flnflg is 1, of radius flngr or flngr2) less the flange cut
// deductions fcutlen above 0.1, the web run from the web cut offsets webcut;
// sides of closed sections; kzsize2 the haunch section at end 1 of a
// haunched member. Returns 1, or 0 for a group not handled.
int qor_kzweld_len(int kzcode, int hunch, const int (*flnflg)[2], int unused, const double (*flncut)[4],
                   const double (*webcut)[2], const double* kzsize, const double* kzsize2, const double* flngr,
                   const double* flngr2, const double (*fcutlen)[4], double (*nagasa)[4]);
// 1 when the flange weld of beam end ptanb is made in one piece, else 0.
int qor_fweld_ittai(int hari, int ptanb);

// Member helpers of braces and sections: brace end fitting sizes, brace
// faces and vectors, the SRC column skeleton, section outlines and bracket
// outlines. Like the rest of qor_ntb.h they read the pass's global arrays and
// write only their outputs.
#pragma once

#include "libc/ntb/qor_ntb_joints.h"

// ---- Brace end fitting sizes ---------------------------------------------------------

// The size record of the fitting at end se (0 start, 1 end) of a floor
// ('Y') or wall (any other kind) brace: isize the record's two code words
// and the common settings' fitting class, fsize syo 0 to 8 and syo 9, 10 in
// mm. 0 found, -1 found with a hole diameter more than 0.1 off the brace
// list's, 1 not found (outputs 0).
int qor_BS_size(char kind, int brace, int se, int* isize, double* fsize);
// The same with the second matching rule; isize has a fourth entry, the
// record's word at byte 18.
int qor_BSk_size(char kind, int brace, int se, int* isize, double* fsize);

// ---- SRC column skeletons -------------------------------------------------------------

inline T_kj_chukyaku* ntb_chukyaku(long long i, const std::source_location& where = std::source_location::current())
{
    return QorValidAt(kj_chukyaku, ntb_inp_entry(KJ_CHUKYAKU_MEMNO), i, where);
}

// The sizes of the three steels of an SRC column-list entry (0 main, 1
// second, 2 third; H, B, web, flange): set 0 whole, set 1 shortened by the
// base basep (none when negative), in tenths (ssize) and mm (fsize); the
// base's drop and its four edge distances (mm). -1 for a negative list
// index, else 1 per second steel plus 10 per third steel present.
int qor_ntb_SRCsize(int clistp, int basep, std::int16_t (*ssize)[3][6], double (*fsize)[3][6], double* drop,
                    double* dist);
// The three plan boxes of an SRC column's concrete: the body (box 0) and the
// joint parts 1 and 2 (boxes 1, 2, where the column has them), cut by part
// kind (0, 1, 2, 7), turned by the column's plan angle and, with mode not 0,
// moved by its offset. cgaic the point counts (5 or 0). 0, or 1 for a
// missing column or list entry.
int qor_kzdanSRC(int mode, int kind, int colm, int* cgaic, double (*cgai)[5][2]);
// The box of side chen (0 to 3) of an SRC column: tflg the box used (0
// body, 1 or 2 a joint part; -1 none), then the side it stands for. The
// tens digit of mode 1 shrinks the box by the projection of the column's
// diaphragms (qor_diadehaba2 for the whole column: 0 while the job default is
// not available). 0, or 1 for a negative column or a side outside 0 to 3.
int qor_colmdanSRC(int mode, int kind, int cp, int chen, int* tflg, int* then, int* cboxc, double (*cbox)[2]);
// Points per plane of qor_ntb_SRCgaikei (four sides of two points and the
// closing point).
constexpr int SRC_GAIKEI_POINTS = 9;
// The outline of an SRC column's steel skeleton on its three planes (see
// the source); gc the points per plane with the closing one, 0 when the
// column or its list entry is missing; *dropped 1 when the third plane was
// lowered by the base's drop.
void qor_ntb_SRCgaikei(int mode, int kaiten, int iglobal, int hashirahp, int* gc,
                       double (*gaikei)[SRC_GAIKEI_POINTS][3], int* dropped);

// ---- Brace faces and vectors ------------------------------------------------------------

// Where a line meets the face of brace aitp (a floor brace for yk 'Y', else a
// wall brace) set off by clr and the brace's section: *point (the line point
// when parallel) and *men the face normal (untouched when parallel). 0, or 1
// for a brace without list entry or a section kind not handled.
int qor_braceBface(char yk, int aitp, const double* pt, const double* vec, double clr, double* point, double* men);
// Where end seflg of brace `brace` (a floor brace for yk 'Y', else a wall
// brace; vlist its list entry) stops against what it is fixed to: cg 'G'
// beam hno and 'C' column hno (qor_brace_hari / qor_brace_colm with the
// plate allowance of the brace's fitting or plate; ins 4 asks for three
// plates, not inserted; hinfo their side or end hint), 'B' the horizontal
// plane at the wall brace's base point raised by the base height and the
// clearance. *xpoint the cut point, *xmen the plane's normal, *getfln -1.
// Their result, or 0 for a base; -1 for a base parallel to the line (xpoint
// the line point) or another cg (outputs untouched).
int qor_braceface(char yk, int brace, int seflg, int vlist, char cg, int ins, int hno, int hinfo, const double* bracep,
                  const double* bracevec, double clear, double* xpoint, double* xmen, int* getfln);
// The beam piece a brace connection stands on: torif two records (kind,
// member, end code 10/11, piece, flag), torif2 whose first must not be
// negative; gp the piece's end point, gv its axis pointing out of the
// beam. 0 found, 1 not.
int qor_braceTOhariVec(const int (*torif)[5], const int* torif2, double* gp, double* gv);
// Where the line (bp, bv) meets the plane through mp + mv * clr with normal
// mv: 0, or 1 (op untouched) when the line is parallel to it.
int qor_KousaPoint(const double* bp, const double* bv, const double* mp, const double* mv, double clr, double* op);
// The brace connection area of the job settings (mm). Returns 0.
int qor_brace_ToriaiArea(int nKubun, int nInpBracep, double* dToriaiArea);
// The split code of a brace by its section kind, end form and the turnings
// of its two ends: -2, 2 or 3.
int qor_brace_split(int kcode, int hgouflg, int kaiten1, int kaiten2);

// ---- Section outlines ------------------------------------------------------------------

// 0 when point is the midpoint of an input beam (start and end), or, for a
// bent beam (a gable, or an arc beam except in mode 1), of one half of it:
// *half 0 start to apex, 1 end to apex. Else 1.
int qor_inphari_JudgeMidPntX(const T_kj_inphari& h, const double* point, int* half, int mode);

// ---- Bracket pieces and axes -------------------------------------------------------------

// Which piece stands for end nHariSe of beam nHarifp when two beam pieces are
// merged through a column: the end's through type, its partner beam and
// end, and the beam, list entry and section slot to use. Returns the through
// type (1 without a partner: 21; 11 when the partner does not merge), -1
// for a missing beam or end, -2 for a piece without a list entry.
int qor_bracket_IttaiInfo(int* nThroughType, int* nThroughPairFp, int* nThroughPairSe, int* nUseHarifp,
                          int* nUseGlistp, int* nUseGlistNec, int nHarifp, int nHariSe);
// The list entries and section slots to use at end seflg and at the centre
// of a beam, with their position codes; 0 both the beam's own list, 1 the
// end's differs, 2 the centre's differs, 3 both.
int qor_bracket_IttaiLCR(int* elist, int* epos, int* epcode, int* clist, int* cpos, int* cpcode, int hari, int glist,
                         int seflg);
// The axes u, v, w of a beam end pointing into the beam: at the far end u and
// (w for a beam used sideways, else v) reversed. Returns 0 (zero vectors for
// a missing beam).
int qor_brazahyokei(int hari, int seflg, double* u, double* v, double* w);
// The gaps of the weld applications 's' and 't' for a plate thickness: the
// kinds, root gaps and groove angles.
void qor_brazahyokei_gaps(double thick, int* kinds, double* gaps, double* angles);
// The lengths of the bracket at end seflg of a beam, from the end point
// along the beam: *shf to the haunch start, *hunc to the haunch end, *leng
// to the bracket joint (nj joint distances jnt), *fe to the column face.
// INmode: tens and units 0 or 10 give zeros for a beam without brackets at
// that end (10 also takes the node's upper column); hundreds 1 includes the
// diaphragm projection in the face. Returns 0 (*ecode -1), or 1 with zero
// lengths and *ecode 384 (logged) when the node or the column of the end is
// missing.
int qor_bracketL(int INmode, int hari, int seflg, int nj, const double* jnt, double* shf, double* hunc, double* leng,
                 double* fe, int* ecode);
// The outline of a beam piece as four cross sections gtz of *np points (at
// most 5) with their centres cen. INseflg: tens the piece slot (0 the
// bracket of the end in the units), units the end; hundreds 1 passes the
// diaphragm projection on to qor_bracketL. A body piece copies its stored
// outline (result 0). A bracket end stands its sections at the haunch start,
// the start of the opening, the haunch end and the joint (nj joint
// distances jnt), widened and opened by its haunches; *sflg and *sdeha the
// width haunch and its straight start, sdcen that straight part, *UDhunch 1
// for a haunch at the lower flange. Returns the outline code: hundreds 1 to
// 4 for a haunched end, tens for a depth haunch, units for a widened width
// haunch; -1 (np 0) for a missing beam, piece record or list entry.
int qor_bragaikei(int hari, int INseflg, int nj, const double* jnt, int* np, double (*gtz)[5][3], double (*cen)[3],
                  int* sflg, double* sdeha, double (*sdcen)[3], int* UDhunch);
// The pair of outline sections (*k1, *k2 of qor_bragaikei) that bounds a
// beam at place pos (0, 1, 2 at the start, 10, 11, 12 at the far end): the
// haunched part of a haunched end (1, 2) unless its outline shows no slope,
// the bracket (2, 3), else the whole (0, 1). Returns 0.
int qor_gaikeino(int hari, int pos, int* k1, int* k2);

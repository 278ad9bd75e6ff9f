// Sleeves: the sleeve area tables of the master folder, the sleeve products
// of the steel master, the place of a sleeve on its beam; cleats and the
// placement of purlins on them.
#pragma once

#include "inc/records/T_kj_inpmoyadoub.h"

#include <cstddef>
#include <cstdint>

// ---- Sleeve area tables and sleeve products ---------------------------------------------

// Room for a sleeve product name (qor_SleeveSize, qor_SleeveName), with its terminator.
constexpr std::size_t QOR_SLEEVE_NAME_LEN = 53;

// Loads (nMode 0) or releases (1) the five sleeve area tables slv_info from
// the CSV files of the master folder ("_Ferrun" variants for nSlvKjn 2).
// Nothing happens for nSlvKjn below 2. Tables still loaded are released
// before a load. 0, or 1 when a file cannot be opened (" open err" in the
// error list; the tables before it stay loaded).
int qor_GetSlvInfoCSV(int nMode, int nSlvKjn);
// The size records (kzm_base) of sleeve kind nType (0 to 6) with nominal
// diameter nKei, ascending, into nIdx; *nCnt: in the capacity, out the count.
// Returns 0.
int qor_SleeveIdx(int nType, int nKei, int* nCnt, int* nIdx);
// The sizes (nSize, 10 ints), reals (fSize, 10 doubles) and name (sName,
// QOR_SLEEVE_NAME_LEN bytes) of the sleeve product of kind nType with the
// nominal diameter nKei, outer diameter nGaiKei and thickness nAtu. nCode 0
// names it "<registry short name>-<basename>", 1 and 2 by its basename (2
// without "+S" for the second part of kind 6). 0 found, 1 not found, 2 kind 6
// with its first part but no second part.
int qor_SleeveSize(int nCode, int nType, int nKei, int nGaiKei, int nAtu, int* nSize, double* fSize, char* sName);
// The name of a sleeve product (as qor_SleeveSize with code 0); with nCode 1
// nType is a steel section code whose group names the kind. Returns
// qor_SleeveSize's result.
int qor_SleeveName(int nCode, int nType, int nKei, int nGaiKei, int nAtu, char* sName);

// ---- Sleeve position on a beam ------------------------------------------------------------

// The piece of beam hari in which sleeve nslv lies: *nec the piece class (0
// start, 1 end, 2 middle), *nks the segment of a gable beam (0 or 1), *nps
// the piece number. jnt holds the nj joint positions along the beam,
// ascending. A beam type outside 1 to 7 or a missing record gives 0, 0, 0.
void qor_slvpos(int hari, int glist, int gassyou, int nj, const double* jnt, int nslv, int* nec, int* nks, int* nps);
// The centre of sleeve nslv on segment nks of beam hari (beam depth sei):
// its plan position along the beam, raised by the sleeve level basis of the
// common settings (3 when the sleeve forces it). A missing record or a segment
// axis parallel to the cross plane leaves the plan point with z 0.
void qor_slvzahyo(int hari, int gassyou, int nks, double sei, int nslv, double z[3]);

// The offset along the beam from the end of the centre line (tanb 0 start,
// 1 end) to the end's grid point; 0 for a missing beam.
void qor_harikijun(int hari, int tanb, double* rl);
// The plan length between the beam's grid points (*bzl) and, with gas, from
// the start grid point to the ridge (*gsl). -1 for a negative or missing
// beam (outputs unwritten), else 0.
int qor_harifuseL(int hari, int gas, double* bzl, double* gsl);

// ---- Cleats -----------------------------------------------------------------------------

// Classes of a cleat (index into kj_nekoh) by its type code n: 100 to 199
// individual angle (last digit 0) or plate (1) cleats with the tens digit as
// bolt number; other codes by their last digit: 1, 2 angle, 3, 4 plate, 5, 6
// flat-plate cleat, the variant n / 10. A missing cleat is of no class.
// The class of a type code alone: 1 angle, 2 plate, 3 flat-plate, 0 none.
int qor_neko_typeclass(int type);
bool qor_neko_isL(int neko);
bool qor_neko_isPL(int neko);
bool qor_neko_isFP(int neko);
int qor_neko_boltcnt(int neko);
int qor_neko_variant(int neko);
// The section of a cleat: its steel code, three size values (tenths) and six
// dimensions (mm). 0, or 1 when the angle size is not registered.
int qor_neko_size(int neko, int* kzcode, std::int16_t* ssize, double* fsize);
int qor_neko_ssize(int neko, std::int16_t* ssize, double* fsize);
// The web and flange thickness of a cleat.
void qor_neko_thick(int neko, double* t1, double* t2);
// The catalogue record of a flat-plate cleat. 0 found, 1 not (outputs 0).
int qor_FP_size(int np, int* type, int* size1, int* size2, int* bolt, int* cls, int idim[8], double fdim[8],
                double* weight, char hinban[25]);
// The bolt kind, pitch, end distance, edge distance and position of a cleat
// (mm). Returns 0.
int qor_neko_bolt(int nNekop, int* nKei, double* fPit, double* fHasi, double* fHeri, double* fPos);
// The bolt-kind switch of a cleat. Returns 0.
int qor_neko_boltsw(int nNekop, int* sw);
// The plate thickness of a cleat in tenths and in mm. Returns 0.
int qor_neko_plthick(int neko, std::int16_t* tenths, double* mm);
// The plate length to use for a cleat: the length asked for, capped by the
// cleat's own length or the job settings' longest (mode, kind 6 and the row flag
// choose the table entry).
double qor_neko_pllen(int mode, int neko, int kind, int row, double len);
// The purlin or girt a cleat belongs to, with its kind letter.
int qor_neko_parent(int neko, char* kind);
// True for a sleeve whose kind is 2, 6, 7 or 8.
bool qor_IsHiR(int nSlvp);

// ---- Purlin placement ----------------------------------------------------------------------

// Moves a purlin's two axis points (p[0], p[1]) along the unit direction n
// so that its section (depth size[0], width size[1] across wdir) sits on the
// face through fp with normal fn, plus offset: the corner that reaches the
// face lowest decides.
void qor_MoyaMen_VertMove(const double fp[3], const double fn[3], const double size[2], const double wdir[3],
                          const double n[3], double offset, double p[2][3]);
// The section axes of purlin ('M') or girt ('D') nMoya: V and W swap, and one
// of them turns by the section group, the posture and the facing hmuki of
// its placement.
void qor_moya_YokoVec(char md, int nMoya, const T_kj_inpmoyadoub& hai, double U[3], double V[3], double W[3],
                      int nYokoFlg);

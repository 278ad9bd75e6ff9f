// Steel-section standards: the lookup of a section's size record in the
// steel-size masters by its steel material code and size values, the size
// texts that lists and drawings name sections by, size checks and list
// lookups, the weights of parts, weld data, and the roof faces under nodes.
#pragma once

#include "geometry/zx_types.h"

#include <cstddef>
#include <cstdint>
#include <string>

// The registry record whose internal code equals the code's registry number
// (qor_kouzaiQ query 2): its index and the first and last index of its sizes
// (either pointer may be null). 0 when found; 1 with all three -1 when not.
int kih_sizetouroku(int kzcode, int* index, int* first, int* last);

// The size record of a section: kzsize holds four size values (six for
// group 40) in the master's units, ctype the 10-byte size text of the
// text-keyed groups. Returns the record's index (in kzm_base for the groups
// whose master is a base master, else in kzm_size) with its unit weight and
// six dimensions (mm); 0 for the direct-size groups and for -9999 (the sizes
// themselves); -1 a key without a value; -2 not registered or not found; -3
// a material without a size range.
int kih_sizetanjyu(int kzcode, const std::int16_t* kzsize, double* tanjyu, double* outsize, const char* ctype);

// The six column flags of the registry record at registry_index (0 for a
// missing record): from the letters of the column's two code bytes, 'C' 1
// (text), 'N' 2 (tenths), 'M' 3 (unscaled), the last of them winning; 'K'
// adds 10 (a key column).
void kih_sizecolumns(int registry_index, int flags[6]);
// True for the size-file numbers whose sizes are base-master records.
bool kih_isbasetable(int table);
// A request of six values and six 10-byte texts (texts may be null) against
// a group's column flags: -1 when a key lacks its value (not checked for
// groups 38, 39 and 49); 1 for the groups whose dimensions are the request's
// values (4, 30, 41, 57, 60, 62, 63; written to out, tenths divided by 10);
// 0 otherwise.
int kih_directsize(int shape, const int flags[6], const std::int16_t* values, const char* texts, double out[6]);
// Whether size record `index` (of kzm_base when base, else kzm_size) has the
// request's key values (a text key the whole text); its six dimensions into
// out when it does. False for an index outside the array.
bool kih_sizematch(int index, bool base, const int flags[6], const std::int16_t* values, const char* texts,
                   double out[6]);

// Sizes given directly in tenths: the unit weight 0 and dimension i the size
// times 0.1 in single precision, for the first n. Returns 0.
int kih_Kisosizetanjyu(int n, const int* size, double* tanjyu, double* outsize);

// Unit weight tanw (kg/m) and painting surface mens (m2/m) of a built-up H
// from size[0..3]: height, width, web and flange thickness (mm). Returns 0.
int ssk_BHtanjyu(const double* size, double* tanw, double* mens);
// The same for a built-up box from size[0..2]: height, width, plate thickness.
int ssk_BBOXtanjyu(const double* size, double* tanw, double* mens);

// The column attributes of a group's registry record for the size texts:
// 0 unused (or marked 'X'), 1 text, 2 tenths, 3 millimetres, plus 10 for a key.
void kih_text_attributes(int group_index, int attr[6]);

// The size text of a section (four size values, ctype the 10-byte size text,
// mode 2 or 8 the second stud form of groups 38 and 39) into out, cut to
// outsize - 1 bytes on a character boundary. uratype: the backing kind (10
// added: no backing suffix); inflag: the edit type (0 fixed width, 1 blanks
// removed, 2 without hyphen, 3 and 5 without abbreviation and hyphen, 6 and
// 7 with 'M' after the hyphen, 7 "ﾄｸ" first). 0, or -1 when the material's
// registry record is missing, and for the drum-diaphragm groups 64 and 65,
// whose names come from the drum-diaphragm table (not read here); out is not
// written then.
int qor_kzmsz(int uratype, int inflag, int kzcode, const std::int16_t* kzsize, char* out, std::size_t outsize,
              const char* ctype, int mode);

// The size text of a section with a start size set and an end size set:
// every column whose end value differs shows "start～end" (only the first
// two unless the tens digit of inflag is 1); inflag units digit 0 fixed
// width, else blanks removed with the hyphen. The flat bar's backing as in
// qor_kzmsz, its suffix always. A cut length (rounded, not 0) takes the place
// of the text from its second 'x' on as " 切断=<length>" (appended when the
// text has fewer than two). 0, or -1 without the material's registry record
// (out not written).
int qor_kzmsz2(int uratype, int inflag, int kzcode, double length, const std::int16_t* ssize,
               const std::int16_t* esize, char* out, std::size_t outsize);
// The size text of a six-value section (group 40) from the base name of its
// size record: flag units digit 0 "<abbr>-<name>", 1 "<abbr>-<name> <v1>x<v2>x<v4>x<v6>",
// 2 "<name>", other digits write nothing; tens digit 1 removes every blank.
// 0; -1 "ｺｳｻﾞｲ ﾅｼ" (not registered); -2 "ｺｳｻﾞｲ ｻｲｽﾞ ﾅｼ" (size not found).
int qor_kzmszFP(int flag, int kzcode, const std::int16_t* kzsize, char* out, std::size_t outsize);
// The size text of an item of the base master from its base name and the
// bolt diameter (flag 100 or more: none; 0: the item's default). area: the
// caller's 60 bytes, six size values or a 10-byte text per column; ctype the
// size text of the text-keyed groups. Units digit 3 turns '-' into 'x', tens
// digit 1 removes blanks. 0 (also with "ｺｳｻﾞｲ ｻｲｽﾞ ﾅｼ" for a group without a
// base-name form); -1 "ｺｳｻﾞｲ ﾅｼ"; -2 "ｺｳｻﾞｲ ｻｲｽﾞ ﾅｼ".
int qor_kzmszBASE(int flag, int boltkei, int kzcode, const void* area, char* out, std::size_t outsize,
                  const char* ctype);
// The size text of a plate for the material list: "PL  -" and the thickness
// (plsize[0], tenths); a shaped plate (form 1) adds its shape, other plates
// their width and length (plsize[1], plsize[2], mm) when show is set. The
// separator is '*' with sepflag, else 'x'. Returns 0.
int ssk_out_plsize(std::int16_t form, std::int16_t kind, int sepflag, const std::int16_t* plsize, int show,
                   char* out, std::size_t outsize);

// The fixed-width size part of the value texts list[0..3].
std::string qor_kzmsz_size(const std::string list[4]);

// Six size texts (NUL-terminated, inps[i] may be null for an empty text)
// checked against the size masters: the index of the first record of the
// material's size range whose key columns give the same texts (numeric keys
// within 0.001); 0 for the built-up groups 4, 41 and 30, whose sizes must be
// positive and whose thicknesses must be plate thicknesses (registry 15).
// -1 a key without a text or a built-up size not positive; -2 not
// registered; -3 no record; a failed plate check gives its own result. With
// copyflag the matching record's value texts (built-up groups: the inputs)
// go to out[0..5] (50 bytes each; out may be null without copyflag).
int kih_sizekzcheck(int copyflag, int kzcode, const char* const* inps, char (*out)[50]);

// The product name of a ready-made T made of a cut H ("T125H85" ...), found
// by its sizes (tenths) and bolts; consulted for mode 0 when info is {1, 0},
// for other modes when info[0] is 2. QOR_KZOPTION 1 gives the names without
// the 'H'. 0 with the name, 1 with an empty name.
int qor_CT_readymadeCT(int mode, const std::int16_t* ssize, int bolhon, int bolkei, int pitch, int e, int w,
                       const int* info, char* name, std::size_t namesize);

// The default standard of a section in a use: mode (usage; 4 to 7 and 10 to
// 12 take kzgaibu as an internal code, the others as an external one), type
// (sub-kind) and code. Writes the internal and external standard numbers;
// 0, or 1 with both 1 when the code is not registered or no standard is
// selected.
int kih_kikaku_no(int mode, int type, int kzgaibu, int* kikgaibu, int* kiknaibu);

// Shows "未定義エラー" (logged instead in unattended runs) and stops the run.
[[noreturn]] void qor_undefined_error();

// A number with one decimal ("%.1f"), a trailing ".0" dropped, into text of
// `size` bytes (cut there).
void qor_ftoa1(double value, char* text, std::size_t size = 32);

// The list entry a placed member's mark refers to, into *listp (-1 none):
// zai 'C' column, 'G' beam, 'B' brace, 'M' purlin or girt, 'Y' floor. For
// 'C' and 'G' the member's storey is found from the level z1 among the input
// storeys first, and the entry is the first of that mark whose storey range
// holds it. Returns the storey index for 'C' and 'G' (-1 when none fits), 0
// for the other kinds.
int kih_haichi_listp(char zai, double z1, const char* mark, int* listp);

// The roof face (kj_inpYmen) under the plan point (x, y) at a storey level.
// mode 0 takes a point strictly inside a face, mode 1 also one on its
// outline. The first face of kind 0 or 2 that takes it is the result and
// *pos; otherwise, among the faces of kind 1 or 2 that take it, the lowest
// at the point is the result and the highest *pos (faces within 0.1 of an
// earlier one count as that one). -1 for none.
int kih_setten_yanehit(int mode, double x, double y, double level, int* pos);
// The roof faces at storey level kaiz: type 0 at the point (sx, sy), types 1
// and 2 at the two ends of the segment (tested a little inside it; with
// offset faces of kind 2 in the job at its middle, or its quarters for type
// 2). *sp1, *sp2 the faces at the start, *ep1, *ep2 at the end, -1 none.
// Returns 1 when an end lies on the boundary of two faces whose heights
// there differ by more than 0.1: the higher face is then the first and the
// second is -1. Else 0.
int kih_setten_yanehit2(int type, double kaiz, double sx, double sy, double ex, double ey, int* sp1, int* sp2,
                        int* ep1, int* ep2);

// ---- Weights of parts and weld data --------------------------------------------------------

// The weight (kg) and painting surface (m2) of a length (mm) of a section of
// code kzcode and four size values (ctype the size text of the text-keyed
// groups), by the weighing kind of its group: by length (times the pieces
// per member), round sections with the perimeter of their diameter, or per
// piece. Both 0 (logged) when the size is not in the masters.
void ssk_kouzaiw(int kzcode, const std::int16_t* size, double length, double* weight, double* surface,
                 const char* ctype);
// Weight and surface of a tapered four-plate member (type 1 to 4 the plates'
// arrangement) from dims: the two end widths and the plate thickness (mm).
void ssk_TPjyuryou(int type, const double* dims, double length, double* weight, double* surface);
// Weight and surface of a plate of thickness t (mm) from its closed outline
// of n points (mm; the last repeating the first). Nothing is written for
// fewer than four points or a thickness below 0.1.
void ssk_plate_polyw(int n, const ZxPoint2d* pts, double t, double* weight, double* surface);
// 1 when the groove form (1 to 31) takes a backing strip that is counted;
// always 0 when the job does not count backing strips.
int ssk_uraumu(int code);

// The groove data of one side of a weld.
struct SskWeldSide {
    int code = 0;           // groove code
    int ksd[3] = {};        // the three ksd values
    int val30 = 0;          // the groove's value at byte 30
    double g1[2] = {};      // the two gap values
    double dval[2] = {};    // the groove's doubles at bytes 32 and 40
    int uno = 0;            // backing-strip number
    int val84 = 0;          // the groove's value at byte 84
    int val54 = 0;          // the groove's value at byte 54
    int mas[2] = {};        // the groove master's two values (bytes 46 and 48)
};
// The groove data of weld application tekino (1-based) for the compare
// thickness wt: per side the groove its reference names (the thick-plate
// references when the application's compare thickness is above 0 and wt
// exceeds it by more than 0.1), side 1 with master values only for the
// both-sides groove forms 24, 25, 27 and 28 of side 0 (*both then 1). A
// side without a usable reference stays zero.
void ssk_weldGet(int tekino, double wt, SskWeldSide side[2], int* both);

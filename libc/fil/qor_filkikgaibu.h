// The relation-master lookups: which steel standards are valid for a section
// group, which values the relation master (mas_relation, master file 96)
// relates to a standard, and the grade name that results from two grade
// names. Relation records are matched by the shape group
// (qor_kzshape_group) of the steel group of their code.
#pragma once

// mode 10, 11, 20: the shape group of `kind` (a steel group or code); 100
// and 101: of 16 (kind != 0) or 18; 200 and 201: of 17 (kind 1) or 16; 300
// and 301: of 3 (kind 1) or 15. A mode ending in 0 looks `value` up as a
// standard number in the group's first record and returns the entry's first
// value (mode 20: the standard number itself); 0 when none, and for 50. A
// mode ending in 1 looks `value` up as a first value and returns the
// standard number; 50 when none, and for 0. Any other mode returns the
// shape group of `kind`. With no relation records loaded the line
// "MAS_RELATION_FILEの読み込みができていません" is logged first.
int qor_filkikgaibu(int mode, int kind, int value);
// The related code (third value) of standard `number` in the shape group of
// the steel code or group `kzcode`; the last matching record wins; without
// one the third value of entry 0 of the first group-15 record; 0 when there
// is none. Logs as qor_filkikgaibu without records. Returns 0.
int qor_filkikgaibu_relcode(int kzcode, int number, int* code);
// The related code as qor_filkikgaibu_relcode, and the strength (fourth
// value) of the group-15 entry whose standard number equals it (-1 none;
// the last matching record wins). Returns 0.
int qor_filkikgaibu_relattr(int kzcode, int number, int* code, int* attr);
// The standard number whose name (mas_kikaku) equals `name` among the
// entries of the group-15 records (the last matching record wins) into
// *number, which is 1 when none matches. 0 when found, 1 when not.
int qor_filkikgaibu_namecode(const char* name, int* number);
// Merges two grade names of the form "SS400", "SM490A", "SN490B" (series,
// strength, grade letter) into out (at least 7 bytes): the series by
// preference (pref 1 favours SM, 0 SN, both over SS), the larger strength,
// the larger grade letter; SN490A becomes SN490B and SM400A/B/C become
// SM490A/B/C. Returns 0.
int qor_filkikgaibu_gradename(int pref, const char* first, const char* second, char* out);

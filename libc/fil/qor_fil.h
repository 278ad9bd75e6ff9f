// The numbered job-data-file layer: the file-name table, the management
// files and the input set. Every routine opens its file, moves its records in
// one block and closes it before returning; no file stays open.
#pragma once

#include "inc/qor_inp.h"
#include "inc/qor_kanri.h"

// Loads file_name.dat into fil_name (release 0) or releases it (release
// non-zero, result 0). The file is dir + "file_name.dat" when dir is given,
// else the path used before, else the master folder's. Result 1 (logged at
// level 1) when the file is missing, cannot be read or holds no record.
int qor_filname(int release, const char* dir);

// The management tables. mode 0 reads the kind's whole file, 10 entry mno,
// both taking max and limit from the reference file of the master root
// (except kind 0); 1 releases the table; 2 writes entry mno, or all entries
// with mno -1, into the job's file; 3 allocates the table empty.
// fkubun: 0 masters, 1 input, 2 drawings, 3 estimate, 4 parts, 7 faces,
// 5, 6 and 8 the comparison copies of the parts file in BUHHACHUU, BUHBEFORE
// and the master folder's UserMark. Returns 0; a failure is written to the
// error list and stops the run with qor::stop(1).
int qor_filkanri(int mode, int fkubun, int mno);

// The input set: fno is a catalogue number (100 to 228) or -125 to -128
// (125 to 128 without their companion files); mode % 20 is the operation:
// 0 read, 1 free, 2 write, 3 allocate, 4 and 14 write one item of file 170's
// array; mode / 20 != 0 keeps a write quiet (no dad, sek, buh triggers).
// ym: for a read the allocation rule (0 yuk, 2 limit, else max), for a write
// -1 or the record to write, for 4 and 14 the item.
// Results: 0 success; 1 an unknown number, a refused request or a failed
// allocation or length check; 2 a file that cannot be opened, read or
// written; one-record writes give the number of records written (1, or 0).
// A read corrects a yuk beyond the records the file holds (logged): the
// array is sized from the records present.
int qor_filinp(int fno, int mode, int ym);

// The part set (inc/qor_buh.h): fno 501 to 560, mode 0 read (arg
// non-zero: a room-class array allocates up to max), 1 free, 2 write the
// valid records (the file is replaced), 3 resize the array to arg records,
// 4 create or empty the file, 5 allocate empty (arg as for 0). Counts come
// from buh_kanri; a read corrects a yuk beyond the records the file holds
// (logged). Results: 0 success (also for a number outside the set, listed as
// "ファイル番号ERROR"); 1 a file that cannot be read or written, a refused
// write, a failed allocation or length check, or buh_kanri not loaded.
int qor_filBuhin(int fno, int mode, int arg);

// The overflow counter tables 480 (part development) and 481 (estimate run):
// mode 0 allocate and read (a missing file is created empty), 1 free, 2 write
// over the existing file, 5 allocate empty. 0 success; -1 no name, a file that
// cannot be created, read or written, or no table to write; -5 a failed allocation
// in mode 0 (1 in mode 5); -6 a number or mode outside the set.
int qor_filBuhinerr(int fno, int mode, int unused);
// Counts one overflow of the part array with management index 0 to 99 in the
// part-development table (allocated beforehand); the first overflow of an
// index writes the table file. 0, or 1 when the table is not allocated.
int qor_buhinerr_count(int index);

// One part file of an earlier set into its comparison array (mode 0) or that
// array released (mode 1). kind: 0 the job's BUHHACHUU, 1 its BUHBEFORE, 2 the
// master folder's UserMark (counts from buh_kanri_comp, qor_filkanri kinds 5,
// 6 and 8; a read corrects a yuk beyond the records the file holds). 0
// success (also for a number outside the comparison set, listed as
// "ファイル番号ERROR"); 1 a file that cannot be opened or read, a failed
// allocation, or buh_kanri_comp not loaded.
int qor_filBuhincomp(int kind, int fno, int mode);

// The date stamp: year "%4d" (5 bytes), month, day, hour, minute, second
// "%2d" (3 bytes each); the fixed 9999 12 31 11 22 33 when QOR_AUTO_MODE is 1.
// Returns 0.
int qor_getdatetime(char* year, char* month, char* day, char* hour, char* minute, char* second);

// The master set (inc/qor_mas.h): reads master file fno into its array
// (mode 0: sized to the file's records, at least 1; mode 10: to the slot's max
// in mas_kanri, or the file's records when more), releases it (1), or writes
// the slot's valid records into the master folder (2). kflag 2 or 8 selects
// the "<name>K.mas" names of 12, 30, 56, 58 and 68. File 30 also builds
// kzm_size and kzm_base from the registry; -30 reads the registry alone.
// Results: modes 0 and 10: 0, or 1 on a failure (listed; a number outside
// the set is listed as "ファイル番号ERROR" and answers the mode); mode 1: 0, -1
// for a number outside the set; mode 2: 2 written (also for a number that is
// never written, listed), 1 not written; other modes: the mode value.
// mas_kanri must be loaded (else "mas_kanri not alloc", 1).
int qor_filmas(int fno, int mode, int kflag);
// qor_filmas with the K-variant flag 2 when QOR_KZOPTION is 1, else -1.
int qor_filmas_kzopt(int fno, int mode);
// The sizes of registration kzmcnt of kzm_touroku from its master size file
// (opened by the caller), merged with the job's copy at job_path when kjflg is
// 1, appended to kzm_size at *sizec (advanced). 1 merged, 0 not, -1 a work
// list that cannot be allocated or master sizes that cannot be read.
int qor_filmasKZ(const QorInFile* file, int kjflg, int kzmcnt, int masyuk, const char* mas_path,
                 const char* job_path, int* sizec);

// The estimate set (inc/qor_sek.h), files 401 to 456: mode 0 read (arg
// non-zero: allocate up to max, else yuk or 1), 1 release, 2 write (arg -1
// the valid records from the file's start, else record arg in place; 429,
// 430, 455 and 456 whole are replaced, every other write needs the file).
// Counts come from sek_kanri; a read corrects a yuk beyond the records the
// file holds (logged). Writes of 401 and 402 raise go_sek_trigger.dat.
// Results: 0 success (also for a number outside the set, listed as
// "ファイル番号ERROR", and other modes); 1 a file that cannot be opened, read
// or written, a refused write, a failed allocation, or sek_kanri not loaded.
int qor_filinpSeki(int fno, int mode, int arg);

// The face set (inc/qor_men.h), files 199, 540 to 542 and 570 to 572; the
// operation is mode % 10: 0 read, 1 release, 2 write the valid records,
// 3 grow by max records (yuk += max), 4 create or empty the file, 5 allocate
// empty; mode / 10 == 1 appends (2) or only creates a missing file (4). flag
// non-zero: 0 and 5 allocate up to max. A read corrects a yuk beyond the
// records the file holds (logged). Results: 0 success (also for a number
// outside the set, listed as "ファイル番号ERROR", and operations 6 to 9); 1 a
// file that cannot be opened, read or written, a refused request, a failed
// allocation, or men_kanri not loaded.
int qor_filMen(int fno, int mode, int flag);

// Work text files, line by line, on two channels. mode % 10: 0 open `buf`
// for reading, 1 create or empty it and open it for writing (0, or 1 when it
// cannot be opened: listed as "qor_filwkinp open err", "qor_filwkinp 2open
// err" on channel 2), 2 read the next line into buf (at most size - 1 bytes,
// the line end removed; -1 at the end or with no file open), 3 write buf and
// a line end (0, or 1 when it fails or no file is open), 4 close (0, or 1 when
// the close fails), 5 0 when the file exists, else 1; 6 to 9 nothing (0).
// Modes 10 to 19 use channel 2, the others channel 1; from 100 on buf is a
// full path, else a name in the job folder. Opening an open channel closes
// its file first.
int qor_filwkfile(int mode, char* buf, int size);

// ---- Member-mark fixing lists ------------------------------------------------

#include "inc/qor_buh.h"
#include "inc/records/T_buh_markfixent.h"

#include <vector>

// The number of mark entries a data set can produce (tally 0: buh_kanri,
// buh_buimark, buh_buicomp; any other: the comparison copies): for every
// member, its number of components plus 9 for each of them of kind 3, 4 or 6.
// Members beyond the member array, components beyond the component array and
// negative component counts add nothing. 0 when the table is not loaded.
int buh_MARKFIXBUI_entrycount(int tally);

// Appends the entry of component `comp` of `comps` with `text` (cut to 31
// bytes on a character boundary) to `list`. A component index outside the
// array appends nothing (logged at level 1).
void buh_MARKFIXBUI_addentry(std::vector<T_buh_markfixent>& list, const QorRecords<T_buh_buicomp>& comps,
                             int comp, const char* text);

// ---- Input limit check and work zones ------------------------------------------

// 0 while the valid count of input management entry |mno| is below its limit,
// else 1; a positive mno logs the limit line and the entry's name at level 1.
// An entry outside a loaded inp_kanri counts as full.
int qor_filinpcheck(int mno);

// The zone of kj_dadkokulist whose first name is nameK and second name nameA
// (exact bytes) into *listp (0 when none matches). 1 when nameK is empty (or
// null), else 0. torif and torip are only logged.
int qor_filkoku(int torif, int torip, const char* nameK, const char* nameA, int* listp);

// 1 when a zone of kj_dadkokulist has flag A (which 0) or flag B (which not 0)
// set to 1; 0 otherwise, and when the array holds fewer records than zones.
int qor_filkoku_anyflag(int which);

// Drawing and figure files beside the numbered job data: the .cad drawings
// of ready-made products and of the job (qor_filcad, with the file dates of
// qor_filtime) and the .w4j fitting view files (qor_w4jfileRead). Every
// routine opens its file, moves its records in one block and closes it
// before returning.
#pragma once

#include "inc/qor_template.h"
#include "inc/records/T_cad_data.h"
#include "inc/records/T_cad_kanri.h"
#include "inc/records/T_cad_sakzdef.h"
#include "inc/records/T_w4j_head.h"
#include "inc/records/T_w4j_plate.h"
#include "inc/records/T_w4j_sect2.h"

#include <cstdint>
#include <memory>
#include <vector>

// ---- CAD drawing files ------------------------------------------------------------

// Drawing slots: each holds a header and an element block.
constexpr int QOR_CAD_SLOTS = 24;
// Records an element block holds beyond the header's count.
constexpr int QOR_CAD_SPARE = 10000;

// The header of each slot; a slot holds a header while its pointer is set.
extern std::unique_ptr<T_cad_kanri> cad_kanri[QOR_CAD_SLOTS];
// The element block of each slot (datac + QOR_CAD_SPARE records while allocated).
extern QorArray<T_cad_data> cad_data[QOR_CAD_SLOTS];
// The drawing-definition block (one record while read).
extern QorBlock<T_cad_sakzdef> cad_sakzdef;

// The CAD file layer. For modes whose absolute value is below 100 `name` is a
// file name: it lies in the system folder when it ends in ".cbh"/".CBH" or
// |mode| / 10 is 5 or 6, else in the job folder; within that folder in its
// "cad" folder (created at every call), or in the folder itself for a
// negative mode and for mode 21. The operation is |mode|, less 50 from 50 to
// 69:
//   0 allocate the slot's header      1 read the file's header into it
//   2 release the header              3 test: 1 when the first element's kind
//                                       is not 1 to 5 and the name ends in
//                                       ".cad"/".CAD", else 0
//   10 allocate the element block     11 read the file's datac elements
//   12 release the element block      13 grow the block to datac + spare
//   20, 21 write header and elements (dates set; the file is replaced)
//   30 0 when the file exists, else 1 (no report)   40 delete the file
// Modes 100, 101 and 102 read, release and write cad_sakzdef at the full
// path `name`. Any other mode does nothing. Results 0, or 1 after an entry in
// the error list under "qor_filcad" (a write that cannot be made logs
// "qor_fildir fp=NULL" at level 1 instead). A header whose count does not fit
// the file, whose name holds no terminating zero, or a slot outside 0 to 23
// is refused; nothing is read beyond the file.
int qor_filcad(int mode, const char* name, int slot);

// A time of a file in local time.
struct QorFileTime {
    std::int32_t year;  // four digits
    std::int32_t month;  // 1 to 12
    std::int32_t day;
    std::int32_t hour;
    std::int32_t minute;
    std::int32_t second;
};
// The last access and last modification of the file at `path`. Both are
// zeroed first; 0, or the error status when the file's status cannot be read
// (both then stay zero).
int qor_filtime(const char* path, QorFileTime* access, QorFileTime* modify);

// ---- Fitting view files ---------------------------------------------------------------

// Reads a .w4j file: its header into `head` (when given), the section-1
// records whose kind equals `filter` (every record for a negative filter)
// appended to `list1`, and all section-2 records into `list2`, each zero-padded
// to 288 bytes. Both given lists are emptied first. 0; -1 when the file cannot
// be opened or holds fewer bytes than its header and counts call for; -2 for a
// version other than 0, 1 and 2. On a negative result both lists are empty
// (the header, when it was read, stays in `head`).
int qor_w4jfileRead(const char* path, T_w4j_head* head, int filter, std::vector<T_w4j_plate>* list1,
                    std::vector<T_w4j_sect2>* list2);
// The section-1 records of one kind only.
int qor_w4jfileReadList(const char* path, int filter, std::vector<T_w4j_plate>* list1);

// dad_AdjustData_inpfile: the input files of the structure adjustment.
#include "dadc/dad_adjust.h"

#include "inc/qor_inp.h"
#include "libc/db/qor_db.h"
#include "libc/fil/qor_fil.h"

#include <cstring>

namespace {

struct InFile {
    int fno;
    int read_arg;  // record argument of a read: 1 room up to the maximum, 0 the valid count
};

// Read and released, never written by this set.
constexpr InFile kFirst[] = {{124, 0}, {173, 1}, {163, 0}, {151, 1}, {122, 0}, {164, 0}, {174, 1},
                             {160, 0}, {152, 1}, {144, 0}, {121, 0}, {166, 0}, {179, 0}, {211, 0},
                             {206, 0}, {132, 0}, {205, 0}, {209, 0}, {165, 0}, {131, 0}, {213, 0}};
// Read, released and written.
constexpr InFile kSecond[] = {{129, 0}, {126, 1}, {127, 1}, {125, 1}, {157, 1}, {156, 0}, {171, 1},
                              {154, 1}, {153, 0}, {161, 0}, {149, 0}, {147, 0}, {177, 0}, {145, 0},
                              {162, 0}, {172, 1}, {159, 0}, {208, 0}, {155, 1}, {200, 0}, {207, 0},
                              {201, 0}, {210, 0}, {130, 0}, {100, 1}, {128, 1}, {214, 0}};

// A job name whose text ends with a line feed loses it; every byte after the
// text becomes zero.
void repair_name(char (&field)[33], const char* log)
{
    std::size_t len = strnlen(field, sizeof field);
    if (len > 0 && field[len - 1] == '\n') {
        field[--len] = '\0';
        qor_printf(2, __FILE__, __LINE__, "%s", log);
    }
    std::memset(field + len, 0, sizeof field - len);
}

}  // namespace

void dad_AdjustData_inpfile(int mode)
{
    QOR_DB_IN;
    if (mode == 0 || mode == 1) {
        for (const InFile& f : kFirst) qor_filinp(f.fno, mode, mode == 0 ? f.read_arg : 0);
    }
    for (const InFile& f : kSecond) {
        if (mode == 0) qor_filinp(f.fno, 0, f.read_arg);
        else if (mode == 1) qor_filinp(f.fno, 1, 0);
        else qor_filinp(f.fno, 2, -1);
    }
    if (mode == 0 && !kj_spec.empty()) {
        T_kj_spec& spec = kj_spec[0];
        repair_name(spec.koji_name1, "工事名称復元\n");
        repair_name(spec.koji_name2, "工事名称2復元\n");
        repair_name(spec.koji_name3, "工事名称3復元\n");
    }
    QOR_DB_OUT;
}

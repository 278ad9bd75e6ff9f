// dad_AdjustData_init: the output counts reset before an adjustment.
#include "dadc/dad_adjust.h"

#include "inc/qor_inp.h"
#include "inc/qor_kanri.h"
#include "inc/qor_sek.h"
#include "libc/db/qor_db.h"
#include "libc/fil/qor_fil.h"

#include <cstring>

namespace {

// The output files whose counts start at 0 (kj_knkousa and kj_Hosoku keep theirs).
constexpr int kInput[] = {141, 110, 120, 117, 102, 103, 104, 101, 105, 106, 107, 108, 176, 137,
                          113, 111, 115, 116, 134, 135, 136, 119, 182, 133, 178, 202, 212};
constexpr int kSijikousa = 212;
constexpr int kEstimate[] = {429, 430, 455, 456};

void zero(QorArrayBase& a)
{
    if (a.bytes()) std::memset(a.bytes(), 0, a.size_bytes());
}

}  // namespace

void dad_AdjustData_init(int write_entries, int clear_arrays)
{
    QOR_DB_IN;
    for (int fno : kInput) {
        if (T_fil_kanriL* e = inp_kanri.at(fno - 100)) e->yuk = 0;
    }
    for (int fno : kEstimate) {
        if (T_fil_kanriL* e = sek_kanri.at(fno - 400)) e->yuk = 0;
    }
    if (write_entries) {
        for (int fno : kInput) {
            if (fno != kSijikousa) qor_filkanri(2, 1, fno - 100);
        }
        for (int fno : kEstimate) qor_filkanri(2, 3, fno - 400);
    }
    if (clear_arrays) {
        for (int fno : kInput) {
            if (fno == kSijikousa) continue;
            if (const QorInpFile* f = qor_inp_catalog(fno); f && f->array) zero(*f->array);
        }
        zero(sek_kiso);
        zero(sek_kisodoryo);
        zero(sek_kisokagen);
        zero(sek_kisojigyo);
    }
    QOR_DB_OUT;
}

// qor_boltkikhen: the grade that replaces a high-strength bolt grade on a
// member of painting kind 4 (galvanised).
#include "libc/ntb/qor_ntb.h"

#include "libc/db/qor_db.h"
#include "platform/cp932.h"

#include <string>

namespace {

constexpr int kGalvanised = 4;

// The 1-based number of the first grade named exactly `name`, 0 when none.
// Names fill 16 bytes and need not be terminated.
int find_grade(const char* name)
{
    int n = 0;
    for (const T_mas_kikaku& k : QorValid(mas_kikaku, ntb_mas_entry(MAS_KIKAKU_MEMNO))) {
        ++n;
        if (qor::cp932::from_field(k.name, sizeof k.name) == name) return n;
    }
    return 0;
}

}  // namespace

void qor_boltkikhen(int kzcode, int kik, int tosou, int* newkik)
{
    QOR_DB_IN;
    *newkik = kik;
    if (_KQ(kzcode, _KZM) == KZM_HTB_CODE && tosou == kGalvanised) {
        const T_mas_kikaku* k = ntb_kikaku(kik - 1);
        const bool shtb = k && qor::cp932::from_field(k->name, sizeof k->name) == "SHTB";
        const int found = find_grade(shtb ? "12GSHTB" : "F8T");
        if (found > 0) *newkik = found;
    }
    if (QOR_DB_CHK(3)) qor_printf(2, __FILE__, __LINE__, "変更後規格 = %d\n", *newkik);
    QOR_DB_OUT;
}

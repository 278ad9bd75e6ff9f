// qor_FBtoFBK: a flat bar of equal sizes is the square bar kind: the code of
// kind 14 becomes that of kind 31 (type 0) and back (type 1).
#include "libc/ntb/qor_ntb.h"

#include "libc/db/qor_db.h"

namespace {
constexpr int kFlatBar = 14;
constexpr int kSquareBar = 31;
}  // namespace

int qor_FBtoFBK(int type, int kzcode, int size1, int size2, int* newcode)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) qor_printf(1, __FILE__, __LINE__, "変更前 kzcode=%d\n", kzcode);
    *newcode = kzcode;
    int ret = 0;
    const int kind = qor_kouzaiQ(kzcode, 2);
    if (size1 == size2) {
        if (type == 0 && kind == kFlatBar) {
            *newcode = qor_kouzaiQ(kSquareBar, _KCODE);
            ret = 1;
        } else if (type == 1 && kind == kSquareBar) {
            *newcode = qor_kouzaiQ(kFlatBar, _KCODE);
            ret = 1;
        } else if (type != 0 && type != 1) {
            *newcode = qor_kouzaiQ(kFlatBar, _KCODE);
            ret = 1;
        }
    }
    if (trace) qor_printf(1, __FILE__, __LINE__, "変更後 kzcode=%d\n", *newcode);
    QOR_DB_OUT;
    return ret;
}

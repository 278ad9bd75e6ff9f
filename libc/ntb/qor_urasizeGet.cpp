// qor_urasizeGet: thickness, width and notch flag of a backing strip type.
#include "libc/ntb/qor_ntb_boltlay.h"

#include "libc/db/qor_db.h"
#include "libc/ntb/qor_ntb.h"

#include <cmath>

namespace {

// A thickness or width below this is taken as not set.
constexpr double kUnset = 0.01;

}  // namespace

void qor_urasizeGet(int type, double* t, double* w, int* notch)
{
    *t = 0.0;
    *w = 0.0;
    *notch = 0;
    if (type < 1 || type > 6) return;
    if (const T_kj_comspec* s = ntb_comspec()) {
        if (type <= 4) {
            *t = s->ura[type - 1][0] / 10.0;
            *w = s->ura[type - 1][1];
            *notch = s->ura[type - 1][2];
        } else if (type == 5) {
            *t = s->ura5_t / 10.0;
            *w = s->ura5_w;
        } else {
            *t = s->ura6_t / 10.0;
            *w = s->ura6_w;
        }
    }
    if (std::fabs(*t) < kUnset || std::fabs(*w) < kUnset)
        qor_printf(3, __FILE__, __LINE__, "裏当金の厚さ又は幅が未入力です\n");
}

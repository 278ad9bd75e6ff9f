// qor_harizoku: the member flags of a beam.
#include "libc/ntb/qor_ntb_beam.h"

#include "libc/db/qor_db.h"
#include "libc/etc/qor_etc.h"

namespace {
constexpr unsigned kHokoBit = 3;   // buzaiflg[0]: member direction negative
constexpr unsigned kGasBit = 4;    // buzaiflg[0]: gable beam
constexpr unsigned kYokoBit = 5;   // buzaiflg[0]: section used sideways
constexpr unsigned kRhariBit = 6;  // buzaiflg[2]: curved beam
}  // namespace

void qor_harizoku(int hari, int* hoko, int* gas, int* yoko, int* Rhari)
{
    QOR_DB_IN;
    *hoko = *gas = *yoko = *Rhari = 0;
    if (const T_kj_harih* h = ntb_harih(hari)) {
        *hoko = qor_bit_get(h->buzaiflg[0], kHokoBit);
        *gas = qor_bit_get(h->buzaiflg[0], kGasBit);
        *yoko = qor_bit_get(h->buzaiflg[0], kYokoBit);
        *Rhari = qor_bit_get(h->buzaiflg[2], kRhariBit);
    }
    if (QOR_DB_CHK(3))
        qor_printf(1, __FILE__, __LINE__, "hari,hoko,gas,yoko,Rhari=%d %d %d %d %d\n", hari, *hoko, *gas, *yoko, *Rhari);
    QOR_DB_OUT;
}

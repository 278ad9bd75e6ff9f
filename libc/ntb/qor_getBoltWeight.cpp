// qor_getBoltWeight: the weight of one bolt of a grade, diameter and length,
// an anchor bolt with its nuts and anchor plate; and the bolt weight of a
// plate part.
#include "libc/ntb/qor_ntb.h"

#include "libc/db/qor_db.h"
#include "libc/kih/qor_kih.h"

namespace {
constexpr int kAnchorDivision = 3;
}  // namespace

void qor_getBoltWeight(int nBtype, int kik, int kei, int nBngasa, int hock, const int* acitainfo, double* weight)
{
    QOR_DB_IN;
    *weight = 0;
    int division = kAnchorDivision;
    if (nBtype != 0) {
        int bolcode = 0, buhin = 0;
        qor_jntboltype(kik, &division, &bolcode, &buhin);
    }
    const int reg = division == kAnchorDivision ? KZM_ANCHOR_CODE : division == 2 ? KZM_BOLT2_CODE : KZM_HTB_CODE;
    const int code = _KQ(reg, _KCODE);
    const std::int16_t size[4] = {static_cast<std::int16_t>(kei), 0, 0, 0};
    double tanjyu = 0;
    double dims[6] = {};
    const int idx = kih_sizetanjyu(_KQ(code, 2), size, &tanjyu, dims, nullptr);
    const T_kzm_size* rec = idx > 0 && static_cast<std::size_t>(idx) < kzm_size.size() ? &kzm_size[static_cast<std::size_t>(idx)] : nullptr;
    if (rec) {
        double nutw = division == kAnchorDivision ? rec->f[3] : rec->f[1];
        double tanw = 0;
        const int found = _KQ(code, _KZM) == KZM_HTB_CODE ? qor_bolttanjyu(KZM_HTB_CODE, kik, kei, nBngasa, &tanw) : -1;
        if (nBngasa > 0) {
            if (found == 0) {
                *weight = tanw;
            } else {
                if (division == kAnchorDivision) {
                    int nut = 0;
                    qor_ancnut(_KQ(code, _KZM), hock, &nut);
                    double plate = 0;
                    if (acitainfo[0] > 0) {
                        int mai = 0;
                        char text[QOR_FITTING_TEXT];
                        qor_teityakuweld(0, acitainfo, &mai, &plate, text);
                    }
                    nutw = nut * nutw + plate;
                }
                *weight = (nutw + nBngasa * tanjyu) / 1000;
            }
        }
    }
    if (QOR_DB_CHK(3)) qor_printf(2, __FILE__, __LINE__, " <<< dBweight = %f\n", *weight);
    QOR_DB_OUT;
}

double qor_getBoltWeight_plmark(int plmark, int unit)
{
    const T_buh_plmark* p = ntb_plmark(plmark);
    if (!p) return 0;
    const bool anchor = p->bolkub == kAnchorDivision;
    int acita[4] = {0, 0, 0, 0};
    int hock = 0;
    if (anchor) {
        hock = p->hock;
        for (int i = 0; i < 4; ++i) acita[i] = p->acita[i];
    }
    double w = 0;
    qor_getBoltWeight(anchor ? 0 : 1, p->boltkik, p->boltkei, p->boltlen, hock, acita, &w);
    return unit == 1 ? w / 1000 : w;
}

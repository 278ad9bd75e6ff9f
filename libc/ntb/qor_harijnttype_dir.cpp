// qor_harijnttype_dir: a joint type as seen from one end of a beam.
#include "libc/ntb/qor_ntb_joints.h"

#include "libc/db/qor_db.h"

int qor_harijnttype_dir(int hari, int seflg, int type)
{
    QOR_DB_IN;
    int ret = type;
    const T_kj_harih* h = hari < 0 ? nullptr : ntb_harih(hari);
    if (h != nullptr && (seflg == 0 || seflg == 1)) {
        if (h->kataha[seflg] == 1) {
            switch (ret) {
            case 3: ret = 4; break;
            case 4: ret = 3; break;
            case 7: ret = 8; break;
            case 8: ret = 7; break;
            case 9: ret = 10; break;
            case 10: ret = 9; break;
            default: break;
            }
        }
        if (ret == 4 && h->nosetori[seflg] != 0) ret = 3;
    }
    QOR_DB_OUT;
    return ret;
}

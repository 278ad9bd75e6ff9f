// qor_guskataclr: the clearances of a gusset type by steel thickness.
#include "libc/ntb/qor_ntb_joints.h"

#include "libc/db/qor_db.h"

// Thick steel (at or above the type's limit) takes the first pair of the
// common settings' thick-steel table, thin steel the thin-steel pair.
void qor_guskataclr(int type, int tetusei, double* clr1, double* clr2)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    *clr1 = *clr2 = 0.0;
    if (trace) qor_printf(2, __FILE__, __LINE__, "type=%d, tetusei=%d\n", type, tetusei);
    const T_kj_comspec* spec = ntb_comspec();
    if (spec != nullptr && type >= 0 && type <= 4) {
        const int specsei = spec->guslimit[type] * 10;
        if (trace) qor_printf(2, __FILE__, __LINE__, "specsei=%d\n", specsei);
        const bool thick = tetusei >= specsei;
        switch (type) {
        case 0:
            *clr1 = thick ? spec->gusclr_thick[0] : spec->gusclr0a;
            *clr2 = thick ? spec->gusclr_thick[1] : spec->gusclr0b;
            break;
        case 1:
            *clr1 = thick ? spec->gusclr_thick[2] : spec->gusclr1[0];
            *clr2 = thick ? spec->gusclr_thick[3] : spec->gusclr1[1];
            break;
        case 2:
            *clr1 = *clr2 = thick ? spec->gusclr_thick[4] : spec->gusclr23[0];
            break;
        case 3:
            *clr1 = *clr2 = thick ? spec->gusclr_thick[5] : spec->gusclr23[1];
            break;
        default:
            *clr1 = thick ? spec->gusclr_thick[6] : spec->gusclr4[0];
            *clr2 = thick ? spec->gusclr_thick[7] : spec->gusclr4[1];
            break;
        }
    }
    if (trace) qor_printf(2, __FILE__, __LINE__, "clr=%f, %f\n", *clr1, *clr2);
    QOR_DB_OUT;
}

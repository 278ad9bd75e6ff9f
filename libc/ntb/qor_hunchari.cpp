// qor_hunchari: the haunch at a beam end.
#include "libc/ntb/qor_ntb_joints.h"

#include "libc/db/qor_db.h"
#include "platform/numeric.h"

#include <cmath>

// From the list haunch type (units: the ends, tens: 1 lower flange, 2 upper
// at the start and lower at the end) and the piece's own haunch setting
// (osametype: units the ends, tens the ends on the lower flange). A depth
// change along the beam gives 10, a width change 1; where the piece's own
// setting covers the end the result is negated and the width is not counted.
int qor_hunchari(int hari, int tanb, int* UDhunch)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) qor_printf(2, __FILE__, __LINE__, " >>> hari,tanb=%d %d\n", hari, tanb);
    *UDhunch = 0;
    const T_kj_harih* hb = (tanb == 0 || tanb == 1) ? ntb_harih(hari) : nullptr;
    const T_kj_harilist* g = hb != nullptr ? ntb_harilist(hb->glist) : nullptr;
    if (g == nullptr) {
        QOR_DB_OUT;
        return 0;
    }
    const int glist = hb->glist;
    const int c = g->htype;
    const bool khunch = c > 10;
    const bool lud[2] = {c / 10 == 1 && c % 10 != 2, (c / 10 == 1 && c % 10 != 1) || c / 10 == 2};
    if (trace) {
        qor_printf(2, __FILE__, __LINE__, " --- khunch=%d\n", khunch ? 1 : 0);
        qor_printf(2, __FILE__, __LINE__, " --- Ludflg=%d %d\n", lud[0] ? 1 : 0, lud[1] ? 1 : 0);
    }
    const int osametype = hb->osametype;
    const int hunflg = osametype % 10;
    const int glhantype = c % 10;
    if (trace) qor_printf(2, __FILE__, __LINE__, " --- hunflg= %d, glhantype= %d\n", hunflg, glhantype);
    int hantype = hunflg == glhantype ? glhantype : hunflg + glhantype;
    if (hantype > 3) hantype = 3;
    if (trace) qor_printf(2, __FILE__, __LINE__, "hantype=%d\n", hantype);
    const bool osameflg = hunflg == tanb + 1 || hunflg == 3;
    const int h = osametype / 10;
    if (trace) qor_printf(2, __FILE__, __LINE__, "osametype=%d, osameflg=%d\n", osametype, osameflg ? 1 : 0);
    if ((hantype == 1 && tanb == 1) || (hantype == 2 && tanb == 0)) {
        QOR_DB_OUT;
        return 0;
    }
    if (osameflg) {
        *UDhunch = (h == 3 || h == tanb + 1) ? 1 : 0;
    } else if (khunch) {
        *UDhunch = lud[tanb] ? 1 : 0;
    }
    double be = 0, de = 0, bc = 0, dc = 0, cc = 0, t1 = 0, t2 = 0;
    qor_KZhari(hari, glist, tanb, &be, &de, &cc, &t1, &t2);
    qor_KZhari(hari, glist, 2, &bc, &dc, &cc, &t1, &t2);
    if (trace) {
        qor_printf(2, __FILE__, __LINE__, "de,dc=%f %f\n", de, dc);
        qor_printf(2, __FILE__, __LINE__, "be,bc=%f %f\n", be, bc);
    }
    int ir1 = 0, ir2 = 0;
    if (hantype != 0) {
        ir1 = std::fabs(de - dc) > qor::kTolBatch ? 1 : 0;
        ir2 = std::fabs(be - bc) > qor::kTolBatch ? 1 : 0;
        if (trace) qor_printf(2, __FILE__, __LINE__, " ir1=%d, ir2=%d\n", ir1, ir2);
    }
    int ir = (osameflg ? 0 : ir2) + 10 * ir1;
    if (osameflg) ir = -ir;
    if (trace) qor_printf(2, __FILE__, __LINE__, " <<< ir=%d, UDhunch=%d\n", ir, *UDhunch);
    QOR_DB_OUT;
    return ir;
}

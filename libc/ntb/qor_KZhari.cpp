// qor_KZhari: the section sizes of a beam at a position (0 start, 1 end, 2
// centre) from its beam-list entry: width, depth, third dimension and the two
// thicknesses by the shape class of the section's steel.
#include "libc/ntb/qor_ntb.h"

#include "libc/db/qor_db.h"

#include <cstdlib>

int qor_KZhari(int hari, int glist, int pos, double* b, double* h, double* c, double* t1, double* t2)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    *b = *h = *c = *t1 = *t2 = 0;
    if (trace) qor_printf(1, __FILE__, __LINE__, "glist,pos=%d %d\n", glist, pos);
    const int m = qor_hari_LCR(glist, pos);
    int gret = qor_harijnt_LCR(hari, glist, pos);
    const T_kj_harih* beam = ntb_harih(hari);
    const T_kj_harilist* list = ntb_harilist(glist);
    if (!list || m < 0 || m > 2) {
        QOR_DB_OUT;
        return -1;
    }
    // A base-plate end (or one without a joint) takes the gap of the other
    // end's joint when that end has an ordinary one.
    if ((pos == 0 || pos == 1) && beam && beam->tugitype[pos] > 1) {
        gret = -1;
        if (beam->tugitype[1 - pos] < 2) gret = qor_harijnt_LCR(hari, glist, 1 - pos);
    }
    const int code = qor_kouzaiQ(list->su[m].kcode, _KCODE);
    if (trace) qor_printf(1, __FILE__, __LINE__, "m,code=%d %d\n", m, code);
    if (trace) qor_printf(1, __FILE__, __LINE__, "gret=%d\n", gret);
    int syu = 0, kjo = 0, mai = 0;
    const int ret = qor_kouzai(qor_kouzaiQ(code, _KZM), &syu, &kjo, &mai);

    int haunch = 0;
    if (beam && (pos == 0 || pos == 1)) {
        const int osametype = beam->osametype;
        if (trace) qor_printf(1, __FILE__, __LINE__, "osametype=%d\n", osametype);
        haunch = osametype % 10;
    }
    const bool haunched = (pos == 0 || pos == 1) && (haunch == pos + 1 || haunch == 3);
    if (trace) qor_printf(1, __FILE__, __LINE__, "kjo=%d\n", kjo);

    double s[6];
    for (int i = 0; i < 6; ++i) s[i] = list->size[m][i];
    switch (kjo) {
    case 1:
    case 32: *h = s[0]; *b = s[1]; *t1 = s[2]; *t2 = s[3]; break;
    case 2: *h = s[0]; *b = s[1]; *t1 = *t2 = s[2]; break;
    case 3: *h = s[0]; *b = s[0]; *t1 = *t2 = s[1]; break;
    case 4:
    case 5:
    case 6:
    case 7: {
        *h = s[0];
        *b = s[1] * std::abs(mai);
        if (kjo == 4) {
            *t1 = s[2];
            qor_tf_MIZO(s, t2);
        } else if (kjo == 6) {
            *c = s[2];
            *t1 = *t2 = s[3];
        } else {
            *t1 = *t2 = s[2];
        }
        // A doubled section is wider by the gap between its two pieces.
        if (mai == 2 && beam && gret >= 0 && gret <= 2) {
            if (const T_kj_tugitelist* j = ntb_tugitelist(beam->jlist[gret])) *b += j->gase[0] / 10.0;
        }
        break;
    }
    default:
        *b = *h = *c = *t1 = *t2 = 0;
        QOR_DB_OUT;
        return -1;
    }
    if (haunched && beam) *h = beam->bhsei[pos];
    if (trace) {
        qor_printf(1, __FILE__, __LINE__, "b,h,c=%f %f %f\n", *b, *h, *c);
        qor_printf(1, __FILE__, __LINE__, "t1,t2=%f %f\n", *t1, *t2);
    }
    QOR_DB_OUT;
    return ret;
}

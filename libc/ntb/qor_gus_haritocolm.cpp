// qor_gus_haritocolm: the site-weld mark of a beam gusset on a column.
#include "libc/ntb/qor_ntb_joints.h"

#include "libc/db/qor_db.h"

namespace {
constexpr int kSupportCode = 20;  // member end codes from here name a stud support
}

// With the common settings' site-weld check on: the partner beam at the member's
// end (search set; the member is a beam when zaiflg is 1, else a column) or
// the member itself as a beam (search 0). A partner joined at its end to a
// column (kinds 1, 2) or a panel zone (9: the zone's governing column) gives
// the mark by the column's HM type: 57/59 for a column, 84/82 otherwise
// (first of each pair when hantei is set), and *zaichg 1. Partners of a type
// ending in 7 are left out (at their end 1 only below type 100).
void qor_gus_haritocolm(int search, int hantei, int zaimark, int zaiflg, int zaifp, int seflg, int* zaichg,
                        int* newmark)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    *zaichg = 0;
    *newmark = zaimark;
    const T_kj_comspec* spec = ntb_comspec();
    if (spec == nullptr || spec->siteweld == 0 || zaifp < 0 || seflg == 2 || (seflg >= kSupportCode && zaiflg != 0)) {
        QOR_DB_OUT;
        return;
    }
    int aitefp = -1, aseflg = 0;
    if (search != 0) {
        int kind = 0, partner = -1, tpos = kSupportCode;
        bool kind_ok = false;
        if (zaiflg == 1) {
            if (const T_kj_harih* h = ntb_harih(zaifp); h != nullptr && (seflg == 0 || seflg == 1)) {
                kind = seflg == 0 ? h->storif[0] : h->etorif[0];
                partner = seflg == 0 ? h->storif[1] : h->etorif[1];
                tpos = h->tpos[seflg];
                kind_ok = kind == 3 || kind == 4;
            }
        } else if (const T_kj_hashirah* c = ntb_hashirah(zaifp)) {
            if (seflg == 0 || seflg == 1) {
                kind = seflg == 0 ? c->storif[0] : c->etorif[0];
                partner = seflg == 0 ? c->storif[1] : c->etorif[1];
                tpos = c->tpos[seflg];
                kind_ok = kind == 3 || kind == 4;
            } else if (seflg >= kSupportCode) {
                const int k = seflg % 10;
                if (k < 4) {
                    tpos = c->siji[k].tpos;
                    partner = c->sijitori[k];
                    kind_ok = true;
                }
            }
        }
        if (kind_ok && tpos < kSupportCode) {
            aitefp = partner;
            aseflg = tpos > 9 ? 1 : 0;
        }
    } else {
        aitefp = zaifp;
        aseflg = seflg;
    }
    if (trace) qor_printf(2, __FILE__, __LINE__, " --- 現場溶接判定前 aitefp(%d), aseflg(%d)\n", aitefp, aseflg);
    const T_kj_harih* partner = aitefp < 0 ? nullptr : ntb_harih(aitefp);
    if (partner != nullptr && (aseflg == 0 || aseflg == 1)) {
        if (partner->glist >= 0) {
            const int gtype2 = qor_hari_type(1, aitefp);
            if (gtype2 % 10 == 7 && (aseflg != 1 || gtype2 < 100)) partner = nullptr;
        }
    } else {
        partner = nullptr;
    }
    int haifp = -1;
    if (partner != nullptr) {
        const int kind = aseflg == 0 ? partner->storif[0] : partner->etorif[0];
        const int other = aseflg == 0 ? partner->storif[1] : partner->etorif[1];
        if ((kind == 1 || kind == 2 || kind == 9) && other >= 0) {
            haifp = other;
            if (kind == 9) {
                int ucolm = -1, dcolm = -1, colm = -1;
                qor_PZcolm(other, &ucolm, &dcolm, &colm);
                haifp = colm;
            }
        }
    }
    if (trace) qor_printf(2, __FILE__, __LINE__, " --- 現場溶接判定後 aitefp(%d), aseflg(%d)\n", haifp, aseflg);
    if (haifp >= 0) {
        if (qor_colm_HMtype(1, haifp, 0) == 1) {
            *newmark = hantei != 0 ? 57 : 59;
        } else {
            *newmark = hantei != 0 ? 84 : 82;
        }
        *zaichg = 1;
    }
    if (trace) qor_printf(2, __FILE__, __LINE__, " <<< zaichg(%d), newmark(%d)\n", *zaichg, *newmark);
    QOR_DB_OUT;
}

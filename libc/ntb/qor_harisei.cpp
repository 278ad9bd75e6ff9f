// qor_harisei: the depth of a beam above and below its level line at a zone.
#include "libc/ntb/qor_ntb_beam.h"

// Split evenly, unless the end's haunch changes the depth (code above 9) or
// the beam is dropped: then the centre section's depth sits half above the
// line and the rest of the end depth below it. A haunch whose depth comes
// from the list (negative code) measures with the zone's own section.
void qor_harisei(int hari, int sec, double* du, double* dl)
{
    *du = *dl = 0.0;
    const T_kj_harih* h = ntb_harih(hari);
    const T_kj_harilist* l = h != nullptr ? ntb_harilist(h->glist) : nullptr;
    if (l == nullptr) return;
    const int nec = qor_hari_LCR(h->glist, sec);
    const int necc = qor_hari_LCR(h->glist, 2);
    double dc = 0.0;
    qor_hariOsameSei(hari, sec, &dc);
    double de = necc >= 0 && necc <= 2 ? l->size[necc][0] : 0.0;
    int ud = 0;
    int ir = qor_hunchari(hari, sec, &ud);
    if (ir < 0) {
        de = nec >= 0 && nec <= 2 ? l->size[nec][0] : 0.0;
        ir = -ir;
    }
    const int drop = ir == 0 ? h->dropflg() : 0;
    if (ir > 9 || drop != 0) {
        *du = de / 2;
        *dl = dc - de / 2;
    } else {
        *du = *dl = dc / 2;
    }
}

// qor_hari_kikaku: the standard number of a beam-list entry at a zone.
#include "libc/ntb/qor_ntb_beam.h"

namespace {
constexpr int kColumn[3] = {0, 2, 1};  // table column of zones start, end, centre
constexpr int kRows = 2;               // rows of the standard tables
}  // namespace

// From the list entry glist, or the beam's own when glist is negative; 0 for
// a negative beam, a missing entry, or a zone or row the tables lack.
int qor_hari_kikaku(int hari, int tanbu, int idx, int flag, int glist)
{
    if (hari < 0) return 0;
    int g = glist;
    if (g < 0) {
        const T_kj_harih* h = ntb_harih(hari);
        if (h == nullptr) return 0;
        g = h->glist;
    }
    const T_kj_harilist* l = ntb_harilist(g);
    if (l == nullptr || tanbu < 0 || tanbu > 2 || idx < 0 || idx >= kRows) return 0;
    const int col = kColumn[tanbu];
    return flag != 0 ? l->bhwkikaku[idx][col] : l->kikaku[idx][col];
}

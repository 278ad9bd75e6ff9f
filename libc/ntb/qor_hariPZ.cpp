// qor_hariPZ: the panel zone a beam end is attached to.
#include "libc/ntb/qor_ntb_beam.h"

namespace {
constexpr int kPanelZone = 9;  // attachment kind of a panel zone
}

void qor_hariPZ(int hari, int seflg, int* pz)
{
    int kind = -1, tori = -1;
    qor_haritori(hari, seflg, &kind, &tori);
    *pz = kind == kPanelZone ? tori : -1;
}

// qor_harikijun3: the offset of the reference a joint code names.
#include "libc/ntb/qor_ntb_joints.h"

namespace {
constexpr int kPanelZone = 9;  // attachment kind of a panel zone
}

// At a panel-zone end the column reference along axis jxy (qor_harikijun2);
// elsewhere the far face (code 1), centre (3) or near face (6) of the
// supporting member; other codes 0.
void qor_harikijun3(int hari, int tanb, int jxy, int jtype, double* rl)
{
    *rl = 0.0;
    const T_kj_harih* h = ntb_harih(hari);
    if (h == nullptr || (tanb != 0 && tanb != 1)) return;
    int type = -1, tori = -1;
    qor_haritori(hari, tanb, &type, &tori);
    if (type == kPanelZone) {
        qor_harikijun2(hari, tanb, jxy, jtype, rl);
    } else if (jtype == 1) {
        *rl = h->face[tanb][0];
    } else if (jtype == 3) {
        *rl = h->face[tanb][1];
    } else if (jtype == 6) {
        *rl = h->face[tanb][2];
    }
}

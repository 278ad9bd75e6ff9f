// qor_harips_jmark: the joint marks at the two ends of a beam piece.
#include "libc/ntb/qor_ntb_beam.h"

#include <cstdlib>

namespace {
struct Slots {
    int s, e;  // joint slot at the piece's start and end: 0 start, 1 centre, 2 end joint; -1 none
};
constexpr int kMarkSlots = 3;  // joint marks a beam holds

// The slots of piece psno on a straight beam of detailed kind g2 with nj joints.
Slots straight_slots(int g2, int psno, int nj, Slots def)
{
    const bool centre = psno >= 1 && psno <= 4;
    const int k = psno == 1 ? 0 : 1;
    const int g = psno == 1 ? -1 : 1;
    switch (g2) {
    case 11:
    case 22:
        if (psno == 0) return {-1, 0};
        if (psno == 5) return {2, -1};
        if (centre) return {k, nj == psno + 1 ? 2 : 1};
        break;
    case 17:
    case 27:
        if (psno == 0) return {0, -1};
        if (psno == 5) return {-1, 2};
        if (centre) return {g, nj == psno + 1 ? -1 : 1};
        break;
    case 33:
    case 77:
        if (psno >= 0 && psno <= 5) return {k, psno == nj + 1 ? 2 : 1};
        break;
    case 44:
        if (psno >= 0 && psno <= 5) return {-1, 2};
        break;
    case 55:
    case 57:
    case 58:
        if (psno == 0) return g2 == 57 ? Slots{0, -1} : Slots{-1, 0};
        if (psno >= 1 && psno <= 5) {
            if (g2 == 55) return {k, psno == nj ? 2 : 1};
            if (g2 == 57) return {g, psno == nj ? 2 : 1};
            return {k, psno == nj ? -1 : 1};
        }
        break;
    case 66:
        if (psno == 0) return {-1, 0};
        if (psno == 5) return {0, -1};
        break;
    case 67:
        if (psno == 0) return {0, -1};
        if (psno == 5) return {-1, 0};
        break;
    case 78:
        if (nj == 2 && psno == 1) return {0, 2};
        if (nj == 3 && psno == 1) return {0, 1};
        if (nj == 3 && psno == 2) return {1, 2};
        if (nj == 4 && psno == 1) return {0, 1};
        if (nj == 4 && psno == 2) return {1, 1};
        if (nj == 4 && psno == 3) return {1, 2};
        break;
    case 127:
        if (psno == 0) return {0, -1};
        if (psno == 5) return {2, -1};
        if (centre) return {g, nj == psno + 1 ? 2 : 1};
        break;
    case 167:
        if (psno == 0) return {0, 2};
        if (psno == 5) return {2, -1};
        break;
    default: break;
    }
    return def;
}

// Centre pieces 1 to 4 of gable patterns 1 to 4 (the pattern's defaults where unnamed).
Slots gable_slots(int pattern, int psno, Slots def)
{
    constexpr Slots kNone{-9, -9};
    constexpr Slots kTable[4][4] = {
        {{0, -1}, {-1, 2}, kNone, kNone},
        {{0, 1}, {1, -1}, {-1, 2}, kNone},
        {{0, -1}, {-1, 1}, {1, 2}, kNone},
        {{0, 1}, {1, -1}, {-1, 1}, {1, 2}},
    };
    if (psno == 0) return {-1, 0};
    if (psno == 5) return {2, -1};
    if (psno < 1 || psno > 4 || pattern < 1 || pattern > 4) return def;
    const Slots t = kTable[pattern - 1][psno - 1];
    return t.s == -9 ? def : t;
}
}  // namespace

// The slots of the piece's start and end joints by the beam's detailed kind
// (straight beams) or gable pattern; a connected end (setgo) has no joint of
// its own. A slot outside the three joint marks gives no mark (-1).
void qor_harips_jmark(int hari, int psno, int* jmark)
{
    jmark[0] = jmark[1] = -1;
    const T_kj_harih* h = ntb_harih(hari);
    if (h == nullptr) return;
    const int nj = h->jointc;
    const int g2 = qor_hari_type(1, hari);
    int pattern = 0, nps = 0, apex = 0;
    qor_gassyou_type(0, hari, &pattern, &nps, &apex);
    const Slots def{nps, apex};
    Slots sl = pattern == 0 ? straight_slots(g2, psno, nj, def) : gable_slots(pattern, psno, def);
    if (h->setgo != 0) {
        int ps = -1;
        qor_hari_endpsno(hari, 0, &ps);
        if (std::abs(h->setgo) == 1 && ps == psno) sl.s = -1;
        ps = -1;
        qor_hari_endpsno(hari, 1, &ps);
        if (std::abs(h->setgo) == 2 && ps == psno) sl.e = -1;
    }
    if (sl.s >= 0 && sl.s < kMarkSlots) jmark[0] = h->jmarkp[sl.s];
    if (sl.e >= 0 && sl.e < kMarkSlots) jmark[1] = h->jmarkp[sl.e];
}

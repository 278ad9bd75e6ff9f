// qor_buisyuukei: whether a part counts in the estimate's main-body total,
// its attached total, or both.
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_names.h"

#include "inc/qor_sek.h"
#include "libc/db/qor_db.h"

namespace {

constexpr int kBuiMax = 200;  // part numbers the part-kind master holds

bool main_body(int b)
{
    const T_mas_bui* k = QorValidAt(mas_bui, ntb_mas_entry(MAS_BUI_MEMNO), b - 1);
    return k && k->value4 == 1;
}

const T_sek_sekspec* sekspec()
{
    if (static_cast<std::size_t>(SEK_SEKSPEC_MEMNO) >= sek_kanri.size()) return nullptr;
    return QorValidAt(sek_sekspec, sek_kanri.data() + SEK_SEKSPEC_MEMNO, 0);
}

// A main-body / attached switch pair of the estimate settings.
struct Pair {
    int hon, fut;
};

Pair pair_of(const T_sek_sekspec* s, int which)
{
    if (!s) return {0, 0};
    switch (which) {
    case 0: return {s->deck_hon, s->deck_fut};
    case 1: return {s->dandeck_hon, s->dandeck_fut};
    case 2: return {s->kasa_hon, s->kasa_fut};
    case 3: return {s->orib_hon, s->orib_fut};
    case 4: return {s->slvpl_hon, s->slvpl_fut};
    case 5: return {s->pair490[0], s->pair490[1]};
    case 6: return {s->bgrp[11], s->bgrp[12]};  // the pair at bytes 170 and 172
    default: return {0, 0};
    }
}
enum { kDeck, kStepDeck, kRaised, kFolded, kSleevePlate, kPair490, kPair170 };

// Step 1.1 / 2.2 of the judgement by part number.
void by_kind(int b, int* hontai, int* futai)
{
    *hontai = *futai = 0;
    if (b < 1 || b > kBuiMax || main_body(b)) {
        *hontai = 1;
    } else {
        *futai = 1;
    }
}

// The switches by part number (the pairs count when equal to 1).
void by_number(const T_sek_sekspec* s, int b, int* hontai, int* futai)
{
    int which = -1;
    switch (b) {
    case 52: which = kDeck; break;
    case 53: which = kStepDeck; break;
    case 54: which = kFolded; break;
    case 55: which = kRaised; break;
    case 61: which = kPair490; break;
    case 103:
    case 104:
        *futai = 0;
        *hontai = s && s->slvpl_hon == 1 ? 1 : 0;
        return;
    default: return;
    }
    const Pair p = pair_of(s, which);
    *hontai = p.hon == 1 ? 1 : 0;
    *futai = p.fut == 1 ? 1 : 0;
}

}  // namespace

void qor_buisyuukei(int hantei, int type, int buino, int buhin, int kzcode, int* hontai, int* futai)
{
    QOR_DB_IN;
    int h = 0;
    int f = 0;
    const int b = buino;
    const T_sek_sekspec* s = sekspec();
    if (type != 0) {
        by_kind(b, &h, &f);
        if (hantei == 1) {
            int which = -1;
            switch (buhin) {
            case 0: by_number(s, b, &h, &f); break;
            case 13:
                f = 0;
                h = s && s->uraate_hon != 0 ? 1 : 0;
                break;
            case 24:
                f = 0;
                h = s && s->cap_hon != 0 ? 1 : 0;
                break;
            case 26:
            case 46: {
                const Pair p = pair_of(s, kSleevePlate);
                h = p.hon != 0 ? 1 : 0;
                f = p.fut != 0 ? 1 : 0;
                if (buhin == 26) {
                    const int kind = qor_kouzaiQ(kzcode, _KZM);
                    for (const T_kzm_touroku& r : QorValid(kzm_touroku, ntb_mas_entry(KZM_TOUROKU_MEMNO))) {
                        if (r.naibu != kind || r.kindType1 == -1) continue;
                        if (r.kindType1 == 13) by_kind(b, &h, &f);
                        break;
                    }
                }
                break;
            }
            case 47: which = kDeck; break;
            case 94: which = kFolded; break;
            case 95: which = kRaised; break;
            case 96: which = kStepDeck; break;
            case 136:
            case 137: which = kPair490; break;
            case 142: which = kPair170; break;
            default: break;
            }
            if (which >= 0) {
                const Pair p = pair_of(s, which);
                h = p.hon != 0 ? 1 : 0;
                f = p.fut != 0 ? 1 : 0;
            }
        }
    } else if (b < 1 || b > kBuiMax) {
        h = 1;
    } else {
        by_kind(b, &h, &f);
        if (hantei == 1) by_number(s, b, &h, &f);
    }
    if (hontai) *hontai = h;
    if (futai) *futai = f;
    if (QOR_DB_CHK(3)) qor_printf(1, __FILE__, __LINE__, "hontai(%d), futai(%d)\n", h, f);
    QOR_DB_OUT;
}

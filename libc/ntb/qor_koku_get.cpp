// qor_koku_get: the work zone structure adjustment recorded for a member.
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_coat.h"

#include <iterator>

namespace {
template <class T, std::size_t N>
int zone_at(const T* rec, const std::int16_t (&zones)[N], int pos)
{
    if (!rec || pos < 0 || static_cast<std::size_t>(pos) >= N) return -1;
    return zones[pos];
}
template <class T>
int zone_of(QorRecords<T>& array, int memno, int index)
{
    const T* rec = QorValidAt(array, ntb_inp_entry(memno), index);
    return rec ? rec->dadkokup : -1;
}
}  // namespace

int qor_koku_get(int mode, int index, int pos)
{
    if (index < 0) return -1;
    switch (mode) {
    case 0: {
        const T_kj_hashirah* c = ntb_hashirah(index);
        return c ? zone_at(c, c->dadkokup, pos) : -1;
    }
    case 1: {
        const T_kj_harih* h = ntb_harih(index);
        return h ? zone_at(h, h->dadkokup, pos) : -1;
    }
    case 2: return zone_of(kj_panelz, KJ_PANELZH_MEMNO, index);
    case 3: return zone_of(kj_braceYh, KJ_BRACEYH_MEMNO, index);
    case 4: return zone_of(kj_braceKh, KJ_BRACEKH_MEMNO, index);
    case 5: return zone_of(kj_moyah, KJ_MOYAH_MEMNO, index);
    case 6: return zone_of(kj_doubh, KJ_DOUBH_MEMNO, index);
    case 7: return zone_of(kj_Hosoku, KJ_HOSOKU_MEMNO, index);
    default: return -1;
    }
}

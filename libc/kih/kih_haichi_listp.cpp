// kih_haichi_listp: the list entry (and for columns and beams the storey) a
// placed member's mark refers to.
#include "libc/kih/qor_kih.h"

#include "inc/qor_inp.h"
#include "inc/qor_kanri.h"
#include "libc/db/qor_db.h"
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_coat.h"
#include "platform/numeric.h"

#include <cfloat>
#include <cmath>
#include <cstring>
#include <string>

namespace {

template <std::size_t N>
bool same(const char (&field)[N], const char* text)
{
    const std::size_t n = strnlen(field, N);
    return std::strlen(text) == n && std::memcmp(field, text, n) == 0;
}

template <std::size_t N>
std::string text_of(const char (&field)[N])
{
    return std::string(field, strnlen(field, N));
}

bool usable(const T_kj_inpkai& k) { return k.kaiskip != 1 && k.name[0] != '\0'; }

// The storey of a level: the first at the level when usable, else the next
// usable one after it; failing that the usable storey at or above the level
// with the highest level.
int storey_of(double z1)
{
    const auto storeys = QorValid(kj_inpkai, ntb_inp_entry(KJ_INPKAI_MEMNO));
    const int n = static_cast<int>(storeys.size());
    for (int i = 0; i < n; ++i) {
        if (std::fabs(storeys[static_cast<std::size_t>(i)].line[0][1] - z1) > qor::kTolBatch) continue;
        for (int j = i; j < n; ++j) {
            if (usable(storeys[static_cast<std::size_t>(j)])) return j;
        }
        break;
    }
    int choice = -1;
    double level = DBL_MIN;
    for (int i = 0; i < n; ++i) {
        const T_kj_inpkai& k = storeys[static_cast<std::size_t>(i)];
        if (!usable(k)) continue;
        if (k.line[0][1] >= z1 - qor::kTolBatch && k.line[0][1] >= level - qor::kTolBatch) {
            choice = i;
            level = k.line[0][1];
        }
    }
    return choice;
}

// The first entry of the mark whose storey range holds the storey.
template <class T>
int by_range(QorRecords<T>& list, int memno, const char* mark, int kai)
{
    const auto entries = QorValid(list, ntb_inp_entry(memno));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const T& e = entries[i];
        if (!same(e.name, mark)) continue;
        int from = qor_kainoGetInp(text_of(e.kaifr).c_str());
        int to = qor_kainoGetInp(text_of(e.kaito).c_str());
        if (from == -2 || to == -2) continue;
        if (from == -1 && to == -1) {
            from = 0;
            to = 999;
        } else if (from == -1) {
            from = to;
        } else if (to == -1) {
            to = from;
        }
        if (from > to) std::swap(from, to);
        if (kai >= from && kai <= to) return static_cast<int>(i);
    }
    return -1;
}

template <class T>
int by_name(QorRecords<T>& list, int memno, const char* mark)
{
    const auto entries = QorValid(list, ntb_inp_entry(memno));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (same(entries[i].name, mark)) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

int kih_haichi_listp(char zai, double z1, const char* mark, int* listp)
{
    QOR_DB_IN;
    int found = -1;
    int ret = 0;
    const char* m = mark ? mark : "";
    if (zai == 'C' || zai == 'G') {
        ret = storey_of(z1);
        if (ret >= 0) {
            if (zai == 'C') {
                found = by_range(kj_hashiralist, KJ_HASHIRALIST_MEMNO, m, ret);
            } else {
                qor_printf(1, __FILE__, __LINE__, "梁は%sでは求めていないはず typeの比較がありません\n", __FILE__);
                found = by_range(kj_harilist, KJ_HARILIST_MEMNO, m, ret);
            }
        }
    } else if (zai == 'B') {
        found = by_name(kj_bracelist, KJ_BRACELIST_MEMNO, m);
    } else if (zai == 'M') {
        found = by_name(kj_moyadolist, KJ_MOYADOLIST_MEMNO, m);
    } else if (zai == 'Y') {
        found = by_name(kj_yukalist, KJ_YUKALIST_MEMNO, m);
    }
    if (listp) *listp = found;
    QOR_DB_OUT;
    return ret;
}

// The entry lists of the member-mark fixing: their reserved size and the
// appending of one entry.
#include "libc/fil/qor_fil.h"

#include "libc/db/qor_db.h"
#include "platform/cp932.h"

#include <cstdint>
#include <cstring>

namespace {

int count_entries(const QorRecords<T_fil_kanriL>& kanri, const QorRecords<T_buh_buimark>& marks,
                  const QorRecords<T_buh_buicomp>& comps)
{
    if (kanri.size() <= static_cast<std::size_t>(BUH_BUIMARK_MEMNO)) return 0;
    std::int64_t sum = 0;
    for (const T_buh_buimark& m : QorValid(marks, kanri[BUH_BUIMARK_MEMNO])) {
        const std::int16_t n = m.buisuu;
        if (n <= 0) continue;
        sum += n;
        const std::int64_t first = m.buicmp;
        for (std::int64_t k = first; k < first + n; ++k) {
            if (k < 0 || static_cast<std::size_t>(k) >= comps.size()) continue;
            const std::int16_t kind = comps[static_cast<std::size_t>(k)].kubun;
            if (kind == 3 || kind == 4 || kind == 6) sum += 9;
        }
    }
    return sum > INT32_MAX ? INT32_MAX : static_cast<int>(sum);
}

}  // namespace

int buh_MARKFIXBUI_entrycount(int tally)
{
    QOR_DB_IN;
    const int n = tally == 0 ? count_entries(buh_kanri, buh_buimark, buh_buicomp)
                             : count_entries(buh_kanri_comp, buh_buimark_comp, buh_buicomp_comp);
    QOR_DB_OUT;
    return n;
}

void buh_MARKFIXBUI_addentry(std::vector<T_buh_markfixent>& list, const QorRecords<T_buh_buicomp>& comps,
                             int comp, const char* text)
{
    QOR_DB_IN;
    if (const T_buh_buicomp* at = comps.at(comp)) {
        const T_buh_buicomp& c = *at;
        T_buh_markfixent e{};
        e.comp = comp;
        e.kind = c.kubun;
        e.value = c.attach;
        e.markno = c.buhinsp;
        qor::cp932::copy_to_field(e.mark, sizeof e.mark, text != nullptr ? text : "");
        list.push_back(e);
    }
    QOR_DB_OUT;
}

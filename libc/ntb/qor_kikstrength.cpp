// qor_kikstrength: the strength of a steel standard.
#include "libc/ntb/qor_ntb_column.h"

#include "libc/db/qor_db.h"

#include <utility>

namespace {
constexpr int kEntries = 30;

// The relation records of the standard group of a steel code or group.
template <class F>
void each_of_group(int kind, F f)
{
    int group = 0;
    qor_kzshape_group(_KQ(kind, _KZM), &group);
    const auto records = QorValid(std::as_const(mas_relation), ntb_mas_entry(MAS_RELATION_MEMNO));
    for (std::size_t r = 0; r < records.size(); ++r)
        if (_KQ(records[r].code, _KZM) == group) f(static_cast<int>(r), records[r]);
}
}  // namespace

void qor_kikstrength(int kzcode, int kikaku, int* strength)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) qor_printf(2, __FILE__, __LINE__, ">>> kzcode(%d), kikaku(%d)\n", kzcode, kikaku);
    *strength = 0;
    const int group = _KQ(kzcode, _KZM);
    if (trace) qor_printf(2, __FILE__, __LINE__, "--- kzfix(%d)\n", group);
    if (group > 0 && kikaku > 0) {
        each_of_group(kzcode, [&](int r, const T_mas_relation& rec) {
            for (int j = 0; j < kEntries; ++j) {
                if (rec.ent[j].v[1] != kikaku) continue;
                *strength = rec.ent[j].v[3];
                if (trace) qor_printf(2, __FILE__, __LINE__, "--- SET rno,mno=%d %d\n", r, j);
                break;
            }
        });
    }
    if (trace) qor_printf(2, __FILE__, __LINE__, "<<<strength(%d)\n", *strength);
    QOR_DB_OUT;
}

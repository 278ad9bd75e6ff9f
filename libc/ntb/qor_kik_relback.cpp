// qor_kik_relback: the standard of a group that a related code stands for.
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

int qor_kik_relback(int kind, int relcode)
{
    QOR_DB_IN;
    int ret = 50;
    bool found = false;
    each_of_group(kind, [&](int, const T_mas_relation& rec) {
        for (int j = 0; j < kEntries && !found; ++j) {
            if (rec.ent[j].v[1] != 0 && rec.ent[j].v[2] == relcode) {
                ret = rec.ent[j].v[1];
                found = true;
            }
        }
    });
    if (QOR_DB_CHK(3)) qor_printf(2, __FILE__, __LINE__, "kind,relcode,kik=%d %d %d\n", kind, relcode, ret);
    QOR_DB_OUT;
    return ret;
}

// The pass globals of the member helpers and the management-entry lookups
// behind the record accessors of qor_ntb.h.
#include "libc/ntb/qor_ntb.h"

#include "platform/reset.h"

#include <cstring>

QorArray<double> plate_size("plate_size");
int n_plate = 0;
QorArray<double> filler_size("filler_size");
int n_filler = 0;
QorArray<double> kaijnt_z("kaijnt_z");
int n_kaijnt = 0;
QorArray<double> setsu_z("setsu_z");
int n_setsu = 0;
QorBlock<T_slv_info> slv_info[5] = {QorBlock<T_slv_info>("slv_info[0]"), QorBlock<T_slv_info>("slv_info[1]"),
                                    QorBlock<T_slv_info>("slv_info[2]"), QorBlock<T_slv_info>("slv_info[3]"),
                                    QorBlock<T_slv_info>("slv_info[4]")};
thread_local char AP_msg[80];

namespace {
// The named arrays are released by the record-array registry; the counts and
// the text (of the thread that resets) go back to their start here.
const bool g_registered = qor::register_reset([] {
    n_plate = n_filler = n_kaijnt = n_setsu = 0;
    std::memset(AP_msg, 0, sizeof AP_msg);
});

template <class E>
const E* entry_of(const QorRecords<E>& table, int memno)
{
    if (memno < 0 || static_cast<std::size_t>(memno) >= table.size()) return nullptr;
    return table.data() + memno;
}
}  // namespace

const T_fil_kanriL* ntb_inp_entry(int memno)
{
    return entry_of(inp_kanri, memno);
}

const T_fil_kanriL* ntb_buh_entry(int memno)
{
    return entry_of(buh_kanri, memno);
}

const CQorKanri* ntb_mas_entry(int memno)
{
    return entry_of(mas_kanri, memno);
}

const T_kj_comspec* ntb_comspec()
{
    return kj_comspec.empty() ? nullptr : kj_comspec.data();
}

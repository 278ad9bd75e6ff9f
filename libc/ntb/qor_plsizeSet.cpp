// qor_plsizeSet: the registered plate and filler thicknesses of the pass.
#include "libc/ntb/qor_ntb_joints.h"

#include "libc/db/qor_db.h"
#include "libc/kih/qor_kih.h"
#include "platform/numeric.h"
#include "platform/stable_sort.h"

namespace {
constexpr int kListRoom = 100;  // capacity of a fresh list

// The thicknesses (first size value, tenths) of the offered sizes of a
// registry number, ascending, equal values in size order.
void collect(int registry, QorArray<double>& list, int& count, const char* name, bool trace)
{
    count = 0;
    list.assign_zero(kListRoom);
    int index = -1, first = -1, last = -1;
    kih_sizetouroku(registry, &index, &first, &last);
    if (trace) qor_printf(2, __FILE__, __LINE__, "strp(%d), endp(%d), n_filler(%d)\n", first, last, count);
    if (first >= 0 && last >= first) {
        const long long end = std::min<long long>(last, static_cast<long long>(kzm_size.size()) - 1);
        for (long long i = first; i <= end; ++i) {
            const T_kzm_size& s = kzm_size[static_cast<std::size_t>(i)];
            if (s.inuse != 1) continue;
            QorResizeArray(list, count, name, "qor_plsizeSet", __LINE__);
            list[static_cast<std::size_t>(count)] = s.s[0] * 0.1;
            ++count;
        }
    }
    double* b = count > 0 ? &list[0] : nullptr;
    if (b != nullptr) qor::stable_sort(b, b + count, [](double a, double c) { return a < c ? -1 : (c < a ? 1 : 0); });
}
}  // namespace

void qor_plsizeSet()
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    collect(15, plate_size, n_plate, "plate_size", trace);
    if (trace) {
        for (int i = 0; i < n_plate; ++i) qor_printf(2, __FILE__, __LINE__, "plate_size[%d]=%f\n", i, plate_size[static_cast<std::size_t>(i)]);
        qor_printf(2, __FILE__, __LINE__, "n_plate=%d\n", n_plate);
    }
    collect(25, filler_size, n_filler, "filler_size", trace);
    if (trace) {
        for (int i = 0; i < n_filler; ++i) qor_printf(2, __FILE__, __LINE__, "filler_size[%d]=%f\n", i, filler_size[static_cast<std::size_t>(i)]);
        qor_printf(2, __FILE__, __LINE__, "n_filler=%d\n", n_filler);
    }
    QOR_DB_OUT;
}

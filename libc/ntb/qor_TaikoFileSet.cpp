// The panel-zone detail builders: details known for a node appended to
// kj_diadetail, the zone's taper and its bounding details.
#include "libc/ntb/qor_ntb_dia.h"

#include "inc/qor_inp.h"
#include "inc/qor_kanri.h"
#include "platform/reset.h"

namespace {

QorDiaDetails g_details;
const bool registered = qor::register_reset([] { g_details = QorDiaDetails{}; });

void append(const std::map<int, std::vector<T_kj_diadetail>>& table, int node, int* ndet)
{
    const auto it = table.find(node);
    if (it == table.end() || ndet == nullptr) return;
    T_fil_kanriL* entry = inp_kanri.at(KJ_DIADETAIL_MEMNO);
    if (entry == nullptr) return;
    for (const T_kj_diadetail& d : it->second) {
        if (*ndet >= entry->limit) {
            *ndet = entry->limit + 1;
            return;
        }
        const int i = QorAddRecord(kj_diadetail, *ndet, "kj_diadetail", __func__, __LINE__);
        kj_diadetail[static_cast<std::size_t>(i)] = d;
    }
}

void fill_status(int node, QorDiaStatus* status)
{
    const auto it = g_details.status.find(node);
    if (it == g_details.status.end() || status == nullptr) return;
    for (std::size_t k = 0; k < it->second.size() && k < kQorDiaStatusMax; ++k) status[k] = it->second[k];
}

}  // namespace

QorDiaDetails& qor_dia_details()
{
    (void)registered;
    return g_details;
}

void qor_TaikoFileSet(int node, int* ndet, QorDiaStatus* /*status*/) { append(g_details.taiko, node, ndet); }

void qor_TaikoFileSetPL(int node, int* ndet, QorDiaStatus* status)
{
    append(g_details.taikoPL, node, ndet);
    fill_status(node, status);
}

void qor_diafileset(int node, int* ndet, QorDiaStatus* /*status*/, int* maker)
{
    append(g_details.dia, node, ndet);
    if (maker != nullptr) {
        const auto it = g_details.maker.find(node);
        *maker = it != g_details.maker.end() ? it->second : -1;
    }
}

void qor_PZsibori(int /*mode*/, int node, int* out, int* kind, int* flag1, int* setting, int* flag2)
{
    QorDiaDetails::Taper t;
    if (const auto it = g_details.taper.find(node); it != g_details.taper.end()) t = it->second;
    if (out != nullptr) *out = 0;
    if (kind != nullptr) *kind = t.kind;
    if (flag1 != nullptr) *flag1 = t.flag1;
    if (setting != nullptr) *setting = t.setting;
    if (flag2 != nullptr) *flag2 = t.flag2;
}

void qor_PzSiboriDia(int /*mode*/, int pzno, int* first, int* last)
{
    std::pair<int, int> r{-1, -1};
    if (const auto it = g_details.taper_details.find(pzno); it != g_details.taper_details.end()) r = it->second;
    if (first != nullptr) *first = r.first;
    if (last != nullptr) *last = r.second;
}

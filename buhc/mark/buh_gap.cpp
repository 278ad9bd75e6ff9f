// buh_gap: the root gap, groove angle, shrinkage allowance and insertion
// depth of a groove weld, from the job's weld applications and groove
// shapes and the weld-kind master.
#include "libc/ntb/qor_ntb.h"

#include "libc/db/qor_db.h"
#include "libc/etc/qor_etc.h"
#include "platform/env.h"
#include "platform/numeric.h"
#include "platform/reset.h"

#include <atomic>
#include <cstdio>

namespace {

// QOR_STEEL_DETAIL_CREATE, read once per run (kUnread until then).
constexpr int kUnread = -1;
std::atomic<int> g_stb{kUnread};
const bool g_registered = qor::register_reset([] { g_stb.store(kUnread); });

int steel_detail_create()
{
    int v = g_stb.load();
    if (v == kUnread) {
        const int read = qor::env::get_int("QOR_STEEL_DETAIL_CREATE", 0);
        // A set value of -1 reads as itself: only 1 and 0 matter below.
        v = read == kUnread ? kUnread - 1 : read;
        g_stb.store(v);
    }
    return v;
}

// Only the first 32 weld kinds are reachable.
constexpr int kWeldKinds = 32;
// Application 22 may keep its table gap (common settings switch).
constexpr int kApplication22 = 22;
// Plates thinner than this get the hints of the thin-plate applications.
constexpr double kHintThickness = 6.0;

bool hint_application(int tt) { return tt == 2 || tt == 7 || tt == 15 || tt == 19 || tt == 31; }

void hints(int tt, double t, double gap, double ksd, double tidimi)
{
    char line[256];
    std::snprintf(line, sizeof line, "WA002 ヒント 本柱でCOLM-100x100x[%1.f]を使用？ ﾙｰﾄｷﾞｬﾌﾟ=%.1f分の材長注意して下さい",
                  t, gap);
    qor_error_member("buh_gap", line, 0, -1, -1);
    std::snprintf(line, sizeof line, "WA003 溶接適用NO=%d 板厚=%.1f⇒ﾙｰﾄｷﾞｬﾌﾟ=%.1f 開先角度=%.1f ﾁﾁﾞﾐｼﾛ=%.1f", tt, t, gap,
                  ksd, tidimi);
    qor_error_member("buh_gap", line, 0, -1, -1);
}

}  // namespace

int buh_gap(int tt, double t, double* gap, double* ksd, double* tidimi, int* muki, double* sasikomi)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    const int stb = steel_detail_create();
    *gap = *ksd = *tidimi = *sasikomi = 0;
    *muki = 0;
    int ret = -1;
    const T_kj_yousetsu* app =
        tt >= 1 ? QorValidAt(kj_yousetsu, ntb_inp_entry(KJ_YOUSETSU_MEMNO), tt - 1) : nullptr;
    if (app) {
        const bool thick = app->atu > 0 && t - qor::kTolBatch > app->atu;
        const int mp = app->rpoint[thick ? 2 : 0] - 1;
        const T_kj_kaisaki* k = mp >= 0 ? QorValidAt(kj_kaisaki, ntb_inp_entry(KJ_KAISAKI_MEMNO), mp) : nullptr;
        if (!k) {
            if (trace) qor_printf(2, __FILE__, __LINE__, "++++mp error = %d\n", mp);
        } else {
            ret = mp;
            if (k->ycode > 0) {
                *ksd = k->ksd;
                if (k->muki == 1) {
                    *muki = 1;
                    if (tt != kApplication22) *ksd = -*ksd;
                }
                const int sp = k->ycode - 1;
                if (sp >= kWeldKinds) {
                    if (trace) qor_printf(2, __FILE__, __LINE__, "++++sp error = %d\n", sp);
                } else {
                    const T_mas_yousetsu* kind = QorValidAt(mas_yousetsu, ntb_mas_entry(MAS_YOUSETSU_MEMNO), sp);
                    switch (kind ? kind->stype : 0) {
                    case 2: *gap = k->g[0]; break;
                    case 3: *gap = t * k->g[0]; break;
                    case 4:
                        *gap = t * k->g[0];
                        if (*gap > k->g[1]) *gap = k->g[1];
                        break;
                    default: break;
                    }
                    *tidimi = k->tidimi / 10.0;
                    *sasikomi = k->dSasikomi / 10.0;
                    const T_kj_comspec* spec = ntb_comspec();
                    if (!(spec && spec->gap22_keep == 1 && tt == kApplication22)) *gap -= *tidimi;
                    if (app->hint_off() == 0 && stb == 0 && t > qor::kTolBatch && t < kHintThickness &&
                        (*ksd > qor::kTolBatch || *gap > qor::kTolBatch) && hint_application(tt))
                        hints(tt, t, *gap, *ksd, *tidimi);
                }
            }
        }
    }
    if (stb == 1) *gap = *tidimi = 0;
    QOR_DB_OUT;
    return ret;
}

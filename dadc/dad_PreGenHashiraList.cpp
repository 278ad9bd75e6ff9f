// Sub-steps of the column pass: the column-list entry of a placed column,
// its reference grid lines (drawn and automatic) and the foundation record
// of a placed foundation column.
#include "dadc/dad_pregen.h"

#include "geometry/zx_line2d.h"
#include "geometry/zx_segrel2d.h"
#include "inc/qor_inp.h"
#include "inc/records/flag_bits.h"
#include "libc/etc/dad_error.h"
#include "libc/ntb/qor_ntb.h"
#include "inc/qor_kanri.h"
#include "libc/ntb/qor_ntb_column.h"

#include <cmath>
#include <cstring>
#include <numbers>
#include <string>

namespace {
constexpr double kTol = static_cast<double>(0.1f);

// A fixed-width text up to its first NUL.
template <std::size_t N>
std::string text(const char (&s)[N])
{
    return std::string(s, strnlen(s, N));
}

// Whether the basic (kind 1, 2) or sub (kind 4, 5) grid line w has a dummy flag set; a negative index counts as set.
bool line_flagged(int v, int w)
{
    if (w < 0) return true;
    if (v == 1 || v == 2) {
        const T_kj_kihtouri* t = v == 1 ? QorValidAt(kj_kihtouriy, ntb_inp_entry(KJ_KIHTOURIY_MEMNO), w)
                                        : QorValidAt(kj_kihtourix, ntb_inp_entry(KJ_KIHTOURIX_MEMNO), w);
        return t == nullptr || t->dmy != 0 || t->dmy2 != 0;
    }
    const T_kj_subtouri* t = v == 4 ? QorValidAt(kj_subtouriy, ntb_inp_entry(KJ_SUBTOURIY_MEMNO), w)
                                    : QorValidAt(kj_subtourix, ntb_inp_entry(KJ_SUBTOURIX_MEMNO), w);
    return t == nullptr || t->dmy != 0 || t->dmy2 != 0;
}
}  // namespace

void dad_PreGenHashira_zktori(int i, int h)
{
    const T_kj_inphashira* in = ntb_inphashira(i);
    T_kj_hashirah* c = ntb_hashirah(h);
    if (in == nullptr || c == nullptr || in->zktouriflg == 0) return;
    for (int s = 0; s < 2; ++s) {
        const double x1 = in->zktourizah[s][0], y1 = in->zktourizah[s][1];
        const double x2 = in->zktourizah[s][2], y2 = in->zktourizah[s][3];
        const double p[2] = {x1, y1};
        const int type = std::fabs(x1 - x2) <= kTol ? 1 : std::fabs(y1 - y2) <= kTol ? 0 : -1;
        if (type >= 0) {
            int j = dad_PreGenToripXY(type, 0, p, 0);
            int kind = type;
            if (j < 0) {
                j = dad_PreGenToripXY(type, 1, p, 0);
                kind = 10 + type;
            }
            if (j >= 0) {
                c->zktoriflg[s] = static_cast<std::int16_t>(kind);
                c->zktorip[s] = static_cast<std::int16_t>(j);
            }
            continue;
        }
        const std::pair<QorArray<T_kj_nantouri>*, int> tables[2] = {{&kj_nantouri, KJ_NANTOURI_MEMNO},
                                                                   {&kj_subnantouri, KJ_SUBNANTOURI_MEMNO}};
        for (int t = 0; t < 2; ++t) {
            auto lines = QorValid(*tables[t].first, ntb_inp_entry(tables[t].second));
            for (std::size_t j = 0; j < lines.size(); ++j) {
                double x = 0, y = 0;
                int icr = 0, ier = 0;
                zxa510(x1, y1, x2, y2, lines[j].sxy[0], lines[j].sxy[1], lines[j].exy[0], lines[j].exy[1], kTol, &x,
                       &y, &icr, &ier);
                if (ier == 0 && icr == kZxOverlapSame) {
                    c->zktoriflg[s] = static_cast<std::int16_t>(t == 0 ? 2 : 12);
                    c->zktorip[s] = static_cast<std::int16_t>(j);
                    break;
                }
            }
        }
    }
}

void dad_PreGenHashira_zktoriAuto(int i, int h)
{
    const T_kj_inphashira* in = ntb_inphashira(i);
    T_kj_hashirah* c = ntb_hashirah(h);
    if (in == nullptr || c == nullptr) return;
    if (c->zktoriflg[0] >= 0 && c->zktoriflg[1] >= 0) return;
    bool wanted = false;
    for (int d = 0; d < 2; ++d) {
        const int v = c->torip[2 * d], w = c->torip[2 * d + 1];
        if (w < 0 || ((v == 1 || v == 2 || v == 4 || v == 5) && line_flagged(v, w))) wanted = true;
    }
    if (!wanted) return;
    double p[3] = {};
    qor_colm_ZahMoveOne(*in, 0, p);
    struct Noted {
        int kind, index;
    } noted[2] = {};
    int count = 0;
    const bool stud = qor_colm_HMtype(0, h, -1) == 2;
    for (int t = 0; t < (stud ? 2 : 1) && count < 2; ++t) {
        auto lines = t == 0 ? QorValid(kj_nantouri, ntb_inp_entry(KJ_NANTOURI_MEMNO))
                            : QorValid(kj_subnantouri, ntb_inp_entry(KJ_SUBNANTOURI_MEMNO));
        for (std::size_t j = 0; j < lines.size() && count < 2; ++j) {
            int code = 0;
            zx_point_on_seg2d(p[0], p[1], lines[j].sxy[0], lines[j].sxy[1], lines[j].exy[0], lines[j].exy[1], kTol,
                              &code);
            if (code != 0) noted[count++] = {t == 0 ? 2 : 12, static_cast<int>(j)};
        }
    }
    int next = 0;
    for (int d = 0; d < 2; ++d) {
        const int v = c->torip[2 * d];
        int w = c->torip[2 * d + 1];
        bool slanted = false;
        if (v == 1 || v == 2) {
            if (!line_flagged(v, w)) c->zktoriflg[d] = static_cast<std::int16_t>(v - 1);
            else slanted = true;
        } else if (v == 4 || v == 5) {
            if (!line_flagged(v, w)) c->zktoriflg[d] = static_cast<std::int16_t>(v == 4 ? 10 : 11);
            else slanted = true;
        } else if (v == 11 || v == 12 || v == 14 || v == 15) {
            slanted = true;
        } else {
            c->zktoriflg[d] = static_cast<std::int16_t>(v - 1);
        }
        if (slanted) {
            if (next >= count) continue;
            c->zktoriflg[d] = static_cast<std::int16_t>(noted[next].kind);
            w = noted[next++].index;
        }
        c->zktorip[d] = static_cast<std::int16_t>(w);
    }
}

bool dad_PreGenHashiraList(int i, int h, const int k[2])
{
    T_kj_inphashira* in = ntb_inphashira(i);
    T_kj_hashirah* c = ntb_hashirah(h);
    if (in == nullptr || c == nullptr) return false;
    if (in->colmkind > 0) return true;
    const std::string want = text(in->name[2]);
    auto list = QorValid(kj_hashiralist, ntb_inp_entry(KJ_HASHIRALIST_MEMNO));
    auto search = [&](bool kind_test) -> int {
        for (std::size_t j = 0; j < list.size(); ++j) {
            const T_kj_hashiralist& e = list[j];
            if (k[0] < e.kaipfr || k[0] > e.kaipto || text(e.name) != want) continue;
            if (kind_test) {
                if (in->namekind == 0) in->namekind = e.coltype;
                if (e.coltype != in->namekind) continue;
            }
            return static_cast<int>(j);
        }
        return -1;
    };
    int j = search(true);
    const T_kj_comspec* spec = ntb_comspec();
    if (j < 0 && spec != nullptr && spec->list_anykind != 0) j = search(false);
    if (j < 0) return false;
    const T_kj_hashiralist& e = list[static_cast<std::size_t>(j)];
    c->clistp = static_cast<std::int16_t>(j);
    if (qor_kouzaiQ(e.kcode, 4) == 30 && (spec == nullptr || spec->bboxkeijo == 0)) c->taperr = -1;
    if (e.coltype == 1) {
        if (qor::rec::flag_bit(c->buzaiflg, 0) && qor::rec::flag_bit(c->buzaiflg, 1)) {
            c->hmflg = '1';
        } else {
            c->hmflg = '2';
            dad_Error_Printf(124, 0, i, "dad_PreGenHashiraList", __LINE__, text(e.kaifr), text(e.kaito),
                             text(e.name));
            dad_raise_errflg();
        }
    } else {
        c->hmflg = '2';
    }
    c->baselist[0] = e.headp;
    c->baselist[1] = e.basep;
    c->jlist[0] = e.jointp[0];
    c->jlist[1] = e.jointp[1];
    return true;
}

int dad_PreGenKisoHashira(int nKisoOpt, int i)
{
    T_kj_inphashira* in = ntb_inphashira(i);
    if (in == nullptr) return 0;
    in->hashirahp = -1;
    const T_fil_kanriL* entry = ntb_inp_entry(KJ_KISOH_MEMNO);
    if (entry == nullptr) return 0;
    const int c = entry->yuk;
    QorResizeArray(kj_Kisoh, c, "kj_Kisoh", "dad_PreGenKisoHashira", __LINE__);
    T_kj_Kisoh* k = kj_Kisoh.at(c);
    if (k == nullptr) return 0;
    std::memset(static_cast<void*>(k), 0, sizeof *k);
    k->nType = static_cast<std::int16_t>(2 * in->colmkind - 2);
    k->nListp = -1;
    k->nYukaPart = -1;
    k->nYukap = -1;
    const std::string want = text(in->name[2]);
    if (in->colmkind == 1) {
        auto list = QorValid(kj_KisoClist, ntb_inp_entry(KJ_KISOCLIST_MEMNO));
        for (std::size_t j = 0; j < list.size() && k->nListp < 0; ++j)
            if (text(list[j].name) == want) k->nListp = static_cast<std::int16_t>(j);
    } else {
        auto list = QorValid(kj_KisoDlist, ntb_inp_entry(KJ_KISODLIST_MEMNO));
        for (std::size_t j = 0; j < list.size() && k->nListp < 0; ++j)
            if (text(list[j].name) == want) k->nListp = static_cast<std::int16_t>(j);
    }
    if (k->nListp < 0 && nKisoOpt != 0) {
        const int n = in->colmkind == 1 ? 622 : in->colmkind == 2 ? 627 : 125;
        dad_Error_Printf(n, 0, i, "dad_PreGenKisoHashira", __LINE__, want, in->jzahyo[0][0], in->jzahyo[0][1],
                         in->jzahyo[0][2], in->jzahyo[1][0], in->jzahyo[1][1], in->jzahyo[1][2]);
        dad_raise_errflg();
        return 1;
    }
    std::memcpy(k->fZahyo, in->xzahyo, sizeof k->fZahyo);
    k->dKaiten = -in->fkaiten * std::numbers::pi / 180.0;
    k->nInpp = i;
    ++inp_kanri[static_cast<std::size_t>(KJ_KISOH_MEMNO)].yuk;
    return 0;
}

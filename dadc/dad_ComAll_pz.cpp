// Panel zones of the common member relations: the zones' diaphragm details,
// column types, taper checks, plate data and standards, then the base-plate
// levels of main columns ending in a zone.
#include "dadc/dad_ComAll.h"
#include "dadc/dad_members.h"
#include "dadc/dad_relations_util.h"

#include "geometry/zx_line2d.h"
#include "geometry/zx_point2d.h"
#include "geometry/zx_vector.h"
#include "inc/qor_inp.h"
#include "libc/db/qor_db.h"
#include "libc/etc/dad_error.h"
#include "libc/fil/qor_filkikgaibu.h"
#include "libc/kih/qor_kih.h"
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_column.h"
#include "libc/ntb/qor_ntb_dia.h"
#include "libc/ntb/qor_ntb_joints.h"

#include <algorithm>
#include <cmath>

namespace {

using dadrel::kTol0001;
using dadrel::kTol01;

const T_kj_hashiralist* list_of(int colm)
{
    const T_kj_hashirah* c = ntb_hashirah(colm);
    return c != nullptr && c->clistp >= 0 ? ntb_hashiralist(c->clistp) : nullptr;
}

// The section kind of a column's list entry; -1 without one.
int section_kind(int colm)
{
    const T_kj_hashiralist* l = list_of(colm);
    return l != nullptr ? qor_kouzaiQ(qor_kouzaiQ(l->kcode, 0), 4) : -1;
}

int inphaship(int colm)
{
    const T_kj_hashirah* c = ntb_hashirah(colm);
    return c != nullptr ? c->inphaship : -1;
}

// Whether the builders went beyond the detail limit: error 3 is raised.
bool over_limit(int ndet)
{
    const T_fil_kanriL* e = ntb_inp_entry(KJ_DIADETAIL_MEMNO);
    const int limit = e != nullptr ? e->limit : 0;
    if (ndet <= limit) return false;
    qor_printf(2, __FILE__, __LINE__, "DIADETAIL MAX OVER !!\n");
    dad_Error_Printf(3, -1, -1, "dad_ComAll", 1090, "ﾀﾞｲﾔ詳細", limit);
    return true;
}

void set_count(int ndet)
{
    if (T_fil_kanriL* e = inp_kanri.at(KJ_DIADETAIL_MEMNO)) e->yuk = ndet;
}

// The plan distance between the face of the lower column and the foot of the
// upper column's face on the line through it, on side s of axis `axis`.
double face_step(const T_kj_hashirah& lo, const T_kj_hashirah& up, int axis, double hlo, double hup, double s)
{
    ZxPoint3d pl{}, pu{};
    zx_move_point3d(dadrel::p3(lo.cntz), dadrel::p3(lo.buzaiz[axis]), 0, s * hlo, &pl);
    zx_move_point3d(dadrel::p3(up.cntz), dadrel::p3(up.buzaiz[axis]), 0, s * hup, &pu);
    ZxVector2d u{lo.buzaiz[axis][0], lo.buzaiz[axis][1]};
    zx_normalize2d(&u);
    ZxPoint2d foot{};
    double dist = 0.0;
    zx_perp_foot2d({pu.x, pu.y}, {pl.x, pl.y}, u, &foot, &dist);
    double d = 0.0;
    return zx_point_dist2d({pl.x, pl.y}, foot, &d);
}

void section_size(int colm, double* pt)
{
    pt[0] = pt[1] = 0.0;
    const T_kj_hashiralist* l = list_of(colm);
    if (l == nullptr) return;
    const double size[4] = {l->ssize[0] * 0.1, l->ssize[1] * 0.1, l->ssize[2] * 0.1, l->ssize[3] * 0.1};
    qor_GetKzSecSize(l->kcode, 0.0, size, pt);
}

// The taper check of a tapered zone: 0 passes, 1 a plate detail inside the
// taper, 2 the upper column steps unevenly, 3 a taper detail not level.
int taper_check(int j, int node)
{
    int f = -1, l = -1;
    qor_PzSiboriDia(0, j, &f, &l);
    int result = 0;
    for (int k = f + 1; k < l; ++k) {
        const T_kj_diadetail* d = ntb_diadetail(k);
        if (d != nullptr && (d->type == 2 || d->type == 4)) result = 1;
    }
    int up = -1, lo = -1, ref = -1;
    qor_STcolm(node, &up, &lo, &ref);
    const T_kj_hashirah* cu = ntb_hashirah(up);
    const T_kj_hashirah* cl = ntb_hashirah(lo);
    if (cu != nullptr && cl != nullptr) {
        double su[2], sl[2];
        section_size(up, su);
        section_size(lo, sl);
        const int axes[2] = {1, 2};
        const int sizes[2] = {1, 0};
        for (int n = 0; n < 2; ++n) {
            const double hl = sl[sizes[n]] / 2, hu = su[sizes[n]] / 2;
            const double dp = face_step(*cl, *cu, axes[n], hl, hu, 1.0);
            const double dm = face_step(*cl, *cu, axes[n], hl, hu, -1.0);
            if (std::fabs(dp - dm) > kTol01 && std::fabs(dp) > kTol01 && std::fabs(dm) > kTol01) {
                result = 2;
                break;
            }
        }
    }
    for (int k : {f, l}) {
        const T_kj_diadetail* d = k >= 0 ? ntb_diadetail(k) : nullptr;
        const double nz = d != nullptr ? dadrel::p3(d->hvec).z : 1.0;
        if (nz < 1.0 - kTol0001 || nz > 1.0 + kTol0001) result = 3;
    }
    return result;
}

// Step 6: the zone's column type, with the taper check of a tapered zone.
void column_type(int j, T_kj_panelz& z, const T_kj_setten& s)
{
    const int lo = s.buzaic[0];
    if (lo < 0) return;
    const int kind = section_kind(lo);
    z.bbflg = 0;
    const int g = qor_kouzaiQ(kind, 7);
    const int up = s.buzaic[1];
    if (z.colmtype == 5) return;
    if (kind == 30) {
        z.colmtype = 0;
    } else if (up < 0) {
        z.colmtype = g == 1 ? 2 : 0;
    } else {
        int out = 0, tk = 0, f1 = 0, set = 0, f2 = 0;
        qor_PZsibori(2, z.settenp, &out, &tk, &f1, &set, &f2);
        if (f1 == 1) {
            const int err = g == 1 ? 179 : 106;
            dad_Error_Printf(err, 0, inphaship(lo), "dad_ComAll", 799, inphaship(lo), inphaship(up));
            dad_Error_Printf(err, 0, inphaship(up), "dad_ComAll", 800, inphaship(lo), inphaship(up));
        }
        z.shibori = 0;
        if (tk == 1) {
            z.colmtype = 1;
        } else if (tk == 2) {
            z.colmtype = 4;
        } else {
            z.colmtype = g == 1 ? 2 : 0;
            if (f2 == 1) {
                z.colmtype = 1;
                z.shibori = 1;
            }
        }
    }
    if (z.colmtype != 4) return;
    const int r = taper_check(j, z.settenp);
    if (r == 0) return;
    const int err = r == 2 ? 163 : r == 3 ? 164 : 162;
    dad_Error_Printf(err, 0, inphaship(lo), "dad_ComAll", 901);
    z.colmtype = 1;
    if (T_kj_hashirah* c = ntb_hashirah(lo)) c->taperr = 1;
}

// Step 7: the zone's steel code and plate sizes. A zone without a lower
// column keeps its plate data.
void plate_data(T_kj_panelz& z, int kind, bool pzcolmt, int sizeup)
{
    int up = -1, lo = -1, ref = -1;
    qor_STcolm(z.settenp, &up, &lo, &ref);
    if (lo < 0) return;
    const T_kj_hashiralist* lr = list_of(ref);
    if (lr == nullptr) return;
    z.kzcode = static_cast<std::int16_t>(qor_kouzaiQ(lr->kcode, 0));
    std::copy(lr->ssize, lr->ssize + 4, z.kzsize);
    if (pzcolmt) {
        int u = -1;
        buh_colm_pzcolmUS(up, lo, &u);
        const T_kj_hashiralist* lu = u >= 0 && u != ref ? list_of(u) : nullptr;
        if (lu != nullptr && qor_kouzaiQ(qor_kouzaiQ(lu->kcode, 0), 4) == kind) {
            std::int16_t comb[4];
            std::copy(lr->ssize, lr->ssize + 4, comb);
            if (qor_kouzaiQ(lu->kcode, 7) == 3) {
                comb[1] = lu->ssize[1];
            } else {
                comb[2] = lu->ssize[2];
                comb[3] = lu->ssize[3];
            }
            double tanjyu = 0.0, dims[6] = {};
            if (kih_sizetanjyu(qor_kouzaiQ(lu->kcode, 2), comb, &tanjyu, dims, nullptr) >= 0)
                std::copy(comb, comb + 4, z.kzsize);
        }
    }
    z.kumiplatu = static_cast<std::int16_t>(kind == 6 ? -z.kzsize[1] : -z.kzsize[2]);
    if (z.colmtype != 4) return;
    z.kzcode = static_cast<std::int16_t>(qor_kouzaiQ(57, 0));
    const T_kj_hashiralist* ll = list_of(lo);
    const T_kj_hashiralist* lu = list_of(up);
    if (ll != nullptr) z.kzsize[0] = ll->ssize[0];
    if (lu != nullptr) z.kzsize[1] = lu->ssize[0];
    int p = ll != nullptr ? ll->ssize[2] : 0;
    if (pzcolmt && lu != nullptr) p = std::max<int>(p, lu->ssize[2]);
    double pl = 0.0;
    qor_plsizeup(p * 0.1, sizeup == 2 ? 3 : sizeup, 0, &pl);
    z.kzsize[2] = static_cast<std::int16_t>(std::lround(pl * 10));
    z.kumiplatu = static_cast<std::int16_t>(-z.kzsize[2]);
}

struct Standards {
    int kikakuf = 0, colmk = 0, clkik = 0, listval = 0, hik = 0;
};

// Step 8: the zone's standard codes.
void standards(int j, T_kj_panelz& z, int kind, int maker, const Standards& st, int mode, int source)
{
    z.kikakuW = 0;
    if (maker != -1 && z.pzflg == 1) {
        z.kikaku = static_cast<std::int16_t>(maker);
    } else if (st.kikakuf == 0 && mode != 0) {
        z.kikaku = static_cast<std::int16_t>(st.hik);
    } else {
        z.kikaku = static_cast<std::int16_t>(st.colmk);
        if (kind == 4 || kind == 41) z.kikakuW = static_cast<std::int16_t>(st.listval);
    }
    z.colmkikaku = 0;
    if (z.colmtype == 1) {
        int k = source;
        if (source == '1') qor_filkikgaibu_relcode(kind, st.colmk, &k);
        else if (source == '.') qor_ComPanel_HighKikaku(j, 0, &k);
        else if (source == '-') {
            k = st.colmk;
            if (mode != 0) qor_ComPanel_HighKikaku(j, mode, &k);
        }
        z.kikaku = static_cast<std::int16_t>(k);
        z.colmkikaku = static_cast<std::int16_t>(st.clkik);
    } else if (z.colmtype == 4) {
        z.colmkikaku = static_cast<std::int16_t>(st.clkik);
    }
}

// Step 9: the thick-plate flag and the settings copied from the common settings.
void zone_settings(T_kj_panelz& z, int kind, int colmk, const T_kj_comspec& cs)
{
    bool thick = false, type3 = false;
    for (long long k = z.diafp; k < static_cast<long long>(z.diafp) + z.diamai; ++k) {
        const T_kj_diadetail* d = ntb_diadetail(k);
        if (d == nullptr) break;
        const int last = std::abs(d->type % 10);
        if ((last == 2 || last == 4) && std::fabs(d->t) > kTol01) thick = true;
        if (d->type == 3) type3 = true;
    }
    z.atuflg = thick ? 1 : 0;
    const std::int16_t* pair = type3 ? cs.pzpair3 : cs.pzpair;
    z.comset[0] = pair[0];
    z.comset[1] = pair[1];
    z.pzset = cs.pzset;
    int g = cs.gaikikaku;
    if (cs.gaikikaku == '1') qor_filkikgaibu_relcode(kind, colmk, &g);
    z.gaikikaku = static_cast<std::int16_t>(g);
}

}  // namespace

void dad_ComAll_PanelZones()
{
    const auto zones = QorValid(kj_panelz, ntb_inp_entry(KJ_PANELZH_MEMNO));
    const T_kj_comspec* cs = ntb_comspec();
    static const T_kj_comspec kNoSpec{};
    const T_kj_comspec& spec = cs != nullptr ? *cs : kNoSpec;
    int ndet = 0;
    QorDiaStatus status[kQorDiaStatusMax];

    for (T_kj_panelz& z : zones) {
        z.diafp = ndet;
        z.kumiplatu = 0;
        qor_TaikoFileSet(z.settenp, &ndet, status);
        if (over_limit(ndet)) return;
        z.diamai = static_cast<std::int16_t>(ndet - z.diafp);
        set_count(ndet);
    }

    const int mode = spec.shigukikmode;
    for (std::size_t jj = 0; jj < zones.size(); ++jj) {
        const int j = static_cast<int>(jj);
        T_kj_panelz& z = zones[jj];
        if (z.colmtype == 3) continue;
        z.diafp = ndet;
        z.kumiplatu = 0;
        Standards st;
        int clweb = 0;
        st.kikakuf = qor_ComPanel_Kikaku(j, &st.colmk, &st.clkik, &st.listval, &clweb);
        if (st.kikakuf == 0 && mode != 0) qor_ComPanel_HighKikaku(j, mode + (z.colmtype == 0 ? 10 : 0), &st.hik);

        for (QorDiaStatus& e : status) e = QorDiaStatus{};
        const T_kj_setten* node = ntb_setten(z.settenp);
        int maker = -1;
        qor_diafileset(z.settenp, &ndet, status, &maker);
        if (over_limit(ndet)) return;
        if (ndet == z.diafp && node != nullptr && node->buzaic[0] >= 0 && node->buzaic[1] >= 0)
            dad_Error_Printf(105, 0, inphaship(node->buzaic[0]), "dad_ComAll", 709);
        qor_TaikoFileSetPL(z.settenp, &ndet, status);
        if (over_limit(ndet)) return;
        for (const QorDiaStatus& e : status) {
            if (e.hari < 0) continue;
            const T_kj_harih* h = ntb_harih(e.hari);
            for (int k = 0; k < 4; ++k)
                if (e.st[k] == 3)
                    dad_Error_Printf(202 + k, 1, h != nullptr ? h->inpP : -1, "dad_ComAll", 722 + 3 * k, e.hari);
        }
        z.diamai = static_cast<std::int16_t>(ndet - z.diafp);
        // The builders stored nothing beyond the limit: the details are valid from here on.
        set_count(ndet);

        if (node != nullptr) column_type(j, z, *node);
        int up = -1, lo = -1, ref = -1;
        qor_STcolm(z.settenp, &up, &lo, &ref);
        const int kind = section_kind(ref);
        plate_data(z, kind, spec.pzcolmt != 0, spec.pzsizeup);
        standards(j, z, kind, maker, st, mode, spec.pzkikaku_src());
        zone_settings(z, kind, st.colmk, spec);
    }
}

int dad_ComAll_ColmTopPZ(int colm)
{
    T_kj_hashirah* c = ntb_hashirah(colm);
    if (c == nullptr || c->topkind != 2) return 1;
    if (qor_colm_HMtype(0, colm, 0) != 1 || c->etorif[0] != 9) return 0;
    if (c->etorif[1] != -1) {
        double h = 0.0;
        const T_kj_panelz* z = ntb_panelz(c->etorif[1]);
        if (z != nullptr && z->diamai > 0) {
            if (const T_kj_diadetail* d = ntb_diadetail(static_cast<long long>(z->diafp) + z->diamai - 1)) {
                h = d->xyz[2];
                if (d->t > kTol01) h -= d->t;
            }
        }
        c->basegl = c->sitaba = c->uwaba = h;
    }
    c->storif[0] = 0;
    return 0;
}

void dad_ComAll_ColumnsInZones()
{
    const std::size_t n = QorValid(kj_hashirah, ntb_inp_entry(KJ_HASHIRAH_MEMNO)).size();
    for (std::size_t i = 0; i < n; ++i) dad_ComAll_ColmTopPZ(static_cast<int>(i));
    const std::size_t nb = QorValid(kj_harih, ntb_inp_entry(KJ_HARIH_MEMNO)).size();
    for (std::size_t b = 0; b < nb; ++b) dad_HariSeiHosei(static_cast<int>(b));
}

// Ends of foundation beams and strip footings: each end is cut at the face of
// the foundation column, footing, foundation beam or strip footing it meets,
// then the inner break points of the centre line go to the quarter points.
#include "dadc/dad_kiso.h"
#include "dadc/dad_kiso_geom.h"

#include "libc/etc/dad_error.h"
#include "libc/ntb/qor_ntb_beamaux.h"
#include "libc/ntb/qor_ntb_joints.h"

#include <array>
#include <cmath>
#include <vector>

using namespace kiso;

namespace {

constexpr double kDirTol = 0.001;

ZxPoint3d end_point(const T_kj_Kisoh& r, int e) { return KGET(e == 0 ? r.fCntz[0][0] : r.fCntz[2][1]); }
ZxVector3d out_dir(const T_kj_Kisoh& r, int e)
{
    return e == 0 ? unit(KGET(r.fCntz[0][0]) - KGET(r.fCntz[0][1])) : unit(KGET(r.fCntz[2][1]) - KGET(r.fCntz[2][0]));
}
void set_end(T_kj_Kisoh& r, int e, ZxPoint3d p) { KPUT(e == 0 ? r.fCntz[0][0] : r.fCntz[2][1], p); }
bool parallel(double t) { return std::fabs(t) >= 0.999 && std::fabs(t) <= 1.001; }
const T_kj_KisoGlist* list_of(const T_kj_Kisoh& r)
{
    if (r.nListp < 0) return nullptr;
    return r.nType == 1 ? ntb_KisoGlist(r.nListp) : (r.nType == 3 ? ntb_KisoNlist(r.nListp) : nullptr);
}
// Where the point lies on the input line of linear foundation r: 1 at an end, 2 inside, 0 off it.
int touch(const T_kj_Kisoh& r, ZxPoint3d p) { return on_seg(p, KGET(r.fZahyo[0]), KGET(r.fZahyo[1]), kTol); }

// Moves the inner break points to the quarter points between the end planes.
void quarter_points(T_kj_Kisoh& r, ZxVector3d u, const ZxPoint3d shin[2], const ZxVector3d vec[2])
{
    ZxPoint3d line[2];
    for (int k = 0; k < 2; ++k) line_plane(KGET(r.fCntz[0][k]), u, shin[k], vec[k], &line[k]);
    double len = norm(line[1] - line[0]);
    ZxPoint3d q0 = line[0] + u * (len / 4);
    double tan_len = dot(u, q0 - KGET(r.fCntz[0][0]));
    if (tan_len >= 99.9) tan_len = dot(u, KGET(r.fCntz[2][1]) - (line[1] - u * (len / 4)));
    if (tan_len < 99.9) {
        for (int k = 0; k < 2; ++k) line_plane(KGET(r.fCntz[0][k]), u, end_point(r, k), vec[k], &line[k]);
        len = norm(line[1] - line[0]);
    }
    q0 = line[0] + u * (len / 4);
    const ZxPoint3d q1 = line[1] - u * (len / 4);
    const auto onto = [&](int s, int k, ZxPoint3d q) {
        const ZxPoint3d c = KGET(r.fCntz[s][k]);
        KPUT(r.fCntz[s][k], c + u * dot(q - c, u));
    };
    onto(0, 1, q0);
    onto(1, 0, q0);
    onto(1, 1, q1);
    onto(2, 0, q1);
}

double strip_area(const T_kj_KisoGlist& l)
{
    return (l.nD() - l.nBaseT()) * l.nB() * 0.1 + l.nBaseT() * l.nBaseB() * 0.1;
}

}  // namespace

int dad_PreGenKisoZure_KisoDCmen(int nMode, int nKiso, const ZxPoint3d& pnt, const ZxVector3d& uvec,
                                 ZxPoint3d* fZaiPnt, ZxVector3d* fZaiVec, ZxPoint3d* fZaiCntz)
{
    *fZaiPnt = pnt;
    *fZaiVec = uvec;
    const T_kj_Kisoh* r = ntb_Kisoh(nKiso);
    if (!r) return 0;
    *fZaiCntz = KGET(r->fCntz[0][0]);
    if (r->nType != 0 && r->nType != 2) return 0;
    std::vector<ZxPoint2d> outline;
    if (r->nType == 2) {
        const T_kj_KisoDlist* l = r->nListp >= 0 ? ntb_KisoDlist(r->nListp) : nullptr;
        if (!l || l->size[0] == 0 || l->size[1] == 0) return 0;
        const double size[4] = {l->size[1] * 0.1, l->size[0] * 0.1, 0, 0};
        int nt = 0;
        double tvw[KZDAN_POINT_MAX][2] = {};
        qor_kzdan(0, 0, KZM_DIRECT_CODE, size, 0, &nt, tvw);
        for (int i = 0; i < nt; ++i) outline.push_back({tvw[i][0], tvw[i][1]});
    } else {
        std::vector<ZxPoint2d> pts(static_cast<std::size_t>(qor_GetKisoRyoikiTan_callocSize(0)));
        int cnt = 0;
        // The outline about the column's own centre, unturned: the frame below places it.
        qor_getKisoCArea_Pos(nKiso, pts.data(), &cnt, 0, 0, 0, 0, nullptr);
        if (cnt > 0) outline.assign(pts.begin(), pts.begin() + cnt);
    }
    if (outline.size() < 5) return 0;
    double zah[6], c[3], ax[3][3];
    for (int i = 0; i < 3; ++i) {
        zah[i] = r->fCntz[0][0][i];
        zah[3 + i] = r->fCntz[0][1][i];
    }
    const double off[2] = {0, 0};
    qor_Ccenter(zah, off, r->dKaiten, c, ax[0], ax[1], ax[2]);
    const ZxPoint3d o = KGET(c), a0 = KGET(ax[0]), a1 = KGET(ax[1]), a2 = KGET(ax[2]);
    std::vector<std::array<double, 3>> verts(outline.size());
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const ZxPoint3d p = o + a1 * outline[i].x + a2 * outline[i].y;
        verts[i] = {p.x, p.y, p.z};
    }
    double pt[3], uv[3], cv[3];
    KPUT(pt, pnt);
    KPUT(uv, uvec);
    KPUT(cv, a0);
    int n = qor_Chenno(0, pt, uv, static_cast<int>(verts.size()),
                       reinterpret_cast<const double(*)[3]>(verts.data()), cv);
    if (n < 0) return 0;
    if (nMode == 1) n = (n + 2) % 4;
    const ZxVector3d normal = n % 2 == 0 ? a1 : a2;
    line_plane(pnt, uvec, KGET(verts[static_cast<std::size_t>(n)].data()), normal, fZaiPnt);
    *fZaiVec = n == 1 || n == 2 ? -normal : normal;
    return 1;
}

int dad_PreGenKisoZure_KisoGNmen(int nType, int nToriPos, int nMen, int nKiso, const ZxPoint3d& pnt,
                                 const ZxVector3d& uvec, ZxPoint3d* fZaiPnt, ZxVector3d* fZaiVec,
                                 ZxPoint3d* fZaiCntz)
{
    *fZaiPnt = pnt;
    *fZaiVec = uvec;
    const T_kj_Kisoh* r = ntb_Kisoh(nKiso);
    if (!r) return 0;
    *fZaiCntz = KGET(r->fCntz[0][0]);
    if (r->nType != 1 && r->nType != 3) return 0;
    const T_kj_KisoGlist* l = list_of(*r);
    ZxPoint3d seg[3][2];
    double width[3] = {0, 0, 0};
    for (int k = 0; k < 3; ++k) {
        if (nType == 1) {
            seg[k][0] = KGET(r->fBaseCntz[0]);
            seg[k][1] = KGET(r->fBaseCntz[1]);
            width[k] = l ? l->nBaseB() * 0.1 : 0;
        } else {
            seg[k][0] = KGET(r->fCntz[k][0]);
            seg[k][1] = KGET(r->fCntz[k][1]);
            width[k] = l ? l->lcr[k].width : 0;
        }
    }
    ZxVector3d men = unit(cross({0, 0, 1}, unit(seg[0][1] - seg[0][0])));
    if (dot(men, uvec) > kDirTol) men = -men;
    int result = 0;
    double best = 99999;
    const int order[3] = {0, 2, 1};
    for (int t = 0; t < (nToriPos == 0 ? 2 : 3); ++t) {
        const int k = order[t];
        const ZxPoint3d face = seg[k][0] + men * (nMen == 1 ? -width[k] / 2 : width[k] / 2);
        ZxPoint3d cand{};
        if (!line_plane(pnt, uvec, face, men, &cand)) continue;
        if (nToriPos == 1) {
            const double l = norm(seg[k][1] - seg[k][0]);
            if (dot(cand - seg[k][0], uvec) <= l + kTol && dot(cand - seg[k][1], uvec) <= l + kTol) {
                *fZaiPnt = cand;
                *fZaiCntz = seg[k][0];
                *fZaiVec = men;
                return 1;
            }
        } else {
            const double d = dot(cand - seg[k][0], uvec);
            if (d <= best + kTol) {
                *fZaiPnt = cand;
                *fZaiCntz = seg[k][0];
                *fZaiVec = men;
                best = d;
                result = 1;
            }
        }
    }
    return result;
}

void dad_PreGenKisoZure_HariTanbu()
{
    for (int b = 0; b < inp_kanri[static_cast<std::size_t>(KJ_KISOH_MEMNO)].yuk; ++b) {
        T_kj_Kisoh* r = ntb_Kisoh(b);
        if (!r || r->nType != 1) continue;
        const ZxVector3d u = unit(KGET(r->fCntz[0][1]) - KGET(r->fCntz[0][0]));
        ZxPoint3d shin[2];
        ZxVector3d vec[2];
        for (int e = 0; e < 2; ++e) {
            const ZxVector3d fu = out_dir(*r, e);
            ZxPoint3d end = end_point(*r, e);
            const ZxPoint3d opp = end_point(*r, 1 - e), test = KGET(r->fZahyo[e]);
            shin[e] = end;
            vec[e] = -fu;
            int yusen = 0;
            bool store = false, col_scan = false;
            for (int i = 0; i < kiso_count(); ++i) {
                const T_kj_Kisoh* n = ntb_Kisoh(i);
                if (i == b || !n || n->nType == 2) continue;
                if (n->nType == 0) {
                    if (norm(KGET(n->fZahyo[0]) - test) > kTol) continue;
                    ZxPoint3d p{}, c{};
                    ZxVector3d v{};
                    const int ok = dad_PreGenKisoZure_KisoDCmen(0, i, end, fu, &p, &v, &c);
                    end = p;
                    vec[e] = v;
                    shin[e] = c;
                    yusen = 1;
                    col_scan = ok == 1;
                    store = col_scan;
                    break;
                }
                const int pos = touch(*n, test);
                if (pos == 1) yusen = 1;
                if (pos == 2) {
                    yusen = 0;
                    break;
                }
            }
            if (!col_scan) {
                int found = 0, blocked = 0;
                double best = 99999.9;
                for (int i = 0; i < kiso_count(); ++i) {
                    const T_kj_Kisoh* n = ntb_Kisoh(i);
                    if (i == b || !n) continue;
                    ZxPoint3d p{}, c{};
                    ZxVector3d v{};
                    if (n->nType == 1) {
                        const int pos = touch(*n, test);
                        if (pos == 0) continue;
                        const int tori = pos == 1 ? 0 : 1;
                        const double t = dot(fu, unit(KGET(n->fCntz[0][1]) - KGET(n->fCntz[0][0])));
                        if (parallel(t)) {
                            if (!found) {
                                shin[e] = end;
                                vec[e] = -fu;
                            }
                            blocked = 1;
                            continue;
                        }
                        const double at = std::fabs(t);
                        if (tori == 0 && best < at - kDirTol) continue;
                        const int ok = dad_PreGenKisoZure_KisoGNmen(0, tori, yusen, i, end, fu, &p, &v, &c);
                        best = at;
                        if (ok && dot(unit(p - opp), fu) >= -kDirTol) {
                            end = p;
                            vec[e] = v;
                            shin[e] = c;
                            found = 1;
                            blocked = 1;
                        }
                    } else if (n->nType == 2) {
                        if (blocked || norm(KGET(n->fZahyo[0]) - test) > kTol) continue;
                        found = dad_PreGenKisoZure_KisoDCmen(1, i, end, fu, &p, &v, &c);
                        end = p;
                        if (found) {
                            vec[e] = v;
                            shin[e] = c;
                        }
                    } else if (n->nType == 3) {
                        if (touch(*n, test) != 2) continue;
                        if (dad_PreGenKisoZure_KisoGNmen(0, 1, 0, i, end, fu, &p, &v, &c) &&
                            dot(unit(p - opp), fu) >= -kDirTol) {
                            end = p;
                            vec[e] = v;
                            shin[e] = c;
                            found = 1;
                            break;
                        }
                    }
                }
                store = found == 1;
            }
            if (store) {
                set_end(*r, e, end);
                KPUT(r->fEndVec[e], vec[e]);
            }
        }
        quarter_points(*r, u, shin, vec);
    }
}

void dad_PreGenKisoZure_NunoTanbu(int nKisoOpt)
{
    for (int s = 0; s < inp_kanri[static_cast<std::size_t>(KJ_KISOH_MEMNO)].yuk; ++s) {
        T_kj_Kisoh* r = ntb_Kisoh(s);
        const T_kj_KisoGlist* ls = r && r->nType == 3 ? list_of(*r) : nullptr;
        if (!ls) continue;
        const ZxVector3d u = unit(KGET(r->fCntz[0][1]) - KGET(r->fCntz[0][0]));
        const int cls = along_y(u.x, u.y);
        ZxPoint3d shin[2];
        ZxVector3d vec[2];
        for (int e = 0; e < 2; ++e) {
            const ZxVector3d fu = out_dir(*r, e);
            ZxPoint3d end = end_point(*r, e);
            const ZxPoint3d test = KGET(r->fZahyo[e]);
            shin[e] = end;
            vec[e] = e == 0 ? fu : -fu;
            int kati = s, count = 0, per_class[2] = {0, 0};
            double best = strip_area(*ls);
            for (int i = 0; i < kiso_count(); ++i) {
                const T_kj_Kisoh* n = ntb_Kisoh(i);
                if (i == s || !n || n->nType != 3) continue;
                const int pos = touch(*n, test);
                if (pos == 1) {
                    ++count;
                    ++per_class[along_y(n->fZahyo[1][0] - n->fZahyo[0][0], n->fZahyo[1][1] - n->fZahyo[0][1])];
                    if (const T_kj_KisoGlist* l = list_of(*n)) {
                        const double a = strip_area(*l);
                        if (a > best + kTol || (std::fabs(a - best) <= kTol && i < kati)) {
                            kati = i;
                            best = a;
                        }
                    }
                } else if (pos == 2) {
                    kati = i;
                    break;
                }
            }
            const double base_end = ls->nBaseEnd(e) * 0.1;
            if (count == 0) KPUT(r->fBaseCntz[e], KGET(r->fBaseCntz[e]) + fu * base_end);
            int col = 0, found = 0;
            bool beam = false, same_done = false, first_c = true, first_b = true;
            for (int i = 0; i < kiso_count(); ++i) {
                const T_kj_Kisoh* n = ntb_Kisoh(i);
                if (i == s || !n) continue;
                ZxPoint3d p{}, c{};
                ZxVector3d v{};
                if (n->nType == 0) {
                    if (norm(KGET(n->fZahyo[0]) - test) > kTol) continue;
                    col = dad_PreGenKisoZure_KisoDCmen(0, i, end, fu, &p, &v, &c);
                    end = p;
                    vec[e] = v;
                    shin[e] = c;
                    if (count == 0) {
                        dad_PreGenKisoZure_KisoDCmen(1, i, KGET(r->fBaseCntz[e]), fu, &p, &v, &c);
                        KPUT(r->fBaseCntz[e], p + fu * base_end);
                        break;
                    }
                    continue;
                }
                const int pos = touch(*n, test);
                if (pos == 0) continue;
                if (n->nType == 1) {
                    beam = true;
                    continue;
                }
                if (n->nType != 3 || (s != kati && i != kati) || same_done) continue;
                ZxVector3d d = unit(KGET(n->fCntz[0][1]) - KGET(n->fCntz[0][0]));
                if (pos == 1 && norm(KGET(n->fZahyo[0]) - test) <= kTol) d = -d;
                const ZxVector3d D = cross(d, {0, 0, 1});
                if (pos == 1 && along_y(d.x, d.y) == cls) {
                    const bool neg = dot(d, fu) < -kDirTol;
                    const ZxVector3d dd = neg ? -d : d;
                    const ZxVector3d old = KGET(r->fBaseVec[e]);
                    ZxVector3d nb = old;
                    if (per_class[cls] == 1) {
                        nb = unit(fu + dd);
                        if (!neg) nb = {-nb.y, nb.x, nb.z};
                    } else if (i == kati) {
                        nb = d;
                    }
                    if (dot(nb, old) < -kDirTol) nb = -nb;
                    KPUT(r->fBaseVec[e], nb);
                    if (!col) KPUT(r->fEndVec[e], nb);
                    if (std::fabs(dot(fu, D)) > kDirTol) {
                        ZxPoint3d q{};
                        line_plane(KGET(r->fBaseCntz[e]), fu, KGET(n->fBaseCntz[0]), D, &q);
                        KPUT(r->fBaseCntz[e], q);
                        if (!col) line_plane(end, fu, KGET(n->fCntz[0][0]), D, &end);
                    }
                    if (!col) {
                        vec[e] = KGET(r->fEndVec[e]);
                        shin[e] = end_point(*r, e);
                        // The end moved onto the neighbour's plane is kept.
                        found = 1;
                    }
                    same_done = true;
                    continue;
                }
                const int tori = pos == 1 ? 0 : 1, men = s == kati ? 1 : 0;
                const auto take = [&](ZxPoint3d from, ZxPoint3d cand, bool& first) {
                    if (norm(cand - from) <= kTol) return false;
                    const double m = dot(unit(cand - from), fu);
                    if (!first && !(s == kati ? m >= -kDirTol : m <= kDirTol)) return false;
                    first = false;
                    return true;
                };
                if (!col && dad_PreGenKisoZure_KisoGNmen(0, tori, men, i, end, fu, &p, &v, &c) &&
                    take(end, p, first_c)) {
                    end = p;
                    vec[e] = v;
                    shin[e] = c;
                    found = 1;
                }
                const ZxPoint3d bp = KGET(r->fBaseCntz[e]);
                if (dad_PreGenKisoZure_KisoGNmen(1, tori, men, i, bp, fu, &p, &v, &c) && take(bp, p, first_b)) {
                    KPUT(r->fBaseCntz[e], p);
                    KPUT(r->fBaseVec[e], v);
                    found = 1;
                }
            }
            if (col || found) {
                set_end(*r, e, end);
                KPUT(r->fEndVec[e], vec[e]);
            } else if (beam && nKisoOpt != 0) {
                dad_Error_Printf(629, 1, r->nInpp, "dad_PreGenKisoZure_NunoTanbu", 354);
            }
        }
        quarter_points(*r, u, shin, vec);
    }
}

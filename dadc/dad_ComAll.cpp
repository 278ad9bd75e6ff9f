// dad_ComAll: the common member relations. Columns on beams, beam centres,
// end faces and positions on carrying beams (this file), then the panel
// zones (dad_ComAll_pz.cpp) and the beam end checks (dad_ComAll_ends.cpp).
#include "dadc/dad_ComAll.h"
#include "dadc/dad_members.h"
#include "dadc/dad_passes.h"
#include "dadc/dad_relations_util.h"

#include "geometry/zx_pointrec.h"
#include "inc/qor_inp.h"
#include "inc/records/flag_bits.h"
#include "libc/db/qor_db.h"
#include "libc/etc/dad_error.h"
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_beam.h"
#include "libc/ntb/qor_ntb_beamface.h"
#include "libc/ntb/qor_ntb_beamline.h"
#include "libc/ntb/qor_ntb_column.h"
#include "libc/ntb/qor_ntb_joints.h"
#include "platform/reset.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace {

using dadrel::p3;

// The two one-shot flags of the end-face step's warning lines.
int g_warn_nonode = 0;
int g_warn_range = 0;
const bool registered = qor::register_reset([] { g_warn_nonode = g_warn_range = 0; });

double dot(const double* a, const double* b)
{
    double d = 0.0;
    return zx_dot3d(p3(a), p3(b), &d);
}

// The SRC centre values of a column: the record's bytes at its five places.
void colm_center_src(int i, T_kj_hashirah& c)
{
    double cen1[3], cen2[3], cen3[3], b2[3][3], b3[3][3];
    unsigned char* rec = reinterpret_cast<unsigned char*>(&c);
    const std::size_t o1 = offsetof(T_kj_hashirah, zahyo2), o2 = offsetof(T_kj_hashirah, srccen2),
                      o3 = offsetof(T_kj_hashirah, srccen3), o4 = offsetof(T_kj_hashirah, srccen4),
                      o5 = offsetof(T_kj_hashirah, srccen5);
    std::memcpy(cen1, rec + o1, sizeof cen1);
    std::memcpy(cen2, rec + o2, sizeof cen2);
    std::memcpy(cen3, rec + o3, sizeof cen3);
    std::memcpy(b2, rec + o4, sizeof b2);
    std::memcpy(b3, rec + o5, sizeof b3);
    qor_colmcenterSRC(i, cen1, cen2, b2, cen3, b3);
    std::memcpy(rec + o1, cen1, sizeof cen1);
    std::memcpy(rec + o2, cen2, sizeof cen2);
    std::memcpy(rec + o3, cen3, sizeof cen3);
    std::memcpy(rec + o4, b2, sizeof b2);
    std::memcpy(rec + o5, b3, sizeof b3);
}

// Phase 1: columns standing on or hanging from beams.
void columns_on_beams()
{
    const auto cols = QorValid(kj_hashirah, ntb_inp_entry(KJ_HASHIRAH_MEMNO));
    for (std::size_t ii = 0; ii < cols.size(); ++ii) {
        const int i = static_cast<int>(ii);
        T_kj_hashirah& c = cols[ii];
        qor_colmcenter(i, c.cntz, c.buzaiz[0], c.buzaiz[1], c.buzaiz[2]);
        if (c.SRC == 'C') colm_center_src(i, c);
        int b = -1, f = 0;
        if (c.etorif[0] == 3 || c.etorif[0] == 4) {
            b = c.etorif[1];
            f = 1;
        } else if (c.storif[0] == 3 || c.storif[0] == 4) {
            b = c.storif[1];
        } else {
            continue;
        }
        T_kj_harih* beam = b == -1 ? nullptr : ntb_harih(b);
        if (beam == nullptr) continue;
        beam->hcolmp = static_cast<std::int16_t>(i);
        if (c.nodeflg[f] == 1)
            if (T_kj_setten* s = ntb_setten(c.sesk[f])) s->carried = static_cast<std::int16_t>(b);
        const double L = dot(c.buzaiz[2], beam->buzaiz[0][0]);
        const double M = dot(c.buzaiz[1], beam->buzaiz[0][0]);
        int d = 0, e = 0;
        if (std::fabs(L) > std::fabs(M)) {
            d = L > 0 ? 3 : 1;
            e = L > 0 ? 1 : 3;
        } else {
            d = M > 0 ? 2 : 0;
            e = M > 0 ? 0 : 2;
        }
        beam->colmtpos = static_cast<std::int16_t>(d);
        beam->tpos[f] = static_cast<std::int16_t>(d);
        beam->tpos[1 - f] = static_cast<std::int16_t>(e);
    }
}

bool free_kind(int k) { return k == 0 || k == 3 || k == 4; }

// The column supporting a beam end, from its connection (kind 1 or 2) or its
// node (kind 9: the column ending there, else the one starting there); -1 none.
int end_column(const T_kj_harih& h, int end)
{
    const std::int32_t* conn = end == 0 ? h.storif : h.etorif;
    if (conn[0] == 1 || conn[0] == 2) return conn[1];
    if (conn[0] != 9) return -1;
    const T_kj_setten* s = ntb_setten(h.sesk[end]);
    if (s == nullptr) return -1;
    if (s->buzaic[0] >= 0) return s->buzaic[0];
    if (s->buzaic[1] >= 0) return s->buzaic[1];
    return -1;
}

// The SRC refinement of a face code k of column c at a beam end; true when it applies.
bool src_face(int c, int beam, int end, int k, const double* p0, const double* p3v, double* face, double* s)
{
    const T_kj_hashirah* col = ntb_hashirah(c);
    if (col == nullptr || col->SRC != 'C' || k < 0) return false;
    int i1 = 0, i2 = 0;
    const int r = qor_colmfaceSRC(0, c, beam, end, k, p0, p3v, &i1, &i2, face, s);
    if (r < 0) return false;
    T_kj_harih* h = ntb_harih(beam);
    h->SRC[end] = 'C';
    h->tpos[end] = static_cast<std::int16_t>(r);
    h->srcface[end][0] = i1;
    h->srcface[end][1] = i2;
    return true;
}

// Phase 2: beams fixed on their columns, centred by the forced run of
// qor_haricenter, with their faces on the columns and, for those fixed on
// both, their automatic level.
void fixed_beams(std::vector<int>& state)
{
    const auto beams = QorValid(kj_harih, ntb_inp_entry(KJ_HARIH_MEMNO));
    const bool trace = QOR_DB_CHK(3);
    for (std::size_t uu = 0; uu < beams.size(); ++uu) {
        const int u = static_cast<int>(uu);
        T_kj_harih& h = beams[uu];
        if (trace) qor_printf(1, __FILE__, __LINE__, " 梁配置No = %d \n", u);
        int hoko = 0, gas = 0, yoko = 0, rhari = 0;
        qor_harizoku(u, &hoko, &gas, &yoko, &rhari);
        if (gas == 1 || h.setgo != 0) h.set_gasflg(rhari != 0 ? 0 : 1);
        int fix = qor_hari_type(0, u) != 3 && (!free_kind(h.storif[0]) || !free_kind(h.etorif[0])) ? 1 : 0;
        if (h.cenfix() == 2 || h.cenfix() == 3 || (gas == 1 && (h.cenfixgas() == 2 || h.cenfixgas() == 3))) fix = 2;
        if (fix == 0) continue;
        qor_haricenter(u, h.cntz, h.buzaiz, 1);
        if (fix == 2) {
            for (int end = 0; end < 2; ++end) {
                const int c = end_column(h, end);
                if (c < 0) continue;
                double s = h.saktori[end];
                const int k = qor_colmface(1, 1, c, u, end, h.cntz[0], h.cntz[3], h.face[end], &s);
                h.tpos[end] = static_cast<std::int16_t>(k);
                src_face(c, u, end, k, h.cntz[0], h.cntz[3], h.face[end], &s);
                h.saktori[end] = s;
            }
            dad_hari_autolevel(u);
        }
        state[uu] = 1;
    }
}

// Phase 3: the beams not centred yet, their carriers first; a beam whose
// carriers cannot be settled (a ring) takes the forced centre line.
void remaining_beams(std::vector<int>& state)
{
    const auto beams = QorValid(kj_harih, ntb_inp_entry(KJ_HARIH_MEMNO));
    for (std::size_t bb = 0; bb < beams.size(); ++bb) {
        T_kj_harih& h = beams[bb];
        if (qor::rec::flag_bit(h.buzaiflg[2], 4)) continue;
        int depth = 0;
        if (dad_SetHariCent(static_cast<int>(bb), &depth) == 0) continue;
        qor_haricenter(static_cast<int>(bb), h.cntz, h.buzaiz, 1);
        state[bb] = 2;
    }
}

bool on_beam(int kind) { return kind == 3 || kind == 4; }

bool joint_position(int pos) { return pos == 2 || pos == 12 || pos == 50; }

// The stud-support code of column end `end` (0 start, 1 end) resting on a
// beam: asked of dad_MabaShiji for a stud end with a joint whose type, turned
// to the stud's direction, is one of the bracket types, on a beam that is
// neither an arc beam nor used on its side.
void stud_support(T_kj_hashirah& c, int i, int end)
{
    if (joint_position(c.tpos[end]) || joint_position(c.zaipos[end])) return;
    const int beam = end == 0 ? c.storif[1] : c.etorif[1];
    // The joint lists hold the head first.
    const T_kj_tugitelist* j = c.tugitype[end] == 1 && c.jlist[1 - end] >= 0 ? ntb_tugitelist(c.jlist[1 - end]) : nullptr;
    int d = -1;
    if (qor_colm_HMtype(3, i, 0) == 2 && j != nullptr) {
        d = qor_mabajnttype_dir(i, end, j->jtype);
        if (!(d == 3 || d == 4 || d == 5 || (d >= 7 && d <= 10))) d = -1;
    }
    const T_kj_harih* h = ntb_harih(beam);
    if (h == nullptr || qor::rec::flag_bit(h->buzaiflg[2], 6) || qor::rec::flag_bit(h->buzaiflg[0], 5)) d = -1;
    if (d == -1) return;
    double scratch[3] = {0.0, 0.0, 0.0};
    const int r = dad_MabaShiji(i, beam, end, d, -1, scratch);
    if (r != 0) c.endcut[end] = static_cast<std::int16_t>(r);
}

// Phase 7: positions on carrying beams. Each beam end and column end resting
// on a beam takes its face position and cross position there (a column's
// start is asked with end flag 1, its end with 0). A stud end then takes
// its support code from dad_MabaShiji.
void positions_on_beams()
{
    const auto beams = QorValid(kj_harih, ntb_inp_entry(KJ_HARIH_MEMNO));
    for (std::size_t bb = 0; bb < beams.size(); ++bb) {
        T_kj_harih& h = beams[bb];
        const int b = static_cast<int>(bb);
        if (h.out_error == 1) dad_Error_Printf(201, 1, h.inpP, "dad_ComAll", 486);
        for (int end = 0; end < 2; ++end) {
            if (!on_beam(end == 0 ? h.storif[0] : h.etorif[0])) continue;
            double dist = 0.0;
            h.tpos[end] = static_cast<std::int16_t>(dad_tposget(1, b, end, &dist));
            h.zaipos[end] = static_cast<std::int16_t>(dad_zaiposget(1, b, end));
        }
    }
    const bool trace = QOR_DB_CHK(3);
    const auto cols = QorValid(kj_hashirah, ntb_inp_entry(KJ_HASHIRAH_MEMNO));
    for (std::size_t cc = 0; cc < cols.size(); ++cc) {
        T_kj_hashirah& c = cols[cc];
        const int i = static_cast<int>(cc);
        for (int end = 0; end < 2; ++end) {
            if (!on_beam(end == 0 ? c.storif[0] : c.etorif[0])) continue;
            if (trace && end == 0) qor_printf(1, __FILE__, __LINE__, " 柱(i)始端側 = %d \n", i);
            double dist = 0.0;
            c.tpos[end] = static_cast<std::int16_t>(dad_tposget(0, i, 1 - end, &dist));
            c.zaipos[end] = static_cast<std::int16_t>(dad_zaiposget(0, i, 1 - end));
            stud_support(c, i, end);
        }
    }
}

}  // namespace

void dad_ComAll_Dump(const char* label)
{
    qor_printf(2, __FILE__, __LINE__, "%s", label);
    const auto beams = QorValid(kj_harih, ntb_inp_entry(KJ_HARIH_MEMNO));
    for (std::size_t i = 0; i < beams.size(); ++i) {
        const T_kj_harih& h = beams[i];
        qor_printf(2, __FILE__, __LINE__, " kj_harih[%d] storif(%d,%d,%d,%d) etorif(%d,%d,%d,%d)\n",
                   static_cast<int>(i), h.storif[0], h.storif[1], h.storif[2], h.storif[3], h.etorif[0], h.etorif[1],
                   h.etorif[2], h.etorif[3]);
        qor_printf(2, __FILE__, __LINE__, "   face(%.3f,%.3f,%.3f)(%.3f,%.3f,%.3f) tpos(%d,%d)\n", h.face[0][0],
                   h.face[0][1], h.face[0][2], h.face[1][0], h.face[1][1], h.face[1][2], h.tpos[0], h.tpos[1]);
        for (int k = 0; k < 4; ++k)
            qor_printf(2, __FILE__, __LINE__, "   cntz[%d](%.3f,%.3f,%.3f)\n", k, h.cntz[k][0], h.cntz[k][1],
                       h.cntz[k][2]);
        for (int k = 0; k < 3; ++k)
            qor_printf(2, __FILE__, __LINE__, "   buzaiz[%d](%.6f,%.6f,%.6f)\n", k, h.buzaiz[0][k][0],
                       h.buzaiz[0][k][1], h.buzaiz[0][k][2]);
    }
}

void dad_ComAll_ColmFace(int t, int a, int kind, int c, int beam, int end, const double* p0, const double* p3v)
{
    T_kj_harih* h = ntb_harih(beam);
    if (h == nullptr) return;
    double F[3] = {0, 0, 0};
    double s = 0.0;
    const int k = qor_colmface(t, a, c, beam, end, p0, p3v, F, &s);
    if (kind == 1 || kind == 2) h->tpos[end] = static_cast<std::int16_t>(k);
    src_face(c, beam, end, k, p0, p3v, F, &s);
    if (kind == 0) return;
    std::memcpy(h->face[end], F, sizeof F);
    h->saktori[end] = s;
    if (kind == 2) h->uptpos[end] = h->tpos[end];
}

void dad_ComAll_SetStep(int state, int beam, int end)
{
    T_kj_harih* h = ntb_harih(beam);
    if (h == nullptr || (end != 0 && end != 1)) return;
    int kind = 0, tori = -1;
    qor_haritori(beam, end, &kind, &tori);
    const std::int32_t r = end == 0 ? h->storif[2] : h->etorif[2];
    double P[4][3];
    std::memcpy(P, h->cntz, sizeof P);
    if (state == 2 && qor::rec::flag_bit(h->buzaiflg[2], 6)) {
        if (end == 0) std::memcpy(P[3], P[1], sizeof P[3]);
        else std::memcpy(P[0], P[2], sizeof P[0]);
    }
    switch (kind) {
    case 0:
        // A released end has no face; a free end takes the nearest crossing
        // beam's, and the stud at it its SRC refinement.
        if (r != 0) {
            std::memset(h->face[end], 0, sizeof h->face[end]);
            h->saktori[end] = 0.0;
        } else {
            double sak = 0.0;
            const int k = qor_hariface2(beam, end, P[0], P[3], h->face[end], &sak);
            h->saktori[end] = sak;
            if (k >= 0) dad_ComAll_ColmFace(0, 1, 0, k, beam, end, P[0], P[3]);
        }
        break;
    case 1:
    case 2:
        if (tori >= 0) dad_ComAll_ColmFace(1, 1, 2, tori, beam, end, P[0], P[3]);
        break;
    case 3:
    case 4:
        if (tori >= 0) {
            double st = 0.0, sak = h->saktori[end];
            qor_hari_face(tori, beam, end, h->face[end], &st, &sak);
            h->saktori[end] = sak;
        }
        break;
    case 9: {
        const char* name = end == 0 ? "始端" : "終端";
        const T_fil_kanriL* nodes = ntb_inp_entry(KJ_SETTEN_MEMNO);
        const long long nnode = static_cast<long long>(QorValid(kj_setten, nodes).size());
        if (!qor::rec::flag_bit(h->buzaiflg[0], end)) {
            if (g_warn_nonode == 0) {
                g_warn_nonode = 1;
                qor_printf(5, __FILE__, __LINE__, "★要修正 節点が無い　kj_harih[%d]の配置点が無い可能性がある\n", beam);
            }
            dad_Error_Printf(385, 1, h->inpP, "dad_ComAll_SetStep", 1521, name);
        } else if (h->sesk[end] < 0 || h->sesk[end] >= nnode) {
            if (g_warn_range == 0) {
                g_warn_range = 1;
                qor_printf(5, __FILE__, __LINE__, "★要修正 kj_harih[%d].sesk[%d]=(%d)  kj_settenの範囲(%d)外\n", beam,
                           end, h->sesk[end], static_cast<int>(nnode));
            }
            dad_Error_Printf(385, 1, h->inpP, "dad_ComAll_SetStep", 1532, name);
        } else {
            const T_kj_setten& s = kj_setten[static_cast<std::size_t>(h->sesk[end])];
            const int c = s.buzaic[0] >= 0 ? s.buzaic[0] : s.buzaic[1];
            if (c >= 0) dad_ComAll_ColmFace(1, 1, 1, c, beam, end, P[0], P[3]);
            if (s.buzaic[1] >= 0) {
                double F[3] = {0, 0, 0};
                double sc = 0.0;
                h->uptpos[end] =
                    static_cast<std::int16_t>(qor_colmface(0, 1, s.buzaic[1], beam, end, P[0], P[3], F, &sc));
            }
        }
        break;
    }
    default: break;
    }
}

void dad_ComAll()
{
    QOR_DB_IN;
    (void)registered;
    const bool trace = QOR_DB_CHK(3);
    const std::size_t nbeam = QorValid(kj_harih, ntb_inp_entry(KJ_HARIH_MEMNO)).size();
    std::vector<int> state(nbeam + 1, 0);
    if (trace) dad_ComAll_Dump("ComALL START\n");

    columns_on_beams();
    if (trace) dad_ComAll_Dump("ComALL STEP1\n");
    fixed_beams(state);
    if (trace) dad_ComAll_Dump("ComALL STEP2\n");
    if (trace) qor_printf(1, __FILE__, __LINE__, " 残りの梁 center, face 決定\n");
    remaining_beams(state);
    if (trace) dad_ComAll_Dump("ComALL STEP3\n");
    dad_pass(DAD_GenGMenAwase);
    for (std::size_t b = 0; b < nbeam; ++b) {
        dad_ComAll_SetStep(state[b], static_cast<int>(b), 0);
        dad_ComAll_SetStep(state[b], static_cast<int>(b), 1);
    }
    dad_Reset_Cntz(dad_tposget);
    dad_Reset_Torif(dad_posline, dad_tposget);
    positions_on_beams();
    dad_ComAll_PanelZones();
    dad_ComAll_ColumnsInZones();
    dad_ComAll_BeamEnds();
    dad_ComAll_AxisFlags();
    if (trace) dad_ComAll_Dump("ComALL END\n");
    QOR_DB_OUT;
}

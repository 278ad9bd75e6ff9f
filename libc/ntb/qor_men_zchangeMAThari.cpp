// qor_men_zchangeMAThari, qor_men_zchangeMAThari2, qor_men_zchangeMAThari3:
// the frame of a gusset plate whose coordinates are relative to the member
// that its beam end or column end connects to.
#include "libc/ntb/qor_ntb_colmjnt.h"

#include "libc/db/qor_db.h"

#include <cmath>

void qor_men_zchangeMAThari3(int hari, int hno, short* pno, double* cntz, double (*vec)[3])
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) qor_printf(1, __FILE__, __LINE__, " << qor_men_zchangeMAThari3 : hari=[%d] hno=[%d] >>\n", hari, hno);
    *pno = 0;
    for (int k = 0; k < 3; ++k) cntz[k] = vec[0][k] = vec[1][k] = vec[2][k] = 0.0;
    int seflg = 0, ps = 0;
    qor_hari_pos2ps(hari, hno, &seflg, &ps);
    if (hno == 10 || hno == 11 || hno == 13) seflg = 1;
    *pno = static_cast<short>(ps);
    qor_brazahyokei(hari, seflg, vec[0], vec[1], vec[2]);
    if (const T_kj_harih* h = ntb_harih(hari)) {
        for (int k = 0; k < 3; ++k) cntz[k] = h->zahyo[seflg == 1 ? 1 : 0][k];
    }
    if (trace) {
        qor_printf(1, __FILE__, __LINE__, "seflg=%d pno=%d\n", seflg, *pno);
        for (int a = 0; a < 3; ++a)
            qor_printf(1, __FILE__, __LINE__, "vec[%d]=%f,%f,%f\n", a, vec[a][0], vec[a][1], vec[a][2]);
        qor_printf(1, __FILE__, __LINE__, "cntz=%f,%f,%f\n", cntz[0], cntz[1], cntz[2]);
    }
    QOR_DB_OUT;
}

namespace {

// The frame at the end of beam torip that the connected end (tpos hno) names:
// its end point moved along the beam by the point offset of the piece.
void beam_frame(int torip, int hno, double* cntz, double (*smat)[3])
{
    short pno = 0;
    double p[3], vec[3][3];
    qor_men_zchangeMAThari3(torip, hno, &pno, p, vec);
    for (int a = 0; a < 3; ++a)
        for (int k = 0; k < 3; ++k) smat[a][k] = vec[a][k];
    const double len = std::sqrt(vec[0][0] * vec[0][0] + vec[0][1] * vec[0][1] + vec[0][2] * vec[0][2]);
    double off = 0.0;
    if (const T_kj_harih* t = ntb_harih(torip)) {
        if (pno >= 0 && pno < 6) off = t->strlen[pno];
    }
    for (int k = 0; k < 3; ++k) cntz[k] = p[k] + (len > 0.0 ? vec[0][k] / len : 0.0) * off;
}

void column_frame(int colm, double* cntz, double (*smat)[3])
{
    const T_kj_hashirah* c = ntb_hashirah(colm);
    for (int k = 0; k < 3; ++k) {
        cntz[k] = c ? c->cntz[k] : 0.0;
        for (int a = 0; a < 3; ++a) smat[a][k] = c ? c->buzaiz[a][k] : 0.0;
    }
}

void trace_frame(int ir, const double* cntz, const double (*smat)[3])
{
    qor_printf(1, __FILE__, __LINE__, "ir=%d\n", ir);
    qor_printf(1, __FILE__, __LINE__, "cntz=%f,%f,%f\n", cntz[0], cntz[1], cntz[2]);
    for (int a = 0; a < 3; ++a) qor_printf(1, __FILE__, __LINE__, "smat[%d]=%f,%f,%f\n", a, smat[a][0], smat[a][1], smat[a][2]);
}

}  // namespace

int qor_men_zchangeMAThari(int gp, int hari, int seflg, double* cntz, double (*smat)[3])
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) qor_printf(1, __FILE__, __LINE__, " << qor_men_zchangeMAThari : gp=[%d] indx=[%d] seflg=[%d]>>\n", gp, hari, seflg);
    int ir = 0;
    const T_buh_gusplh* g = ntb_gusplh(gp);
    if (trace && g) qor_printf(1, __FILE__, __LINE__, " << qor_men_zchangeMAThari : buh_gusplh[%d].guscord=[%d]>>\n", gp, g->guscord);
    const T_kj_harih* h = ntb_harih(hari);
    if (g && g->guscord == 1) {
        ir = 1;
        if (h && (seflg == 0 || seflg == 1)) {
            const int tori = seflg == 0 ? h->storif[0] : h->etorif[0];
            const int torip = seflg == 0 ? h->storif[1] : h->etorif[1];
            if (trace) qor_printf(1, __FILE__, __LINE__, "tori,torip=%d,%d\n", tori, torip);
            if (torip != -1) {
                if (tori == 1 || tori == 2) {
                    column_frame(torip, cntz, smat);
                    ir = 0;
                } else if (tori == 9) {
                    int ucolm = -1, dcolm = -1, colm = -1;
                    qor_PZcolm(torip, &ucolm, &dcolm, &colm);
                    column_frame(colm, cntz, smat);
                    ir = 0;
                } else if (tori == 3 || tori == 4) {
                    beam_frame(torip, h->tpos[seflg], cntz, smat);
                    ir = 0;
                }
            }
        }
        if (trace) trace_frame(ir, cntz, smat);
    }
    QOR_DB_OUT;
    return ir;
}

int qor_men_zchangeMAThari2(int gp, int colm, int indx, double* cntz, double (*smat)[3])
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) qor_printf(1, __FILE__, __LINE__, " << qor_men_zchangeMAThari2 : gp=[%d] indx=[%d] seflg=[%d]>>\n", gp, colm, indx);
    int ir = 0;
    const T_buh_gusplh* g = ntb_gusplh(gp);
    if (trace && g) qor_printf(1, __FILE__, __LINE__, " << qor_men_zchangeMAThari2 : buh_gusplh[%d].guscord=[%d]>>\n", gp, g->guscord);
    const T_kj_hashirah* c = ntb_hashirah(colm);
    if (g && g->guscord == 1) {
        ir = 1;
        int member = -1, hno = 0;
        if (c && (indx == 0 || indx == 1)) {
            const int kind = indx == 0 ? c->storif[0] : c->etorif[0];
            member = indx == 0 ? c->storif[1] : c->etorif[1];
            if (kind != 3 && kind != 4) member = -1;
            hno = c->tpos[indx];
        } else if (c && indx >= 20) {
            int e = indx, sijino = 0;
            qor_getmabasijino(&e, &sijino);
            if (sijino >= 0 && sijino < 4) {
                member = c->sijitori[sijino];
                hno = c->siji[sijino].tpos;
            }
        }
        if (member != -1) {
            beam_frame(member, hno, cntz, smat);
            ir = 0;
        }
        if (trace) trace_frame(ir, cntz, smat);
    }
    QOR_DB_OUT;
    return ir;
}

// qor_PLT_size: the sizes of an end plate or a cut-T joint plate.
#include "libc/ntb/qor_ntb_joints.h"

#include "libc/db/qor_db.h"
#include "platform/numeric.h"

namespace {
constexpr double kZeroTol = 0.01;  // an edge distance below this is missing

double tenths_f(int v)
{
    return static_cast<double>(qor::tenths_mul(static_cast<float>(v)));
}
}  // namespace

// From joint-list entry jlist at end seflg of beam hari (maba 0) or stud hari
// (maba 1). End plates (joint types 3, 4 seen from the end): thicknesses by
// the job settings' step codes, the height from the edge distances and the bolt
// layout (or the sizes the entry gives). Cut T (9, 10): the entry's four
// sizes. rec (four values) is filled when the entry asks for it.
void qor_PLT_size(int hari, int seflg, int maba, int jlist, double* h, double* d, double* th, double* tf,
                  double* len, double* plth, double* pltlen, double* rec)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    *h = *d = *th = *tf = *len = *plth = *pltlen = 0.0;
    for (int i = 0; i < 4; ++i) rec[i] = 0.0;
    if (trace) qor_printf(2, __FILE__, __LINE__, "jlist=%d\n", jlist);
    const T_kj_tugitelist* j = jlist < 0 ? nullptr : ntb_tugitelist(jlist);
    const T_kj_comspec* spec = ntb_comspec();
    if (j == nullptr || spec == nullptr) {
        QOR_DB_OUT;
        return;
    }
    const double gt = qor_flavour_tenths(j->gase[0]);
    if (trace) qor_printf(2, __FILE__, __LINE__, "gt=%f\n", gt);
    const int jtype = maba != 0 ? qor_mabajnttype_dir(hari, seflg, j->jtype) : qor_harijnttype_dir(hari, seflg, j->jtype);
    if (trace) qor_printf(2, __FILE__, __LINE__, "jtype=%d\n", jtype);
    if (jtype == 3 || jtype == 4) {
        if (trace) qor_printf(2, __FILE__, __LINE__, "j1,j2=%d %d\n", spec->ep_step_tf, spec->plsizeup);
        qor_plsizeup(gt, spec->ep_step_tf, 0, tf);
        qor_plsizeup(gt, spec->plsizeup, 0, th);
        if (trace) qor_printf(2, __FILE__, __LINE__, "th,tf=%f %f\n", *th, *tf);
        const double e1 = qor_flavour_tenths(j->gase[4]);
        double e2 = qor_flavour_tenths(j->heri);
        if (e2 < kZeroTol) e2 = e1;
        const double p2 = qor_flavour_tenths(j->gasbpitch);
        const double pitch = qor_flavour_tenths(j->gase[3]);
        int hasi = 0, heri = 0, herie3 = 0;
        qor_gus_gase(jlist, &hasi, &heri, &herie3);
        int v = j->gasbrow;
        if (v <= 0) v = 1;
        if (v > 10) v /= 10;
        const int add = j->epadd > 0 ? j->epadd : spec->pltclear;
        const int hon = j->gase[2];
        if (trace) qor_printf(2, __FILE__, __LINE__, "hon,yoko=%d %d\n", hon, j->yoko);
        *h = herie3 + add + (j->yoko != 0 ? e1 + (hon - 1) * p2 : e2 + (v - 1) * pitch);
        *d = spec->ep_d;
        if (j->epsize[3] > 0) {
            *h = j->epsize[3] * 0.1;
            *len = j->epsize[4] * 0.1;
            *th = j->epsize[5] * 0.1;
            *plth = j->epsize[0] * 0.1;
            *pltlen = j->epsize[1] * 0.1;
            *tf = j->epsize[2] * 0.1;
        }
    } else if (jtype == 9 || jtype == 10) {
        *h = tenths_f(j->ctsize[0]);
        *d = tenths_f(j->ctsize[1]);
        *th = tenths_f(j->ctsize[2]);
        *tf = tenths_f(j->ctsize[3]);
        *len = j->epadd > 0 ? j->epadd : tenths_f(j->ctsize[1]);
    }
    if (j->eprec == 1) {
        rec[0] = *th;
        if (jtype == 9 || jtype == 10) qor_plsizeup(*th, spec->plsizeup, 0, &rec[0]);
        rec[1] = spec->eprecv[1];
        rec[2] = spec->eprecv[0];
        rec[3] = spec->eprecv[2];
    }
    if (trace) {
        qor_printf(2, __FILE__, __LINE__, "h,d,th,tf=%f %f %f %f\n", *h, *d, *th, *tf);
        qor_printf(2, __FILE__, __LINE__, "len,plth,pltlen=%f %f %f\n", *len, *plth, *pltlen);
    }
    QOR_DB_OUT;
}

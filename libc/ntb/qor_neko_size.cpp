// qor_neko_size, qor_neko_ssize, qor_neko_thick: the section of a cleat.
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_sleeve.h"

#include "libc/db/qor_db.h"
#include "libc/kih/qor_kih.h"

#include <cstring>

namespace {

using Triple = std::int16_t[3];

void take(std::int16_t* ss, const Triple& t)
{
    for (int i = 0; i < 3; ++i) ss[i] = t[i];
}
// A triple taken only when all three values are set.
void take_set(std::int16_t* ss, const Triple& t)
{
    if (t[0] != 0 && t[1] != 0 && t[2] != 0) take(ss, t);
}

// The angle size of a cleat that is not an individual one.
void angle_size(const T_kj_nekoh& k, const T_kj_comspec& s, int v, std::int16_t* ss)
{
    const bool A = k.npflg % 10 == 2;
    const bool U = k.nUti == 1;
    if (A) {
        take(ss, s.pc_size);
        if (v == 1) take_set(ss, s.pc_v1[0].size);
        if (k.psL2flg == 1) {
            take(ss, s.pc_size2);
            if (v == 1) take_set(ss, s.pc_v1[1].size);
        }
    } else if (U) {
        take(ss, s.pc_size);
        if (v == 0) take_set(ss, s.nk_uti[0][0].size);
        if (v == 1) take_set(ss, s.nk_uti[1][0].size);
        if (k.psL2flg == 1) {
            take(ss, s.pc_size2);
            if (v == 0) take_set(ss, s.nk_uti[0][1].size);
            if (v == 1) take_set(ss, s.nk_uti[1][1].size);
        }
    } else if (k.nkfil % 10 == 4) {
        ss[0] = s.lipp_a;
        ss[1] = s.lipp_b;
        ss[2] = s.lipp_t4;
    } else {
        take(ss, s.nk_size);
        if (v == 1) take_set(ss, s.nk_v1[0].size);
        if (k.mdflg == 1) take_set(ss, s.nk_md_size);
        if (v == 1 && k.mdflg == 1) take_set(ss, s.nk_v1[1].size);
    }
    if (k.nkfil % 10 == 7 || k.nLipps == 6) {
        bool c = false;
        if (A) {
            c = k.psL2flg == 1;
        } else {
            c = U && k.psL2flg == 1;
            if (k.nkfil % 10 == 7) c = k.psL2flg == 2;
        }
        if (A || U) {
            take(ss, c ? s.nk7_uti2.size : s.nk7_uti.size);
        } else {
            take(ss, c ? s.nk7_2.size : s.nk7.size);
        }
    }
}

}  // namespace

int qor_neko_size(int neko, int* kzcode, std::int16_t* ssize, double* fsize)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) qor_printf(1, __FILE__, __LINE__, "neko=%d\n", neko);
    std::int16_t ss[3] = {};
    double fs[6] = {};
    int code = 0;
    int ret = 1;
    const T_kj_nekoh* k = QorValidAt(kj_nekoh, ntb_inp_entry(KJ_NEKOH_MEMNO), neko);
    const T_kj_comspec* s = ntb_comspec();
    if (k && (qor_neko_isL(neko))) {
        code = qor_kouzaiQ(KZM_YAMA_CODE, _KCODE);
        if (k->type >= 100 && k->type <= 199) {
            take(ss, k->own_size);
        } else if (s) {
            angle_size(*k, *s, qor_neko_variant(neko), ss);
        }
        if (trace) {
            qor_printf(1, __FILE__, __LINE__, "kzcode=%d\n", code);
            for (int i = 0; i < 3; ++i) qor_printf(1, __FILE__, __LINE__, "ssize[%d]=%d\n", i, ss[i]);
        }
        const std::int16_t key[4] = {ss[0], ss[1], ss[2], 0};
        double w = 0.0;
        const int kz = kih_sizetanjyu(code, key, &w, fs, nullptr);
        if (kz >= 0) {
            ret = 0;
            if (trace) {
                qor_printf(1, __FILE__, __LINE__, "kz=%d\n", kz);
                qor_printf(1, __FILE__, __LINE__, "w =%f\n", w);
                qor_printf(1, __FILE__, __LINE__, "fsize=%fx%fx%fx%fx%fx%f\n", fs[0], fs[1], fs[2], fs[3], fs[4],
                           fs[5]);
            }
        } else {
            std::memset(fs, 0, sizeof fs);
        }
    } else if (k) {
        code = qor_kouzaiQ(15, _KCODE);
        qor_neko_plthick(neko, &ss[0], &fs[0]);
        ret = 0;
    }
    if (kzcode) *kzcode = code;
    if (ssize) std::memcpy(ssize, ss, sizeof ss);
    if (fsize) std::memcpy(fsize, fs, sizeof fs);
    QOR_DB_OUT;
    return ret;
}

int qor_neko_ssize(int neko, std::int16_t* ssize, double* fsize)
{
    int code = 0;
    return qor_neko_size(neko, &code, ssize, fsize);
}

void qor_neko_thick(int neko, double* t1, double* t2)
{
    double a = 0.0;
    double b = 0.0;
    if (qor_neko_isL(neko) || qor_neko_isPL(neko)) {
        int code = 0;
        std::int16_t ss[3];
        double fs[6];
        qor_neko_size(neko, &code, ss, fs);
        qor_kzsize_thick(code, fs, &a, &b);
    } else {
        int i[5];
        int idim[8];
        double fdim[8];
        double w = 0.0;
        char hinban[25];
        qor_FP_size(neko, &i[0], &i[1], &i[2], &i[3], &i[4], idim, fdim, &w, hinban);
        a = b = fdim[0];
    }
    if (t1) *t1 = a;
    if (t2) *t2 = b;
}

// qor_FP_size: the catalogue record of a flat-plate cleat, found in the
// flat-plate master by the key set of the common settings.
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_sleeve.h"

#include "libc/db/qor_db.h"
#include "libc/kih/qor_kih.h"

#include <cstring>

namespace {
using KeySet = std::int16_t[4];
constexpr int kFlatPlate = 40;  // short steel code of the flat-plate master
}  // namespace

int qor_FP_size(int np, int* type, int* size1, int* size2, int* bolt, int* cls, int idim[8], double fdim[8],
                double* weight, char hinban[25])
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) qor_printf(1, __FILE__, __LINE__, " >>>  np (%d) \n", np);
    int out[5] = {};
    int id[8] = {};
    double fd[8] = {};
    double w = 0.0;
    char name[25] = {};
    int ret = 1;
    const T_kj_nekoh* k = QorValidAt(kj_nekoh, ntb_inp_entry(KJ_NEKOH_MEMNO), np);
    const T_kj_comspec* s = ntb_comspec();
    if (k && trace) {
        qor_printf(1, __FILE__, __LINE__, " --- npflg (%d) \n", k->npflg);
        qor_printf(1, __FILE__, __LINE__, " --- mdflg (%d) \n", k->mdflg);
    }
    if (k && s && k->npflg != 10 && k->npflg != 11 && qor_neko_isFP(np)) {
        const bool md = k->mdflg != 0 && k->mdflg != 2;
        // The two-variant tables: T2 then T2', T3 then T3'; the psL2flg sets S.
        const KeySet* T2[4] = {&(md ? s->fp_key2_md : s->fp_key2)[0], &(md ? s->fp_key2_md : s->fp_key2)[1],
                               &(md ? s->fp_key2_md_v1 : s->fp_key2_v1)[0], &(md ? s->fp_key2_md_v1 : s->fp_key2_v1)[1]};
        const KeySet* T3[6] = {&(md ? s->fp_key3_md : s->fp_key3)[0],       &(md ? s->fp_key3_md : s->fp_key3)[1],
                               &(md ? s->fp_key3_md : s->fp_key3)[2],       &(md ? s->fp_key3_md_v1 : s->fp_key3_v1)[0],
                               &(md ? s->fp_key3_md_v1 : s->fp_key3_v1)[1], &(md ? s->fp_key3_md_v1 : s->fp_key3_v1)[2]};
        static const KeySet kZero = {0, 0, 0, 0};
        const KeySet* S[4] = {md ? &s->fp_key_ps_md[2] : &s->fp_key_ps[0], md ? &s->fp_key_ps_md[3] : &s->fp_key_ps[1],
                              md ? &s->fp_key_ps_md[0] : &kZero, md ? &s->fp_key_ps_md[1] : &kZero};
        int h = qor_neko_boltcnt(np);
        if (k->npflg == 1) h *= 2;
        if (trace) qor_printf(1, __FILE__, __LINE__, " --- bolt (%d) \n", h);
        const int v = qor_neko_variant(np);
        const bool A = k->npflg % 10 == 2;
        // A variant beyond the tables' sets selects no set: not found.
        const KeySet* set = nullptr;
        if (k->psL2flg == 1) {
            h += 10;
            const int i = A ? v : v + 2;
            if (v >= 0 && v <= 1) set = S[i];
        } else if (A) {
            if (v >= 0 && v <= 1) set = T2[2 * v + (h != 1 ? 1 : 0)];
        } else if (v >= 0 && v <= 1) {
            set = T3[3 * v + (h == 1 ? 0 : h == 2 ? 1 : 2)];
        }
        if (set) {
            const std::int16_t keys[6] = {(*set)[0], (*set)[1], 0, (*set)[2], (*set)[3], static_cast<std::int16_t>(h)};
            if (trace) {
                qor_printf(1, __FILE__, __LINE__, " --- ssize=(%d, %d, %d, %d, %d, %d)\n", keys[0], keys[1], keys[2],
                           keys[3], keys[4], keys[5]);
            }
            double dims[6];
            const int kz = kih_sizetanjyu(qor_kouzaiQ(kFlatPlate, _KCODE), keys, &w, dims, nullptr);
            if (trace) qor_printf(1, __FILE__, __LINE__, " --- kz (%d) \n", kz);
            const T_kzm_base* b = kz >= 0 ? QorValidAt(kzm_base, ntb_mas_entry(KZM_BASE_MEMNO), kz) : nullptr;
            if (b) {
                out[0] = b->syo[0];
                out[1] = b->syo[1];
                out[2] = b->syo[2];
                out[3] = h;
                out[4] = b->syo[7];
                const int vals[8] = {b->s1, b->s2, b->s4, b->s5, b->syo[3], b->syo[4], b->syo[5], b->syo[6]};
                for (int i = 0; i < 8; ++i) id[i] = vals[i];
                if (h < 4) id[6] = 0;
                if (h < 2) id[5] = 0;
                for (int i = 0; i < 8; ++i) fd[i] = id[i] / 10.0;
                std::size_t n = 0;
                while (n < sizeof b->basename && b->basename[n] != '\0' && b->basename[n] != ' ') ++n;
                std::memcpy(name, b->basename, n);
                ret = 0;
                if (trace) {
                    qor_printf(1, __FILE__, __LINE__, " <<< ﾀｲﾌﾟ(%d), ｻｲｽﾞ1(%d), ｻｲｽﾞ2(%d)\n", out[0], out[1], out[2]);
                    qor_printf(1, __FILE__, __LINE__, " <<< 区分(%d), 単重 (%f) \n", out[4], w);
                    qor_printf(1, __FILE__, __LINE__, " <<< t[%d]  A[%d]  W[%d]  H[%d]\n", id[0], id[1], id[2], id[3]);
                    qor_printf(1, __FILE__, __LINE__, " <<< B[%d] P1[%d] P2[%d]  D[%d]\n", id[4], id[5], id[6], id[7]);
                    qor_printf(1, __FILE__, __LINE__, " <<< 品番[%s]\n", name);
                }
            } else {
                w = 0.0;
            }
        }
    }
    if (type) *type = out[0];
    if (size1) *size1 = out[1];
    if (size2) *size2 = out[2];
    if (bolt) *bolt = out[3];
    if (cls) *cls = out[4];
    if (idim) std::memcpy(idim, id, sizeof id);
    if (fdim) std::memcpy(fdim, fd, sizeof fd);
    if (weight) *weight = w;
    if (hinban) std::memcpy(hinban, name, sizeof name);
    if (trace) qor_printf(1, __FILE__, __LINE__, " <<< ret(%d) \n", ret);
    QOR_DB_OUT;
    return ret;
}

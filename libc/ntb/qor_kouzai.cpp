// qor_kouzai: steel material codes. A code is the group times 100 plus a
// registry number (1 to 99); these functions resolve it against the
// steel-kind registry kzm_touroku (record n - 1 is registry number n) by
// direct index: they are called from everywhere, so no search, no
// allocation and no lock. Registry records not loaded read as absent.
#include "libc/ntb/qor_ntb.h"

#include "libc/db/qor_db.h"

namespace {

// Registry record n - 1, or null when number n has no loaded record.
const T_kzm_touroku* registry(int n)
{
    if (n < 1) return nullptr;
    long long valid = static_cast<long long>(kzm_touroku.size());
    if (const CQorKanri* e = ntb_mas_entry(KZM_TOUROKU_MEMNO)) {
        const long long yuk = e->yuk;
        if (yuk < valid) valid = yuk < 0 ? 0 : yuk;
    }
    if (n > valid) return nullptr;
    return kzm_touroku.data() + (n - 1);
}

void program_code_error(int kzcode, int query, int line)
{
    qor_printf(1, __FILE__, __LINE__, "qor_kouzaiQ プログラムコードエラー kzcode=%d Qtype=%d LINE=%d\n", kzcode,
               query, line);
}

}  // namespace

int qor_kouzaiQ(int kzcode, int query)
{
    if (kzcode == KZM_DIRECT_CODE) return query == _KMAI ? 1 : KZM_DIRECT_CODE;
    if (kzcode <= 0) return 0;
    int code = kzcode;
    if (code < 100) {
        // A short code: its registry number alone.
        const int n = code;
        const T_kzm_touroku* r = registry(n);
        if (!r) return 0;
        if (r->moto() + 1 == n || r->mai() != 0) {
            code = n * 101;
        } else {
            if (n < 51) program_code_error(n, query, 138);
            const int p = r->moto();
            if (p < 0) return 0;
            const T_kzm_touroku* parent = registry(p + 1);
            if (!parent) return 0;
            code = n + 100 * parent->naibu;
        }
    }
    if (code > 10000) return code;
    const int g = code / 100;
    const int n = code % 100;
    switch (query) {
    case _KCODE: return code;
    case 1:
    case 2:
    case 3: return n;
    case _KZM: return g;
    case _KMAI: {
        const T_kzm_touroku* r = registry(n);
        if (!r) return 0;
        if (r->mai() != 0) return r->mai();
        const T_kzm_touroku* gr = registry(g);
        return gr ? gr->mai() : 0;
    }
    case _KSYU: {
        const T_kzm_touroku* r = registry(n);
        return r ? r->syu() : 0;
    }
    case _KKJO: {
        const T_kzm_touroku* r = registry(n);
        return r ? r->kjo() : 0;
    }
    default: program_code_error(code, query, 205); return 0;
    }
}

int qor_kouzai(int kzcode, int* syu, int* kjo, int* mai)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) qor_printf(1, __FILE__, __LINE__, "kzcode=%d\n", kzcode);
    const int kind = qor_kouzaiQ(kzcode, _KZM);
    *syu = qor_kouzaiQ(kind, _KSYU);
    *kjo = qor_kouzaiQ(kind, _KKJO);
    *mai = qor_kouzaiQ(kind, _KMAI);
    if (*mai == 0) *mai = 1;
    if (trace) qor_printf(1, __FILE__, __LINE__, "syu,kjo,mai=%d %d %d\n", *syu, *kjo, *mai);
    QOR_DB_OUT;
    return 0;
}

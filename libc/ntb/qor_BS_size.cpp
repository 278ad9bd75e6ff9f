// qor_BS_size, qor_BSk_size: the size record of a brace end fitting. The end's
// fitting code names the record either by nominal size (code % 1000 == 999,
// the gusset thickness choosing among the records of that size) or by its
// two code words (code = word0 * 1000 + word1) together with its text.
#include "libc/ntb/qor_ntb_brace.h"

#include "libc/db/qor_db.h"
#include "libc/kih/qor_kih.h"

#include <cmath>
#include <cstring>
#include <string>

namespace {

constexpr double kHoleTol = 0.1;

// A fixed text field up to its first zero, blanks trimmed at both ends.
std::string trimmed(const char* field, std::size_t n)
{
    std::size_t len = 0;
    while (len < n && field[len] != '\0') ++len;
    std::size_t b = 0;
    while (b < len && field[b] == ' ') ++b;
    while (len > b && field[len - 1] == ' ') --len;
    return std::string(field + b, len - b);
}

// What the common start reads of a brace end.
struct BraceEnd {
    int bs = 0;
    std::string bsmoji;
    const T_kj_bracelist* list = nullptr;
    int first = -1;
    int last = -1;
    double anakei = 0;
};

const T_kj_braceh* brace_header(char kind, int brace)
{
    return kind == 'Y' ? ntb_braceYh(brace) : ntb_braceKh(brace);
}

// Steps 1 to 3 of both lookups: clears the outputs and resolves the end, its
// list entry and the size range of its fitting family. False: result 1.
bool common_start(bool trace, char kind, int brace, int se, int* isize, int ni, double* fsize, BraceEnd& e)
{
    if (trace) {
        qor_printf(2, __FILE__, __LINE__, ">> 区分(%c)...'Y':床,'K':壁\n", kind);
        qor_printf(2, __FILE__, __LINE__, ">> ﾌﾞﾚｰｽ配置FP(%d), 始終点ﾌﾗｸﾞ(%d)...0:S,1:E\n", brace, se);
    }
    for (int i = 0; i < ni; ++i) isize[i] = 0;
    for (int i = 0; i < 11; ++i) fsize[i] = 0;
    if (brace < 0 || se < 0 || se > 1) return false;
    const T_kj_braceh* h = brace_header(kind, brace);
    if (!h) return false;
    e.bs = h->bs[se];
    e.bsmoji = trimmed(h->bsmoji[se], sizeof h->bsmoji[se]);
    if (h->listp < 0) return false;
    e.list = ntb_bracelist(h->listp);
    if (!e.list) return false;
    int registry = 0;
    if (e.list->bsflg == 1) registry = KZM_BSF_CODE;
    else if (e.list->bsflg == 2) registry = KZM_BS_CODE;
    else return false;
    int index = -1;
    if (kih_sizetouroku(registry, &index, &e.first, &e.last) != 0 || e.first < 0) return false;
    std::memcpy(&e.anakei, e.list->anakei, sizeof e.anakei);
    if (trace) qor_printf(2, __FILE__, __LINE__, "sp(%d), ep(%d), anakei(%f)\n", e.first, e.last, e.anakei);
    return true;
}

const T_kzm_base* size_record(int i)
{
    return i >= 0 && static_cast<std::size_t>(i) < kzm_base.size() ? &kzm_base[static_cast<std::size_t>(i)] : nullptr;
}

int compsize(const T_kzm_base& r) { return r.s1 * 1000 + r.s2; }

bool hole_differs(const T_kzm_base& r, double anakei) { return std::fabs(anakei - r.syo[10] / 10.0) > kHoleTol; }

// Fills the outputs from a taken record.
void take(const T_kzm_base& r, int* isize, int ni, double* fsize)
{
    isize[0] = r.s1;
    isize[1] = r.s2;
    const T_kj_comspec* spec = ntb_comspec();
    isize[2] = spec ? spec->bskubun : 0;
    if (ni > 3) isize[3] = r.s6;
    for (int i = 0; i <= 8; ++i) fsize[i] = r.syo[i];
    fsize[9] = r.syo[9] / 10.0;
    fsize[10] = r.syo[10] / 10.0;
}

void trace_out(const int* isize, int ni, const double* fsize)
{
    if (ni > 3) qor_printf(2, __FILE__, __LINE__, "<< isize(%d, %d, %d, %d)\n", isize[0], isize[1], isize[2], isize[3]);
    else qor_printf(2, __FILE__, __LINE__, "<< isize(%d, %d, %d)\n", isize[0], isize[1], isize[2]);
    qor_printf(2, __FILE__, __LINE__, "<< fsize(%f, %f, %f, %f)\n", fsize[0], fsize[1], fsize[2], fsize[3]);
    qor_printf(2, __FILE__, __LINE__, "<< fsize(%f, %f, %f, %f)\n", fsize[4], fsize[5], fsize[6], fsize[7]);
    qor_printf(2, __FILE__, __LINE__, "<< fsize(%f, %f, %f)\n", fsize[8], fsize[9], fsize[10]);
}

}  // namespace

int qor_BS_size(char kind, int brace, int se, int* isize, double* fsize)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    BraceEnd e;
    if (!common_start(trace, kind, brace, se, isize, 3, fsize, e)) {
        QOR_DB_OUT;
        return 1;
    }
    const bool nominal = e.bs % 1000 == 999;
    const int size = e.bs / 1000;
    const int gatu = nominal ? e.list->gatu : 0;
    if (trace) {
        qor_printf(2, __FILE__, __LINE__, "listp(%d), bs(%d)\n", static_cast<int>(brace_header(kind, brace)->listp), e.bs);
        qor_printf(2, __FILE__, __LINE__, "gatu(%d)\n", gatu);
    }
    const T_kzm_base* taken = nullptr;
    for (int i = e.first; i <= e.last; ++i) {
        const T_kzm_base* r = size_record(i);
        if (!r) break;
        if (nominal) {
            if (r->s1 != size) continue;
            if (gatu <= 0 || gatu == r->syo[9]) {
                taken = r;
                break;
            }
            if (!taken) taken = r;
        } else {
            if (trace) qor_printf(2, __FILE__, __LINE__, "bs(%d), compsize(%d)\n", e.bs, compsize(*r));
            if (compsize(*r) == e.bs && trimmed(r->s3, 4) == e.bsmoji) {
                if (trace) qor_printf(2, __FILE__, __LINE__, "KITA !!\n");
                taken = r;
                break;
            }
        }
    }
    int ret = 1;
    if (taken) {
        take(*taken, isize, 3, fsize);
        ret = hole_differs(*taken, e.anakei) ? -1 : 0;
    }
    if (trace) trace_out(isize, 3, fsize);
    QOR_DB_OUT;
    return ret;
}

int qor_BSk_size(char kind, int brace, int se, int* isize, double* fsize)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    BraceEnd e;
    if (!common_start(trace, kind, brace, se, isize, 4, fsize, e)) {
        QOR_DB_OUT;
        return 1;
    }
    int bs = e.bs;
    int keichk = bs != 0 ? 1 : 0;
    const int gatu = bs != 0 ? 0 : e.list->gatu;
    if (e.list->bsflg == 1 && bs % 1000 == 999) {
        bs -= 999;
        keichk = 0;
    }
    if (trace) {
        qor_printf(2, __FILE__, __LINE__, "listp(%d), bs(%d)\n", static_cast<int>(brace_header(kind, brace)->listp), bs);
        qor_printf(2, __FILE__, __LINE__, "gatu(%d), keichk(%d)\n", gatu, keichk);
    }
    const T_kzm_base* taken = nullptr;
    int ret = 1;
    for (int i = e.first; i <= e.last; ++i) {
        const T_kzm_base* r = size_record(i);
        if (!r) break;
        if (trace) qor_printf(2, __FILE__, __LINE__, "anakei(%d)(%f)\n", static_cast<int>(r->syo[10]), e.anakei);
        if (bs % 1000 != 0 && (bs / 1000 == 0 || bs / 1000 == 1)) {
            if (trace) qor_printf(2, __FILE__, __LINE__, "bs(%d), compsize(%d)\n", bs, compsize(*r));
            if (compsize(*r) != bs) continue;
        }
        const std::string text = trimmed(r->s3, 4);
        if (trace) qor_printf(2, __FILE__, __LINE__, "bsmoji(%s), hbsmoji(%s)\n", e.bsmoji.c_str(), text.c_str());
        if (text != e.bsmoji) continue;
        if (trace) qor_printf(2, __FILE__, __LINE__, "KITA !!\n");
        if (keichk) {
            taken = r;
            ret = hole_differs(*r, e.anakei) ? -1 : 0;
            break;
        }
        if (hole_differs(*r, e.anakei)) continue;
        if (gatu > 0 && gatu != r->syo[9]) {
            if (!taken) {
                taken = r;
                ret = 0;
            }
            continue;
        }
        taken = r;
        ret = 0;
        if (trace) qor_printf(2, __FILE__, __LINE__, "keichk(%d)\n", keichk);
        break;
    }
    if (taken) take(*taken, isize, 4, fsize);
    if (trace) trace_out(isize, 4, fsize);
    QOR_DB_OUT;
    return ret;
}

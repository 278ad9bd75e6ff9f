// qor_SleeveIdx, qor_SleeveSize, qor_SleeveName: the sleeve products of the
// steel master, held as size records (kzm_base) of the sleeve kinds'
// registry entries.
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_sleeve.h"

#include "libc/db/qor_db.h"
#include "libc/kih/qor_kih.h"
#include "platform/cp932.h"

#include <cstring>
#include <string>

namespace {

// Which products a pass takes by their basename.
enum class RRule { Any, WithoutR, WithR };

struct Pass {
    int registry;  // registry number of the kind
    RRule r;
    int thick;     // 14 or 16: the field compared with the thickness; 0 none
    bool sizes;    // outer diameter and thickness compared
};

// The passes of a kind (kind 6: the first part, then the second); 0 for an
// unknown kind (logged).
int passes_of(int nType, Pass out[2], int line)
{
    switch (nType) {
    case 0: out[0] = {32, RRule::WithoutR, 14, true}; return 1;
    case 1: out[0] = {33, RRule::Any, 14, true}; return 1;
    case 2: out[0] = {34, RRule::Any, 14, true}; return 1;
    case 3: out[0] = {61, RRule::Any, 16, true}; return 1;
    case 4: out[0] = {66, RRule::WithR, 14, true}; return 1;
    case 5: out[0] = {67, RRule::Any, 0, false}; return 1;
    case 6:
        out[0] = {68, RRule::WithR, 14, true};
        out[1] = {67, RRule::Any, 0, false};
        return 2;
    default:
        qor_printf(3, __FILE__, line, "NOT SUPPORT SLEEVE TYPE FILE=%s LINE=%d\n", __FILE__, line);
        return 0;
    }
}

std::string basename_of(const T_kzm_base& b) { return std::string(b.basename, strnlen(b.basename, sizeof b.basename)); }

bool r_rule(const T_kzm_base& b, RRule r)
{
    if (r == RRule::Any) return true;
    const bool has_r = basename_of(b).find('R') != std::string::npos;
    return r == RRule::WithR ? has_r : !has_r;
}

const T_kzm_base* base(int i) { return QorValidAt(kzm_base, ntb_mas_entry(KZM_BASE_MEMNO), i); }

// The registry entry and size range of a registry number; false without sizes.
bool range_of(int registry, int* entry, int* first, int* last)
{
    const int r = kih_sizetouroku(registry, entry, first, last);
    return r == 0 && *first >= 0 && *last >= *first;
}

void put_name(char* out, const std::string& s)
{
    const std::string cut = qor::cp932::cut(s, QOR_SLEEVE_NAME_LEN - 1);
    std::memcpy(out, cut.c_str(), cut.size() + 1);
}

}  // namespace

int qor_SleeveIdx(int nType, int nKei, int* nCnt, int* nIdx)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    const int cap = nCnt ? *nCnt : 0;
    if (trace) qor_printf(1, __FILE__, __LINE__, ">> nType(%d), nKei(%d), nCnt(%d)\n", nType, nKei, cap);
    int count = 0;
    Pass p[2];
    int entry = -1, first = -1, last = -1;
    if (passes_of(nType, p, __LINE__) > 0 && range_of(p[0].registry, &entry, &first, &last)) {
        if (trace) qor_printf(1, __FILE__, __LINE__, "sp(%d), ep(%d)\n", first, last);
        for (int i = first; i <= last && count < cap && nIdx; ++i) {
            const T_kzm_base* b = base(i);
            if (!b || b->s1 != nKei || !r_rule(*b, p[0].r)) continue;
            nIdx[count++] = i;
        }
    }
    if (nCnt) *nCnt = count;
    if (trace) {
        qor_printf(1, __FILE__, __LINE__, "nCnt(%d)\n", count);
        for (int i = 0; i < count; ++i) qor_printf(1, __FILE__, __LINE__, "nIdx[%d](%d)\n", i, nIdx[i]);
    }
    QOR_DB_OUT;
    return 0;
}

int qor_SleeveSize(int nCode, int nType, int nKei, int nGaiKei, int nAtu, int* nSize, double* fSize, char* sName)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) {
        qor_printf(1, __FILE__, __LINE__, ">> nType(%d), nKei(%d), nGaiKei(%d), nAtu(%d)\n", nType, nKei, nGaiKei,
                   nAtu);
    }
    int ns[10] = {};
    double fs[10] = {};
    std::string name;
    int ret = 1;
    Pass passes[2];
    const int n = passes_of(nType, passes, __LINE__);
    for (int pass = 0; pass < n; ++pass) {
        const Pass& p = passes[pass];
        const bool second = nType == 6 && pass == 1;
        int entry = -1, first = -1, last = -1;
        const bool ok = range_of(p.registry, &entry, &first, &last);
        if (trace) qor_printf(1, __FILE__, __LINE__, "nTarget(%d), nSp(%d), nEp(%d)\n", p.registry, first, last);
        if (!ok) continue;
        for (int i = first; i <= last; ++i) {
            const T_kzm_base* b = base(i);
            if (!b || b->s1 != nKei || !r_rule(*b, p.r)) continue;
            if (p.sizes) {
                const int thick = p.thick == 16 ? b->s5 : b->s4;
                if (b->s2 != nGaiKei || thick != nAtu) continue;
            }
            if (second) {
                fs[0] += b->f[0];
                if (nCode != 2) name += "+S";
                ret = 0;
                break;
            }
            ret = nType == 6 ? 2 : 0;
            ns[0] = b->s1;
            ns[1] = b->s2;
            ns[2] = b->s4;
            ns[3] = b->syo[0];
            fs[0] = b->f[0];
            switch (nType) {
            case 0:
            case 4:
            case 6:
                ns[4] = b->syo[1];
                ns[5] = b->syo[2];
                fs[1] = b->f[1];
                break;
            case 1:
                ns[4] = b->syo[2];
                ns[5] = b->syo[3];
                ns[6] = b->syo[1];
                ns[7] = b->syo[4];
                fs[1] = 4.0;
                break;
            case 2: ns[4] = b->syo[1]; break;
            case 3:
                ns[4] = b->syo[1];
                ns[5] = b->s5;
                fs[1] = b->syo[2];
                fs[2] = b->syo[3];
                break;
            case 5:
                ns[4] = b->s6;
                ns[5] = b->s5;
                fs[1] = b->f[1];
                break;
            default: break;
            }
            const T_kzm_touroku* t = QorValidAt(kzm_touroku, ntb_mas_entry(KZM_TOUROKU_MEMNO), entry);
            const std::string ryaku = t ? std::string(t->ryaku, strnlen(t->ryaku, sizeof t->ryaku)) : std::string();
            if (trace) {
                qor_printf(1, __FILE__, __LINE__, "kzm_base[%d].basename[%s]\n", i, basename_of(*b).c_str());
                if (t) {
                    qor_printf(1, __FILE__, __LINE__, "kzm_touroku[%d]gaibu(%d), naibu(%d),ryaku(%s), name(%s)\n",
                               entry, t->gaibu, t->naibu, ryaku.c_str(),
                               std::string(t->name, strnlen(t->name, sizeof t->name)).c_str());
                }
            }
            name = nCode != 0 ? basename_of(*b) : ryaku + "-" + basename_of(*b);
            break;
        }
    }
    if (nSize) std::memcpy(nSize, ns, sizeof ns);
    if (fSize) std::memcpy(fSize, fs, sizeof fs);
    if (sName) put_name(sName, name);
    if (trace) {
        for (int i = 0; i < 10; ++i) qor_printf(1, __FILE__, __LINE__, "<< nSize[%d](%d)\n", i, ns[i]);
        for (int i = 0; i < 10; ++i) qor_printf(1, __FILE__, __LINE__, "<< fSize[%d](%.1f)\n", i, fs[i]);
        qor_printf(1, __FILE__, __LINE__, "<< sName[%s]\n", name.c_str());
    }
    QOR_DB_OUT;
    return ret;
}

int qor_SleeveName(int nCode, int nType, int nKei, int nGaiKei, int nAtu, char* sName)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) {
        qor_printf(1, __FILE__, __LINE__, ">> nCode(%d), nType(%d), nKei(%d), nGaiKei(%d), nAtu(%d)\n", nCode, nType,
                   nKei, nGaiKei, nAtu);
    }
    int kind = nType;
    if (nCode == 1) {
        const int group = qor_kouzaiQ(qor_kouzaiQ(nType, _KZM), _KZM);
        switch (group) {
        case 32: kind = 0; break;
        case 33: kind = 1; break;
        case 34: kind = 2; break;
        case 61: kind = 3; break;
        case 66: kind = 4; break;
        case 67: kind = 5; break;
        case 68: kind = 6; break;
        default: kind = 0; break;
        }
    }
    int ns[10];
    double fs[10];
    const int ret = qor_SleeveSize(0, kind, nKei, nGaiKei, nAtu, ns, fs, sName);
    if (trace) qor_printf(1, __FILE__, __LINE__, "<< sName[%s]\n", sName ? sName : "");
    QOR_DB_OUT;
    return ret;
}

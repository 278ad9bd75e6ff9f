#include "kestrin/records/QorComSpec.h"

#include <cfloat>
#include <cstdint>

namespace {

// What the common-spec entry table gives for a member kind, part code and
// section type: the word index of the value, or for some combinations
// the value itself (Direct); NotListed when the kind lists no entry.
struct Entry {
    enum Kind { Word, Direct, NotListed } kind;
    int value;
};
constexpr Entry W(int index) { return {Entry::Word, index}; }
constexpr Entry V(int value) { return {Entry::Direct, value}; }

Entry entry_of(int kind, int p, int s)
{
    switch (kind) {
    case 0:
        switch (s) {
        case 5: return W(p == 1 ? 2 : 6);
        case 6: return W(p == 1 ? 3 : 7);
        case 7: return W(p == 1 ? 4 : 8);
        case 13: return W(p == 1 ? 5 : 9);
        case 14:
        case 15: return W(p == 1 ? 1 : 5);
        case 8: return V(123);
        default: return W(p == 1 ? 0 : 4);
        }
    case 1:
        if (p == 1) return W((s == 14 || s == 15) ? 11 : 10);
        if (p == 2) return W((s == 14 || s == 15) ? 13 : 12);
        switch (s) {
        case 5: return W(16);
        case 6: return W(46);
        case 7: return W(17);
        case 8: return W(18);
        case 13: return W(19);
        case 14:
        case 15: return W(15);
        default: return W(14);
        }
    case 2:
        if (p == 3) return W(s == 15 ? 79 : 78);
        switch (s) {
        case 1:
        case 2: return W(35);
        case 5: return W(21);
        case 6: return W(22);
        case 7: return W(23);
        case 8: return W(24);
        case 13: return V(1747);
        case 14: return W(25);
        default: return W(20);
        }
    case 3:
        switch (s) {
        case 1: return V(1547);
        case 7: return V(267);
        case 8: return V(268);
        case 15: return V(1548);
        case 5: return W(27);
        default: return W(26);
        }
    case 4:
        switch (p) {
        case 2: return W(34);
        case 3: return W(50);
        case 4: return W(51);
        case 5: return W(52);
        case 6: return W(53);
        case 7: return W(54);
        case 8: return W(55);
        case 9: return W(44);
        case 10:
        case 20: return W(38);
        case 11:
        case 21: return W(39);
        case 12:
        case 22: return W(40);
        case 23: return W(41);
        case 30:
        case 31:
        case 32: return W(42);
        case 33: return W(65);
        case 34:
        case 35: return W(45);
        case 36: return W(47);
        case 38: return W(76);
        case 40: return W(66);
        case 41: return W(48);
        case 42: return W(49);
        case 50: return W(64);
        default: return W(33);
        }
    case 5:
        return W(p == 1 ? 60 : (p == 2 ? 61 : (p == 3 ? 62 : 59)));
    case 6:
        switch (s) {
        case 5: return W(75);
        case 7: return W(68);
        case 8: return W(69);
        case 13: return W(70);
        case 14: return V(1746);
        case 15: return W(74);
        default: return W(73);
        }
    case 7:
        return W(s == 14 ? 72 : 71);
    case 8:
        switch (s) {
        case 1: return V(1726);
        case 5: return V(1728);
        case 6: return V(1729);
        case 7: return V(1730);
        case 8: return V(1731);
        case 13: return V(1732);
        case 14: return V(1734);
        case 15: return V(1727);
        case 20: return V(1733);
        default: return {Entry::NotListed, -1};
        }
    default:
        return W(0);
    }
}

}  // namespace

int CQorComSpec::GetCountByKind(int kind, int& count) const
{
    count = 0;
    const T_kj_comspec* r = First();
    if (r == nullptr) return 0;
    if (kind == -1) {
        count = r->heritype_colm + 1;
        return -1;
    }
    if (kind == 0) {
        count = r->heritype_beam + 1;
        return -1;
    }
    count = r->heritype_beam2 + 1;
    int result = kind == 1 ? r->roofcut_shape : kind - 2;
    if (result == 0) count = 4;
    return result;
}

int CQorComSpec::LookupValue(int kind, int part, int section) const
{
    const Entry e = entry_of(kind, part, section);
    if (e.kind == Entry::Direct) return e.value;
    const T_kj_comspec* r = First();
    if (r == nullptr || e.kind == Entry::NotListed) return -1;
    return r->word(e.value);
}

int CQorComSpec::GetLengthByKind(int kind, int& mode, double& length, int flag) const
{
    mode = 0;
    length = 0.0;
    const T_kj_comspec* r = First();
    if (r == nullptr) return 0;
    int result = 0;
    if (kind == 10) {
        mode = 1;
        result = 1;
        const int filler = r->fil_moya;
        if (r->plsak == 1 && filler > 0.1) {
            length = filler / 10.0;
            result = 2;
        }
    }
    const int lip = r->fil_lip;
    if ((kind == 5 || kind == 12) && lip > 0) {
        length = lip / 10.0;
        if (r->lipsak == 1) mode = 1;
        if (r->lipsak == 2) mode = 2;
        return 3;
    }
    if (kind == 9 || ((kind == 11 || kind == 42) && flag == 0)) return result;
    if (lip > 0) {
        length = lip / 10.0;
        mode = 1;
        return 4;
    }
    return result;
}

void CQorComSpec::GetFourLengths(int& code, std::array<double, 4>& lengths) const
{
    code = 0;
    lengths = {0.0, 0.0, 0.0, 0.0};
    const T_kj_comspec* r = First();
    if (r == nullptr) return;
    code = 10;
    lengths = {r->fil37_a / 10.0, r->fil_lip / 10.0, r->fil37_c / 10.0, r->fil37_d / 10.0};
}

void CQorComSpec::GetSideLength(int kind, int side, int& sw, double& length) const
{
    sw = 0;
    length = 0.0;
    const T_kj_comspec* r = First();
    if (r == nullptr) return;
    sw = side == 1 ? r->moyaclearflg : r->moyado;
    if (sw == 1 && (kind == 9 || kind == 11 || kind == 42)) {
        length = (side == 1 ? r->moyaclear : r->pl) / 10.0;
    }
}

double CQorComSpec::GetLengthBySelector(int selector) const
{
    const T_kj_comspec* r = First();
    if (r == nullptr) return 0.0;
    switch (selector) {
    case 0: return r->clear;
    case 1: return r->nk_reach;
    case 2: return r->nk_reach_ridge;
    case 3: return r->nk_end_allow;
    default: return r->nk_end_allow2;
    }
}

int CQorComSpec::GetEndValue(int a, int b) const
{
    const T_kj_comspec* r = First();
    if (r == nullptr) return 0;
    if (a != 0) return r->dydeha_src;
    if (b == 2) return r->dydeha_maba;
    return r->dydeha;
}

double CQorComSpec::GetSmallestOfThree() const
{
    const T_kj_comspec* r = First();
    if (r == nullptr) return 0.0;
    double m = DBL_MAX;
    for (double v : {r->three_len[0], r->three_len[1], r->three_len[2]}) {
        if (!(v - 0.1 > m)) m = v;
    }
    return m;
}

double CQorComSpec::GetTenthsByIndex(int i) const
{
    if (i < 0 || i > 2) return 0.0;
    const T_kj_comspec* r = First();
    if (r == nullptr) return 0.0;
    return r->area_len[i] * 0.1;
}

int CQorComSpec::GetSwitchValue(bool flag) const
{
    const T_kj_comspec* r = First();
    if (r == nullptr) return 0;
    return flag ? r->fln9_sw2 : r->fln9_sw;
}

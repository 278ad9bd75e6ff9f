#include "kestrin/records/QorComSpec.h"

#include "inc/records/record_access.h"

#include <cfloat>
#include <cstdint>

namespace {

using qor::rec::get;
using qor::rec::get_at;

// The spec value at word index e (the record read as int16 values).
int word(const T_kj_comspec& r, int e) { return get_at<std::int16_t>(r, static_cast<std::size_t>(e) * 2); }

// The word index that the common-spec entry table gives for a member kind,
// part code and section type; -1 when the kind lists no entry for the type.
int entry_index(int kind, int p, int s)
{
    switch (kind) {
    case 0:
        switch (s) {
        case 5: return p == 1 ? 2 : 6;
        case 6: return p == 1 ? 3 : 7;
        case 7: return p == 1 ? 4 : 8;
        case 13: return p == 1 ? 5 : 9;
        case 14:
        case 15: return p == 1 ? 1 : 5;
        case 8: return 123;
        default: return p == 1 ? 0 : 4;
        }
    case 1:
        if (p == 1) return (s == 14 || s == 15) ? 11 : 10;
        if (p == 2) return (s == 14 || s == 15) ? 13 : 12;
        switch (s) {
        case 5: return 16;
        case 6: return 46;
        case 7: return 17;
        case 8: return 18;
        case 13: return 19;
        case 14:
        case 15: return 15;
        default: return 14;
        }
    case 2:
        if (p == 3) return s == 15 ? 79 : 78;
        switch (s) {
        case 1:
        case 2: return 35;
        case 5: return 21;
        case 6: return 22;
        case 7: return 23;
        case 8: return 24;
        case 13: return 1747;
        case 14: return 25;
        default: return 20;
        }
    case 3:
        switch (s) {
        case 1: return 1547;
        case 7: return 267;
        case 8: return 268;
        case 15: return 1548;
        case 5: return 27;
        default: return 26;
        }
    case 4:
        switch (p) {
        case 2: return 34;
        case 3: return 50;
        case 4: return 51;
        case 5: return 52;
        case 6: return 53;
        case 7: return 54;
        case 8: return 55;
        case 9: return 44;
        case 10:
        case 20: return 38;
        case 11:
        case 21: return 39;
        case 12:
        case 22: return 40;
        case 23: return 41;
        case 30:
        case 31:
        case 32: return 42;
        case 33: return 65;
        case 34:
        case 35: return 45;
        case 36: return 47;
        case 38: return 76;
        case 40: return 66;
        case 41: return 48;
        case 42: return 49;
        case 50: return 64;
        default: return 33;
        }
    case 5:
        return p == 1 ? 60 : (p == 2 ? 61 : (p == 3 ? 62 : 59));
    case 6:
        switch (s) {
        case 5: return 75;
        case 7: return 68;
        case 8: return 69;
        case 13: return 70;
        case 14: return 1746;
        case 15: return 74;
        default: return 73;
        }
    case 7:
        return s == 14 ? 72 : 71;
    case 8:
        switch (s) {
        case 1: return 1726;
        case 5: return 1728;
        case 6: return 1729;
        case 7: return 1730;
        case 8: return 1731;
        case 13: return 1732;
        case 14: return 1734;
        case 15: return 1727;
        case 20: return 1733;
        default: return -1;
        }
    default:
        return 0;
    }
}

}  // namespace

int CQorComSpec::GetCountByKind(int kind, int& count) const
{
    count = 0;
    const T_kj_comspec* r = First();
    if (r == nullptr) return 0;
    if (kind == -1) {
        count = get<std::int16_t, 1248>(*r) + 1;
        return -1;
    }
    if (kind == 0) {
        count = get<std::int16_t, 1226>(*r) + 1;
        return -1;
    }
    count = get<std::int16_t, 1666>(*r) + 1;
    int result = kind == 1 ? get<std::int16_t, 1668>(*r) : kind - 2;
    if (result == 0) count = 4;
    return result;
}

int CQorComSpec::LookupValue(int kind, int part, int section) const
{
    const T_kj_comspec* r = First();
    if (r == nullptr) return -1;
    int e = entry_index(kind, part, section);
    return e < 0 ? -1 : word(*r, e);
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
        const int s1672 = get<std::int16_t, 1672>(*r);
        if (get<std::int16_t, 1678>(*r) == 1 && s1672 > 0.1) {
            length = s1672 / 10.0;
            result = 2;
        }
    }
    const int s1682 = get<std::int16_t, 1682>(*r);
    if ((kind == 5 || kind == 12) && s1682 > 0) {
        length = s1682 / 10.0;
        const int s1690 = get<std::int16_t, 1690>(*r);
        if (s1690 == 1) mode = 1;
        if (s1690 == 2) mode = 2;
        return 3;
    }
    if (kind == 9 || ((kind == 11 || kind == 42) && flag == 0)) return result;
    if (s1682 > 0) {
        length = s1682 / 10.0;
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
    lengths = {get<std::int16_t, 1680>(*r) / 10.0, get<std::int16_t, 1682>(*r) / 10.0,
               get<std::int16_t, 1684>(*r) / 10.0, get<std::int16_t, 1686>(*r) / 10.0};
}

void CQorComSpec::GetSideLength(int kind, int side, int& sw, double& length) const
{
    sw = 0;
    length = 0.0;
    const T_kj_comspec* r = First();
    if (r == nullptr) return;
    sw = side == 1 ? get<std::int16_t, 286>(*r) : get<std::int16_t, 312>(*r);
    if (sw == 1 && (kind == 9 || kind == 11 || kind == 42)) {
        length = (side == 1 ? get<std::int16_t, 176>(*r) : get<std::int16_t, 314>(*r)) / 10.0;
    }
}

double CQorComSpec::GetLengthBySelector(int selector) const
{
    const T_kj_comspec* r = First();
    if (r == nullptr) return 0.0;
    switch (selector) {
    case 0: return get<std::int16_t, 262>(*r);
    case 1: return get<std::int16_t, 308>(*r);
    case 2: return get<std::int16_t, 310>(*r);
    case 3: return get<std::int16_t, 2564>(*r);
    default: return get<std::int16_t, 2566>(*r);
    }
}

int CQorComSpec::GetEndValue(int a, int b) const
{
    const T_kj_comspec* r = First();
    if (r == nullptr) return 0;
    if (a != 0) return get<std::int16_t, 1362>(*r);
    if (b == 2) return get<std::int16_t, 3182>(*r);
    return get<std::int16_t, 814>(*r);
}

double CQorComSpec::GetSmallestOfThree() const
{
    const T_kj_comspec* r = First();
    if (r == nullptr) return 0.0;
    double m = DBL_MAX;
    for (double v : {get<double, 1760>(*r), get<double, 1768>(*r), get<double, 1776>(*r)}) {
        if (!(v - 0.1 > m)) m = v;
    }
    return m;
}

double CQorComSpec::GetTenthsByIndex(int i) const
{
    if (i < 0 || i > 2) return 0.0;
    const T_kj_comspec* r = First();
    if (r == nullptr) return 0.0;
    return qor::rec::elem<std::int16_t, 3100, 3>(*r, i) * 0.1;
}

int CQorComSpec::GetSwitchValue(bool flag) const
{
    const T_kj_comspec* r = First();
    if (r == nullptr) return 0;
    return flag ? get<std::int16_t, 3534>(*r) : get<std::int16_t, 3532>(*r);
}

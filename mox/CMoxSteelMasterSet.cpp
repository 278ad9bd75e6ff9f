#include "mox/CMoxSteelMasterSet.h"

#include "mox/MoxString.h"
#include "platform/cp932.h"

#include <cmath>
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <initializer_list>

namespace {

constexpr int kDirectSize = -9999;

bool one_of(int v, std::initializer_list<int> list)
{
    for (int x : list)
        if (x == v) return true;
    return false;
}

std::string trimmed(std::string_view s)
{
    const char* ws = " \t\r\n";
    const std::size_t a = s.find_first_not_of(ws);
    if (a == std::string_view::npos) return {};
    const std::size_t b = s.find_last_not_of(ws);
    return std::string(s.substr(a, b - a + 1));
}

bool has_letter(const char attr[3], char c) { return attr[0] == c || attr[1] == c; }

std::string tenths_text(int v, const char* fmt)
{
    std::string out;
    MoxFormatDouble(v * 0.1, fmt, out, true, false);
    return out;
}

}  // namespace

CMoxSteelMasterSet::CMoxSteelMasterSet() : bases{CMoxBaseMgr(0), CMoxBaseMgr(1), CMoxBaseMgr(2), CMoxBaseMgr(3), CMoxBaseMgr(4)}
{
    names.Reset();
    steel.Reset();
    for (CMoxBaseMgr& b : bases) b.Reset();
}

void CMoxSteelMasterSet::SetMasterVariant(int v)
{
    names.wantedTableId = v;
    bases[1].mode = v;
    bases[2].mode = v;
}

int CMoxSteelMasterSet::ReadDefinitionsFromIniAll(std::string_view folder, bool clear)
{
    if (names.ReadDefinitionsFromIni(folder, clear) != 0) return 1;
    if (steel.ReadDefinitionsFromIni(folder, clear) != 0) return 2;
    for (int k = 0; k < 5; ++k)
        if (bases[static_cast<std::size_t>(k)].ReadDefinitionsFromIni(folder, clear) != 0) return 3 + k;
    return 0;
}

int CMoxSteelMasterSet::ReadBinaryFilesAll(std::string_view folder, bool convert)
{
    if (names.ReadBinaryFiles(folder, convert ? 1 : 0) != 0) return 1;
    if (steel.ReadBinaryFiles(folder, convert ? 1 : 0) != 0) return 2;
    for (int k = 0; k < 5; ++k)
        if (bases[static_cast<std::size_t>(k)].ReadBinaryFiles(folder, convert ? 1 : 0) != 0) return 3 + k;
    return 0;
}

int CMoxSteelMasterSet::WriteBinaryFilesAll(std::string_view folder, bool convert)
{
    if (names.WriteBinaryFiles(folder, convert) != 0) return 1;
    if (steel.WriteBinaryFiles(folder, convert) != 0) return 2;
    for (int k = 0; k < 5; ++k)
        if (bases[static_cast<std::size_t>(k)].WriteBinaryFiles(folder, convert) != 0) return 3 + k;
    return 0;
}

int CMoxSteelMasterSet::MergeJobSizes(const CMoxSteelMgr& jobSizes, bool replace)
{
    const int count = static_cast<int>(names.kinds.size());
    for (int p = 0; p < count; ++p) {
        if (names.HasNoSizeFile(p) || !names.HasSizeTable(p)) continue;
        const T_kzm_touroku kind = names.kinds[static_cast<std::size_t>(p)];
        const int code = names.GetKindCodeInfo(kind.naibu, 0);
        if (code <= 0) continue;
        const int jt = jobSizes.FindTableById(code / 100);
        if (jt < 0 || jobSizes.Sizes(jt).empty()) continue;
        int flags[6] = {};
        names.GetKeyColumns(p, flags);
        if (steel.MergeSizeTable(jobSizes, code, flags, replace) != 0) return -1;
        steel.SortSizeTable(kind, code);
    }
    return 0;
}

int CMoxSteelMasterSet::GetMasterGroup(int code) const
{
    const int c = names.GetKindCodeInfo(code, 4);
    if (one_of(c, {1, 2, 3, 25, 29, 42, 43, 60}) || (c >= 5 && c <= 20)) return 0;
    if (one_of(c, {21, 22, 23, 24, 44, 45, 46, 47, 48, 49, 58, 59, 71})) return 1;
    if (one_of(c, {26, 27, 28, 38, 39})) return 2;
    if (c == 40) return 3;
    if (one_of(c, {32, 33, 34, 61, 66, 67, 68})) return 4;
    if (one_of(c, {35, 36, 64, 65})) return 5;
    return -1;
}

int CMoxSteelMasterSet::ColumnType(const char attr[3], bool keyOnly, bool skipX)
{
    int t = 0;
    if (has_letter(attr, 'C')) t = 1;
    if (has_letter(attr, 'N')) t = 2;
    if (has_letter(attr, 'M')) t = 3;
    const bool key = has_letter(attr, 'K');
    if (keyOnly && !key) return 0;
    if (skipX && has_letter(attr, 'X')) return 0;
    return t + (key ? 10 : 0);
}

const T_kzm_touroku* CMoxSteelMasterSet::KindRecord(int number) const
{
    const int r = names.FindKindRow(number, true);
    return r < 0 ? nullptr : &names.kinds[static_cast<std::size_t>(r)];
}

CMoxSteelMasterSet::Selection CMoxSteelMasterSet::Select(int code) const
{
    Selection s;
    s.number = names.GetKindCodeInfo(code, 2);
    int base = s.number;
    if (base == 9) base = 8;
    else if (base == 11 || base == 12) base = 10;
    else if (base == 42) base = 7;
    else if (base == 43) base = 13;
    s.baseCode = names.GetKindCodeInfo(base, 0);
    if (s.baseCode >= 0 && s.baseCode < 100) s.baseCode *= 101;
    s.shapeClass = names.GetKindCodeInfo(s.number, 14);
    s.group = GetMasterGroup(s.number);
    return s;
}

int CMoxSteelMasterSet::RowCount(const Selection& s) const
{
    if (s.group == 0) {
        const int p = steel.FindTableById(s.shapeClass);
        return p < 0 ? -1 : static_cast<int>(steel.Sizes(p).size());
    }
    if (s.group < 1 || s.group > 5) return -1;
    const CMoxBaseMgr& b = bases[static_cast<std::size_t>(s.group - 1)];
    const int p = b.TableOfShapeClass(s.shapeClass);
    return p < 0 ? -1 : static_cast<int>(b.Records(p).size());
}

bool CMoxSteelMasterSet::RowOf(const Selection& s, int row, std::int16_t values[6], std::string& text) const
{
    if (s.group == 0) return steel.GetSizeRecordDims(s.baseCode, row, values, text) == 0;
    values[2] = 0;
    return bases[static_cast<std::size_t>(s.group - 1)].GetRowValues(s.shapeClass, row, values, text) == 0;
}

int CMoxSteelMasterSet::FindSizeRow(int code, const std::int16_t* keyValues, const char* text, int& group,
                                    int& row) const
{
    group = 0;
    row = -1;
    const Selection s = Select(code);
    if (s.group < 0) return -1;
    const int n = RowCount(s);
    if (n < 0) return -1;
    const T_kzm_touroku* k = KindRecord(s.number);
    if (!k) return -1;
    int types[6];
    for (int c = 0; c < 6; ++c) types[c] = ColumnType(k->columnAttr[c], true, true);
    const std::string want = text ? text : "";
    for (int r = 0; r < n; ++r) {
        std::int16_t v[6] = {};
        std::string t;
        if (!RowOf(s, r, v, t)) continue;
        bool match = true;
        int next = 0;
        for (int c = 0; c < 6 && match; ++c) {
            const int type = types[c] % 10;
            if (types[c] == 0) continue;
            if (type == 1) match = t == want;
            else if (type == 2 || type == 3) match = keyValues && v[c] == keyValues[next++];
        }
        if (match) {
            group = s.group;
            row = r;
            return 0;
        }
    }
    return 1;
}

int CMoxSteelMasterSet::GetSizeValues(int code, const std::int16_t raw[6], double& weight, double values[6],
                                      const char* text) const
{
    weight = 0;
    for (int k = 0; k < 6; ++k) values[k] = 0;
    const Selection s = Select(code);
    if (s.shapeClass == kDirectSize) {
        values[0] = raw[0] * 0.1;
        values[1] = raw[1] * 0.1;
        return 0;
    }
    const T_kzm_touroku* k = KindRecord(s.shapeClass);
    if (!k) return -1;
    int types[6];
    for (int c = 0; c < 6; ++c) types[c] = ColumnType(k->columnAttr[c], false, false);
    auto direct = [&] {
        for (int c = 0; c < 6; ++c) {
            const int t = types[c] % 10;
            if (t == 1 && text) values[c] = ToNumber(text);
            else values[c] = t == 2 ? raw[c] / 10.0 : raw[c];
        }
    };
    const int cls = s.shapeClass;
    if (cls == 4 || cls == 41) {
        const double h = raw[0] * 0.01 * (cls == 41 ? 2 : 1), b = raw[1] * 0.01, tw = raw[2] * 0.01,
                     tf = raw[3] * 0.01;
        weight = ((h - 2 * tf) * tw + 2 * b * tf) * 7.85 / 10;
        if (cls == 41) weight /= 2;
        direct();
        return 0;
    }
    if (cls == 30) {
        const double h = raw[0] * 0.01, b = raw[1] * 0.01, t = raw[2] * 0.01;
        weight = ((b - 2 * t) * 2 * t + h * 2 * t) * 7.85 / 10;
        direct();
        return 0;
    }
    if (cls == 60) {
        direct();
        return 0;
    }
    Selection g = s;
    g.group = GetMasterGroup(cls);
    const int n = g.group < 0 ? -1 : RowCount(g);
    if (n < 0) return -1;
    const std::string want = text ? text : "";
    for (int r = 0; r < n; ++r) {
        std::int16_t v[6] = {};
        std::string t;
        if (!RowOf(g, r, v, t)) continue;
        bool match = true;
        for (int c = 0; c < 6 && match; ++c) {
            if (types[c] < 10) continue;
            if (types[c] == 11) match = t == want;
            else match = raw[c] == v[c];
        }
        if (!match) continue;
        for (int c = 0; c < 6; ++c) {
            const int ty = types[c] % 10;
            if (ty == 1 && text) values[c] = ToNumber(text);
            else values[c] = ty == 2 ? v[c] / 10.0 : v[c];
        }
        if (g.group == 0) {
            weight = steel.Sizes(steel.FindTableById(cls))[static_cast<std::size_t>(r)].f[0];
        } else {
            const CMoxBaseMgr& b = bases[static_cast<std::size_t>(g.group - 1)];
            const T_kzm_base& rec = b.Records(b.TableOfShapeClass(cls))[static_cast<std::size_t>(r)];
            weight = (cls >= 26 && cls <= 28) ? rec.f[1] : rec.f[0];
        }
        return r;
    }
    return -1;
}

int CMoxSteelMasterSet::GetSizeRecordAt(int code, int row, T_kzm_size& record) const
{
    if (GetMasterGroup(code) != 0) return 1;
    const int p = steel.FindTableById(names.GetKindCodeInfo(code, 14));
    if (p < 0) return 1;
    const TMoxVector<T_kzm_size>& v = steel.Sizes(p);
    if (row < 0 || row >= static_cast<int>(v.size())) return 1;
    record = v[static_cast<std::size_t>(row)];
    return 0;
}

int CMoxSteelMasterSet::GetSizeRecord(int code, const std::int16_t* keyValues, const char* text,
                                      T_kzm_size& record) const
{
    int group = 0, row = -1;
    if (FindSizeRow(code, keyValues, text, group, row) != 0 || group != 0) return 1;
    return GetSizeRecordAt(code, row, record);
}

int CMoxSteelMasterSet::GetBaseRecord(int code, const std::int16_t* keyValues, const char* text,
                                      T_kzm_base& record) const
{
    const int cls = names.GetKindCodeInfo(code, 4);
    int group = 0, row = -1;
    if (FindSizeRow(cls, keyValues, text, group, row) != 0 || group < 1 || group > 5) return 1;
    const CMoxBaseMgr& b = bases[static_cast<std::size_t>(group - 1)];
    const int p = b.TableOfShapeClass(cls);
    if (p < 0 || row >= static_cast<int>(b.Records(p).size())) return 1;
    record = b.Records(p)[static_cast<std::size_t>(row)];
    return 0;
}

int CMoxSteelMasterSet::GetPieceSizeValues(const std::int16_t* keyValues, double values[5], double& thickness,
                                           double& length1, double& length2, double& width, int& split) const
{
    T_kzm_base r;
    if (GetBaseRecord(40, keyValues, "", r) != 0) return 1;
    values[0] = r.s4 / 10.0;
    values[1] = r.syo[3] / 10.0;
    values[2] = values[3] = r.s1 / 10.0;
    values[4] = r.s6;
    split = 0;
    if (r.s6 >= 10) {
        values[4] = r.s6 % 10;
        split = 1;
    }
    thickness = r.s5 / 10.0;
    length1 = length2 = r.syo[4] / 10.0;
    if (r.s6 == 4) length1 = r.syo[5] / 10.0;
    width = r.s2 / 10.0;
    return 0;
}

// ---- size names and texts -------------------------------------------------------------

std::string CMoxSteelMasterSet::GetSizePrefix(int c)
{
    if (c == 1 || c == 2) return "H";
    if (c == 3) return "CT";
    if (c == 4) return "BH";
    if (c == 5) return "B";
    if (c == 6) return "P";
    if (one_of(c, {7, 13, 42, 43})) return "U";
    if (c == 8 || c == 9) return "L";
    if (one_of(c, {10, 11, 12})) return "C";
    if (c == 14) return "FB";
    if (c == 15) return "PL";
    if (one_of(c, {20, 26, 27})) return "RB";
    if (c == 29) return "I";
    if (c == 30) return "BB";
    if (c == 41) return "BT";
    return "";
}

std::string CMoxSteelMasterSet::GetKindAbbreviation(int code, bool abbreviation) const
{
    const int r = names.FindKindRow(code, false);
    if (r < 0 || r >= static_cast<int>(names.kinds.size())) return "";
    const T_kzm_touroku& k = names.kinds[static_cast<std::size_t>(r)];
    return abbreviation ? qor::cp932::from_field(k.ryaku, sizeof k.ryaku)
                        : qor::cp932::from_field(k.name, sizeof k.name);
}

std::string CMoxSteelMasterSet::FormatSizeValue(int value, int type)
{
    switch (type % 10) {
    case 2: {
        std::string out;
        MoxFormatDouble(value / 10.0, "%f", out, true, false);
        return out;
    }
    case 3: return std::to_string(value);
    default: return "";
    }
}

std::string CMoxSteelMasterSet::FormatSizeValueOrText(int value, int type, const char* text)
{
    if (type % 10 == 1) return text ? text : "";
    return FormatSizeValue(value, type);
}

std::string CMoxSteelMasterSet::FormatWidthHeight(const int values[2])
{
    return tenths_text(values[0], "%.1f") + "x" + tenths_text(values[1], "%.1f");
}

int CMoxSteelMasterSet::ParseSizeValue(std::string_view text, int type, std::int16_t& value)
{
    switch (type % 10) {
    case 2: value = static_cast<std::int16_t>(static_cast<int>(ToNumber(text) * 10)); return 0;
    case 3: value = static_cast<std::int16_t>(ToInteger(text)); return 0;
    default: return 1;
    }
}

int CMoxSteelMasterSet::GetSizeName(int layout, int code, const std::int16_t raw[6], const char* text,
                                    std::string& name) const
{
    return FormatSizeName(layout, code, raw, text, 6, name);
}

int CMoxSteelMasterSet::FormatSizeName(int layout, int code, const std::int16_t raw[6], const char* text,
                                       int columnCount, std::string& name) const
{
    name.clear();
    int number = names.GetKindCodeInfo(code, 2);
    int cls = names.GetKindCodeInfo(code, 4);
    if (cls == kDirectSize) {
        name = tenths_text(raw[0], "%.1f") + "x" + tenths_text(raw[1], "%.1f");
        return 0;
    }
    if (cls == 14 && raw[0] == raw[1]) number = cls = 31;
    const T_kzm_touroku* k = KindRecord(number);
    if (!k) return -1;
    const bool allColumns = one_of(cls, {4, 30, 41, 60});
    int types[6];
    for (int c = 0; c < 6; ++c) types[c] = ColumnType(k->columnAttr[c], !allColumns, true);
    if (cls == 60) types[2] = 0;
    int group = GetMasterGroup(cls);
    if (group < 0) {
        if (!one_of(cls, {4, 30, 31, 41, 60})) return -1;
        group = 0;
    }
    const std::string ryaku = qor::cp932::from_field(k->ryaku, sizeof k->ryaku);
    std::string prefix = ryaku;
    if (layout / 10 == 1) {
        prefix = GetSizePrefix(cls);
        if (prefix.empty()) prefix = ryaku;
    }
    int units = layout % 10;
    if (units == 0 && ryaku.size() > 4) units = 1;
    if (group == 4 || group == 5) {
        name = prefix;
        return 0;
    }
    char buf[64];
    switch (units) {
    case 0:
        std::snprintf(buf, sizeof buf, "%-4s-", prefix.c_str());
        name = buf;
        break;
    case 1: name = prefix + "-"; break;
    case 2: name = prefix; break;
    default: break;
    }
    const int count = columnCount >= 1 && columnCount <= 6 ? columnCount : 6;
    for (int c = 0; c < count; ++c) {
        std::string t;
        switch (group) {
        case 0: t = types[c] % 10 == 1 ? (text ? text : "") : FormatSizeValue(raw[c], types[c]); break;
        case 1:
            if (c == 3) t = cls == 24 ? FormatSizeValueOrText(raw[c], types[c], text) : "";
            else t = types[c] % 10 == 1 ? (text ? text : "") : FormatSizeValue(raw[c], types[c]);
            break;
        case 2:
            if (c == 0 && cls == 38 && bases[1].mode == 1) t = raw[0] != 0 ? "KB" : raw[1] >= 10 ? " M" : " K";
            else t = FormatSizeValueOrText(raw[c], types[c], text);
            break;
        default: t = FormatSizeValueOrText(raw[c], types[c], text); break;
        }
        if (types[c] == 0) t.clear();
        t = trimmed(t);
        if (t.empty()) continue;
        if (units == 0) {
            std::snprintf(buf, sizeof buf, "%5s", t.c_str());
            t = buf;
        }
        if (c > 0) name += "x";
        name += t;
    }
    return 0;
}

int CMoxSteelMasterSet::GetKindColumnTypes(int code, int types[6], bool keyOnly, bool skipX) const
{
    const int r = names.FindKindRow(code, true);
    if (r < 0) return -1;
    const T_kzm_touroku& k = names.kinds[static_cast<std::size_t>(r)];
    for (int c = 0; c < 6; ++c) types[c] = ColumnType(k.columnAttr[c], keyOnly, skipX);
    return r;
}

int CMoxSteelMasterSet::CountKeyColumns(int code, int* types) const
{
    int t[6] = {};
    if (GetKindColumnTypes(code, t, true, true) < 0) return 0;
    int n = 0;
    for (int c = 0; c < 6; ++c) {
        if (t[c] != 0) ++n;
        if (types) types[c] = t[c];
    }
    return n;
}

int CMoxSteelMasterSet::ParseSizeName(int code, std::string_view name, std::int16_t raw[6]) const
{
    const T_kzm_touroku* k = KindRecord(code);
    if (!k) return -1;
    int shown[6], count = 0;
    for (int c = 0; c < 6; ++c) {
        const int t = ColumnType(k->columnAttr[c], false, false);
        if (t != 0) shown[count++] = t % 10;
    }
    const int cls = names.GetKindCodeInfo(code, 4);
    int group = GetMasterGroup(code);
    if (group < 0) {
        if (!one_of(cls, {4, 30, 41, 60})) return -1;
        group = 0;
    }
    std::vector<std::string> pieces;
    MoxSplitString(name, "-", pieces);
    const std::string last = pieces.empty() ? std::string(name) : pieces.back();
    std::vector<std::string> parts;
    MoxSplitString(last, "x", parts);
    const int n = std::min(static_cast<int>(parts.size()), count);
    for (int j = 0; j < 6; ++j) raw[j] = 0;
    for (int j = 0; j < n; ++j) {
        const std::string& p = parts[static_cast<std::size_t>(j)];
        if (group == 4 || group == 5) break;
        if (group == 1 && j == 3 && cls != 24) continue;
        if (group == 2 && j == 0 && cls == 38 && bases[1].mode == 1) {
            raw[0] = p == "KB" ? 1 : 0;
            continue;
        }
        ParseSizeValue(p, shown[j], raw[j]);
    }
    return n;
}

int CMoxSteelMasterSet::GetSizeInputLayout(int shapeClass, int layout[6], bool keyOnly, bool skipX) const
{
    const int record = shapeClass == 4 ? 1 : shapeClass == 30 ? 5 : shapeClass == 41 ? 3 : shapeClass;
    int t[6] = {};
    const int r = GetKindColumnTypes(record, t, keyOnly, skipX);
    const int group = GetMasterGroup(shapeClass);
    if (group == 4 || group == 5) {
        const int v[6] = {4, 0, 0, 0, 0, 0};
        std::memcpy(layout, v, sizeof v);
    } else if (shapeClass == 37) {
        const int v[6] = {3, 0, 0, 0, 0, 0};
        std::memcpy(layout, v, sizeof v);
    } else if (shapeClass == 40) {
        const int order[6] = {6, 1, 4, 5, 2, 3};
        for (int c = 0; c < 6; ++c) layout[c] = t[order[c] - 1];
    } else if (shapeClass == 15 || shapeClass == 25) {
        layout[0] = t[0];
        layout[1] = layout[2] = 3;
    } else {
        std::memcpy(layout, t, sizeof t);
    }
    return r;
}

// ---- choice lists ---------------------------------------------------------------------

int CMoxSteelMasterSet::BuildSizeList(int layout, int, int code, std::vector<std::string>& list,
                                      std::vector<SizeEntry>& entries, int filter) const
{
    list.clear();
    entries.clear();
    const Selection s = Select(code);
    if (s.group < 0) return -1;
    const int n = RowCount(s);
    if (n < 0) return -1;
    for (int r = 0; r < n; ++r) {
        SizeEntry e;
        if (!RowOf(s, r, e.values, e.text)) continue;
        if (s.group == 3 && filter != 0) {
            if (e.values[5] != filter) continue;
            if (filter == 12) e.values[5] = static_cast<std::int16_t>(e.values[5] % 10);
        }
        std::string name;
        FormatSizeName(layout, s.number, e.values, e.text.c_str(), 6, name);
        e.number = s.number;
        e.text = trimmed(e.text);
        list.push_back(name);
        entries.push_back(std::move(e));
    }
    return static_cast<int>(list.size());
}

int CMoxSteelMasterSet::BuildSizeListItems(int layout, int code, int value, std::vector<CMoxMasterListItem>& items,
                                           int filter, bool keyOnly, bool skipX) const
{
    items.clear();
    std::vector<std::string> list;
    std::vector<SizeEntry> entries;
    if (BuildSizeList(layout, value, code, list, entries, filter) <= 0) return 0;
    int types[6] = {};
    GetKindColumnTypes(code, types, keyOnly, skipX);
    const int cls = names.GetKindCodeInfo(code, 4);
    for (std::size_t i = 0; i < list.size(); ++i) {
        CMoxMasterListItem it;
        const SizeEntry& e = entries[i];
        it.name = list[i];
        it.code = e.values[0];
        it.code2 = e.values[0];
        for (int c = 0; c < 6; ++c) it.sizes[c] = types[c] != 0 ? e.values[c] : 0;
        if (cls == 40) {
            it.sizes[2] = e.values[3];
            it.sizes[3] = e.values[4];
        }
        MoxLeftBytes(e.text, 255, it.rowText);
        items.push_back(std::move(it));
    }
    return static_cast<int>(items.size());
}

int CMoxSteelMasterSet::GetSizeListText(int layout, int code, int value, std::string& text, int filter,
                                        bool keyOnly) const
{
    text.clear();
    const int group = GetMasterGroup(code);
    const int cls = names.GetKindCodeInfo(code, 4);
    if (group == 4) {
        const int index = cls == 32 ? 0 : cls == 33 ? 1 : cls == 34 ? 2 : cls == 61 ? 3 : cls == 66 ? 4 : cls == 67 ? 5 : 4;
        return GetSleeveListText(0, index, text);
    }
    if (group == 5) return GetTaikoListText(0, cls == 35 ? 0 : cls == 36 ? 1 : cls == 64 ? 2 : 3, text);
    std::vector<CMoxMasterListItem> items;
    const int n = BuildSizeListItems(layout, code == 50 ? 6 : code, value, items, filter, keyOnly, true);
    for (int i = 0; i < n; ++i) {
        if (i > 0) text += "\n";
        text += items[static_cast<std::size_t>(i)].name;
    }
    return n;
}

int CMoxSteelMasterSet::GetThicknessListText(int code, const std::int16_t outer[2], int value, std::string& text,
                                             int filter, bool keyOnly, bool skipX) const
{
    text.clear();
    const int cls = names.GetKindCodeInfo(code, 4);
    if (cls != 5 && cls != 6) return 0;
    const int column = cls == 6 ? 1 : 2;
    const int outerCount = cls == 6 ? 1 : 2;
    int types[6] = {};
    GetKindColumnTypes(code, types, keyOnly, skipX);
    std::vector<std::string> list;
    std::vector<SizeEntry> entries;
    BuildSizeList(3, value, code, list, entries, filter);
    int n = 0;
    for (const SizeEntry& e : entries) {
        bool same = true;
        for (int c = 0; c < outerCount; ++c) same = same && e.values[c] == outer[c];
        if (!same) continue;
        if (n++ > 0) text += "\n";
        text += FormatSizeValue(e.values[column], types[column]);
    }
    return n;
}

std::string CMoxSteelMasterSet::FindSizeName(int layout, int code, int value, const std::int16_t* keyValues,
                                             int filter, bool keyOnly) const
{
    const int n = CountKeyColumns(code, nullptr);
    std::vector<CMoxMasterListItem> items;
    BuildSizeListItems(layout, code, value, items, filter, keyOnly, true);
    if (n <= 0 || !keyValues) return "";
    const int m = std::min(n, 4);
    for (const CMoxMasterListItem& it : items) {
        bool same = true;
        for (int c = 0; c < m; ++c) same = same && it.sizes[c] == keyValues[c];
        if (same && !it.name.empty()) return it.name;
    }
    return "";
}

// ---- section figures ------------------------------------------------------------------

int CMoxSteelMasterSet::DrawSectionFigure(double offset, int refMode, const ZxPoint2d& refPoint, int cls,
                                          const std::int16_t sizes[6], int pen, int attr1, int attr2,
                                          const std::string& linkText, int pointCount, const ZxPoint2d* points,
                                          double gapWidth, CMoxEntManager& figure, bool flip, int lineType) const
{
    const double dims[4] = {sizes[0] / 10.0, sizes[1] / 10.0, sizes[2] / 10.0, sizes[3] / 10.0};
    ZxPoint2d c = refPoint;
    if (refMode == 2) c.y += sizes[0] / 20.0;
    else if (refMode == 0) c.y += dims[0];
    return figure.AddSectionOutlineAt(c, offset, cls, dims, pen, attr1, attr2, linkText, pointCount, points, gapWidth,
                                      flip, lineType, true);
}

// ---- code translation and the brace, sleeve and taiko masters --------------------------------

int CMoxSteelMasterSet::ConvertKindCode(bool toInternal, int usage, std::string_view filterText, int value) const
{
    std::vector<std::string> list;
    std::vector<std::uint32_t> codes;
    if (usage == -1) {
        std::vector<std::string> parts;
        MoxSplitString(filterText, ",", parts);
        std::vector<int> filter;
        for (const std::string& p : parts) filter.push_back(ToInteger(p));
        names.ListMaterialsFromList(filter, list, codes, false);
    } else {
        names.ListMaterialsForUsage(usage, list, codes);
    }
    for (std::uint32_t c : codes) {
        const int gaibu = static_cast<std::int16_t>(c & 0xFFFF);
        const int naibu = static_cast<std::int16_t>(c >> 16);
        if (toInternal && gaibu == value) return naibu;
        if (!toInternal && naibu == value) return gaibu;
    }
    return -1;
}

namespace {

int brace_class(int flag) { return flag == 1 ? 38 : 39; }

int sleeve_class(int index)
{
    switch (index) {
    case 0: return 32;
    case 1: return 33;
    case 2: return 34;
    case 3: return 61;
    case 4: return 32;
    default: return 67;
    }
}

int taiko_class(int index)
{
    switch (index) {
    case 0: return 35;
    case 1: return 36;
    case 2: return 64;
    default: return 65;
    }
}

// Sleeve rows of index 4 are those whose name holds "R" after its first
// character; index 0 takes the others.
bool sleeve_row_taken(int index, const std::string& name)
{
    if (index != 0 && index != 4) return true;
    const bool r = name.size() > 1 && qor::cp932::find_char(std::string_view(name).substr(1), 'R') != std::string_view::npos;
    return index == 4 ? r : !r;
}

}  // namespace

int CMoxSteelMasterSet::FindBraceByFirstValue(int flag, int key, int& outValue1) const
{
    outValue1 = 0;
    const CMoxBaseMgr& b = bases[1];
    const int cls = brace_class(flag);
    const int p = b.TableOfShapeClass(cls);
    if (p < 0) return -1;
    for (int r = 0; r < static_cast<int>(b.Records(p).size()); ++r) {
        std::int16_t v[6] = {};
        std::string t;
        b.GetRowValues(cls, r, v, t);
        if (v[0] == key && v[3] == 1) {
            outValue1 = v[0];
            return r;
        }
    }
    return -1;
}

int CMoxSteelMasterSet::StepBraceSize(bool back, int flag, int current, int& outValue1, int& outValue2,
                                      int& outValue4, std::string& firstText) const
{
    const CMoxBaseMgr& b = bases[1];
    const int cls = brace_class(flag);
    const int p = b.TableOfShapeClass(cls);
    const int n = p < 0 ? 0 : static_cast<int>(b.Records(p).size());
    if (n == 0) return 0;
    int row = current;
    const bool inside = current >= 0 && current < n;
    if (!inside) row = current < 0 ? 0 : n - 1;
    else if (!back) row = current + 1 >= n ? 0 : current + 1;
    else row = current - 1 < 0 ? n - 1 : current - 1;
    std::int16_t v[6] = {};
    b.GetRowValues(cls, row, v, firstText);
    outValue1 = v[0];
    outValue2 = v[1];
    outValue4 = v[3];
    return row;
}

int CMoxSteelMasterSet::FindBraceRecord(int flag, const std::int16_t key[2], const std::string& firstText,
                                        T_kzm_base& record) const
{
    std::memset(&record, 0, sizeof record);
    const CMoxBaseMgr& b = bases[1];
    const int cls = brace_class(flag);
    const int p = b.TableOfShapeClass(cls);
    if (p < 0) return -1;
    for (int r = 0; r < static_cast<int>(b.Records(p).size()); ++r) {
        std::int16_t v[6] = {};
        std::string t;
        b.GetRowValues(cls, r, v, t);
        if (v[0] == key[0] && v[1] == key[1] && t == firstText) {
            record = b.Records(p)[static_cast<std::size_t>(r)];
            return r;
        }
    }
    return -1;
}

int CMoxSteelMasterSet::GetBraceListText(int listMode, int index, std::string& text) const
{
    text.clear();
    const CMoxBaseMgr& b = bases[1];
    const int cls = index == 1 ? 38 : 39;
    const int p = b.TableOfShapeClass(cls);
    if (p < 0) return -1;
    for (int r = 0; r < static_cast<int>(b.Records(p).size()); ++r) {
        std::int16_t v[6] = {};
        std::string t, name;
        b.GetRowTexts(cls, r, v, t, name);
        if (r > 0) text += "\n";
        if (listMode == 1) text += std::to_string(r) + " - ";
        text += name;
    }
    return 0;
}

int CMoxSteelMasterSet::FindBraceRow(int byIndex, int index, const std::string& name, int row,
                                     std::int16_t values[6], std::string& firstText) const
{
    const CMoxBaseMgr& b = bases[1];
    const int cls = index == 1 ? 38 : 39;
    const int p = b.TableOfShapeClass(cls);
    if (p < 0) return -1;
    const int n = static_cast<int>(b.Records(p).size());
    for (int r = 0; r < n; ++r) {
        std::int16_t v[6] = {};
        std::string t, nm;
        b.GetRowTexts(cls, r, v, t, nm);
        if (byIndex == 1 ? r == row : nm == name) {
            std::memcpy(values, v, sizeof v);
            firstText = t;
            return r;
        }
    }
    return -1;
}

int CMoxSteelMasterSet::FindSleeveByName(int index, const std::string& name, int& outValue2, int& outValue4) const
{
    const CMoxBaseMgr& b = bases[3];
    const int cls = index == 4 ? 66 : sleeve_class(index);
    const int p = b.TableOfShapeClass(cls);
    if (p < 0) return -1;
    for (int r = 0; r < static_cast<int>(b.Records(p).size()); ++r) {
        std::int16_t v[6] = {};
        std::string t, nm;
        b.GetRowTexts(cls, r, v, t, nm);
        if (nm == name) {
            outValue2 = v[1];
            outValue4 = index == 3 ? v[4] : v[3];
            return r;
        }
    }
    return -1;
}

int CMoxSteelMasterSet::GetSleeveListText(int listMode, int index, std::string& text) const
{
    text.clear();
    const CMoxBaseMgr& b = bases[3];
    const int cls = sleeve_class(index);
    const int p = b.TableOfShapeClass(cls);
    if (p < 0) return -1;
    int line = 0;
    for (int r = 0; r < static_cast<int>(b.Records(p).size()); ++r) {
        std::int16_t v[6] = {};
        std::string t, nm;
        b.GetRowTexts(cls, r, v, t, nm);
        if (!sleeve_row_taken(index, nm)) continue;
        if (line++ > 0) text += "\n";
        if (listMode == 2 || listMode == 3) text += std::to_string(line) + " - ";
        if (listMode == 1 || listMode == 3) text += std::to_string(v[0]) + "(" + nm + ")";
        else text += nm;
    }
    return 0;
}

int CMoxSteelMasterSet::FindSleeveByValues(int index, int value2, int value4, std::string& name) const
{
    const CMoxBaseMgr& b = bases[3];
    const int cls = sleeve_class(index);
    const int p = b.TableOfShapeClass(cls);
    if (p < 0) return -1;
    for (int r = 0; r < static_cast<int>(b.Records(p).size()); ++r) {
        std::int16_t v[6] = {};
        std::string t, nm;
        b.GetRowTexts(cls, r, v, t, nm);
        if (!sleeve_row_taken(index, nm)) continue;
        if (v[1] == value2 && (index == 3 ? v[4] : v[3]) == value4) {
            name = nm;
            return r;
        }
    }
    return -1;
}

int CMoxSteelMasterSet::GetTaikoListText(int listMode, int index, std::string& text) const
{
    text.clear();
    const CMoxBaseMgr& b = bases[4];
    const int cls = taiko_class(index);
    const int p = b.TableOfShapeClass(cls);
    if (p < 0) return -1;
    if (listMode != 0) return 0;
    for (int r = 0; r < static_cast<int>(b.Records(p).size()); ++r) {
        std::int16_t v[6] = {};
        std::string t;
        b.GetRowValues(cls, r, v, t);
        if (r > 0) text += "\n";
        text += t;
    }
    return 0;
}

int CMoxSteelMasterSet::FindTaikoByName(int index, const std::string& name, int& outValue2, int& outValue4,
                                        int& outValue5) const
{
    const CMoxBaseMgr& b = bases[4];
    const int cls = taiko_class(index);
    const int p = b.TableOfShapeClass(cls);
    if (p < 0) return -1;
    for (int r = 0; r < static_cast<int>(b.Records(p).size()); ++r) {
        std::int16_t v[6] = {};
        std::string t;
        b.GetRowValues(cls, r, v, t);
        if (t == name) {
            outValue2 = v[1];
            outValue4 = v[3];
            outValue5 = v[4];
            return r;
        }
    }
    return -1;
}

int CMoxSteelMasterSet::FindTaikoByFirstValue(int index, int value1, std::string& name) const
{
    const CMoxBaseMgr& b = bases[4];
    const int cls = taiko_class(index);
    const int p = b.TableOfShapeClass(cls);
    if (p < 0) return -1;
    for (int r = 0; r < static_cast<int>(b.Records(p).size()); ++r) {
        std::int16_t v[6] = {};
        std::string t;
        b.GetRowValues(cls, r, v, t);
        if (v[0] == value1) {
            name = t;
            return r;
        }
    }
    return -1;
}

// ---- member outlines ------------------------------------------------------------------

int CMoxSteelMasterSet::DrawMemberOutline(int refMode, const ZxPoint2d& refPoint, int code,
                                          const std::int16_t sizes[6], int viewType, const ZxPoint2d& direction,
                                          double length, int, int attr1, int attr2, const std::string& linkText,
                                          CMoxEntManager& figure, int drawMode) const
{
    figure.DeleteAllEntities();
    const int cls = names.GetKindCodeInfo(code, 4);
    const int group = GetMasterGroup(code);
    const bool noMaster = cls == 4 || cls == 30 || cls == 41;
    if (!noMaster) {
        if (group == 1) return 0;
        if (group != 0 && group != 2) return -1;
    }
    const double dims[4] = {sizes[0] / 10.0, sizes[1] / 10.0, sizes[2] / 10.0, sizes[3] / 10.0};
    return figure.AddSectionSideFromPoint(refMode, refPoint, cls, dims, viewType, direction, length, 1, attr1, attr2,
                                          linkText, drawMode != 0 && drawMode != 2, drawMode == 2);
}

// qor_filkikgaibu: the relation-master lookups and the grade-name merge.
#include "libc/fil/qor_filkikgaibu.h"

#include "inc/qor_mas.h"
#include "libc/db/qor_db.h"
#include "libc/ntb/qor_ntb.h"
#include "platform/cp932.h"

#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <utility>

namespace {

constexpr int kEntries = 30;
// The standard group searched by the name and strength lookups.
constexpr int kBaseGroup = 15;

std::span<const T_mas_relation> relations()
{
    return QorValid(std::as_const(mas_relation), ntb_mas_entry(MAS_RELATION_MEMNO));
}

// Logs when no relation record is loaded.
void check_loaded(const char* file)
{
    const CQorKanri* e = ntb_mas_entry(MAS_RELATION_MEMNO);
    const int count = e ? e->yuk : 0;
    if (count == 0)
        qor_printf(1, __FILE__, __LINE__, "EXE(%s) __FILE__=%s MAS_RELATION_FILEの読み込みができていません\n",
                   db_program_path, file);
}

int shape_group(int kind)
{
    int g = 0;
    qor_kzshape_group(kind, &g);
    return g;
}

// The group of a relation record: the steel group of its code.
int record_group(const T_mas_relation& r)
{
    return qor_kouzaiQ(r.code, _KZM);
}

const T_mas_relation* first_of_group(int group)
{
    for (const T_mas_relation& r : relations())
        if (record_group(r) == group) return &r;
    return nullptr;
}

}  // namespace

int qor_filkikgaibu(int mode, int kind, int value)
{
    QOR_DB_IN;
    check_loaded(__FILE__);
    int group = 0;
    switch (mode) {
    case 100:
    case 101: group = shape_group(kind != 0 ? 16 : 18); break;
    case 200:
    case 201: group = shape_group(kind == 1 ? 17 : 16); break;
    case 300:
    case 301: group = shape_group(kind == 1 ? 3 : 15); break;
    default: group = shape_group(kind); break;
    }
    int ret = group;
    if (mode % 10 == 0) {
        ret = 0;
        const T_mas_relation* r = value == 50 ? nullptr : first_of_group(group);
        for (int j = 0; r && j < kEntries; ++j) {
            const T_mas_relation_ent e = r->ent[j];
            if (e.v[1] != 0 && e.v[1] == value) {
                ret = mode == 20 ? e.v[1] : e.v[0];
                break;
            }
        }
    } else if (mode % 10 == 1) {
        ret = 50;
        const T_mas_relation* r = value == 0 ? nullptr : first_of_group(group);
        for (int j = 0; r && j < kEntries; ++j) {
            const T_mas_relation_ent e = r->ent[j];
            if (e.v[1] != 0 && e.v[0] == value) {
                ret = e.v[1];
                break;
            }
        }
    }
    if (QOR_DB_CHK(3)) qor_printf(1, __FILE__, __LINE__, "mode,kind,value,ret=%d %d %d %d\n", mode, kind, value, ret);
    QOR_DB_OUT;
    return ret;
}

int qor_filkikgaibu_relcode(int kzcode, int number, int* code)
{
    QOR_DB_IN;
    check_loaded(__FILE__);
    *code = 0;
    const int group = shape_group(qor_kouzaiQ(kzcode, _KZM));
    for (const T_mas_relation& r : relations()) {
        if (record_group(r) != group) continue;
        for (int j = 0; j < kEntries; ++j) {
            const T_mas_relation_ent e = r.ent[j];
            if (e.v[1] != 0 && e.v[1] == number) {
                *code = e.v[2];
                break;
            }
        }
    }
    if (*code == 0) {
        if (const T_mas_relation* r = first_of_group(kBaseGroup)) *code = r->ent[0].v[2];
    }
    QOR_DB_OUT;
    return 0;
}

int qor_filkikgaibu_relattr(int kzcode, int number, int* code, int* attr)
{
    QOR_DB_IN;
    qor_filkikgaibu_relcode(kzcode, number, code);
    *attr = -1;
    for (const T_mas_relation& r : relations()) {
        if (record_group(r) != kBaseGroup) continue;
        for (int j = 0; j < kEntries; ++j) {
            const T_mas_relation_ent e = r.ent[j];
            if (e.v[1] == *code) {
                *attr = e.v[3];
                break;
            }
        }
    }
    QOR_DB_OUT;
    return 0;
}

int qor_filkikgaibu_namecode(const char* name, int* number)
{
    QOR_DB_IN;
    *number = 1;
    bool found = false;
    for (const T_mas_relation& r : relations()) {
        if (record_group(r) != kBaseGroup) continue;
        for (int j = 0; j < kEntries; ++j) {
            const int k = r.ent[j].v[1];
            if (k == 0) continue;
            const T_mas_kikaku* s = ntb_kikaku(k - 1);
            if (s && qor::cp932::from_field(s->name, sizeof s->name) == name) {
                *number = k;
                found = true;
                break;
            }
        }
    }
    QOR_DB_OUT;
    return found ? 0 : 1;
}

namespace {

// The parts of a grade name: series (two letters), strength digits (three)
// and grade letter (the sixth character; none for the series "SS").
struct Grade {
    std::string series, digits;
    char letter = 0;
};

Grade parse(const char* name)
{
    Grade g;
    const std::string s = name ? std::string(name, strnlen(name, 6)) : std::string();
    g.series = s.substr(0, 2);
    if (s.size() > 2) g.digits = s.substr(2, 3);
    if (s.size() > 5 && g.series != "SS") g.letter = s[5];
    return g;
}

}  // namespace

int qor_filkikgaibu_gradename(int pref, const char* first, const char* second, char* out)
{
    QOR_DB_IN;
    const Grade a = parse(first), b = parse(second);
    std::string series = a.series;
    if (a.series != b.series && (a.series == "SS" || (b.series == "SM" && pref == 1) || (b.series == "SN" && pref == 0)))
        series = b.series;
    const std::string digits = std::atoi(b.digits.c_str()) > std::atoi(a.digits.c_str()) ? b.digits : a.digits;
    std::string merged = series + digits;
    if (series != "SS") {
        const char letter = a.letter > b.letter ? a.letter : b.letter;
        if (letter) merged += letter;
    }
    if (merged == "SN490A") merged = "SN490B";
    else if (merged == "SM400A") merged = "SM490A";
    else if (merged == "SM400B") merged = "SM490B";
    else if (merged == "SM400C") merged = "SM490C";
    std::memcpy(out, merged.c_str(), merged.size() + 1);
    if (QOR_DB_CHK(3)) qor_printf(1, __FILE__, __LINE__, "pref,first,second,out=%d %s %s %s\n", pref,
                                        first ? first : "", second ? second : "", out);
    QOR_DB_OUT;
    return 0;
}

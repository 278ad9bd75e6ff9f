// qor_ComPanel_Kikaku: the standards of a panel zone and of its column.
#include "libc/ntb/qor_ntb_column.h"

#include "libc/db/qor_db.h"
#include "libc/fil/qor_filkikgaibu.h"

#include <cmath>
#include <utility>

namespace {
// The standard group of the relation records that hold the strengths.
constexpr int kBaseGroup = 15;

// The standard number of the group-15 entry whose related code is code; -1 none.
int base_number(int code)
{
    const auto records = QorValid(std::as_const(mas_relation), ntb_mas_entry(MAS_RELATION_MEMNO));
    for (const T_mas_relation& r : records) {
        if (_KQ(r.code, _KZM) != kBaseGroup) continue;
        for (const T_mas_relation_ent& e : r.ent)
            if (e.v[1] != 0 && e.v[2] == code) return e.v[1];
    }
    return -1;
}

bool built_up(int group) { return group == 4 || group == 41; }
}  // namespace

int qor_ComPanel_Kikaku(int pzno, int* colmk, int* clkik, int* pzweb, int* clweb)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) qor_printf(1, __FILE__, __LINE__, "--- pzno(%d)\n", pzno);
    *colmk = *clkik = -1;
    *pzweb = *clweb = 0;
    int ucolm = -1, dcolm = -1, colm = -1;
    const int node = qor_PZcolm(pzno, &ucolm, &dcolm, &colm);
    if (trace) qor_printf(2, __FILE__, __LINE__, "--- colm1,colm2,colm=%d %d %d\n", ucolm, dcolm, colm);
    const int cp = dcolm >= 0 ? dcolm : ucolm;
    const T_kj_hashirah* c = ntb_hashirah(cp);
    const T_kj_hashiralist* l = c != nullptr ? ntb_hashiralist(c->clistp) : nullptr;
    if (l == nullptr) {
        QOR_DB_OUT;
        return 0;
    }
    const int group = _KQ(l->kcode, _KZM);
    int kikakuf = 0;
    // Stiffener pieces of the zone's node.
    if (const T_kj_setten* s = ntb_setten(node); s != nullptr) {
        const auto pieces = QorValid(std::as_const(kj_inpshigu), ntb_inp_entry(KJ_INPSHIGU_MEMNO));
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const T_kj_inpshigu& p = pieces[i];
            if (p.kind != -3) continue;
            if (std::fabs(p.pt[0] - s->xyz[0]) > 0.1 || std::fabs(p.pt[1] - s->xyz[1]) > 0.1 ||
                std::fabs(p.pt[2] - s->xyz[2]) > 0.1)
                continue;
            if (trace) qor_printf(2, __FILE__, __LINE__, "--- kj_inpshigu[%d].kik=%d\n", static_cast<int>(i), p.kikcode);
            if (p.owngrp != 0) {
                if (qor_filkikgaibu(20, l->kcode, p.kikcode) != 0) *colmk = p.kikcode;
                if (built_up(group) && p.kikcode2 != 0 && qor_filkikgaibu(20, l->kcode, p.kikcode2) != 0)
                    *pzweb = p.kikcode2;
            } else if (qor_filkikgaibu(20, kBaseGroup, p.kikcode) != 0) {
                const int k = base_number(p.kikcode);
                if (k >= 0) *colmk = k;
            }
            if (trace) qor_printf(2, __FILE__, __LINE__, "--- *colmk=%d\n", *colmk);
        }
    }
    int hantei = 0;
    const int web = qor_BHkikhantei(0, group, l->kikaku2, l->kikaku, &hantei);
    if (*colmk == -1) {
        *colmk = l->kikaku;
        *pzweb = web;
    } else {
        kikakuf = 1;
    }
    *clkik = l->kikaku;
    *clweb = web;
    const T_kj_comspec* spec = ntb_comspec();
    if (trace && spec != nullptr) qor_printf(1, __FILE__, __LINE__, "--- kj_comspec->rec11.siboritype(%d)\n", spec->siboritype);
    if (spec != nullptr && spec->siboritype == 2) {
        const T_kj_hashirah* u = ntb_hashirah(ucolm);
        if (const T_kj_hashiralist* ul = u != nullptr ? ntb_hashiralist(u->clistp) : nullptr; ul != nullptr) {
            *clkik = ul->kikaku;
            *clweb = qor_BHkikhantei(0, _KQ(ul->kcode, _KZM), ul->kikaku2, ul->kikaku, &hantei);
            kikakuf = 1;
        }
    }
    if (trace) {
        qor_printf(1, __FILE__, __LINE__, "--- colmk(%d)\n", *colmk);
        qor_printf(1, __FILE__, __LINE__, "--- clkik(%d)\n", *clkik);
        qor_printf(2, __FILE__, __LINE__, "--- kikakuf(%d)\n", kikakuf);
    }
    QOR_DB_OUT;
    return kikakuf;
}

// qor_getPzPlateInfo: the plates of a panel zone (or of a column end) for the
// faces of the diaphragm plates: for each plate its outline, bevel codes,
// position class, thickness, and from the plate part matched to it in the
// member's composition records its name text, mark, material standard, unit
// weight and corner holes.
//
// Every output has its capacity: *plc plates in the per-plate arrays,
// PZ_PLATE_VERTEX_MAX vertices per plate in the per-vertex arrays and
// PZ_PLATE_FLAGS entries in the flag array; names are cut to their 40 bytes
// on a character boundary. A plate beyond the capacity and a vertex beyond
// the 32nd of a plate are logged and left out.
//
// The name of a taiko plate (steel groups 64 and 65) comes from the
// drum-diaphragm table, which is not read here: such a plate keeps the name
// of a plain plate.
#include "libc/ntb/qor_ntb.h"

#include "libc/db/qor_db.h"
#include "libc/kih/qor_kih.h"
#include "platform/cp932.h"
#include "platform/numeric.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Part kinds of the composition records.
constexpr int BUHIN_PZH = 80;       // panel-zone section piece (81 goes with it)
constexpr int kBuhinPzPlate = 29;   // plates matched by order
constexpr int kKubunSection = 1;
constexpr int kKubunPlate = 2;

bool in(int v, int lo, int hi) { return v >= lo && v <= hi; }

// Positions of the plates taken (the last two digits of ichi).
bool plate_position(int s)
{
    return in(s, 1, 4) || in(s, 6, 8) || in(s, 12, 14) || in(s, 22, 24) || in(s, 32, 34);
}

bool thin(double t) { return std::fabs(t) <= qor::kTolBatch; }

// A panel-zone section piece.
struct Piece {
    std::string size, mark, leng;
    std::int16_t kikaku = 0;
    float weight = 0;
    bool used = false;
};

float unit_weight(double total, int count)
{
    return count > 0 ? static_cast<float>(total / count) : 0.0f;
}

void put_text(char* field, std::size_t n, const std::string& s)
{
    qor::cp932::copy_to_field(field, n, s);
}

}  // namespace

bool qor_getPzPlateInfo(int pzno, int colm, int seflg, int buicomp_first, int buicomp_end, int* plc, int* pztype,
                        const QorPzPlateOut& out)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    int colmtype = 0, first = 0, count = 0, diafp = -1, gcolm = -1, ucolm = -1, dcolm = -1;
    if (!qor_getPzPlateRange(pzno, colm, seflg, &colmtype, &first, &count, &diafp, &gcolm, &ucolm, &dcolm)) {
        QOR_DB_OUT;
        return false;
    }
    *pztype = colmtype;
    const int cap = *plc > 0 ? *plc : 0;
    *plc = 0;
    const std::size_t plates = static_cast<std::size_t>(cap);
    const std::size_t vertices = plates * PZ_PLATE_VERTEX_MAX;
    for (std::size_t p = 0; p < plates; ++p) {
        out.lastvtx[p] = 0;
        out.shape[p] = 0;
        out.platr[p] = 0;
        if (out.pltanc) out.pltanc[p] = 0;
        out.plkaisak[p][0] = out.plkaisak[p][1] = out.plkaisak[p][2] = 0;
        out.name[p].fill(0);
        out.mark[p].fill(0);
        out.leng[p].fill(0);
        out.platu[p] = 0;
        out.kikaku[p] = 0;
        out.weight[p] = 0;
        out.kakuc[p] = 0;
        for (auto& xy : out.kakuxy[p]) xy[0] = xy[1] = 0;
    }
    for (std::size_t v = 0; v < vertices; ++v) {
        out.edgeflag[v] = 0;
        out.pltekino[v] = 0;
        out.plzahyo[v][0] = out.plzahyo[v][1] = out.plzahyo[v][2] = 0;
    }
    for (int i = 0; i < PZ_PLATE_FLAGS; ++i) out.flags[i] = 0;

    const T_kj_comspec* spec = ntb_comspec();

    // Panel-zone section pieces, in composition order.
    std::vector<Piece> pieces;
    if (*pztype == 2) {
        for (int j = buicomp_first; j < buicomp_end; ++j) {
            const T_buh_buicomp* c = ntb_buicomp(j);
            if (!c || c->buhinsp == -1) continue;
            if (trace) qor_printf(1, __FILE__, __LINE__, "1 buhp=(%d)\n", static_cast<int>(c->buhinsp));
            if (c->kubun != kKubunSection || (c->buhin != BUHIN_PZH && c->buhin != BUHIN_PZH + 1)) continue;
            if (trace)
                qor_printf(1, __FILE__, __LINE__, " --- kubun(%d), buhin(%d), BUHIN_PZH(%d)\n", c->kubun, c->buhin,
                           BUHIN_PZH);
            const T_buh_kzmark* k = ntb_kzmark(c->buhinsp);
            if (!k || pieces.size() >= PZ_SECTION_PIECES) continue;
            Piece piece;
            char size[31] = {};
            std::int16_t dims[4];
            for (int i = 0; i < 4; ++i) dims[i] = k->kzsize[i];
            if (qor_kzmsz(spec ? spec->sizetext : 0, 1, qor_kouzaiQ(k->kzcode, 2), dims, size, sizeof size,
                          k->ctype, -1) == 0)
                piece.size = size;
            piece.mark = qor::cp932::from_field(k->mark, sizeof k->mark);
            piece.leng = "L=" + std::to_string(k->length);
            piece.kikaku = k->kikaku;
            piece.weight = unit_weight(k->weight, k->daisuu);
            const int n = static_cast<int>(pieces.size());
            if (trace) {
                qor_printf(1, __FILE__, __LINE__, " ==> pzhsize[%d][%s]\n", n, piece.size.c_str());
                qor_printf(1, __FILE__, __LINE__, " ==> pzhmark[%d][%s]\n", n, piece.mark.c_str());
                qor_printf(1, __FILE__, __LINE__, " ==> pzhleng[%d][%s]\n", n, piece.leng.c_str());
                qor_printf(1, __FILE__, __LINE__, " ==> pzkikaku[%d][%d]\n", n, piece.kikaku);
                qor_printf(1, __FILE__, __LINE__, " ==> pzweight[%d][%f]\n", n, static_cast<double>(piece.weight));
            }
            pieces.push_back(piece);
        }
    }

    // The first diaphragm of the zone counts as plain when it carries no
    // plate: type 1 or 3, or no thickness.
    const T_kj_diadetail* firstdia = ntb_diadetail(diafp);
    const bool plain_first = firstdia && (firstdia->type == 1 || firstdia->type == 3 || thin(firstdia->t));

    // Plates.
    int vt = 0;   // vertices of the closed plates
    int lc = 0;   // vertices of the open plate
    int k[3] = {0, 0, 0};
    double buf[PZ_PLATE_VERTEX_MAX][3] = {};
    for (long long idx = first; idx < static_cast<long long>(first) + count; ++idx) {
        const T_buh_tkplzah* rec = ntb_tkplzah(idx);
        if (!rec) break;
        const int ichi = rec->ichi;
        if (trace) qor_printf(1, __FILE__, __LINE__, " --- buh_tkplzah[%lld].ichi(%d)\n", idx, ichi);
        const int S = ichi % 100;
        if (!plate_position(S)) continue;
        if (*plc >= cap) {
            qor_printf(3, __FILE__, __LINE__, "plc(%d) MAX OVER\n", *plc);
            continue;
        }
        if (*pztype == 2 && S % 10 == 4) *pztype = 3;
        const int lflg = rec->lflg;
        if (lflg == 0) {
            lc = 0;
            k[0] = k[1] = k[2] = 0;
        }
        const int c = rec->kaisaki;
        const int d = rec->dtl;
        // dtl names a diaphragm at positions 1, 2, 3, 7 and 8, else it is a thickness.
        const bool names_dia = S == 1 || S == 2 || S == 3 || S == 7 || S == 8;
        const T_kj_diadetail* dia = names_dia ? ntb_diadetail(d) : nullptr;
        if (S == 3) {
            if (!dia || ((dia->type == 4 || dia->type == 2) && thin(dia->t))) continue;
            if (dia->type == 1 && c != 0) k[0] = k[1] = k[2] = c;
        } else if (S == 4 || S == 6) {
            if (lc == 0) k[2] = c;
            else if (lc == 1) k[0] = c;
            else if (lc == 3) k[1] = c;
        } else if (S == 7 || S == 8) {
            if (c != 0) {
                k[0] = k[1] = c;
                if (lflg == 0) k[2] = c;
            }
        } else if (in(S, 12, 14) || in(S, 22, 24)) {
            if (lc == 1) k[0] = c;
            else if (lc == 3) k[1] = c;
        }
        if (trace) {
            qor_printf(1, __FILE__, __LINE__, " --- plc(%d), lc(%d)\n", *plc, lc);
            qor_printf(1, __FILE__, __LINE__, " --- kaisaki=%d, %d, %d\n", k[0], k[1], k[2]);
        }
        if (lc < PZ_PLATE_VERTEX_MAX) {
            for (int i = 0; i < 3; ++i) buf[lc][i] = rec->xyz[i];
            out.pltekino[vt + lc] = rec->tekino;
            if (trace)
                qor_printf(1, __FILE__, __LINE__, "pltekino[%d](%d), loop[%d](%.1f, %.1f, %.1f)\n", vt + lc,
                           static_cast<int>(rec->tekino), lc, buf[lc][0], buf[lc][1], buf[lc][2]);
            ++lc;
        } else {
            qor_printf(3, __FILE__, __LINE__, "lc(%d) MAX OVER\n", lc);
        }
        if (lflg != 2) continue;

        // The plate closes with this vertex.
        const int p = *plc;
        int platr = 0;
        if (S == 1) platr = 10;
        else if (S == 2) platr = 20;
        else if (S == 3) platr = dia->type == 1 || dia->type == 3 ? 1 : 0;
        else if (S == 4 || S == 6) platr = 2;
        else if (S == 7 || S == 8) platr = S;
        else if (in(S, 12, 14) || in(S, 22, 24)) platr = (ichi / 100) * 10 + 3;
        else platr = (ichi / 100) * 10 + 4;
        out.platr[p] = platr;
        if (in(S, 12, 14)) {
            for (Piece& piece : pieces) {
                if (piece.used) continue;
                piece.used = true;
                out.shape[p] = 3;
                put_text(out.name[p].data(), out.name[p].size(), piece.size);
                put_text(out.mark[p].data(), out.mark[p].size(), piece.mark);
                put_text(out.leng[p].data(), out.leng[p].size(), piece.leng);
                out.kikaku[p] = piece.kikaku;
                out.weight[p] = piece.weight;
                break;
            }
        }
        if (out.pltanc) out.pltanc[p] = lc;
        const bool head = ichi / 100 == 1 && diafp >= 0 && ucolm < 0 && plain_first;
        for (int l = 0; l < lc; ++l) {
            for (int i = 0; i < 3; ++i) out.plzahyo[vt + l][i] = buf[l][i];
            out.edgeflag[vt + l] = S / 10 == 3 ? 1 : 0;
            if (head) {
                if (trace) qor_printf(1, __FILE__, __LINE__, "ichi(%d), nDiap(%d)\n", ichi, diafp);
                if ((S / 10 == 1 || S / 10 == 2) && l == 3) k[0] = 0;
                if (S / 10 == 3 && (l == 0 || l == 3)) out.edgeflag[vt + l] = 0;
            }
        }
        vt += lc;
        if (trace) {
            qor_printf(1, __FILE__, __LINE__, " ==> platr[%d]=%d, pltanc[%d]=%d\n", p, platr, p, lc);
            qor_printf(1, __FILE__, __LINE__, "dtl=(%d)\n", d);
        }
        if (S == 4 || S == 6 || in(S, 12, 14) || in(S, 22, 24) || in(S, 32, 34)) {
            // The thickness in tenths, divided in the program's precision.
            out.platu[p] = qor_flavour_tenths(d);
        } else {
            out.platu[p] = dia ? dia->t : 0.0;
        }
        if (trace) qor_printf(1, __FILE__, __LINE__, "platu(%f)\n", out.platu[p]);
        out.plkaisak[p][0] = k[0];
        out.plkaisak[p][1] = k[1];
        out.plkaisak[p][2] = k[2];
        if (trace) qor_printf(1, __FILE__, __LINE__, " === plkaisak[%d]=()%d, %d, %d)\n", p, k[0], k[1], k[2]);
        k[0] = k[1] = k[2] = 0;
        out.lastvtx[p] = static_cast<int>(idx);
        ++*plc;
        lc = 0;
    }
    const int bhkakou = spec ? spec->bhkakou3 : 0;
    if (trace) {
        qor_printf(1, __FILE__, __LINE__, " --- plc(%d)\n", *plc);
        qor_printf(1, __FILE__, __LINE__, " --- pztype(%d)\n", *pztype);
        qor_printf(1, __FILE__, __LINE__, " --- kj_comspec->rec12.bhkakou[3](%d)\n", bhkakou);
    }

    // Matching each plate to its plate part.
    int others = 0;  // plates matched by order so far
    for (int p = 0; p < *plc; ++p) {
        const T_buh_tkplzah* last = ntb_tkplzah(out.lastvtx[p]);
        if (!last) continue;
        const int ichi = last->ichi;
        const int vside = last->side;
        if (trace) qor_printf(1, __FILE__, __LINE__, "buh_tkplzah[%d].ichi(%d)\n", out.lastvtx[p], ichi);
        const T_buh_plmark* part = nullptr;
        const bool by_diaphragm = ichi == 1 || ichi == 2 || ichi == 3 || ichi == 7 || ichi == 8;
        const T_kj_diadetail* dia = by_diaphragm ? ntb_diadetail(last->dtl) : nullptr;
        const int nth = by_diaphragm ? -1 : others++;
        int seen = 0;
        for (int j = buicomp_first; j < buicomp_end && !part; ++j) {
            const T_buh_buicomp* c = ntb_buicomp(j);
            if (!c || c->kubun != kKubunPlate || c->skipflg == 1 || c->buhinsp < 0) continue;
            if (trace) qor_printf(1, __FILE__, __LINE__, "2 j(%d) nIdx=(%d)\n", j, p);
            const T_buh_plmark* cand = ntb_plmark(c->buhinsp);
            if (by_diaphragm) {
                if (!dia) break;
                int slot = 0;
                if (ichi == 7 || ichi == 8) {
                    const int side = c->side;
                    if (side != vside || (side != 0 && side != 1)) continue;
                    slot = (ichi == 8 ? 2 : 0) + side;
                }
                if (c->buhinsp == dia->plmarkp[slot]) part = cand;
            } else if (cand && cand->buhin == kBuhinPzPlate) {
                if (seen++ == nth) part = cand;
            }
        }
        if (!part) continue;
        const int buhin = part->buhin;
        if (trace) qor_printf(1, __FILE__, __LINE__, " --- buh_plmark[%d].buhin(%d)\n", p, buhin);
        if (buhin == 65 || buhin == 66) continue;
        if (trace) qor_printf(1, __FILE__, __LINE__, " --- buhin GOGO\n");
        put_text(out.mark[p].data(), out.mark[p].size(), qor::cp932::from_field(part->mark, sizeof part->mark));
        out.kikaku[p] = part->kikaku;
        out.weight[p] = unit_weight(part->weight, part->maisu);
        if (*pztype == 3) {
            if (bhkakou == 2 && (buhin == 32 || buhin == 33)) continue;
            if (bhkakou == 1 && p < PZ_PLATE_FLAGS) out.flags[p] = 1;
        }
        const int w = part->plsize[0];
        char thick[16];
        if (w % 10 != 0) std::snprintf(thick, sizeof thick, "%d.%d", w / 10, std::abs(w % 10));
        else std::snprintf(thick, sizeof thick, "%d", w / 10);
        const int platr = out.platr[p];
        const bool round = (platr == 0 || platr == 10 || platr == 20) &&
                           qor_kouzaiQ(part->bkzcode, _KZM) == KZM_MARU_CODE;
        std::string material;
        if (part->kikaku >= 1) {
            if (const T_mas_kikaku* s = ntb_kikaku(part->kikaku - 1)) material = qor::cp932::from_field(s->name, sizeof s->name);
        }
        std::string hole, corner;
        if (part->bolkub == 4) {
            const T_buh_sleevezah* h = ntb_sleevezah(part->plsleevep);
            if (h && h->kind == 3) hole = "孔" + std::to_string(h->diameter) + "φ";
            const int kc = part->kakuc;
            out.kakuc[p] = kc;
            const T_buh_sleevezah* c0 = kc > 0 ? ntb_sleevezah(part->kakup[0]) : nullptr;
            if (c0 && c0->kind == 4) corner = "隅" + std::to_string(c0->diameter) + "φ";
            for (int i = 0; i < kc && i < 4; ++i) {
                const T_buh_sleevezah* ch = ntb_sleevezah(part->kakup[i]);
                if (!ch || ch->kind != 4) continue;
                out.kakuxy[p][i][0] = ch->x;
                out.kakuxy[p][i][1] = ch->y;
            }
        }
        if (trace) {
            qor_printf(1, __FILE__, __LINE__, " --> buh_plmark[%d].kataflg = %d\n", p, part->kataflg);
            qor_printf(1, __FILE__, __LINE__, " --- buh_plmark[%d].keijyo  = %d\n", p, part->keijyo);
        }
        std::string name = "PL-" + std::string(thick) + "x";
        if (part->keijyo == 3) {
            name += std::to_string(part->plsize[1]) + "φ" + hole + corner + "@" + material;
            out.shape[p] = 1;
        } else if (part->kataflg == 1) {
            name += "型切" + hole + corner + "@" + material;
            out.shape[p] = part->keijyo == 2 || round ? 4 : 2;
        } else {
            name += std::to_string(part->plsize[1]) + "x" + std::to_string(part->plsize[2]) + hole + corner + "@" +
                    material;
            out.shape[p] = part->keijyo == 2 || round ? 4 : 0;
        }
        if (platr == 1 && out.plkaisak[p][0] > 1) name += "ｼﾀ";
        put_text(out.name[p].data(), out.name[p].size(), name);
        out.leng[p].fill(0);
    }
    QOR_DB_OUT;
    return true;
}

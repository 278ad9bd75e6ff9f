// qor_Hosoku_get: the secondary members attached to a column or a beam
// piece, or the continuous run of secondary members through one record.
#include "libc/ntb/qor_ntb.h"

#include "libc/db/qor_db.h"

#include <vector>

namespace {

// Writes record r at position *hc of hmem (grown as needed); counts it
// unless it is empty, so an empty record is overwritten by the next.
void put(QorArray<int>& hmem, int* hc, int r, bool trace)
{
    QorResizeArray(hmem, *hc, "hmem", "qor_Hosoku_get", __LINE__);
    hmem[static_cast<std::size_t>(*hc)] = r;
    if (trace) qor_printf(2, __FILE__, __LINE__, "hmem[%d]=%d\n", *hc, r);
    const T_kj_Hosoku* h = ntb_Hosoku(r);
    if (h && h->kaino != -1) ++*hc;
}

}  // namespace

int qor_Hosoku_get(int mode, int haip, int piece, int hcmax, int* hc, QorArray<int>& hmem)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) {
        qor_printf(2, __FILE__, __LINE__, "mode=%d,haip=%d\n", mode, haip);
        qor_printf(2, __FILE__, __LINE__, "piece=%d,hcmax=%d\n", piece, hcmax);
    }
    *hc = 0;
    const auto records = QorValid(kj_Hosoku, ntb_inp_entry(KJ_HOSOKU_MEMNO));
    const int n = static_cast<int>(records.size());
    if (mode == 0) {
        const bool column = piece == -1;
        bool attached = false;
        if (column) {
            const T_kj_hashirah* c = ntb_hashirah(haip);
            attached = c && c->hosokuflg != 0;
        } else {
            const T_kj_harih* b = ntb_harih(haip);
            attached = b && b->hosokuflg != 0;
        }
        for (int pp = 0; attached && pp < n; ++pp) {
            const T_kj_Hosoku& h = records[static_cast<std::size_t>(pp)];
            if (h.kaino == -1 || h.torif[0][1] != haip) continue;
            const int kind = h.torif[0][0];
            const bool match = column ? kind == 1 || kind == 2 : (kind == 3 || kind == 4) && h.torif[0][4] == piece;
            if (!match) continue;
            if (trace) qor_printf(2, __FILE__, __LINE__, "pp=%d\n", pp);
            put(hmem, hc, pp, trace);
        }
    } else if (mode == 1 && ntb_Hosoku(haip)) {
        // The links are data: each direction stops at a record met before,
        // so a damaged run that loops ends.
        std::vector<char> seen(static_cast<std::size_t>(n), 0);
        seen[static_cast<std::size_t>(haip)] = 1;
        put(hmem, hc, haip, trace);
        for (int dir = 0; dir < 2; ++dir) {
            int pp = kj_Hosoku[static_cast<std::size_t>(haip)].Renzoku[dir];
            while (const T_kj_Hosoku* h = pp >= 0 ? ntb_Hosoku(pp) : nullptr) {
                if (seen[static_cast<std::size_t>(pp)]) break;
                seen[static_cast<std::size_t>(pp)] = 1;
                if (trace) qor_printf(2, __FILE__, __LINE__, "pp=%d\n", pp);
                put(hmem, hc, pp, trace);
                pp = h->Renzoku[dir];
            }
        }
    }
    if (trace) qor_printf(2, __FILE__, __LINE__, "*hc=%d\n", *hc);
    QOR_DB_OUT;
    return 0;
}

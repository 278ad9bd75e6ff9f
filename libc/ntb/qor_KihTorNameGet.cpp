// qor_KihTorNameGet: the name of the grid line through a node in one
// direction, or of a sub grid line standing in for it.
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_names.h"

#include "libc/db/qor_db.h"

#include <cstdio>
#include <cstring>

namespace {

template <std::size_t N>
void take_name(char* out, const char (&field)[N])
{
    const std::size_t n = strnlen(field, N);
    const std::size_t m = n < QOR_KAINAME_LEN - 1 ? n : QOR_KAINAME_LEN - 1;
    std::memcpy(out, field, m);
    out[m] = '\0';
}

const T_kj_nantouri* sub_line(long long i)
{
    return QorValidAt(kj_nantouri, ntb_inp_entry(KJ_NANTOURI_MEMNO), i);
}

}  // namespace

int qor_KihTorNameGet(int nNanFlg, int nHou, int nNode, int* nTouri, char* sTorName)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) qor_printf(1, __FILE__, __LINE__, "nNanFlg(%d), nHou(%d), nNode(%d)\n", nNanFlg, nHou, nNode);
    int nRtn = 0;
    int touri = -1;
    if (sTorName) sTorName[0] = '\0';
    const T_kj_setten* node = (nHou == 0 || nHou == 1) ? ntb_setten(nNode) : nullptr;
    const int nTno = node ? node->tno[nHou] : -1;
    const T_kj_kihtouri* line =
        nTno < 0 ? nullptr
                 : (nHou == 0 ? QorValidAt(kj_kihtourix, ntb_inp_entry(KJ_KIHTOURIX_MEMNO), nTno)
                              : QorValidAt(kj_kihtouriy, ntb_inp_entry(KJ_KIHTOURIY_MEMNO), nTno));
    if (line && sTorName) {
        const int nShno = node->shno[nHou];
        if (trace) {
            qor_printf(1, __FILE__, __LINE__, "nTno(%d), nShno(%d)\n", nTno, nShno);
            qor_printf(1, __FILE__, __LINE__, "nDmy(%d)\n", line->dmy);
        }
        take_name(sTorName, line->tname);
        touri = nTno;
        if (line->dmy != 0) {
            if (const T_kj_nantouri* s = sub_line(nShno); s && s->dmy == 1) {
                take_name(sTorName, s->tname);
                touri = nShno;
                nRtn = 1;
            }
        }
        if (std::strcmp(sTorName, "*$XY") == 0) {
            sTorName[0] = '\0';
            if (nNanFlg) {
                const int ntp[2] = {node->ntp[0], node->ntp[1]};
                const T_kj_nantouri* sub[2] = {sub_line(ntp[0]), sub_line(ntp[1])};
                if (trace) {
                    qor_printf(1, __FILE__, __LINE__, "kj_setten[%d].ntp(%d, %d)\n", nNode, ntp[0], ntp[1]);
                    qor_printf(1, __FILE__, __LINE__, "nHou[%d]\n", nHou);
                    qor_printf(1, __FILE__, __LINE__, "nHoko[0](%d), nHoko[1][%d]\n", sub[0] ? sub[0]->hoko : -1,
                               sub[1] ? sub[1]->hoko : -1);
                }
                int pick = -1;
                for (int k = 0; k < 2 && pick < 0; ++k) {
                    if (sub[k] && sub[k]->hoko != nHou) pick = k;
                }
                if (pick < 0) {
                    // No line across: the first that exists, the second when
                    // both run the same way.
                    if (sub[0] && sub[1] && sub[0]->hoko == sub[1]->hoko) {
                        pick = 1;
                    } else if (sub[0]) {
                        pick = 0;
                    } else if (sub[1]) {
                        pick = 1;
                    }
                }
                if (pick >= 0) {
                    take_name(sTorName, sub[pick]->tname);
                    touri = ntp[pick];
                    nRtn = 1;
                }
            }
        }
    }
    if (nTouri) *nTouri = touri;
    if (trace) {
        qor_printf(1, __FILE__, __LINE__, "nTouri(%d), sTorName[%s]\n", touri, sTorName ? sTorName : "");
        qor_printf(1, __FILE__, __LINE__, "nRtn(%d)\n", nRtn);
    }
    QOR_DB_OUT;
    return nRtn;
}

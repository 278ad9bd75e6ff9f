// qor_hariGasyoIttai: the partner of a beam end joined with another into one gable.
#include "libc/ntb/qor_ntb_beam.h"

// gaslink of the end (gasend) chooses the pair of beam nToriHp: a tens
// digit of 1 pair A (partner1), any other non-zero value pair B (partner2);
// a pair is (beam, end, beam, end).
int qor_hariGasyoIttai(int hari, int nSe, int nToriHp, int* pHari, int* pSe)
{
    *pHari = *pSe = -1;
    const T_kj_harih* h = nSe == 0 || nSe == 1 ? ntb_harih(hari) : nullptr;
    const int k = h != nullptr ? h->gasend[nSe] : 0;
    const T_kj_harih* t = k != 0 ? ntb_harih(nToriHp) : nullptr;
    if (t == nullptr) return 0;
    int pair[4];
    for (int i = 0; i < 4; ++i) pair[i] = k / 10 == 1 ? t->partner1[i] : t->partner2[i];
    if (hari == pair[0]) {
        *pHari = pair[2];
        *pSe = pair[3];
    } else if (hari == pair[2]) {
        *pHari = pair[0];
        *pSe = pair[1];
    } else {
        return 0;
    }
    return 1;
}

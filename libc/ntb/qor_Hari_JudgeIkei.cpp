// qor_Hari_JudgeIkei: whether a beam end carries an odd-size flange mark.
#include "libc/ntb/qor_ntb_beam.h"

int qor_Hari_JudgeIkei(int hari, int seflg, int nUdFlg)
{
    const T_kj_harih* h = seflg == 0 || seflg == 1 ? ntb_harih(hari) : nullptr;
    if (h == nullptr) return 0;
    const int a = nUdFlg == 1 ? h->ikeideD[seflg][0] : h->ikeide[seflg][0];
    const int b = nUdFlg == 1 ? h->ikeideD[seflg][1] : h->ikeide[seflg][1];
    return a > 0 || b > 0 ? 1 : 0;
}

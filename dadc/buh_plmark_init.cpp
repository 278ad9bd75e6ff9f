// buh_plmark_init: a fresh plate-mark record.
#include "dadc/qor_engine.h"

void buh_plmark_init(T_buh_plmark& r)
{
    r = T_buh_plmark{};
    r.idx224 = -1;
    r.plzahp2 = -1;
    for (int i = 0; i < 3; ++i) r.idx384[i] = -1;
    r.kmarkfp = -1;
    for (int i = 0; i < 4; ++i) r.kakup[i] = -1;
    r.idx50 = -1;
    r.plsleevep = -1;
    for (int i = 0; i < 3; ++i) r.idx146[i] = -1;
    r.idx468 = -1;
}

// qor_hari_ToriaiArea: the connection-area length of the common settings.
#include "libc/ntb/qor_ntb_beamline.h"

int qor_hari_ToriaiArea(int /*nHarip*/, double* len)
{
    const T_kj_comspec* spec = ntb_comspec();
    *len = spec != nullptr ? spec->area_len[0] * 0.1 : 0.0;
    return 0;
}

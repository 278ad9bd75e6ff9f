// ssk_BHtanjyu: unit weight and painting surface of a built-up H section
// from its height, width, web thickness and flange thickness (mm).
#include "libc/kih/qor_kih.h"

#include "libc/db/qor_db.h"

int ssk_BHtanjyu(const double* size, double* tanw, double* mens)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) qor_printf(1, __FILE__, __LINE__, "size=%f %f %f %f\n", size[0], size[1], size[2], size[3]);
    // In centimetres: the cross-section (cm2) times the density gives kg/m.
    const double H = size[0] * 0.1, B = size[1] * 0.1, tw = size[2] * 0.1, tf = size[3] * 0.1;
    *tanw = ((H - 2 * tf) * tw + 2 * B * tf) * 7.85 / 10;
    *mens = (2 * B + H) / 50;
    if (trace) qor_printf(1, __FILE__, __LINE__, "tanw,mens=%f %f\n", *tanw, *mens);
    QOR_DB_OUT;
    return 0;
}

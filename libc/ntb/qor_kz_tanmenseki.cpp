// qor_kz_tanmenseki: the paint area of a section per metre and per face.
#include "libc/ntb/qor_ntb_joints.h"

#include "inc/qor_mas.h"
#include "libc/db/qor_db.h"

void qor_kz_tanmenseki(int kzcode, int index, const double* size, double* menseki, double* smenseki, int* getflg)
{
    QOR_DB_IN;
    *getflg = 1;
    *menseki = 0.0;
    for (int i = 0; i < 4; ++i) smenseki[i] = 0.0;
    const int S = _KQ(kzcode, _KZM);
    const double A = size[0], B = size[1], C = size[2];
    if (S == 4 || S == 41) {
        *menseki = (A + 2 * B) / 500.0;
        if (S == 41) *menseki /= 2.0;
    } else if (S == 30) {
        *menseki = (A + B) / 500.0;
    } else {
        // The master's paint area of the size, less the faces a paired or
        // lipped section does not paint.
        if (index >= 0 && static_cast<std::size_t>(index) < kzm_size.size())
            *menseki = kzm_size[static_cast<std::size_t>(index)].f[1];
        if (S == 9 || S == 11 || S == 42 || S == 43) *menseki -= A / 1000.0;
        else if (S == 12) *menseki -= (A + 2 * B + 4 * C) / 1000.0;
    }
    constexpr double pi = 3.1415926;
    double f[4] = {};
    bool listed = true;
    switch (S) {
    case 1: case 2: case 4: case 29: f[0] = A + B; f[1] = B; f[2] = A + B; f[3] = B; break;
    case 3: case 41: f[0] = (A + B) / 2; f[1] = C; f[2] = (A + B) / 2; f[3] = B; break;
    case 5: case 14: case 30: f[0] = A; f[1] = B; f[2] = A; f[3] = B; break;
    case 6: f[0] = f[1] = f[2] = f[3] = pi * A / 4; break;
    case 7: f[0] = A + 2 * B; f[1] = B; f[2] = A; f[3] = B; break;
    case 8: f[0] = A + B - C; f[1] = C; f[2] = A; f[3] = B; break;
    case 9: f[0] = A + B - C; f[1] = 2 * C; f[2] = A + B - C; f[3] = 2 * B; break;
    case 10: f[0] = A + 2 * B + 4 * C; f[1] = B; f[2] = A; f[3] = B; break;
    case 11: f[0] = A + 2 * B + 4 * C; f[1] = 2 * B; f[2] = A + 2 * B + 4 * C; f[3] = 2 * B; break;
    case 12: f[0] = A; f[1] = 2 * B; f[2] = A; f[3] = 2 * B; break;
    case 13: f[0] = A + 2 * B + 2 * C; f[1] = B; f[2] = A; f[3] = B; break;
    case 42: f[0] = A + 2 * B; f[1] = 2 * B; f[2] = A + 2 * B; f[3] = 2 * B; break;
    case 43: f[0] = A + 2 * B + 2 * C; f[1] = 2 * B; f[2] = A + 2 * B + 2 * C; f[3] = 2 * B; break;
    default: listed = false; break;
    }
    if (listed) {
        for (int i = 0; i < 4; ++i) smenseki[i] = f[i] / 1000.0;
        *getflg = 0;
    }
    if (QOR_DB_CHK(3))
        qor_printf(1, __FILE__, __LINE__, "S=%d menseki=%f smenseki=%f %f %f %f getflg=%d\n", S, *menseki, smenseki[0],
                   smenseki[1], smenseki[2], smenseki[3], *getflg);
    QOR_DB_OUT;
}

// qor_RecToPol: a rectangle as a closed polygon.
#include "libc/ntb/qor_ntb_joints.h"

#include "libc/db/qor_db.h"

void qor_RecToPol(int cflg, double b, double h, double cx, double cy, int* nt, double (*tz)[2])
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) {
        qor_printf(2, __FILE__, __LINE__, "cflg,b,h=%d %f %f\n", cflg, b, h);
        qor_printf(2, __FILE__, __LINE__, "cx,cy=%f %f\n", cx, cy);
    }
    *nt = 5;
    const double dx = b / 2, dy = h / 2;
    double xc = cx, yc = cy;
    switch (cflg) {
    case 0:
    case 4: xc = cx - dx; yc = cy - dy; break;
    case 1: xc = cx - dx; yc = cy + dy; break;
    case 2: xc = cx + dx; yc = cy + dy; break;
    case 3: xc = cx + dx; yc = cy - dy; break;
    default: break;
    }
    if (trace) {
        qor_printf(2, __FILE__, __LINE__, "dx,dy=%f %f\n", dx, dy);
        qor_printf(2, __FILE__, __LINE__, "xc,yc=%f %f\n", xc, yc);
    }
    const double wk[4][2] = {{xc + dx, yc + dy}, {xc + dx, yc - dy}, {xc - dx, yc - dy}, {xc - dx, yc + dy}};
    for (int i = 0; i < 4; ++i) {
        const int j = (cflg >= 0 && cflg <= 4) ? ((i - cflg) % 4 + 4) % 4 : i;
        tz[j][0] = wk[i][0];
        tz[j][1] = wk[i][1];
        if (trace) qor_printf(2, __FILE__, __LINE__, "i,j=%d %d\n", i, j);
    }
    tz[4][0] = tz[0][0];
    tz[4][1] = tz[0][1];
    if (trace) {
        for (int i = 0; i < 5; ++i) qor_printf(2, __FILE__, __LINE__, "tz[%d]=%f %f\n", i, tz[i][0], tz[i][1]);
        qor_printf(2, __FILE__, __LINE__, " nt=%d\n", *nt);
    }
    QOR_DB_OUT;
}

// qor_BHkikhantei: the web standard of a built-up H section.
#include "libc/ntb/qor_ntb_column.h"

#include "libc/db/qor_db.h"

int qor_BHkikhantei(int retFWtype, int kind, int kikakuW, int kikakuF, int* kikhantei)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) {
        qor_printf(2, __FILE__, __LINE__, ">>> retFWtype(%d), kzcode(%d)\n", retFWtype, kind);
        qor_printf(2, __FILE__, __LINE__, ">>> kikakuW(%d), kikakuF(%d)\n", kikakuW, kikakuF);
    }
    *kikhantei = -1;
    if (kind != 4 && kind != 41) {
        QOR_DB_OUT;
        return 0;
    }
    *kikhantei = 0;
    const int retFW = retFWtype / 10, rettype = retFWtype % 10;
    if (trace) qor_printf(2, __FILE__, __LINE__, "--- retFW(%d), rettype(%d)\n", retFW, rettype);
    int w = kikakuW;
    const int f = kikakuF;
    if (retFW == 1) {
        if (f > 0 && w != f) {
            *kikhantei = 1;
            w = f;
        } else if (f > 0) {
            if (rettype != 1) w = 0;
        } else if (rettype != 1) {
            w = 0;
        }
    } else if (w <= 0 || w == f) {
        w = rettype == 1 ? f : 0;
    } else {
        *kikhantei = 1;
    }
    if (trace) qor_printf(2, __FILE__, __LINE__, "<<< Wkik(%d), kikhantei(%d)\n", w, *kikhantei);
    QOR_DB_OUT;
    return w;
}

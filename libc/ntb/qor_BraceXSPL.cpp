// qor_BraceXSPL: the edge distances, pitch and gauge of a brace-list entry's
// splice (kinds 5 and 6) or cross detail (kinds 7 and 8); qor_BraceSPL: the
// size of its splice plate.
#include "libc/ntb/qor_ntb.h"

#include "libc/db/qor_db.h"

namespace {

bool splice_kind(int t) { return t == 5 || t == 6; }
bool cross_kind(int t) { return t == 7 || t == 8; }

// Rows of a bolt arrangement: 0 and 1 one row, 2 to 9 that many, two-digit
// codes their tens digit.
int rows_of(int gaset) { return gaset < 2 ? 1 : gaset < 10 ? gaset : gaset / 10; }

bool straight(int gaset) { return gaset >= 1 && gaset <= 5; }

// The staggered codes of the cross detail (tens digit: lines, 2 to 5).
bool staggered(int gaset)
{
    switch (gaset) {
    case 21: case 22: case 31: case 32: case 41: case 42: case 51: case 52: return true;
    default: return false;
    }
}

}  // namespace

void qor_BraceXSPL(int listp, int wf, double* e, double* e2, double* e3, double* p, double* g)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) qor_printf(2, __FILE__, __LINE__, "listp=%d wf=%d\n", listp, wf);
    *e = *e2 = *e3 = *p = *g = 0;
    const T_kj_bracelist* b = ntb_bracelist(listp);
    if (b) {
        if (trace) qor_printf(2, __FILE__, __LINE__, "kj_bracelist[listp].dadtype=%d\n", b->dadtype);
        if (splice_kind(b->dadtype)) {
            *e = b->gasee;
            *e2 = b->gasee2;
            *e3 = b->heri2;
            *p = b->gasep;
            *g = b->gauge1 / 10.0;
        } else if (cross_kind(b->dadtype)) {
            const int s = wf == 0 ? 0 : 1;
            const T_kj_bracelist_cross end = b->cross(0);
            const T_kj_bracelist_cross side = b->cross(s);
            // A wing-side value of 0 or less takes the end side's.
            const int sp = side.p > 0 ? side.p : end.p;
            const int se2 = side.e2 > 0 ? side.e2 : end.e2;
            const int se3 = side.e3 > 0 ? side.e3 : end.e3;
            const int sg = side.g > 0 ? side.g : end.g;
            const int sc = side.c > 0 ? side.c : end.c;
            const int ibol = s == 0 ? b->boltc : b->kamebc;
            const int gaset = (s == 0 ? b->rows : b->rows2);
            const int width = s == 0 ? b->len1 : b->len2;
            const int rows = rows_of(gaset);
            int d = 0;
            if (straight(gaset)) {
                d = (ibol / rows - 1) * sp + se2;
            } else if (staggered(gaset)) {
                int q = 0;
                qor_BraceCrossBOLT(0, gaset, ibol, &q);
                d = (2 * (q / rows) - 1 + (q % rows != 0 ? 1 : 0)) * sp + se2;
            }
            // The computed edge and the list's e2 change places.
            *e = se2;
            *e2 = (width - (2.0 * d + sc)) / 2;
            *e3 = se3;
            *p = sp;
            *g = sg;
        }
    }
    if (trace) qor_printf(2, __FILE__, __LINE__, "十字詳細 e=%f e2=%f e3=%f p=%f g=%f\n", *e, *e2, *e3, *p, *g);
    QOR_DB_OUT;
}

void qor_BraceSPL(int listp, int a, double* width, double* length, double* c)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) qor_printf(2, __FILE__, __LINE__, "listp=%d\n", listp);
    *width = *length = *c = 0;
    const T_kj_bracelist* b = ntb_bracelist(listp);
    if (b) {
        if (trace) qor_printf(2, __FILE__, __LINE__, "kj_bracelist[listp].dadtype=%d\n", b->dadtype);
        const int gaset = b->rows;
        const int rows = rows_of(gaset);
        const T_kj_bracelist_cross end = b->cross(0);
        if (splice_kind(b->dadtype)) {
            const int f = b->heri2 != 0 ? b->heri2 : b->gasee;
            *width = b->gauge1 / 10.0 * (rows - 1) + 2.0 * f;
            int x = 0;
            switch (gaset) {
            case 1: case 2: case 3: case 4: case 5: x = (b->boltc / rows - 1) * b->gasep + b->gasee + b->gasee2; break;
            case 20: case 21: case 30: case 31: case 40: case 41: case 50: case 51:
                x = (2 * (b->boltc / rows) - 1 + (b->boltc % rows != 0 ? 1 : 0)) * b->gasep + b->gasee + b->gasee2;
                break;
            default: break;
            }
            *c = end.c;
            *length = 2.0 * x + end.c;
        } else if (cross_kind(b->dadtype)) {
            *width = static_cast<double>(end.g) * (rows - 1) + 2.0 * end.e3;
            *length = a == 1 ? b->len2 : b->len1;
            *c = end.c;
        }
    }
    QOR_DB_OUT;
}

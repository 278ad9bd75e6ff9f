// qor_baseplane: the cut plane of a stud end on top of a column base.
#include "libc/ntb/qor_ntb_colmjnt.h"
#include "libc/ntb/qor_ntb_column.h"
#include "libc/ntb/qor_ntb_vec3.h"

#include "geometry/zx_line3d.h"
#include "libc/db/qor_db.h"

void qor_baseplane(int colm, int clist, int base, double* cutv, double* cutp)
{
    using namespace ntbvec;
    QOR_DB_IN;
    const ZxVector3d up{0.0, 0.0, 1.0};
    put(up, cutv);
    const T_kj_hashirah* c = ntb_hashirah(colm);
    if (c == nullptr) {
        QOR_DB_OUT;
        return;
    }
    double bt = 0, bb = 0, bh = 0, top = 0, bot = 0, ofs0 = 0, ofs1 = 0;
    int kei = 0, hon = 0, kzp = 0;
    qor_base_size(0, colm, base, clist, c->baserot, &bt, &bb, &bh, &top, &bot, &kei, &hon, &kzp, &ofs0, &ofs1);
    const ZxPoint3d level{0.0, 0.0, top + bot};
    ZxPoint3d p{};
    // A level stud never meets the base's top: its start point stands in.
    if (zxe030a(level, up, pt(c->cntz), pt(c->buzaiz[0]), 1e-6, &p) != 0) p = pt(c->cntz);
    put(p, cutp);
    if (QOR_DB_CHK(3)) {
        qor_printf(1, __FILE__, __LINE__, "colm,clist,base,top,bot=%d %d %d %f %f\n", colm, clist, base, top, bot);
        qor_printf(1, __FILE__, __LINE__, "cutp=%f %f %f\n", cutp[0], cutp[1], cutp[2]);
    }
    QOR_DB_OUT;
}

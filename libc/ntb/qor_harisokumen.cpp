// qor_harisokumen: one side face of a beam's outline at a position code, as
// a point and a unit normal.
#include "libc/ntb/qor_ntb_beamface.h"
#include "libc/ntb/qor_ntb_brace.h"

#include "libc/db/qor_db.h"
#include "libc/ntb/qor_ntb_vec3.h"

namespace {
constexpr int kPlaces = HARI_OUTLINE_PLACES;
constexpr int kJoints = 4;  // joints of qor_harijntsort2
}  // namespace

int qor_harisokumen(int hari, int pos, int men, double* p, double* v, double (*gtz)[3], double (*cen)[3])
{
    QOR_DB_IN;
    using namespace ntbvec;
    for (int k = 0; k < 3; ++k) p[k] = v[k] = 0.0;
    for (int i = 0; i < HARI_SIDE_OUTLINE_POINTS; ++i) gtz[i][0] = gtz[i][1] = gtz[i][2] = 0.0;
    for (int i = 0; i < 4; ++i) cen[i][0] = cen[i][1] = cen[i][2] = 0.0;
    int nj = 0, jinfo[kJoints][2];
    double jnt[kJoints];
    qor_harijntsort2(hari, &nj, jnt, jinfo);
    const int gtype = qor_hari_type(0, hari);
    // The outline generator by place: the bracket outline of an end (four
    // sections) or the straight element between the brackets (two).
    int bracket = -1, element = 0;
    switch (pos) {
    case 2: gtype == 3 ? (void)(element = 0) : (void)(bracket = 0); break;
    case 0:
    case 1:
    case 3: bracket = 0; break;
    case 12:
        if (gtype == 3 || gtype == 5)
            element = 1;
        else
            bracket = 1;
        break;
    case 10:
    case 11:
    case 13: bracket = 1; break;
    default: element = pos / 10 == 4 ? 1 : 0; break;
    }
    int n = 0;
    if (bracket >= 0) {
        int sflg = 0, ud = 0;
        double b[4][kPlaces][3], sdeha = 0.0, sdcen[2][3];
        qor_bragaikei(hari, bracket, nj, jnt, &n, b, cen, &sflg, &sdeha, sdcen, &ud);
        for (int s = 0; s < 4; ++s)
            for (int j = 0; j < kPlaces; ++j)
                for (int k = 0; k < 3; ++k) gtz[s * kPlaces + j][k] = b[s][j][k];
    } else {
        qor_harigaikei(hari, element, nj, jnt, &n, gtz, cen);
    }
    int s1 = 0, s2 = 1;
    qor_gaikeino(hari, pos, &s1, &s2);
    if (men >= 0 && men <= 3 && s1 >= 0 && s1 < 4 && s2 >= 0 && s2 < 4) {
        const ZxPoint3d o = pt(gtz[s1 * kPlaces + men]);
        const ZxVector3d a = dir(o, pt(gtz[s2 * kPlaces + men]));
        const ZxVector3d b = dir(o, pt(gtz[s1 * kPlaces + (men + 1) % 4]));
        put(o, p);
        put(unit(cross(a, b)), v);
    }
    if (QOR_DB_CHK(3))
        qor_printf(2, __FILE__, __LINE__, "hari,pos,men,s1,s2=%d %d %d %d %d v=%f %f %f\n", hari, pos, men, s1, s2, v[0],
                   v[1], v[2]);
    QOR_DB_OUT;
    return s1;
}

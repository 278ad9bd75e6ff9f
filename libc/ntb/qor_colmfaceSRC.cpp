// qor_colmfaceSRC: the faces of an SRC column's concrete along a member.
#include "libc/ntb/qor_ntb_column.h"

#include "libc/db/qor_db.h"

#include <cmath>

int qor_colmfaceSRC(int echk, int ncol, int nhari, int tanb, int khen, const double* sxyz, const double* exyz,
                    int* tzai, int* then, double* face, double* saks)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) {
        qor_printf(2, __FILE__, __LINE__, " >>> echk(%d), ncol(%d)\n", echk, ncol);
        qor_printf(2, __FILE__, __LINE__, " >>> nhari(%d), tanb(%d), khen(%d)\n", nhari, tanb, khen);
        qor_printf(2, __FILE__, __LINE__, " >>> sxyz(%f, %f)\n", sxyz[0], sxyz[1]);
        qor_printf(2, __FILE__, __LINE__, " >>> exyz(%f, %f)\n", exyz[0], exyz[1]);
    }
    *tzai = *then = -1;
    int rhen = -1;
    const T_kj_hashirah* c = ntb_hashirah(ncol);
    if (khen >= 0 && c != nullptr) {
        const double* at = tanb == 0 ? sxyz : exyz;
        const double* other = tanb == 0 ? exyz : sxyz;
        double hv[2] = {other[0] - at[0], other[1] - at[1]};
        const double len = std::hypot(hv[0], hv[1]);
        if (len > 0.0) {
            hv[0] /= len;
            hv[1] /= len;
        }
        face[1] = hv[0] * c->zure[0] + hv[1] * c->zure[1];
        if (trace) {
            qor_printf(2, __FILE__, __LINE__, " --- xy=(%f, %f)-(%f, %f)\n", sxyz[0], sxyz[1], exyz[0], exyz[1]);
            qor_printf(2, __FILE__, __LINE__, " --- hv=(%f, %f)\n", hv[0], hv[1]);
        }
        int zai[2], hen[2];
        double fc[2];
        const double back[2] = {-hv[0], -hv[1]};
        const int ir = qor_colmhennoSRC(1, ncol, khen, at, back, zai, hen, fc);
        if (trace) {
            qor_printf(2, __FILE__, __LINE__, " --- ir(%d)\n", ir);
            qor_printf(2, __FILE__, __LINE__, " --- zai=(%d, %d)\n", zai[0], zai[1]);
            qor_printf(2, __FILE__, __LINE__, " --- hen=(%d, %d)\n", hen[0], hen[1]);
            qor_printf(2, __FILE__, __LINE__, " --- fc =(%.1f, %.1f)\n", fc[0], fc[1]);
        }
        // Nothing met leaves the edges at -1 (qor_colmhennoSRC clears them to 0).
        if (ir == 0) {
            face[2] = *saks = fc[0];
            *tzai = zai[0];
            *then = hen[0];
            rhen = zai[0] == 2 ? 0 : (zai[0] == 1 ? 2 : hen[0]);
            face[0] = fc[1];
        }
    }
    if (trace) {
        qor_printf(2, __FILE__, __LINE__, " <<< *tzai(%d), *then(%d), rhen(%d)\n", *tzai, *then, rhen);
        qor_printf(2, __FILE__, __LINE__, " <<< face=(%.1f, %.1f, %.1f)\n", face[0], face[1], face[2]);
        qor_printf(2, __FILE__, __LINE__, " <<< *saks(%.1f)\n", *saks);
    }
    QOR_DB_OUT;
    return rhen;
}

// ssk_kouzaiw: the weight (kg) and painting surface (m2) of a length of steel
// section, by the weighing kind of its group: sections weighed by length
// (built-up and tapered sections from their dimensions), round sections with
// the perimeter of their diameter, and items weighed per piece.
#include "libc/kih/qor_kih.h"

#include "libc/db/qor_db.h"
#include "libc/kih/kih_sizetext.h"
#include "libc/ntb/qor_ntb.h"
#include "platform/numeric.h"

#include <cstdlib>
#include <string>

namespace {

bool text_sized(int g)
{
    switch (g) {
    case 21: case 22: case 23: case 24: case 44: case 45: case 46: case 47: case 48: case 49: case 58: return true;
    default: return false;
    }
}

// The painting surface per metre of a size record; sizes of the base
// masters carry none.
double surface_per_metre(int g, int index)
{
    int gindex = -1;
    if (kih_sizetouroku(g, &gindex, nullptr, nullptr) != 0) return 0;
    const T_kzm_touroku* grp = kih::registry_at(gindex);
    if (!grp || kih::master_kind(grp->sizeFileNo) != 0) return 0;
    const T_kzm_size* r = kzm_size.at(index);
    return r ? r->f[1] : 0;
}

}  // namespace

void ssk_kouzaiw(int kzcode, const std::int16_t* size, double length, double* weight, double* surface,
                 const char* ctype)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    const int g = qor_kouzaiQ(kzcode, _KZM);
    int syu = 0, kjo = 0, mai = 0;
    qor_kouzai(g, &syu, &kjo, &mai);
    mai = std::abs(mai);
    double tanjyu = 0, dims[6] = {};
    const int idx = kih_sizetanjyu(qor_kouzaiQ(kzcode, 2), size, &tanjyu, dims, ctype);
    *weight = 0;
    *surface = 0;
    if (trace) {
        qor_printf(1, __FILE__, __LINE__, ">>> ｺｰﾄﾞ(%d):ｻｲｽﾞ(%dx%dx%dx%d):長(%f) \n", kzcode, size[0], size[1], size[2],
                   size[3], length);
        qor_printf(1, __FILE__, __LINE__, "syu=%d kjo=%d mai=%d tanjyu=%f size=%f %f %f %f %f %f ctype=%.10s\n", syu,
                   kjo, mai, tanjyu, dims[0], dims[1], dims[2], dims[3], dims[4], dims[5], ctype ? ctype : "");
    }
    if (idx < 0) {
        if (text_sized(g)) {
            const std::string text = ctype ? std::string(ctype, strnlen(ctype, 10)) : std::string();
            qor_printf(1, __FILE__, __LINE__, "kih_sizetanjyu ｴﾗ-(%d) 鋼材 ｺ-ﾄﾞ(%d) ｻｲｽﾞ(%d %d %s %d) 異常です\n", idx,
                       kzcode, size[0], size[1], text.c_str(), size[3]);
        } else {
            qor_printf(1, __FILE__, __LINE__, "kih_sizetanjyu ｴﾗ-(%d) 鋼材 ｺ-ﾄﾞ(%d) ｻｲｽﾞ(%d %d %d %d) 異常です\n", idx,
                       kzcode, size[0], size[1], size[2], size[3]);
        }
        QOR_DB_OUT;
        return;
    }
    if (syu == 1 || syu == 2) {
        if (g == 57) {
            double w = 0, a = 0;
            ssk_TPjyuryou(size[3], dims, length, &w, &a);
            *weight = mai * w;
            *surface = mai * a;
        } else {
            double tanw = tanjyu, mens = 0;
            if (g == 4) {
                ssk_BHtanjyu(dims, &tanw, &mens);
            } else if (g == 30 || g == 63) {
                ssk_BBOXtanjyu(dims, &tanw, &mens);
            } else if (g == 41) {
                // A built-up T weighs half the H of twice its height.
                double h[6] = {dims[0] * 2, dims[1], dims[2], dims[3], dims[4], dims[5]};
                ssk_BHtanjyu(h, &tanw, &mens);
                tanw /= 2;
                mens /= 2;
            } else {
                mens = surface_per_metre(g, idx);
            }
            *weight = length * tanw * mai / 1000;
            *surface = length * mens * mai / 1000;
        }
    } else if (syu == 7) {
        const double mens = dims[0] * qor::kSinglePi / 1000;
        *weight = length * tanjyu / 1000;
        *surface = length * mens / 1000;
    } else if (syu == 8) {
        *weight = tanjyu;
    }
    if (trace) qor_printf(1, __FILE__, __LINE__, " <<< w, a = (%f,%f) \n", *weight, *surface);
    QOR_DB_OUT;
}

// qor_GetColmIdoC: the offset of a column's section centre from one of nine
// reference points of its section.
#include "libc/ntb/qor_ntb_column.h"

#include "libc/db/qor_db.h"

#include <cmath>

namespace {
// The factors of the section's width and depth per reference point 1 to 9.
constexpr double kFactor[9][2] = {{0.5, 0.5},  {0.5, 0.0},  {0.5, -0.5}, {0.0, -0.5}, {-0.5, -0.5},
                                  {-0.5, 0.0}, {-0.5, 0.5}, {0.0, 0.5},  {0.0, 0.0}};

double dist(const double* a, const double* b) { return std::hypot(b[0] - a[0], b[1] - a[1]); }

// The point of an SRC column's outline rectangle P0..P3 (clockwise from the
// corner of largest x and y) that stands for reference point kten 1 to 8.
void src_point(int kten, const double (*p)[3], double* cido)
{
    const double width = dist(p[1], p[2]), depth = dist(p[0], p[1]);
    switch (kten) {
    case 1: cido[0] = p[0][0]; cido[1] = p[0][1]; break;
    case 2: cido[0] = p[0][0]; cido[1] = p[2][1] + depth / 2; break;
    case 3: cido[0] = p[1][0]; cido[1] = p[1][1]; break;
    case 4: cido[0] = p[2][0] + width / 2; cido[1] = p[2][1]; break;
    case 5: cido[0] = p[2][0]; cido[1] = p[2][1]; break;
    case 6: cido[0] = p[2][0]; cido[1] = p[2][1] + depth / 2; break;
    case 7: cido[0] = p[3][0]; cido[1] = p[3][1]; break;
    default: cido[0] = p[3][0] + width / 2; cido[1] = p[3][1]; break;
    }
}
}  // namespace

int qor_GetColmIdoC(int colmp, int kten, double* cido)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) qor_printf(2, __FILE__, __LINE__, " >>> colmp(%d), kten(%d)\n", colmp, kten);
    cido[0] = cido[1] = 0.0;
    int ret = -1;
    const T_kj_hashirah* c = colmp < 0 ? nullptr : ntb_hashirah(colmp);
    if (c != nullptr && kten >= 1 && kten <= 9) {
        if (kten == 9) {
            ret = 0;
        } else if (const T_kj_hashiralist* l = ntb_hashiralist(c->clistp); l != nullptr) {
            const int src = l->SRC == 'C' ? 1 : 0;
            if (trace) {
                qor_printf(2, __FILE__, __LINE__, " --- kj_hashirah[%d].kaitenC = %d\n", colmp, c->kaitenC);
                qor_printf(2, __FILE__, __LINE__, " --- clistp(%d)\n", c->clistp);
                qor_printf(2, __FILE__, __LINE__, " --- srcflg(%d)\n", src);
            }
            if (src) {
                // The outline rectangle of the skeleton, unturned and about the column's centre.
                int gc = 0, dropped = 0;
                double gai[3][SRC_GAIKEI_POINTS][3] = {};
                qor_ntb_SRCgaikei(1, 0, 0, colmp, &gc, gai, &dropped);
                if (trace) {
                    qor_printf(2, __FILE__, __LINE__, " -C- tc(%d)\n", gc);
                    for (int i = 0; i < gc; ++i)
                        qor_printf(2, __FILE__, __LINE__, " -C- txy[%d]=(%.1f, %.1f)\n", i, gai[1][i][0], gai[1][i][1]);
                }
                if (gc == 5) {
                    src_point(kten, gai[1], cido);
                    ret = 0;
                }
            } else {
                // The steel outline (doubled sections widened by their joints' gap).
                int nt = 0;
                double txy[KZDAN_POINT_MAX][2];
                qor_colmdan(1, colmp, &nt, txy);
                if (trace) {
                    qor_printf(2, __FILE__, __LINE__, " -S- tc(%d)\n", nt);
                    for (int i = 0; i < nt; ++i)
                        qor_printf(2, __FILE__, __LINE__, " -S- txy[%d]=(%.1f, %.1f)\n", i, txy[i][0], txy[i][1]);
                }
                if (nt >= 3) {
                    const double width = std::hypot(txy[2][0] - txy[1][0], txy[2][1] - txy[1][1]);
                    const double depth = std::hypot(txy[1][0] - txy[0][0], txy[1][1] - txy[0][1]);
                    const double* f = kFactor[kten - 1];
                    if (trace) {
                        qor_printf(2, __FILE__, __LINE__, " -S- size=(%.1f, %.1f)\n", width, depth);
                        qor_printf(2, __FILE__, __LINE__, " -S- factor=(%.1f, %.1f)\n", f[0], f[1]);
                    }
                    cido[0] = width * f[0];
                    cido[1] = depth * f[1];
                    ret = 0;
                }
            }
        }
    }
    if (trace) {
        qor_printf(2, __FILE__, __LINE__, " <<< cido=(%.1f, %.1f)\n", cido[0], cido[1]);
        qor_printf(2, __FILE__, __LINE__, " <<< ret(%d)\n", ret);
    }
    QOR_DB_OUT;
    return ret;
}

// qor_gus_size: the lengths and the bolt layout of a gusset plate.
#include "libc/ntb/qor_ntb_joints.h"

#include "libc/db/qor_db.h"

#include <cmath>
#include <iterator>
#include <numbers>

// Arguments: the clearance type (negative: the job settings' plate clearance, doubled
// for -10), the joint cut jcut (2, 4 count as 0; 3, 5 as 1), the row code
// boltp (rows, or rows x 10 + stagger 1 or 2), the across flag yoko, the bolt
// count hon, the edge form heri (1 or 2), the plate thickness sei, the pitches
// pp (across rows, along a row), the end and edge distances ee, the offsets
// cc, the member angle rad and the third edge distance ee3.
// Out: the three lengths sl, gl and rl, the row count nn, the bolts and the
// length of each row (the first GUS_ROW_MAX rows), the plate length fkata and
// the cut fcutn.
void qor_gus_size(int clrtype, int jcut, int boltp, int yoko, int hon, int heri, double sei, const double* pp,
                  const double* ee, const double* cc, double rad, double ee3, double* sl, double* gl, double* rl,
                  int* nn, int* bhon, double* bl, double* fkata, double* fcutn)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (jcut == 2 || jcut == 4) jcut = 0;
    if (jcut == 3 || jcut == 5) jcut = 1;
    const double arad = std::fabs(rad);
    const double sn = (heri == 2 || jcut == 1) ? 1.0 : std::sin(arad);
    double kcl = 0.0;
    const T_kj_comspec* spec = ntb_comspec();
    if (spec != nullptr) {
        if (clrtype < 0) {
            kcl = spec->gus_kcl * (clrtype == -10 ? 2.0 : 1.0);
        } else if (clrtype < static_cast<int>(std::size(spec->gusclr_type))) {
            kcl = spec->gusclr_type[clrtype];
        }
    }
    const double alfa = std::fabs(std::numbers::pi / 2.0 - arad);
    if (trace) {
        qor_printf(2, __FILE__, __LINE__, "sn,kcl=%f,%f\n", sn, kcl);
        qor_printf(2, __FILE__, __LINE__, "alfa=%f\n", alfa);
    }

    const bool stagger = boltp > 9;
    int rows = stagger ? boltp / 10 : boltp;
    if (boltp <= 0) rows = 1;
    *nn = rows;
    const int mm = hon / rows + (hon % rows > 0 ? 1 : 0);
    if (trace) qor_printf(2, __FILE__, __LINE__, "nn=%d\n", rows);

    double b1 = (mm - 1) * pp[1];
    double b2;
    if (stagger) {
        b2 = (mm - 2) * pp[1];
    } else {
        b1 *= 0.5;
        b2 = b1;
    }
    const double pt = (rows - 1) * pp[0];
    sl[0] = arad <= 0.001 ? cc[0] : cc[1] / std::sin(arad) + cc[0];

    // A staggered row takes the parity of its distance from the last row:
    // stagger 1 gives the odd rows a bolt less, any other stagger the even.
    const bool odd_short = boltp % 10 == 1;
    for (int i = 0; i < rows; ++i) {
        bool full = true;
        if (stagger) {
            const bool odd = (rows - 1 - i) % 2 != 0;
            full = odd_short ? !odd : odd;
        }
        if (i < GUS_ROW_MAX) {
            bhon[i] = full ? mm : mm - 1;
            bl[i] = full ? b1 : b2;
        }
    }
    if (rows > GUS_ROW_MAX) qor_printf(1, __FILE__, __LINE__, "nn=%d: rows past %d are not stored\n", rows, GUS_ROW_MAX);
    const int kept = rows < GUS_ROW_MAX ? rows : GUS_ROW_MAX;

    const double e3 = (heri == 2 && jcut == 0) ? std::tan(alfa) * sei * 0.5 : 0.0;
    *fcutn = e3;
    const double u = (pt * 0.5 + ee[1]) / sn;
    bool divide_rows = false;
    if (yoko != 0) {
        if (heri == 1) {
            sl[1] = sl[0] + b1 + ee[0] / sn;
            sl[2] = sl[0] + 2.0 * b1 + (ee[0] + ee3) / sn;
            *fkata = 2.0 * b1 + (ee[0] + ee3 + kcl) / sn;
        } else {
            sl[1] = (b1 + ee[0]) / sn + sl[0] + e3;
            const double h = 2.0 * b1 + ee[0] + ee3;
            sl[2] = h / sn + sl[0] + e3;
            *fkata = (h + kcl) / sn + e3;
            divide_rows = true;
        }
        *rl = u;
        *gl = pt / sn;
    } else {
        sl[1] = u + sl[0] + e3;
        const double g = ee[1] + ee3 + pt;
        sl[2] = g / sn + sl[0] + e3;
        *fkata = (g + kcl) / sn + e3;
        *gl = pt / sn;
        if (heri == 1) {
            *rl = b1 + ee[0];
        } else {
            *rl = (b1 + ee[0]) / sn;
            divide_rows = true;
        }
    }
    if (divide_rows) {
        for (int i = 0; i < kept; ++i) bl[i] /= sn;
    }
    if (trace) {
        for (int i = 0; i < kept; ++i) qor_printf(2, __FILE__, __LINE__, "bhon[%d]=%d\n", i, bhon[i]);
        for (int i = 0; i < kept; ++i) qor_printf(2, __FILE__, __LINE__, "bl[%d]=%f\n", i, bl[i]);
        qor_printf(2, __FILE__, __LINE__, "sl=%f,%f,%f\n", sl[0], sl[1], sl[2]);
        qor_printf(2, __FILE__, __LINE__, "gl,rl=%f,%f\n", *gl, *rl);
        qor_printf(2, __FILE__, __LINE__, "fkata,fcutn=%f,%f\n", *fkata, *fcutn);
    }
    QOR_DB_OUT;
}

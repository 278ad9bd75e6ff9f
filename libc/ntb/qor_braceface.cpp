// qor_braceface: where the end of a brace stops against the beam, column or
// base it is fixed to.
#include "libc/ntb/qor_ntb_brace.h"
#include "libc/ntb/qor_ntb_column.h"

#include "geometry/zx_line3d.h"
#include "libc/db/qor_db.h"
#include "libc/etc/qor_etc.h"
#include "platform/numeric.h"

#include <cstdlib>

int qor_braceface(char yk, int brace, int seflg, int vlist, char cg, int ins, int hno, int hinfo, const double* bracep,
                  const double* bracevec, double clear, double* xpoint, double* xmen, int* getfln)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) {
        qor_printf(2, __FILE__, __LINE__, "yk,cg=%c %c\n", yk, cg);
        qor_printf(2, __FILE__, __LINE__, "brace,seflg,vlist,ins=%d %d %d %d\n", brace, seflg, vlist, ins);
        qor_printf(2, __FILE__, __LINE__, "hno,hinfo=%d %d\n", hno, hinfo);
        qor_printf(2, __FILE__, __LINE__, "bracep=%f %f %f\n", bracep[0], bracep[1], bracep[2]);
        qor_printf(2, __FILE__, __LINE__, "bracevec=%f %f %f\n", bracevec[0], bracevec[1], bracevec[2]);
        qor_printf(2, __FILE__, __LINE__, "clear=%f\n", clear);
    }
    const T_kj_bracelist* l = vlist >= 0 ? ntb_bracelist(vlist) : nullptr;
    const int bsflg = l != nullptr ? l->bsflg : 0;
    if (trace && l != nullptr) qor_printf(2, __FILE__, __LINE__, "bsflg=%d\n", bsflg);
    // The plate allowance: four times the fitting's thickness, else the list's plate.
    double g = 0.0;
    if (bsflg == 1 || bsflg == 2) {
        int isize[4] = {};
        double fsize[11] = {};
        if (bsflg != 2 && std::atof(qor_getenv("QOR_KZOPTION").c_str()) != 0.0)
            qor_BSk_size(yk, brace, seflg, isize, fsize);
        else
            qor_BS_size(yk, brace, seflg, isize, fsize);
        g = 4 * fsize[9];
    } else {
        g = l != nullptr ? l->gatu / 10.0 : 0.0;
        if (ins == 4) {
            g *= 3;
            ins = 0;
        }
    }
    const int code = bsflg < 1 ? (yk == 'Y' ? 1 : 2) : (yk == 'Y' ? 3 : 4);
    int ret = -1;
    *getfln = -1;
    if (cg == 'G') {
        ret = qor_brace_hari(code, ins, hno, hinfo, brace, seflg, bracep, bracevec, clear, 0.001, g, xpoint, xmen);
    } else if (cg == 'C') {
        ret = qor_brace_colm(code, ins, hno, hinfo, brace, seflg, bracep, bracevec, clear, 0.001, g, xpoint, xmen);
    } else if (cg == 'B') {
        // A base: the horizontal plane at the wall brace's base point raised by the base height.
        const T_kj_chukyaku* base = l != nullptr && l->basep >= 0 ? ntb_chukyaku(l->basep) : nullptr;
        const double m = base != nullptr ? base->plate[0] / 10.0 : 0.0;
        const T_kj_braceh* b = seflg == 0 || seflg == 1 ? ntb_braceKh(brace) : nullptr;
        for (int k = 0; k < 3; ++k) {
            xpoint[k] = bracep[k];
            xmen[k] = k == 2 ? 1.0 : 0.0;
        }
        if (b != nullptr) {
            const double* e = b->basept[seflg];
            ZxPoint3d x{};
            if (zxe030a(ZxPoint3d{e[0], e[1], e[2] + m + clear}, ZxVector3d{0.0, 0.0, 1.0},
                        ZxPoint3d{bracep[0], bracep[1], bracep[2]},
                        ZxVector3d{bracevec[0], bracevec[1], bracevec[2]}, qor::kTolBatch, &x) == 0) {
                xpoint[0] = x.x;
                xpoint[1] = x.y;
                xpoint[2] = x.z;
                ret = 0;
            }
        }
    }
    if (trace) {
        qor_printf(2, __FILE__, __LINE__, "xpoint(%.1f, %.1f, %.1f)\n", xpoint[0], xpoint[1], xpoint[2]);
        qor_printf(2, __FILE__, __LINE__, "xmen(%f, %f, %f)\n", xmen[0], xmen[1], xmen[2]);
        qor_printf(2, __FILE__, __LINE__, "ret=%d\n", ret);
        qor_printf(2, __FILE__, __LINE__, "getfln=%d\n", *getfln);
    }
    QOR_DB_OUT;
    return ret;
}

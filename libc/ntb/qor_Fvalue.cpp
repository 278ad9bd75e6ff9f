// qor_Fvalue: the design strength F of a steel grade by plate thickness.
#include "libc/ntb/qor_ntb_boltlay.h"

#include "platform/numeric.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// Grade, F up to 40 mm, F above 40 mm (N/mm2), searched in this order up to
// the row "END".
struct FRow {
    const char* grade;
    const char* thin;
    const char* thick;
};
constexpr FRow kTable[] = {
    {"SN400", "235", "215"},   {"SNR400", "235", "215"},  {"STKR400", "235", "215"}, {"SN490", "325", "295"},
    {"SNR490", "325", "295"},  {"STKN490", "325", "295"}, {"SS400", "235", "215"},   {"STK400", "235", "215"},
    {"STKR400", "235", "215"}, {"SSC400", "235", "215"},  {"SWH400", "235", "215"},  {"SS490", "275", "255"},
    {"SS540", "375", "375"},   {"SM400", "235", "215"},   {"SMA400", "235", "215"},  {"SM490", "325", "295"},
    {"SM490Y", "325", "295"},  {"SMS490", "325", "295"},  {"STKR490", "325", "295"}, {"STK490", "325", "295"},
    {"SM520", "355", "335"},   {"SM570", "400", "400"},   {"BCR235", "235", "235"},  {"BCP235", "235", "235"},
    {"BCP325", "325", "325"},  {"END", "", ""},
};

// The thickness that divides the two values, with the batch tolerance.
constexpr double kLimit = 40.0;
constexpr double kTol = qor::kTolBatch;

}  // namespace

int qor_Fvalue(const char* grade, double t, double* F)
{
    if (!grade) return 1;
    for (const FRow& row : kTable) {
        if (std::strcmp(row.grade, "END") == 0) break;
        if (!std::strstr(grade, row.grade)) continue;
        const bool thin = t < kLimit - kTol || std::fabs(t - kLimit) <= kTol;
        *F = std::atof(thin ? row.thin : row.thick);
        return 0;
    }
    return 1;
}

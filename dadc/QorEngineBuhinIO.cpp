// QorEngineBuhinIO: the part file set of the part development.
#include "dadc/qor_engine.h"

#include "libc/db/qor_db.h"
#include "libc/fil/qor_fil.h"

namespace {

constexpr int kParts[] = {521, 522, 507, 506, 503, 514, 515, 513, 536, 544, 534, 524, 512,
                          539, 538, 531, 532, 523, 528, 505, 526, 511, 535, 502, 510, 504,
                          548, 545, 547, 546, 520, 537, 525, 518, 516, 519, 530, 529};
constexpr int kStartNo = 527;
constexpr int kPartErrors = 480;

}  // namespace

void QorEngineBuhinIO(int mode, int flag3d)
{
    QOR_DB_IN;
    if (mode == 2) {
        for (int fno : kParts) qor_filkanri(2, 4, fno - 500);
    }
    for (int fno : kParts) qor_filBuhin(fno, mode, 1);
    // The mark start numbers are read on every allocation, so that those of
    // earlier runs survive it.
    if (!flag3d) qor_filBuhin(kStartNo, mode == 0 || mode == 5 ? 0 : mode, 1);
    qor_filBuhinerr(kPartErrors, mode, 0);
    if (mode == 2) {
        qor_filinp(KJ_INPDOUB_FILNO, 2, 0);
        qor_filinp(KJ_INPMOYA_FILNO, 2, 0);
        qor_filinp(KJ_INPYUKA_FILNO, 2, -1);
    }
    QOR_DB_OUT;
}

// qor_abolt_bsumicut: the corner cuts of a base plate from their short text:
// corners separated by "/", the two dimensions of a corner by ",", a leading
// "C" for a chamfer ("50,50", "50,50/30,30", "C10,C10").
#include "libc/ntb/qor_ntb.h"

#include "libc/db/qor_db.h"
#include "libc/etc/qor_etc.h"
#include "platform/numeric.h"

#include <cstdlib>
#include <cstring>

namespace {
// The caller's field array holds eight corner fields; four corners are used.
constexpr int kFields = 8;
constexpr int kCorners = 4;
}  // namespace

int qor_abolt_bsumicut(const char* isumi, QorSumiCut* sumicut)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) qor_printf(2, __FILE__, __LINE__, ">>>isumi[%s]\n", isumi);
    for (int i = 0; i < kCorners; ++i) sumicut[i] = QorSumiCut{0, 0, 0};
    char fields[kFields][80];
    const int mcut = qor_strsplit(isumi, "/", fields, kFields);
    if (trace) qor_printf(2, __FILE__, __LINE__, "---mcut[%d]\n", mcut);
    int ret = 0;
    if (mcut == 0) {
        ret = 1;
    } else {
        bool chamfered = false;  // a chamfer anywhere in the text
        for (int i = 0; i < mcut && i < kCorners; ++i) {
            if (fields[i][0] == '\0') continue;
            char parts[2][80];
            const int ccut = qor_strsplit(fields[i], ",", parts, 2);
            if (trace) qor_printf(2, __FILE__, __LINE__, "---ccut[%d]\n", ccut);
            if (ccut == 0) break;
            QorSumiCut& c = sumicut[i];
            bool chamfer_here = false;  // a chamfer part earlier in this field
            for (int j = 0; j < ccut && j < 2; ++j) {
                const bool chamfer = parts[j][0] == 'C';
                const double v = std::atof(parts[j] + (chamfer ? 1 : 0));
                if (chamfer) chamfered = true;
                if (v <= qor::kTolBatch) continue;
                (j == 0 ? c.cut1 : c.cut2) = qor::to_int32(v * 10);
                if (chamfer) {
                    c.chamfer = 1;
                    chamfer_here = true;
                } else {
                    c.chamfer = chamfer_here ? 1 : 0;
                }
            }
            if (c.cut1 == 0 || c.cut2 == 0) c.cut1 = c.cut2 = 0;
        }
        // One square cut given once stands for all four corners.
        if (mcut == 1 && !chamfered && sumicut[0].cut1 != 0 && sumicut[0].cut2 != 0)
            for (int i = 1; i < kCorners; ++i) sumicut[i] = sumicut[0];
    }
    if (trace) {
        for (int i = 0; i < kCorners; ++i)
            qor_printf(2, __FILE__, __LINE__, "<<<sumicut[%d]=[%d, %d, %d]\n", i, sumicut[i].cut1, sumicut[i].cut2,
                       sumicut[i].chamfer);
        qor_printf(2, __FILE__, __LINE__, "<<<ret[%d]\n", ret);
    }
    QOR_DB_OUT;
    return ret;
}

// qor_undefined_error: the stop of a run that met data it has no rule for.
#include "libc/kih/qor_kih.h"

#include "libc/etc/qor_etc.h"
#include "platform/stop.h"

namespace {

constexpr int kSystemModal = 0x1000;  // the system-modal message box style
constexpr int kStopCode = 1;

}  // namespace

void qor_undefined_error()
{
    qor_MessageBox(nullptr, "\n\n　　　　確認\n\n", "未定義エラー", MB_OK | kSystemModal);
    qor::stop(kStopCode);
}

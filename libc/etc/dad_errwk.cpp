// dad_errwk: the structure adjustment's error work list.
#include "libc/etc/dad_error.h"

#include "platform/reset.h"

QorArray<T_dad_errwk> dad_errwk("dad_errwk");
int dad_ec = 0;

namespace {
const bool g_registered = qor::register_reset([] { dad_ec = 0; });
}  // namespace

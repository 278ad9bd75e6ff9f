// dad_errwk: the structure adjustment's error work list, its suppression
// flag and its stop-on-limit flags.
#include "libc/etc/dad_error.h"

#include "platform/reset.h"

QorArray<T_dad_errwk> dad_errwk("dad_errwk");
int dad_ec = 0;
int dad_error_suppress = 0;
int dad_limit_stop_mode = 0;
int dad_limit_stop = 0;

namespace {
const bool g_registered = qor::register_reset([] { dad_ec = dad_error_suppress = dad_limit_stop_mode = dad_limit_stop = 0; });
}  // namespace

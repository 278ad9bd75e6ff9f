// dad_Error_Printf: one finding of the structure adjustment, listed in the
// adjustment error list and remembered in the error work list.
#include "libc/etc/dad_error.h"

#include "libc/etc/qor_etc.h"
#include "platform/cp932.h"

#include <cstdio>
#include <string>

namespace {
constexpr std::size_t kMessageLen = 1024;  // the formatted message is cut to 1023 bytes
}  // namespace

int dad_Error_PrintfArgs(int n, int syu, int point, const char* name, int line, std::span<const MoxFormatArg> args)
{
    char format[256];
    int level = QOR_ERR_W0;
    dad_GetErrMessage(n, format, &level);
    std::string message;
    MoxFormatArgs(message, format, args);
    message = qor::cp932::cut(message, kMessageLen - 1);
    char where[320];
    std::snprintf(where, sizeof where, "%s(%d)", name ? name : "", line);
    int no = -1;
    if (dad_error_suppress != 1) no = qor_error(where, message.c_str(), level);
    dad_Error_Put(no, syu, point, n);
    return no;
}

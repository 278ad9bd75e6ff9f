// qor_getdatetime: the date stamp of lists and titles, as six short texts.
#include "libc/fil/qor_fil.h"

#include "platform/env.h"

#include <cstdio>
#include <ctime>

// Fills the caller's buffers with the local time: the year with "%4d" (at
// least 5 bytes), month, day, hour, minute and second with "%2d" (at least 3
// bytes each; a value below 10 is a blank and the digit). Unattended runs
// (QOR_AUTO_MODE = 1) get the fixed stamp 9999-12-31 11:22:33 so that their
// lists compare equal from run to run. Returns 0.
int qor_getdatetime(char* year, char* month, char* day, char* hour, char* minute, char* second)
{
    int v[6] = {9999, 12, 31, 11, 22, 33};
    if (qor::env::get_int("QOR_AUTO_MODE") != 1) {
        const std::time_t now = std::time(nullptr);
        std::tm t{};
        localtime_r(&now, &t);
        v[0] = t.tm_year + 1900;
        v[1] = t.tm_mon + 1;
        v[2] = t.tm_mday;
        v[3] = t.tm_hour;
        v[4] = t.tm_min;
        v[5] = t.tm_sec;
    }
    char* out[6] = {year, month, day, hour, minute, second};
    for (int i = 0; i < 6; ++i) {
        if (out[i]) std::snprintf(out[i], i == 0 ? 5 : 3, i == 0 ? "%4d" : "%2d", v[i]);
    }
    return 0;
}

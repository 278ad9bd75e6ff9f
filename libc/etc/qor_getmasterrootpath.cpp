// qor_getmasterrootpath: the master folder under the master root.
#include "libc/etc/qor_etc.h"
#include "libc/etc/qor_folder.h"

#include "platform/env.h"
#include "platform/path.h"

// Returns QOR_MASTER_ROOT followed directly by "master/" (the value is expected
// to end with a separator; none is inserted), else the home folder + "master/".
// Computed on every call; the buffer is overwritten by the next call.
const char* qor_getmasterrootpath()
{
    thread_local std::string buf;
    if (auto v = qor::env::get("QOR_MASTER_ROOT")) {
        buf = qor::path::normalize(*v) + "master/";
    } else {
        buf = qor_folder::home() + "master/";
    }
    return buf.c_str();
}

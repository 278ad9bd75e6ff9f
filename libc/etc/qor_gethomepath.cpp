// qor_gethomepath: the home folder of the system.
#include "libc/etc/qor_etc.h"

#include "platform/env.h"
#include "platform/path.h"

// Returns QOR_HOME (else "/u/qor/") with a trailing separator, followed by
// `file` when one is given. A variable set to an empty text gives "".
// The buffer belongs to the calling thread and is overwritten by the next call.
const char* qor_gethomepath(const char* file)
{
    thread_local std::string buf;
    std::string folder = qor::env::get("QOR_HOME").value_or("/u/qor/");
    if (folder.empty()) {
        buf.clear();
        return buf.c_str();
    }
    buf = qor::path::with_sep(folder);
    if (file) buf += qor::path::normalize(file);
    return buf.c_str();
}

// qor_gettoolpath: the tool folder of the system.
#include "libc/etc/qor_etc.h"

#include "platform/env.h"
#include "platform/path.h"

// Returns QOR_TOOL (else the home folder + "tool/") with a trailing separator,
// followed by `file` when one is given. An empty folder text is returned as it is.
const char* qor_gettoolpath(const char* file)
{
    thread_local std::string buf;
    auto v = qor::env::get("QOR_TOOL");
    std::string folder = v ? *v : std::string(qor_gethomepath()) + "tool/";
    if (folder.empty()) {
        buf.clear();
        return buf.c_str();
    }
    buf = qor::path::with_sep(folder);
    if (file) buf += qor::path::normalize(file);
    return buf.c_str();
}

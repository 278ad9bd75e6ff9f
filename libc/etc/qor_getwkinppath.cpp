// qor_getwkinppath: the default job folder.
#include "libc/etc/qor_etc.h"
#include "libc/etc/qor_folder.h"

#include "platform/env.h"
#include "platform/path.h"

// Returns QOR_DATA_ROOT (else the home folder), a separator when the text is
// not empty and lacks one, "wkinp/", then `file` when one is given.
const char* qor_getwkinppath(const char* file)
{
    thread_local std::string buf;
    auto v = qor::env::get("QOR_DATA_ROOT");
    std::string root = v ? *v : qor_folder::home();
    buf = qor::path::with_sep(root) + "wkinp/";
    if (file) buf += qor::path::normalize(file);
    return buf.c_str();
}

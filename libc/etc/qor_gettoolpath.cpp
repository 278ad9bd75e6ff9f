// qor_gettoolpath: the tool folder of the system.
#include "libc/etc/qor_etc.h"
#include "libc/etc/qor_folder.h"

// Returns QOR_TOOL (else the home folder + "tool/") with a trailing separator,
// followed by `file` when one is given. An empty folder text is returned as it is.
const char* qor_gettoolpath(const char* file)
{
    thread_local std::string buf;
    return qor_folder::compose(buf, qor_folder::from_env_or_home("QOR_TOOL", "tool/"), file);
}

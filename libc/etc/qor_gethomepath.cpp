// qor_gethomepath: the home folder of the system.
#include "libc/etc/qor_etc.h"
#include "libc/etc/qor_folder.h"

#include "platform/env.h"

// Returns QOR_HOME (else "/u/qor/") with a trailing separator, followed by
// `file` when one is given. A variable set to an empty text gives "".
// The buffer belongs to the calling thread and is overwritten by the next call.
const char* qor_gethomepath(const char* file)
{
    thread_local std::string buf;
    return qor_folder::compose(buf, qor_folder::home(), file);
}

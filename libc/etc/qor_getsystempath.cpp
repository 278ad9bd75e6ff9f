// qor_getsystempath: the system folder, computed once per process.
#include "libc/etc/qor_etc.h"
#include "libc/etc/qor_folder.h"

// Returns the system folder with a trailing separator, followed by `file`
// when one is given: the folder computed by an earlier call, else QOR_SYSTEM,
// else the home folder + "system/". Once computed it stays for the process;
// an empty text is returned as it is and not kept.
const char* qor_getsystempath(const char* file)
{
    static qor_folder::Cached folder("QOR_SYSTEM", "system/");
    thread_local std::string buf;
    return folder.get(buf, file);
}

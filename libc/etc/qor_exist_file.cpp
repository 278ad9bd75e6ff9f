// qor_exist_file: tests whether a file or folder exists.
#include "libc/etc/qor_etc.h"

#include "platform/path.h"

// Returns 1 when folder/name exists (file or folder), else 0.
int qor_exist_file(const char* folder, const char* name)
{
    const std::string path = name ? qor::path::join(folder ? folder : "", name)
                                  : qor::path::normalize(folder ? folder : "");
    return qor::path::exists(path) ? 1 : 0;
}

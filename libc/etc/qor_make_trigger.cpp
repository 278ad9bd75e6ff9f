// qor_make_trigger: raises a trigger file (an empty file whose presence says a step is due).
#include "libc/etc/qor_etc.h"

#include "libc/db/qor_db.h"
#include "platform/path.h"

#include <cstdio>

// Creates folder/name as an empty file unless it exists; an existing file is
// left untouched. Returns 1 when the file exists afterwards, 0 when it could
// not be created (logged with the caller two calls up).
int qor_make_trigger(const char* folder, const char* name)
{
    const std::string path = name ? qor::path::join(folder ? folder : "", name)
                                  : qor::path::normalize(folder ? folder : "");
    if (qor::path::exists(path)) return 1;
    std::FILE* fp = std::fopen(qor::path::to_os(path).c_str(), "w+b");
    if (!fp) {
        const std::string where = qor_stack_backtrace(4);
        qor_printf(1, __FILE__, __LINE__, "qor_make_trigger %s open err(%s)\n", path.c_str(), where.c_str());
        return 0;
    }
    std::fclose(fp);
    return 1;
}

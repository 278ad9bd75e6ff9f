// dad_AdjustData_fileAt: the adjustment's output set against another folder.
#include "dadc/dad_adjust.h"
#include "dadc/qor_engine.h"

#include "libc/etc/qor_etc.h"
#include "platform/path.h"

#include <string>

void dad_AdjustData_fileAt(int mode, const char* folder)
{
    const std::string kept = qor_wkinp_path;
    if (folder) qor_wkinp_path = qor::path::with_sep(folder);
    dad_AdjustData_file(mode);
    if (folder) qor_wkinp_path = kept;
}

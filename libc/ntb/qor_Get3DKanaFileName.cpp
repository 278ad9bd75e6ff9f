// qor_Get3DKanaFileName: the path of a fitting's 3D data or three-view file.
#include "libc/ntb/qor_ntb_names.h"

#include "platform/path.h"

#include <cstdio>
#include <string>

char* qor_Get3DKanaFileName(char* out, std::size_t outsize, int kind, const char* kname, const char* sname,
                            const char* hinban, const char* folder2, const char* folder1)
{
    if (!out || outsize == 0) return out;
    out[0] = '\0';
    const char* ext = kind == 0 ? "vtm" : kind == 1 ? "w4j" : nullptr;
    if (!ext) return out;
    const std::string file = std::string(kname ? kname : "") + "_" + (sname ? sname : "") + "_" +
                             (hinban ? hinban : "") + "." + ext;
    std::string path = qor::path::join(folder1 ? folder1 : "", file);
    if (!qor::path::exists(path)) path = qor::path::join(folder2 ? folder2 : "", file);
    std::snprintf(out, outsize, "%s", path.c_str());
    return out;
}

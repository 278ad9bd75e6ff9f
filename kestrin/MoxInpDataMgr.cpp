#include "kestrin/TMoxInpDataMgr.h"

#include "mox/MoxDebug.h"
#include "mox/MoxFileException.h"
#include "platform/file.h"
#include "platform/mapped_file.h"
#include "platform/path.h"

#include <cerrno>
#include <new>

namespace mox_inp {

int FileErrorCode(const CFileException& e)
{
    std::string text;
    return 10 + MoxFileExceptionText(e, text);
}

bool FileExists(std::string_view path) { return !path.empty() && qor::path::exists(path); }

bool WriteManagerFile(IMox3dMgr& mgr, const char* className, std::string_view path)
{
    std::uint32_t size = 0;
    if (!mgr.Get3dElementInfoSize(size)) return false;
    std::vector<std::uint8_t> buf;
    try {
        buf.resize(size);
    } catch (const std::bad_alloc&) {
        MoxDebugPrintf("%s::Write3dElementInfo CreateFileMapping fail dwBufferSize=%d (GetLastError=%d)\n", className,
                       static_cast<int>(size), ENOMEM);
        return false;
    }
    std::uint32_t pos = 0;
    if (!mgr.Write3dElementInfo(buf.data(), pos, size)) {
        MoxDebugPrintf("%s::Write3dElementInfo Write3dElementInfo fail dwAddr=%d dwBufferSize=%d\n", className,
                       static_cast<int>(pos), static_cast<int>(size));
        return false;
    }
    // A manager without live records writes an empty file.
    int err = qor::file::write_atomic(path, buf.data(), pos);
    if (err == 0) return true;
    if (err == ENOSPC || err == EDQUOT || err == EFBIG || err == EIO) {
        MoxDebugPrintf("%s::Write3dElementInfoWriteFile fail (GetLastError=%d)\n", className, err);
    } else {
        std::string p(path);
        MoxDebugPrintf("%s::Write3dElementInfo CreateFile %s fail (GetLastError=%d)\n", className, p.c_str(), err);
    }
    return false;
}

bool ReadManagerFile(IMox3dMgr& mgr, const char* className, std::string_view path, std::uint32_t* fileSize)
{
    if (fileSize != nullptr) *fileSize = 0;
    qor::MappedFile map;
    int err = map.open(path);
    if (err == EFBIG) {
        MoxDebugPrintf("%s::Read3dElementInfo MapViewOfFile fail dwFileSize=%d (GetLastError=%d)\n", className, -1,
                       err);
        return false;
    }
    if (err != 0) {
        std::string p(path);
        MoxDebugPrintf("%s::Read3dElementInfo CreateFile %s fail (GetLastError=%d)\n", className, p.c_str(), err);
        return false;
    }
    if (map.size() == 0) return false;
    const std::uint32_t size = static_cast<std::uint32_t>(map.size());
    std::uint32_t pos = 0;
    if (!mgr.Read3dElementInfo(map.data(), pos, size)) {
        MoxDebugPrintf("%s::Read3dElementInfo Read3dElementInfo fail dwAddr=%d dwFileSize=%d\n", className,
                       static_cast<int>(pos), static_cast<int>(size));
        return false;
    }
    if (fileSize != nullptr) *fileSize = size;
    return true;
}

}  // namespace mox_inp

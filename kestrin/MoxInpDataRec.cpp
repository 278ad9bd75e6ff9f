#include "kestrin/TMoxInpDataRec.h"

#include "mox/MoxString.h"

namespace mox_inp {

bool WriteElementItem(IMox3dElement& rec, CMox3dElementInfo* info, std::uint8_t* buf, std::uint32_t& pos,
                      std::uint32_t size, std::int32_t index)
{
    // Reserve the length word first, so that the body follows it.
    std::uint32_t lenAt = pos;
    const std::int32_t zero = 0;
    if (!MoxBufferWrite(nullptr, pos, &zero, 4, size)) return false;
    if (info != nullptr) {
        if (index >= 0) info->m_header.index = index;
        if (!rec.Write3dElementInfoData(buf, pos, size, nullptr, nullptr, nullptr, nullptr)) return false;
    }
    const std::uint32_t length = pos - lenAt - 4;
    if (length > static_cast<std::uint32_t>(INT32_MAX)) return false;
    const std::int32_t word = static_cast<std::int32_t>(length);
    std::uint32_t at = lenAt;
    return MoxBufferWrite(buf, at, &word, 4, size);
}

bool ReadElementItem(CMox3dElementInfo*& info, const std::uint8_t* buf, std::uint32_t& pos, std::uint32_t size)
{
    std::int32_t length = 0;
    if (!MoxBufferRead(buf, pos, &length, 4, size)) return false;
    if (length <= 0) {
        delete info;
        info = nullptr;
        return true;
    }
    // The body is untrusted: it must lie in the buffer, and it is read within
    // its stated length only.
    if (static_cast<std::uint32_t>(length) > size - pos) return false;
    const std::uint32_t end = pos + static_cast<std::uint32_t>(length);
    if (info == nullptr) info = new CMox3dElementInfo();
    std::uint32_t at = pos;
    if (!info->ReadBody(buf, at, end)) return false;
    pos = end;
    return true;
}

}  // namespace mox_inp

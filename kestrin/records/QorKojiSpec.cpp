#include "kestrin/records/QorKojiSpec.h"

#include "platform/file.h"
#include "platform/path.h"

#include <cstdint>

std::string CQorKojiSpec::CompletePath(std::string_view path)
{
    if (qor::path::ends_with_sep(path)) return qor::path::join(path, kFileName);
    return std::string(path);
}

int CQorKojiSpec::ReadSpecFile(std::string_view path, int length)
{
    const std::string full = CompletePath(path);
    m_Records.clear();
    if (length < 0) return Read(full, -1, true);
    if (length == 0) {
        SetPath(full);
        std::int64_t size = qor::file::size_of(full);
        if (size < 0) return -1;
        const int want = size < static_cast<std::int64_t>(sizeof(T_kj_spec)) ? static_cast<int>(size)
                                                                            : static_cast<int>(sizeof(T_kj_spec));
        int ret = ReadOne(full, want, true);
        return ret == 0 ? want : ret;
    }
    return ReadOne(full, length, true);
}

int CQorKojiSpec::WriteSpecFile(std::string_view path, int length)
{
    return Write(CompletePath(path), -1, -1, length);
}

int CQorKojiSpec::GetMasterVersion() const
{
    const T_kj_spec* r = RecordAt(0);
    return r == nullptr ? 0 : r->master_ver;
}

void CQorKojiSpec::SetTorWakaban(int value)
{
    T_kj_spec* r = RecordAt(0);
    if (r != nullptr) r->tor_wakaban = static_cast<std::int16_t>(static_cast<std::uint16_t>(value & 0xFFFF));
}

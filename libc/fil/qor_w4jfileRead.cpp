// qor_w4jfileRead: reads a .w4j fitting view file: a 128-byte header, count1
// section-1 records of 256 bytes, then count2 section-2 records (288 bytes in
// version 2, 160 bytes in versions 0 and 1).
//
// The counts come from the file: each section is checked against the bytes
// the file holds before anything is allocated for it, so a damaged count
// gives -1 instead of a large allocation.
#include "libc/fil/qor_filcad.h"

#include "libc/db/qor_db.h"
#include "platform/file.h"

#include <cstring>
#include <string>

namespace {

constexpr std::int64_t kHeadSize = sizeof(T_w4j_head);
constexpr std::int64_t kSize1 = sizeof(T_w4j_plate);

// Reads `bytes` at `offset` into data; false when fewer come back.
bool read_exact(const std::string& path, std::int64_t offset, void* data, std::size_t bytes)
{
    std::size_t got = 0;
    return qor::file::read_at(path, static_cast<std::uint64_t>(offset), data, bytes, got) == 0 && got == bytes;
}

int read_file(const std::string& path, T_w4j_head& head, int filter, std::vector<T_w4j_plate>* list1,
              std::vector<T_w4j_sect2>* list2)
{
    const std::int64_t length = qor::file::size_of(path);
    if (length < 0) return -1;
    if (!read_exact(path, 0, &head, sizeof head)) return -1;
    const std::int32_t version = head.version;
    if (version < 0 || version > 2) return -2;

    const std::int64_t count1 = head.count1 > 0 ? head.count1 : 0;
    const std::int64_t count2 = head.count2 > 0 ? head.count2 : 0;
    const std::int64_t size2 = version == 2 ? static_cast<std::int64_t>(sizeof(T_w4j_sect2))
                                            : static_cast<std::int64_t>(T_w4j_sect2::kSize01);
    const std::int64_t start2 = kHeadSize + count1 * kSize1;
    const bool want2 = count2 > 0 && list2;

    // Section 1 is read when its records are wanted, or passed over when the
    // records of section 2 behind it are.
    if (count1 > 0 && (list1 || want2)) {
        if (start2 > length) return -1;
        if (list1) {
            std::vector<T_w4j_plate> work(static_cast<std::size_t>(count1));
            if (!read_exact(path, kHeadSize, work.data(), work.size() * sizeof(T_w4j_plate))) return -1;
            for (const T_w4j_plate& r : work) {
                const std::int32_t kind = r.kind;
                if (filter < 0 || kind == filter) list1->push_back(r);
            }
        }
    }
    if (want2) {
        if (start2 + count2 * size2 > length) return -1;
        list2->assign(static_cast<std::size_t>(count2), T_w4j_sect2{});
        if (version == 2) {
            if (!read_exact(path, start2, list2->data(), list2->size() * sizeof(T_w4j_sect2))) return -1;
        } else {
            std::vector<std::uint8_t> work(static_cast<std::size_t>(count2 * size2));
            if (!read_exact(path, start2, work.data(), work.size())) return -1;
            for (std::size_t i = 0; i < list2->size(); ++i)
                std::memcpy((*list2)[i].rsv_0, work.data() + i * T_w4j_sect2::kSize01, T_w4j_sect2::kSize01);
        }
    }
    return 0;
}

}  // namespace

int qor_w4jfileRead(const char* path, T_w4j_head* head, int filter, std::vector<T_w4j_plate>* list1,
                    std::vector<T_w4j_sect2>* list2)
{
    QOR_DB_IN;
    if (list1) list1->clear();
    if (list2) list2->clear();
    T_w4j_head scratch{};
    const int ret = read_file(path ? path : "", head ? *head : scratch, filter, list1, list2);
    if (ret < 0) {
        if (list1) list1->clear();
        if (list2) list2->clear();
    }
    QOR_DB_OUT;
    return ret;
}

int qor_w4jfileReadList(const char* path, int filter, std::vector<T_w4j_plate>* list1)
{
    return qor_w4jfileRead(path, nullptr, filter, list1, nullptr);
}

// TMoxVector<T>: the class library's growable array of fixed-size records,
// with the binary record-file rule shared by every table that keeps its
// records in one: a file is the records back to back, no header, in the
// machine's byte order; the record count is the file size divided by the
// record size. Header-only.
#pragma once

#include "platform/file.h"
#include "platform/path.h"

#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace mox_detail {

// A failed whole-file or in-place write as the record files report it:
// -3 when the data could not all be written (disk full, I/O error),
// -2 when the file could not be opened or created.
inline int write_error_code(int err) noexcept
{
    switch (err) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
    case EIO:
        return -3;
    default:
        return -2;
    }
}

// True when the path can name a file to write: not empty, not a folder.
inline bool writable_file_path(std::string_view path)
{
    return !path.empty() && !qor::path::ends_with_sep(path) && !qor::path::is_dir(path);
}

}  // namespace mox_detail

template <class T>
class TMoxVector {
    static_assert(std::is_trivially_copyable_v<T>, "records are copied as raw bytes");

public:
    using value_type = T;
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;

    TMoxVector() = default;
    TMoxVector(const TMoxVector&) = default;
    TMoxVector& operator=(const TMoxVector&) = default;
    virtual ~TMoxVector() = default;

    // The largest record count: every count of the record tables is an int.
    static constexpr std::size_t max_size() noexcept
    {
        constexpr std::size_t by_bytes = static_cast<std::size_t>(PTRDIFF_MAX) / sizeof(T);
        return by_bytes < static_cast<std::size_t>(INT_MAX) ? by_bytes : static_cast<std::size_t>(INT_MAX);
    }

    std::size_t size() const noexcept { return v_.size(); }
    bool empty() const noexcept { return v_.empty(); }
    void clear() noexcept { v_.clear(); }
    void reserve(std::size_t n)
    {
        check_size(n);
        v_.reserve(n);
    }
    // Grows with zero-filled records, or drops records from the end.
    void resize(std::size_t n)
    {
        check_size(n);
        v_.resize(n);
    }
    void push_back(const T& r)
    {
        check_size(v_.size() + 1);
        v_.push_back(r);
    }
    // Appends n records copied from a block.
    void append(const T* block, std::size_t n)
    {
        if (n == 0) return;
        check_size(v_.size() + n);
        v_.insert(v_.end(), block, block + n);
    }

    // Checked access: an index outside the records raises std::out_of_range.
    T& operator[](std::size_t i) { return v_.at(checked(i)); }
    const T& operator[](std::size_t i) const { return v_.at(checked(i)); }
    T& at(std::size_t i) { return v_.at(checked(i)); }
    const T& at(std::size_t i) const { return v_.at(checked(i)); }

    T* data() noexcept { return v_.data(); }
    const T* data() const noexcept { return v_.data(); }
    iterator begin() noexcept { return v_.begin(); }
    iterator end() noexcept { return v_.end(); }
    const_iterator begin() const noexcept { return v_.begin(); }
    const_iterator end() const noexcept { return v_.end(); }

    // Reads records from a file. `clear` first empties the vector. count < 0
    // appends every whole record of the file (a trailing piece is ignored),
    // count > 0 appends exactly count records, zero-filled where the file
    // ends early, and 0 reads nothing.
    // Returns 0; -1 no regular file at the path; -2 the file cannot be opened;
    // -3 fewer than count whole records (the vector keeps its grown size).
    int ReadFile(std::string_view path, int count, bool clear)
    {
        if (clear) v_.clear();
        if (!qor::path::is_file(path)) return -1;
        if (count < 0) {
            std::string bytes;
            if (qor::file::read_all(path, bytes) != 0) return -2;
            std::size_t n = bytes.size() / sizeof(T);
            if (n == 0) return 0;
            std::size_t old = v_.size();
            resize(old + n);
            std::memcpy(static_cast<void*>(v_.data() + old), bytes.data(), n * sizeof(T));
            return 0;
        }
        if (count == 0) {
            std::size_t got = 0;
            return qor::file::read_at(path, 0, nullptr, 0, got) == 0 ? 0 : -2;
        }
        std::size_t old = v_.size();
        resize(old + static_cast<std::size_t>(count));
        std::size_t want = static_cast<std::size_t>(count) * sizeof(T);
        std::size_t got = 0;
        unsigned char* dst = reinterpret_cast<unsigned char*>(v_.data() + old);
        if (qor::file::read_at(path, 0, dst, want, got) != 0) {
            v_.resize(old);
            return -2;
        }
        if (got < want) {
            // Only whole records count: clear the piece of a partial one.
            std::size_t whole = got / sizeof(T) * sizeof(T);
            std::memset(dst + whole, 0, got - whole);
            return -3;
        }
        return 0;
    }

    // Replaces the file with every record at its full size, in vector order,
    // through a temporary file, so a failure leaves the old file.
    // Returns 0; -2 the file cannot be created; -3 the records were not all written.
    int WriteFile(std::string_view path) const
    {
        if (!mox_detail::writable_file_path(path)) return -2;
        int err = qor::file::write_atomic(path, v_.data(), v_.size() * sizeof(T));
        return err == 0 ? 0 : mox_detail::write_error_code(err);
    }

private:
    static void check_size(std::size_t n)
    {
        if (n > max_size()) throw std::length_error("vector<T> too long");
    }
    std::size_t checked(std::size_t i) const
    {
        if (i >= v_.size()) throw std::out_of_range("invalid vector<T> subscript");
        return i;
    }

    std::vector<T> v_;
};

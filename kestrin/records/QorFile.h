// TQorFile<T>: the main program's copy of one job data file of fixed-size T
// records (no header, record n at n * sizeof(T)), held in a TMoxVector<T>
// with the path of the file last read or written. Every record table of the
// main program derives from one instance. No operation keeps a file open.
//
// Results: 0 done; -1 no file to read, or a write start at or beyond the
// record count; -2 the file cannot be opened (ReadOne: also a file shorter
// than the asked length); -3 fewer whole records than asked, or a record not
// written completely.
#pragma once

#include "mox/MoxVector.h"
#include "platform/file.h"
#include "platform/path.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

template <class T>
class TQorFile {
    static_assert(std::is_trivially_copyable_v<T>, "records are read and written as raw bytes");

public:
    TQorFile() { Clear(); }
    TQorFile(const TQorFile&) = default;
    TQorFile& operator=(const TQorFile&) = default;
    virtual ~TQorFile() = default;

    // Empties the remembered path and removes all records.
    virtual void Clear()
    {
        m_strPath.clear();
        m_Records.clear();
    }

    // Reads the file at `path`: count < 0 every whole record (a trailing
    // piece is ignored), 0 none, n > 0 n records. A count above the whole
    // records the file holds (a count from a damaged management file, say)
    // reads those records and gives -3; the array grows only by what the file
    // holds. Records are appended behind those held unless clearFirst is set.
    virtual int Read(std::string_view path, int count, bool clearFirst)
    {
        SetPath(path);
        if (count > 0) {
            const std::int64_t length = qor::file::size_of(path);
            const std::int64_t held = length / static_cast<std::int64_t>(sizeof(T));
            if (length >= 0 && count > held) {
                const int code = m_Records.ReadFile(path, static_cast<int>(held), clearFirst);
                return code == 0 ? -3 : code;
            }
        }
        return m_Records.ReadFile(path, count, clearFirst);
    }

    // Reads the first `length` bytes of the file (at most one record; < 0 a
    // whole record) into a zero-filled record and appends it.
    virtual int ReadOne(std::string_view path, int length, bool clearFirst)
    {
        SetPath(path);
        if (clearFirst) m_Records.clear();
        if (!qor::path::is_file(path)) return -1;
        std::size_t want = length < 0 ? sizeof(T) : ClampLength(length);
        T rec;
        std::memset(static_cast<void*>(&rec), 0, sizeof(T));
        std::size_t got = 0;
        if (qor::file::read_at(path, 0, &rec, want, got) != 0) return -2;
        if (got < want) return -2;
        m_Records.push_back(rec);
        return 0;
    }

    // Writes records. start < 0: the file is replaced (through a temporary
    // file) by records 0 to end - 1, end < 0 meaning the record count and an
    // end beyond the count clamped to it. start >= 0: only record `start` is
    // written at its place in the existing file, which is neither truncated
    // nor otherwise changed (created when absent). length < 0 writes whole
    // records, otherwise the first `length` bytes of each (at most the record
    // size), back to back.
    virtual int Write(std::string_view path, int start, int end, int length)
    {
        SetPath(path);
        const int count = GetCount();
        if (start >= count) return -1;
        if (!mox_detail::writable_file_path(path)) return -2;
        const std::size_t len = length < 0 ? sizeof(T) : ClampLength(length);
        int err;
        if (start < 0) {
            int last = (end < 0 || end > count) ? count : end;
            std::string bytes;
            bytes.reserve(static_cast<std::size_t>(last) * len);
            for (int i = 0; i < last; ++i) {
                bytes.append(reinterpret_cast<const char*>(&m_Records[static_cast<std::size_t>(i)]), len);
            }
            err = qor::file::write_atomic(path, bytes.data(), bytes.size());
        } else {
            err = qor::file::write_at(path, static_cast<std::uint64_t>(start) * sizeof(T),
                                      &m_Records[static_cast<std::size_t>(start)], len);
        }
        return err == 0 ? 0 : mox_detail::write_error_code(err);
    }

    virtual int GetCount() const { return static_cast<int>(m_Records.size()); }

    virtual bool IsValidIndex(int index) const { return index >= 0 && index < GetCount(); }

    // A block of n records allocated with malloc (the caller frees it): the
    // first min(n, count) records, the rest zero-filled. n <= 0 means the
    // record count. Null for an empty result or when the allocation fails.
    virtual T* CopyRecords(int n) const
    {
        const int count = GetCount();
        if (n <= 0) n = count;
        if (n <= 0) return nullptr;
        void* block = std::calloc(static_cast<std::size_t>(n), sizeof(T));
        if (block == nullptr) return nullptr;
        int copied = n < count ? n : count;
        if (copied > 0) std::memcpy(block, m_Records.data(), static_cast<std::size_t>(copied) * sizeof(T));
        return static_cast<T*>(block);
    }

    // Replaces the records by n records copied from the block; returns the new
    // count, or 0 (records unchanged) for n <= 0 or no block.
    virtual int SetRecords(const T* block, int n)
    {
        if (n <= 0 || block == nullptr) return 0;
        m_Records.clear();
        m_Records.reserve(static_cast<std::size_t>(n));
        m_Records.append(block, static_cast<std::size_t>(n));
        return GetCount();
    }

    virtual void SetPath(std::string_view path) { m_strPath.assign(path); }
    virtual std::string GetPath() const { return m_strPath; }

    // True when both hold the same number of records, equal byte for byte.
    virtual bool IsEqual(const TQorFile<T>& other) const
    {
        if (GetCount() != other.GetCount()) return false;
        if (GetCount() == 0) return true;
        return std::memcmp(m_Records.data(), other.m_Records.data(), m_Records.size() * sizeof(T)) == 0;
    }

protected:
    // The record at index, or null when the index is outside the records.
    const T* RecordAt(int index) const
    {
        return IsValidIndex(index) ? &m_Records[static_cast<std::size_t>(index)] : nullptr;
    }
    T* RecordAt(int index) { return IsValidIndex(index) ? &m_Records[static_cast<std::size_t>(index)] : nullptr; }

    static std::size_t ClampLength(int length)
    {
        if (length <= 0) return 0;
        return static_cast<std::size_t>(length) < sizeof(T) ? static_cast<std::size_t>(length) : sizeof(T);
    }

    std::string m_strPath;
    TMoxVector<T> m_Records;
};

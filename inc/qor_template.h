// Record arrays of the batch library. Every data file's records live in one
// global array named after the file (`kj_spec`, `buh_plmark`, ...), in one of
// two kinds fixed per array:
//   QorBlock<T>  a plain zero-filled block; asking it for 0 records fails;
//   QorArray<T>  a growable array; it may be empty and passes append to it.
// Both are the one storage template QorRecords<T>: a block of records with its
// addressable size and, apart from it, its capacity. The number of valid
// records is not kept here but in the file's management entry.
//
// Access. Indices that come from data (a record number stored in another
// record, a count from a management file) go through at(), which refuses an
// index outside the records with a null pointer and a log line naming the
// array and the index, and loops over the valid records run over QorValid(),
// the records a management entry declares clamped to those the array holds.
// operator[] is the check for programming errors: an index outside the size
// throws std::out_of_range naming the array, which no pass catches. A pass
// uses it only for indices it has bounded itself.
//
// Sizes are computed in 64 bits, growth is geometric (appending n records one
// by one reallocates O(log n) times) and every growth is checked: a failed
// growth is reported as "<array> memory alloc err", never a write past the end.
//
// The file layers create, fill and release arrays with AllocMemory,
// AllocReadMemory and FreeMemory; the passes grow work arrays with
// QorResizeArray. Named arrays (the globals) are listed in a name-and-size
// registry for the memory report and are released by qor::reset_all().
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <source_location>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// ---- Storage ------------------------------------------------------------------

// The storage of one record array, by record size. Records are raw bytes here;
// QorRecords<T> gives typed access.
class QorArrayBase {
public:
    // `name` (may be null) is the array's name in messages; a named array
    // enters the registry. The name must outlive the array (a literal).
    QorArrayBase(std::size_t rec_size, bool growable, const char* name = nullptr);
    ~QorArrayBase();
    QorArrayBase(const QorArrayBase&) = delete;
    QorArrayBase& operator=(const QorArrayBase&) = delete;

    std::size_t rec_size() const noexcept { return rec_size_; }
    bool growable() const noexcept { return growable_; }
    const char* name() const noexcept { return name_ ? name_ : ""; }
    // Addressable records, and the records the storage holds without growing.
    std::size_t size() const noexcept { return size_; }
    std::size_t capacity() const noexcept { return cap_; }
    bool empty() const noexcept { return size_ == 0; }
    std::size_t size_bytes() const noexcept { return size_ * rec_size_; }

    // The records as bytes (null when nothing is allocated).
    std::uint8_t* bytes() noexcept { return data_; }
    const std::uint8_t* bytes() const noexcept { return data_; }
    // The bytes of record i; throws std::out_of_range when i is not below the size.
    std::uint8_t* record_bytes(std::size_t i);
    const std::uint8_t* record_bytes(std::size_t i) const;

    // Frees the old storage, then allocates exactly n zero-filled records.
    // False when they cannot be allocated; the array is then empty.
    bool assign_zero(std::size_t n) noexcept;
    // Makes the size n; added records are zero-filled. Beyond the capacity the
    // storage grows geometrically: the capacity becomes at least twice the
    // old one (n when that is more). False when the room cannot be
    // allocated; the array is then unchanged.
    bool resize(std::size_t n) noexcept;
    // Room for at least n records without changing the size. False on failure.
    bool reserve(std::size_t n) noexcept;
    // Size 0, storage kept.
    void clear() noexcept { size_ = 0; }
    // Size 0, storage freed.
    void release() noexcept;
    // Exchanges the records of two arrays of the same record size (names and
    // kinds stay). Throws std::invalid_argument for different record sizes.
    void swap_storage(QorArrayBase& other);

    // Logs (level 1, at the caller's place) that index i lies outside the
    // records; at() calls it for the index it refuses.
    void log_refused(long long i, const std::source_location& where) const;
    // The same for an index beyond the valid records of a management entry.
    void log_refused_valid(long long i, long long valid, const std::source_location& where) const;

protected:
    [[noreturn]] void out_of_range(std::size_t i) const;

private:
    bool reallocate(std::size_t cap) noexcept;

    std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t cap_ = 0;
    std::size_t rec_size_;
    bool growable_;
    const char* name_;
};

// Typed access over the storage. T is a plain record (or a number).
template <class T>
class QorRecords : public QorArrayBase {
    static_assert(std::is_trivially_copyable_v<T> && std::is_standard_layout_v<T>,
                  "record arrays hold plain records");

public:
    explicit QorRecords(bool growable, const char* name = nullptr) : QorArrayBase(sizeof(T), growable, name) {}

    // Record i, or null (logged with the array's name and i) when i is
    // negative or not below the size. For indices taken from data.
    [[nodiscard]] T* at(long long i, const std::source_location& where = std::source_location::current())
    {
        if (i < 0 || static_cast<unsigned long long>(i) >= size()) {
            log_refused(i, where);
            return nullptr;
        }
        return data() + i;
    }
    [[nodiscard]] const T* at(long long i, const std::source_location& where = std::source_location::current()) const
    {
        if (i < 0 || static_cast<unsigned long long>(i) >= size()) {
            log_refused(i, where);
            return nullptr;
        }
        return data() + i;
    }
    // Record i; an index outside the size is a programming error and throws
    // std::out_of_range.
    T& operator[](std::size_t i)
    {
        if (i >= size()) out_of_range(i);
        return data()[i];
    }
    const T& operator[](std::size_t i) const
    {
        if (i >= size()) out_of_range(i);
        return data()[i];
    }
    T* data() noexcept { return reinterpret_cast<T*>(bytes()); }
    const T* data() const noexcept { return reinterpret_cast<const T*>(bytes()); }
    T* begin() noexcept { return data(); }
    T* end() noexcept { return data() + size(); }
    const T* begin() const noexcept { return data(); }
    const T* end() const noexcept { return data() + size(); }
};

// A growable record array.
template <class T>
class QorArray : public QorRecords<T> {
public:
    explicit QorArray(const char* name = nullptr) : QorRecords<T>(true, name) {}
};

// A plain record block.
template <class T>
class QorBlock : public QorRecords<T> {
public:
    explicit QorBlock(const char* name = nullptr) : QorRecords<T>(false, name) {}
};

// ---- Files read into arrays -------------------------------------------------------

// A data file opened for one read: its path and its length in bytes when opened.
struct QorInFile {
    std::string path;
    std::int64_t length = 0;
};
// Opens an existing regular file (case-insensitive fallback for the name).
// False when there is none.
bool QorOpenIn(std::string_view path, QorInFile& file);

// The valid count `yuk` of a management entry bounded by the whole records
// the file holds (no file: none). A negative count or one beyond them is
// damaged: logged at level 1 under `src` with the array, the count and the
// file's length, and bounded (0 for a negative one). The file layers size
// the array from the result and store it in the entry, so that neither the
// allocation nor a later whole write follows a damaged count.
int QorFileValid(const QorArrayBase& array, const QorInFile* file, long long yuk, const char* src);

// ---- Valid records ---------------------------------------------------------------

// The number of valid records of an array whose management entry declares
// `yuk`: yuk clamped to 0 .. the array's size. A count outside is logged once
// per call (level 1, at the caller's place, with the array, the count and the
// records used).
std::size_t QorValidCount(const QorArrayBase& array, long long yuk,
                          const std::source_location& where = std::source_location::current());

// The valid records of an array as a span: the number its management entry
// (anything with a `yuk` member: T_fil_kanriL, CQorKanri) declares, clamped
// to the records the array holds as QorValidCount does. A null entry (an
// entry index refused by at()) gives no records.
template <class T, class Entry>
std::span<T> QorValid(QorRecords<T>& array, const Entry& entry,
                      const std::source_location& where = std::source_location::current())
{
    const long long yuk = entry.yuk;  // by value: entries are packed records
    return {array.data(), QorValidCount(array, yuk, where)};
}
template <class T, class Entry>
std::span<const T> QorValid(const QorRecords<T>& array, const Entry& entry,
                            const std::source_location& where = std::source_location::current())
{
    const long long yuk = entry.yuk;
    return {array.data(), QorValidCount(array, yuk, where)};
}
template <class T, class Entry>
std::span<T> QorValid(QorRecords<T>& array, const Entry* entry,
                      const std::source_location& where = std::source_location::current())
{
    if (!entry) return {};
    return QorValid(array, *entry, where);
}
template <class T, class Entry>
std::span<const T> QorValid(const QorRecords<T>& array, const Entry* entry,
                            const std::source_location& where = std::source_location::current())
{
    if (!entry) return {};
    return QorValid(array, *entry, where);
}

// Record i among the valid records that a management entry declares (its
// count clamped to the records the array holds), for an index a record holds
// (a list index, a partner, a link): null for a negative index, the
// system's "none", without a message; null for an index at or beyond the
// valid records, logged at the caller's place as at() logs it. A null entry
// declares no records.
template <class T, class Entry>
T* QorValidAt(QorRecords<T>& array, const Entry* entry, long long i,
              const std::source_location& where = std::source_location::current())
{
    if (i < 0) return nullptr;
    long long yuk = 0;
    if (entry) yuk = entry->yuk;  // by value: entries are packed records
    const long long held = static_cast<long long>(array.size());
    if (i >= (yuk < held ? yuk : held)) {
        array.log_refused_valid(i, yuk < held ? yuk : held, where);
        return nullptr;
    }
    return array.data() + i;
}

// ---- Operations by record size (the templates below forward to these) ------------

// Plain block: n zero-filled records; a count of 0 or below, or a failed
// allocation, writes "<name> memory alloc err" to the error list under `src`
// with the count as code and gives 1 (the array is then empty).
// Growable array: n zero-filled records (0 gives an empty array); a negative
// count or a failed allocation is reported the same way and gives 1.
// The old records are freed first in both kinds. Otherwise 0.
int QorAllocMemory(QorArrayBase& array, int count, const char* src, const char* name);
// Allocates as QorAllocMemory (its failure is the result, nothing is read).
// Without a file: 0. With mode 0, reads nread records from the file's start;
// nread is clamped to the records allocated and the records the file holds
// (each clamp logged at level 1; the records not read stay zero). An OS read
// error is logged at level 1 and gives 2 (the records stay zero). Any other
// mode reads nothing. When QOR_CHECK_YUKO is set (any value), a file length
// other than nread * record size is logged at level 1 and gives 1 (the
// records read stay). Otherwise 0.
int QorAllocReadMemory(QorArrayBase& array, int count, const QorInFile* file, int nread, const char* src,
                       const char* name, int mode);
// Makes index yuk valid: nothing when it is already; else the size becomes the
// capacity when that suffices, else twice yuk + 1 (logged to the debug channel
// with the names when both are given). A failed growth writes "<name> memory
// alloc err" to the error list and stops the run (qor::stop(1)). True.
bool QorResizeArrayBytes(QorArrayBase& array, int yuk, const char* name, const char* func, int line);

// ---- The templates of the file layers and the passes --------------------------------

template <class T>
int AllocMemory(QorBlock<T>& array, int count, const char* src, const char* name)
{
    return QorAllocMemory(array, count, src, name);
}
template <class T>
int AllocMemory(QorArray<T>& array, int count, const char* src, const char* name)
{
    return QorAllocMemory(array, count, src, name);
}

template <class T>
int AllocReadMemory(QorRecords<T>& array, int count, const QorInFile* file, int nread, const char* src,
                    const char* name, int mode)
{
    return QorAllocReadMemory(array, count, file, nread, src, name, mode);
}

// Empties the array and gives its storage back (a plain block is freed).
template <class T>
void FreeMemory(QorRecords<T>& array)
{
    array.release();
}

template <class T>
bool QorResizeArray(QorArray<T>& array, int yuk, const char* name, const char* func, int line)
{
    return QorResizeArrayBytes(array, yuk, name, func, line);
}

// Adds one record to an array whose valid count is kept apart from it (a
// management entry's yuk, a pass's counter): returns `count` as the new
// record's index and raises it by one. When the array holds fewer records than
// the new count, its size becomes the larger of the new count and its
// capacity (added records zero-filled); only a size beyond the capacity is
// logged to the debug channel, "QorAddRecord[func(line)] name(old)→(new)", or
// "QorAddRecord (old)→(new)" without the names. A failed growth writes
// "<name> memory alloc err" to the error list and stops the run
// (qor::stop(1)). Callers check the limit before they add.
int QorAddRecordBytes(QorArrayBase& array, int& count, const char* name, const char* func, int line);

template <class T>
int QorAddRecord(QorArray<T>& array, int& count, const char* name, const char* func, int line)
{
    return QorAddRecordBytes(array, count, name, func, line);
}
// The same with the count of a management entry (its yuk, read and written by value).
template <class T, class Entry>
    requires requires(Entry e) { e.yuk; }
int QorAddRecord(QorArray<T>& array, Entry& entry, const char* name, const char* func, int line)
{
    int count = entry.yuk;
    const int index = QorAddRecordBytes(array, count, name, func, line);
    entry.yuk = count;
    return index;
}

// Appends a copy of record `from` of the same array at index yuk: the record
// is copied before the array grows, so the growth cannot invalidate it.
template <class T>
bool QorAppendCopy(QorArray<T>& array, int yuk, int from, const char* name, const char* func, int line)
{
    T copy = array[static_cast<std::size_t>(from)];
    QorResizeArrayBytes(array, yuk, name, func, line);
    array[static_cast<std::size_t>(yuk)] = copy;
    return true;
}

// Room in several arrays at once, before any count is raised: each array gets
// capacity for its count. The first failure writes "<name> memory alloc err"
// under `src` with that count and gives 1 (sizes are unchanged); else 0.
struct QorReservation {
    QorArrayBase& array;
    std::int64_t count;
};
int QorReserveArrays(std::initializer_list<QorReservation> list, const char* src);

// Takes a whole array out for the life of the guard: the array is empty
// meanwhile (a pass may load other records into it), and the records taken
// out go back into it when the guard ends or attach() is called; whatever the
// array held then is freed.
template <class T>
class QorDetachGuard {
public:
    explicit QorDetachGuard(QorRecords<T>& array) : array_(array), held_(array.growable())
    {
        held_.swap_storage(array_);
    }
    ~QorDetachGuard() { attach(); }
    QorDetachGuard(const QorDetachGuard&) = delete;
    QorDetachGuard& operator=(const QorDetachGuard&) = delete;

    // The records taken out.
    QorRecords<T>& held() noexcept { return held_; }
    void attach() noexcept
    {
        if (attached_) return;
        array_.release();
        array_.swap_storage(held_);
        attached_ = true;
    }

private:
    QorRecords<T>& array_;
    QorRecords<T> held_;
    bool attached_ = false;
};

// ---- Registry ------------------------------------------------------------------------

// One named array as the memory report shows it.
struct QorArrayInfo {
    std::string name;
    std::size_t rec_size;
    std::size_t size;
    std::size_t capacity;
    bool growable;
};
// Every named array alive, in the order they were created.
std::vector<QorArrayInfo> QorArrayReport();

// The record-array storage and the operations of inc/qor_template.h that do
// not depend on the record type.
#include "inc/qor_template.h"

#include "libc/db/qor_db.h"
#include "libc/etc/qor_etc.h"
#include "platform/env.h"
#include "platform/file.h"
#include "platform/reset.h"
#include "platform/stop.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <mutex>
#include <stdexcept>

namespace {

std::mutex& registry_lock()
{
    static std::mutex m;
    return m;
}
std::vector<QorArrayBase*>& registry()
{
    static std::vector<QorArrayBase*> r;
    return r;
}

// No array survives from one run to the next: the reset releases every named array.
const bool g_registered = qor::register_reset([] {
    std::lock_guard<std::mutex> g(registry_lock());
    for (QorArrayBase* a : registry()) a->release();
});

// Bytes of n records, or false when they do not fit in a size_t.
bool bytes_of(std::size_t n, std::size_t rec, std::size_t& out)
{
    if (rec != 0 && n > std::numeric_limits<std::size_t>::max() / rec) return false;
    out = n * rec;
    return true;
}

void report_alloc(const char* src, const char* name, long long count)
{
    char msg[256];
    std::snprintf(msg, sizeof msg, "%s memory alloc err", name ? name : "");
    int code = count > std::numeric_limits<int>::max()   ? std::numeric_limits<int>::max()
               : count < std::numeric_limits<int>::min() ? std::numeric_limits<int>::min()
                                                         : static_cast<int>(count);
    qor_error(src ? src : "", msg, code);
}

}  // namespace

// ---- QorArrayBase ------------------------------------------------------------------

QorArrayBase::QorArrayBase(std::size_t rec_size, bool growable, const char* name)
    : rec_size_(rec_size), growable_(growable), name_(name)
{
    if (name_) {
        std::lock_guard<std::mutex> g(registry_lock());
        registry().push_back(this);
    }
}

QorArrayBase::~QorArrayBase()
{
    if (name_) {
        std::lock_guard<std::mutex> g(registry_lock());
        auto& r = registry();
        r.erase(std::remove(r.begin(), r.end(), this), r.end());
    }
    std::free(data_);
}

std::uint8_t* QorArrayBase::record_bytes(std::size_t i)
{
    if (i >= size_) out_of_range(i);
    return data_ + i * rec_size_;
}

const std::uint8_t* QorArrayBase::record_bytes(std::size_t i) const
{
    if (i >= size_) out_of_range(i);
    return data_ + i * rec_size_;
}

void QorArrayBase::log_refused(long long i, const std::source_location& where) const
{
    qor_printf(1, where.file_name(), static_cast<int>(where.line()), "%s[%lld] outside its %zu records: refused\n",
               name_ ? name_ : "record array", i, size_);
}

void QorArrayBase::log_refused_valid(long long i, long long valid, const std::source_location& where) const
{
    qor_printf(1, where.file_name(), static_cast<int>(where.line()), "%s[%lld] outside its %lld valid records: refused\n",
               name_ ? name_ : "record array", i, valid);
}

void QorArrayBase::out_of_range(std::size_t i) const
{
    throw std::out_of_range(std::string(name_ ? name_ : "record array") + "[" + std::to_string(i) +
                            "] outside its " + std::to_string(size_) + " records");
}

bool QorArrayBase::reallocate(std::size_t cap) noexcept
{
    std::size_t bytes = 0;
    if (!bytes_of(cap, rec_size_, bytes)) return false;
    if (bytes == 0) {
        release();
        return true;
    }
    void* p = std::realloc(data_, bytes);
    if (!p) return false;
    data_ = static_cast<std::uint8_t*>(p);
    cap_ = cap;
    return true;
}

bool QorArrayBase::assign_zero(std::size_t n) noexcept
{
    release();
    if (n == 0) return true;
    std::size_t bytes = 0;
    if (!bytes_of(n, rec_size_, bytes)) return false;
    void* p = std::calloc(n, rec_size_);
    if (!p) return false;
    data_ = static_cast<std::uint8_t*>(p);
    size_ = cap_ = n;
    return true;
}

bool QorArrayBase::reserve(std::size_t n) noexcept
{
    if (n <= cap_) return true;
    return reallocate(n);
}

bool QorArrayBase::resize(std::size_t n) noexcept
{
    if (n > cap_) {
        // Geometric growth keeps appending record by record linear; when the
        // doubled room cannot be had, the exact room is tried.
        std::size_t want = cap_ > std::numeric_limits<std::size_t>::max() / 2 ? n : std::max(n, cap_ * 2);
        if (!reallocate(want) && (want == n || !reallocate(n))) return false;
    }
    if (n > size_) std::memset(data_ + size_ * rec_size_, 0, (n - size_) * rec_size_);
    size_ = n;
    return true;
}

void QorArrayBase::release() noexcept
{
    std::free(data_);
    data_ = nullptr;
    size_ = cap_ = 0;
}

void QorArrayBase::swap_storage(QorArrayBase& other)
{
    if (other.rec_size_ != rec_size_) throw std::invalid_argument("swap of record arrays of different record sizes");
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
    std::swap(cap_, other.cap_);
}

// ---- Files ----------------------------------------------------------------------------

bool QorOpenIn(std::string_view path, QorInFile& file)
{
    std::int64_t len = qor::file::size_of(path);
    if (len < 0) return false;
    file.path = std::string(path);
    file.length = len;
    return true;
}

int QorFileValid(const QorArrayBase& array, const QorInFile* file, long long yuk, const char* src)
{
    const long long rec = static_cast<long long>(array.rec_size());
    const long long held = file && rec > 0 ? file->length / rec : 0;
    if (yuk >= 0 && yuk <= held) return static_cast<int>(std::min<long long>(yuk, std::numeric_limits<int>::max()));
    const long long to = yuk < 0 ? 0 : std::min<long long>(held, std::numeric_limits<int>::max());
    qor_printf(1, __FILE__, __LINE__, "%s %s yuk(%lld) outside the %lld records of %s(%lld bytes): damaged, %lld used\n",
               src ? src : "", array.name(), yuk, held, file ? file->path.c_str() : "no file",
               file ? static_cast<long long>(file->length) : 0LL, to);
    return static_cast<int>(to);
}

// ---- Valid records --------------------------------------------------------------------

std::size_t QorValidCount(const QorArrayBase& array, long long yuk, const std::source_location& where)
{
    if (yuk >= 0 && static_cast<unsigned long long>(yuk) <= array.size()) return static_cast<std::size_t>(yuk);
    const std::size_t to = yuk < 0 ? 0 : array.size();
    qor_printf(1, where.file_name(), static_cast<int>(where.line()), "%s yuk(%lld) outside its %zu records: %zu used\n",
               array.name()[0] ? array.name() : "record array", yuk, array.size(), to);
    return to;
}

// ---- Operations -----------------------------------------------------------------------

int QorAllocMemory(QorArrayBase& array, int count, const char* src, const char* name)
{
    bool ok = count > 0 || (count == 0 && array.growable());
    if (ok) ok = array.assign_zero(static_cast<std::size_t>(count));
    else array.release();
    if (!ok) {
        report_alloc(src, name, count);
        return 1;
    }
    return 0;
}

int QorAllocReadMemory(QorArrayBase& array, int count, const QorInFile* file, int nread, const char* src,
                       const char* name, int mode)
{
    int ret = QorAllocMemory(array, count, src, name);
    if (ret != 0) return ret;
    if (!file) return 0;
    const char* s = src ? src : "";
    const char* n = name ? name : "";
    const long long rec = static_cast<long long>(array.rec_size());

    if (mode == 0) {
        // The counts come from a management entry and the file from the job
        // folder: neither is trusted to fit the array.
        long long want = nread;
        if (want < 0) {
            qor_printf(1, __FILE__, __LINE__, "AllocReadMemory func:%s %s ryuko(%d) negative: nothing read\n", s,
                       n, nread);
            want = 0;
        }
        if (want > static_cast<long long>(array.size())) {
            qor_printf(1, __FILE__, __LINE__, "AllocReadMemory func:%s %s ryuko(%d) over alloc(%lld): clamped\n",
                       s, n, nread, static_cast<long long>(array.size()));
            want = static_cast<long long>(array.size());
        }
        long long have = rec > 0 ? std::min(want, file->length / rec) : 0;
        std::size_t got = 0;
        if (have > 0) {
            std::size_t bytes = static_cast<std::size_t>(have * rec);
            if (int err = qor::file::read_at(file->path, 0, array.bytes(), bytes, got); err != 0) {
                std::memset(array.bytes(), 0, bytes);
                qor_printf(1, __FILE__, __LINE__, "AllocReadMemory func:%s %s read err(%d) %s\n", s, n, err,
                           file->path.c_str());
                return 2;
            }
            // A file that shrank since it was opened: keep whole records only.
            std::size_t whole = got / static_cast<std::size_t>(rec) * static_cast<std::size_t>(rec);
            std::memset(array.bytes() + whole, 0, bytes - whole);
            have = static_cast<long long>(whole) / rec;
        }
        if (have < want) {
            qor_printf(1, __FILE__, __LINE__,
                       "AllocReadMemory func:%s %s flen(%lld) short of ryuko(%lld)*sizeof(%lld): %lld read\n", s, n,
                       static_cast<long long>(file->length), want, rec, have);
        }
    }

    if (!qor::env::is_set("QOR_CHECK_YUKO")) return 0;
    if (file->length != static_cast<long long>(nread) * rec) {
        qor_printf(1, __FILE__, __LINE__, "AllocReadMemory func:%s flen(%lld) != ryuko(%d)*sizeof[%s](%lld)\n", s,
                   static_cast<long long>(file->length), nread, n, rec);
        return 1;
    }
    return 0;
}

bool QorResizeArrayBytes(QorArrayBase& array, int yuk, const char* name, const char* func, int line)
{
    const long long need = static_cast<long long>(yuk) + 1;
    const long long old_size = static_cast<long long>(array.size());
    if (old_size >= need) return true;
    long long new_size = 0;
    if (static_cast<long long>(array.capacity()) >= need) {
        new_size = static_cast<long long>(array.capacity());
    } else {
        new_size = 2 * need;
        if (name && func)
            qor_debug_printf("QorResizeArray yuk=%d %s(%lld)→(%lld) [%s(%d)]\n", yuk, name, old_size, new_size, func,
                             line);
        else
            qor_debug_printf("QorResizeArray (%lld)→(%lld)\n", old_size, new_size);
    }
    if (!array.resize(static_cast<std::size_t>(new_size))) {
        report_alloc(func ? func : "QorResizeArray", name ? name : array.name(), new_size);
        qor::stop(1);
    }
    return true;
}

int QorAddRecordBytes(QorArrayBase& array, int& count, const char* name, const char* func, int line)
{
    const int index = count;
    const long long need = static_cast<long long>(index) + 1;
    const long long old_size = static_cast<long long>(array.size());
    count = index + 1;
    if (old_size >= need) return index;
    const long long cap = static_cast<long long>(array.capacity());
    const long long new_size = need > cap ? need : cap;
    if (new_size > cap) {
        if (name && func)
            qor_debug_printf("QorAddRecord[%s(%d)] %s(%lld)→(%lld)\n", func, line, name, old_size, new_size);
        else
            qor_debug_printf("QorAddRecord (%lld)→(%lld)\n", old_size, new_size);
    }
    if (!array.resize(static_cast<std::size_t>(new_size))) {
        report_alloc(func ? func : "QorAddRecord", name ? name : array.name(), new_size);
        qor::stop(1);
    }
    return index;
}

int QorReserveArrays(std::initializer_list<QorReservation> list, const char* src)
{
    for (const QorReservation& r : list) {
        if (r.count < 0 || !r.array.reserve(static_cast<std::size_t>(r.count))) {
            report_alloc(src, r.array.name(), r.count);
            return 1;
        }
    }
    return 0;
}

std::vector<QorArrayInfo> QorArrayReport()
{
    std::lock_guard<std::mutex> g(registry_lock());
    std::vector<QorArrayInfo> out;
    for (const QorArrayBase* a : registry())
        out.push_back({a->name(), a->rec_size(), a->size(), a->capacity(), a->growable()});
    return out;
}

// qor_filmasKZ: the sizes of one steel registration into kzm_size.
//
// Called by qor_filmas for every registration whose size file holds 76-byte
// T_kzm_size records, in registry order with one running size position. It
// reads the registration's master sizes; with kjflg 1 it merges in the job's
// own copy of the size file (the master sizes the job lacks are appended to
// the job's), sorts them and keeps the sizes of the registration's group;
// otherwise it takes the master sizes as they are. The result is appended to
// kzm_size at *sizec, and the registration records its first and last index.
// For the last registration of its group key the count of the size
// management slot becomes the number of sizes before the group was selected.
//
// Results: 1 the job's sizes were merged, 0 not, -1 a work list could not be
// allocated ("工事別 wk alloc ERROR!!" / "ﾏｽﾀｰ用 wk alloc ERROR!!") or the
// master sizes could not be read (logged).
#include "inc/qor_mas.h"
#include "libc/fil/qor_fil.h"

#include "libc/db/qor_db.h"
#include "libc/etc/qor_etc.h"
#include "platform/file.h"
#include "platform/stable_sort.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

namespace {

constexpr int kRec = static_cast<int>(sizeof(T_kzm_size));

bool have_registration(int kzmcnt)
{
    return kzmcnt >= 0 && static_cast<std::size_t>(kzmcnt) < kzm_touroku.size();
}

// The key of a size for the merge: its group and the 'K'-marked values (0 for the others).
struct Key {
    int v[7];
    auto operator<=>(const Key&) const = default;
};
Key key_of(const T_kzm_touroku& reg, const T_kzm_size& s)
{
    Key k{};
    k.v[0] = s.group;
    for (int j = 1; j <= 6; ++j) k.v[j] = reg.key_column(j) ? s.s[j - 1] : 0;
    return k;
}

// The mas_kanri slot counting the registration's size file, or null (logged)
// when it lies outside the table.
CQorKanri* slot_of(const T_kzm_touroku& reg) { return mas_kanri.at(reg.sizeCountNo); }

// Records of `len` bytes, or 0 when the length is unknown or not positive.
int records_of(std::int64_t len) { return len > 0 ? static_cast<int>(std::min<std::int64_t>(len / kRec, INT_MAX)) : 0; }

// Reads up to `want` whole records from the file's start into `to`; the number read.
int read_records(const std::string& path, T_kzm_size* to, int want, bool& ok)
{
    ok = true;
    if (want <= 0) return 0;
    std::size_t got = 0;
    if (qor::file::read_at(path, 0, to, static_cast<std::size_t>(want) * kRec, got) != 0) {
        ok = false;
        return 0;
    }
    return static_cast<int>(got / kRec);
}

void trace_list(const char* head, const char* line, const T_kzm_size* list, int count)
{
    if (!QOR_DB_CHK(1)) return;
    qor_printf(1, __FILE__, __LINE__, head, count);
    for (int i = 0; i < count; ++i)
        qor_printf(1, __FILE__, __LINE__, line, i, list[i].s[0], list[i].s[1], list[i].s[2], list[i].s[3]);
}

void sort_sizes(int kzmcnt, T_kzm_size* list, int count)
{
    kzm_touroku_cnt = kzmcnt;
    qor::stable_sort(list, list + count, [](const T_kzm_size& a, const T_kzm_size& b) {
        return qor_kzsize_compare(a, b);
    });
}

int merge_sizes(const QorInFile* file, int kjflg, int kzmcnt, int masyuk, const char* mas_path, const char* job_path,
                int* sizec)
{
    const bool tr = QOR_DB_CHK(1);
    if (tr)
        qor_printf(1, __FILE__, __LINE__, " >>> kjflg(%d), kzmcnt(%d), masyuk(%d), *sizec(%d)\n", kjflg, kzmcnt, masyuk,
                   *sizec);
    if (!have_registration(kzmcnt)) {
        qor_printf(1, __FILE__, __LINE__, "qor_filmasKZ kzmcnt(%d) outside kzm_touroku(%zu): no sizes\n", kzmcnt,
                   kzm_touroku.size());
        return 0;
    }
    T_kzm_touroku& reg = kzm_touroku[static_cast<std::size_t>(kzmcnt)];
    CQorKanri* slot = slot_of(reg);
    const int cap = slot ? std::max<int>(slot->yuk, 0) : 0;
    if (tr) qor_printf(1, __FILE__, __LINE__, " ==> 対象鋼材合計有効数(%d)\n", cap);

    QorRecords<T_kzm_size> result(false), job(false), mas(false);
    if (!result.assign_zero(static_cast<std::size_t>(cap)) || !job.assign_zero(static_cast<std::size_t>(cap))) {
        qor_error("qor_filemasKJ", "工事別 wk alloc ERROR!!", 0);
        return -1;
    }
    if (!mas.assign_zero(static_cast<std::size_t>(cap))) {
        qor_error("qor_filemasKJ", "ﾏｽﾀｰ用 wk alloc ERROR!!", 0);
        return -1;
    }

    // Master sizes: as many as the master file holds, at most cap.
    int n = 0;
    const int m = records_of(mas_path ? qor::file::size_of(mas_path) : -1);
    if (m > 0 && file) {
        bool ok = true;
        n = read_records(file->path, mas.data(), std::min(m, cap), ok);
        if (!ok) {
            qor_printf(1, __FILE__, __LINE__, "qor_filmasKZ kzmcnt(%d) %s read err\n", kzmcnt, file->path.c_str());
            return -1;
        }
    }
    if (tr) qor_printf(1, __FILE__, __LINE__, " -M- ret(%d), massize(%d)\n", n, m);
    trace_list(" ==> ﾏｽﾀｰ鋼材 (%d)\n", " -M- ms_size[%d] s1(%d) s2(%d) s3(%d) s4(%d)\n", mas.data(), n);

    int total = n, merged = 0, r = 0;
    if (kjflg == 1) {
        const std::int64_t jlen = job_path && *job_path ? qor::file::size_of(job_path) : -1;
        const int j = records_of(jlen);
        if (tr) qor_printf(1, __FILE__, __LINE__, " -K- ret(%d), wksize2(%d)\n", jlen < 0 ? -1 : 0, j);
        int k = 0;
        bool read_ok = false;
        if (j > 0 && static_cast<long long>(cap) >= static_cast<long long>(n) + j) {
            k = read_records(job_path, job.data(), j, read_ok);
            if (tr) qor_printf(1, __FILE__, __LINE__, " -K- ret(%d), wksize2(%d)\n", k, j);
        }
        if (read_ok) {
            trace_list(" ==> 工事別鋼材 (%d)\n", " -k- wk_size2[%d] s1(%d) s2(%d) s3(%d) s4(%d)\n", job.data(), k);
            const int added = qor_kzsize_merge(kzmcnt, std::span<const T_kzm_size>(mas.data(), mas.size()), n, cap,
                                               std::span<T_kzm_size>(job.data(), job.size()), &k);
            if (tr) {
                qor_printf(1, __FILE__, __LINE__, " -K- 鋼材ﾏｽﾀ追加数(%d)\n", added);
                qor_printf(1, __FILE__, __LINE__, " --- kzm_touroku_cnt(%d)\n", kzmcnt);
            }
            sort_sizes(kzmcnt, job.data(), k);
            total = k;
            merged = 1;
        } else {
            // No job sizes, no room for them, or a job file that cannot be
            // read: the master sizes alone, sorted.
            if (n > 0) std::memcpy(job.data(), mas.data(), static_cast<std::size_t>(n) * kRec);
            sort_sizes(kzmcnt, job.data(), n);
            total = n;
        }
        qor_kzsize_select(kzmcnt, std::span<const T_kzm_size>(job.data(), job.size()), total, cap,
                          std::span<T_kzm_size>(result.data(), result.size()), &r);
    } else {
        if (n > 0) std::memcpy(result.data(), mas.data(), static_cast<std::size_t>(n) * kRec);
        r = n;
    }

    // Append to kzm_size; qor_filmas sized it for every registration, but the
    // files are read again here and may have grown since.
    const long long at = *sizec;
    const long long room = at >= 0 && at <= static_cast<long long>(kzm_size.size())
                               ? static_cast<long long>(kzm_size.size()) - at
                               : 0;
    if (r > room) {
        qor_printf(1, __FILE__, __LINE__, "qor_filmasKZ kzmcnt(%d) %d sizes over kzm_size(%zu) at %lld: %lld kept\n",
                   kzmcnt, r, kzm_size.size(), at, room);
        r = static_cast<int>(room);
    }
    T_kzm_size* out = r > 0 ? kzm_size.data() + at : nullptr;
    if (r > 0) std::memcpy(out, result.data(), static_cast<std::size_t>(r) * kRec);
    trace_list(" <== 鋼材決定!! (%d)\n", " === kzm_size[%d] s1(%d) s2(%d) s3(%d) s4(%d)\n", out, r);
    reg.extra1 = static_cast<std::int16_t>(*sizec);
    *sizec += r;
    reg.extra2 = static_cast<std::int16_t>(*sizec - 1);

    const bool last = qor_kzsize_lastkey(kzmcnt);
    if (QOR_DB_CHK(1)) qor_printf(2, __FILE__, __LINE__, " kzmcnt(%d), cret(%d)\n", kzmcnt, last ? 1 : 0);
    if (last && slot) slot->yuk = static_cast<std::int16_t>(std::min(total, static_cast<int>(INT16_MAX)));
    if (tr) {
        qor_printf(1, __FILE__, __LINE__, " <== 対象鋼材合計有効数(%d)\n", slot ? slot->yuk : 0);
        qor_printf(1, __FILE__, __LINE__, " <<< rcode(%d), *sizec(%d)\n", merged, *sizec);
    }
    return merged;
}

}  // namespace

int qor_kzsize_merge(int kzmcnt, std::span<const T_kzm_size> mas, int mascnt, int cap, std::span<T_kzm_size> job,
                     int* jobcnt)
{
    const bool tr = QOR_DB_CHK(1);
    if (tr) {
        qor_printf(1, __FILE__, __LINE__, " merge >>> kzmcnt(%d), wkalc(%d)\n", kzmcnt, cap);
        qor_printf(1, __FILE__, __LINE__, " merge >>> massizec(%d), *wksizec(%d)\n", mascnt, *jobcnt);
    }
    int added = 0;
    if (have_registration(kzmcnt)) {
        const T_kzm_touroku& reg = kzm_touroku[static_cast<std::size_t>(kzmcnt)];
        const int limit = static_cast<int>(std::max<long long>(0, std::min<long long>(cap, static_cast<long long>(job.size()))));
        const int masn = std::clamp(mascnt, 0, static_cast<int>(mas.size()));
        const int jc = std::clamp(*jobcnt, 0, limit);  // only the job's own sizes are compared against
        // The job's keys, sorted once: each master size is then looked up in
        // O(log n) instead of against every job size.
        std::vector<Key> keys;
        keys.reserve(static_cast<std::size_t>(jc));
        for (int q = 0; q < jc; ++q) keys.push_back(key_of(reg, job[static_cast<std::size_t>(q)]));
        qor::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
            const auto c = a <=> b;
            return c < 0 ? -1 : (c > 0 ? 1 : 0);
        });
        int count = jc;
        for (int p = 0; p < masn && count < limit; ++p) {
            if (std::binary_search(keys.begin(), keys.end(), key_of(reg, mas[static_cast<std::size_t>(p)]))) continue;
            job[static_cast<std::size_t>(count++)] = mas[static_cast<std::size_t>(p)];
            ++added;
        }
        *jobcnt = count;
    }
    if (tr) {
        qor_printf(1, __FILE__, __LINE__, " merge <<< addcnt(%d)\n", added);
        qor_printf(1, __FILE__, __LINE__, " merge <<< *wksezec(%d)\n", *jobcnt);
    }
    return added;
}

int qor_kzsize_select(int kzmcnt, std::span<const T_kzm_size> list, int count, int cap,
                      std::span<T_kzm_size> result, int* rescnt)
{
    const bool tr = QOR_DB_CHK(1);
    if (tr) {
        qor_printf(1, __FILE__, __LINE__, " merge >>> kzmcnt(%d), wkalc(%d)\n", kzmcnt, cap);
        qor_printf(1, __FILE__, __LINE__, " merge >>> wksizec(%d)\n", count);
    }
    int copied = 0;
    if (have_registration(kzmcnt)) {
        const T_kzm_touroku& reg = kzm_touroku[static_cast<std::size_t>(kzmcnt)];
        const int key1 = reg.groupIndex + 1, nai = reg.naibu;
        const int g = reg.groupFlag != 0 ? key1 : nai;
        if (tr) {
            qor_printf(1, __FILE__, __LINE__, " merge <<< moto(%d), nai(%d)\n", key1, nai);
            qor_printf(1, __FILE__, __LINE__, " merge <<< moto(%d)\n", g);
        }
        const long long limit = std::max<long long>(0, std::min<long long>(cap, static_cast<long long>(result.size())));
        const int n = std::clamp(count, 0, static_cast<int>(list.size()));
        for (int i = 0; i < n && copied < limit; ++i)
            if (list[static_cast<std::size_t>(i)].group == g) result[static_cast<std::size_t>(copied++)] = list[static_cast<std::size_t>(i)];
    }
    *rescnt = copied;
    if (tr) {
        qor_printf(1, __FILE__, __LINE__, " merge <<< addcnt(%d)\n", copied);
        qor_printf(1, __FILE__, __LINE__, " merge <<< *sezec(%d)\n", *rescnt);
    }
    return copied;
}

bool qor_kzsize_lastkey(int kzmcnt)
{
    if (QOR_DB_CHK(1)) qor_printf(1, __FILE__, __LINE__, " CHK >>> kzmcnt(%d)\n", kzmcnt);
    int ret = 1;
    if (have_registration(kzmcnt) && mas_kanri.size() > static_cast<std::size_t>(KZM_TOUROKU_MEMNO)) {
        const long long regs = static_cast<long long>(QorValidCount(kzm_touroku, mas_kanri[KZM_TOUROKU_MEMNO].yuk));
        const int key = kzm_touroku[static_cast<std::size_t>(kzmcnt)].groupIndex;
        for (long long i = kzmcnt + 1LL; i < regs && ret; ++i) {
            const int other = kzm_touroku[static_cast<std::size_t>(i)].groupIndex;
            if (other != -1 && other == key) ret = 0;
        }
    }
    if (QOR_DB_CHK(1)) qor_printf(1, __FILE__, __LINE__, " CHK <<< retno(%d)\n", ret);
    return ret != 0;
}

int qor_filmasKZ(const QorInFile* file, int kjflg, int kzmcnt, int masyuk, const char* mas_path, const char* job_path,
                 int* sizec)
{
    QOR_DB_IN;
    int ret = merge_sizes(file, kjflg, kzmcnt, masyuk, mas_path, job_path, sizec);
    QOR_DB_OUT;
    return ret;
}

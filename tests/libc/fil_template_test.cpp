// Record arrays: allocation, reading from a file, growth, and the helpers
// that keep appends, reservations and swaps inside the arrays.
#include "inc/qor_template.h"

#include "inc/records/CQorKanri.h"
#include "inc/records/T_fil_kanriL.h"

#include "platform/debug_channel.h"
#include "platform/reset.h"
#include "platform/stop.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

using qortest::CaptureStdout;
using qortest::EnvGuard;
using qortest::TempDir;

struct Rec16 {
    std::int32_t a;
    std::uint8_t rsv[12];
};
static_assert(sizeof(Rec16) == 16);

struct Huge {
    std::uint8_t b[1 << 20];
};

// A file of `n` records of 16 bytes, record i filled with i + 1.
std::string write_records(const TempDir& dir, const std::string& name, int n, int extra_bytes = 0)
{
    std::string s;
    for (int i = 0; i < n; ++i) s.append(16, static_cast<char>(i + 1));
    s.append(static_cast<std::size_t>(extra_bytes), '\x7f');
    qortest::write_bytes(dir.file(name), s);
    return dir.file(name);
}

bool all_bytes(const Rec16& r, int v)
{
    const auto* p = reinterpret_cast<const std::uint8_t*>(&r);
    for (std::size_t i = 0; i < sizeof r; ++i)
        if (p[i] != v) return false;
    return true;
}

TEST(FilRecordArray, PlainBlockOfZeroRecordsFailsWithTheAllocationMessage)
{
    QorBlock<Rec16> block;
    CaptureStdout out;
    EXPECT_EQ(AllocMemory(block, 0, "src/caller", "kj_test"), 1);
    EXPECT_NE(out.finish().find("[0] src/caller:kj_test memory alloc err"), std::string::npos);
    EXPECT_TRUE(block.empty());

    QorArray<Rec16> grow;
    EXPECT_EQ(AllocMemory(grow, 0, "src/caller", "kj_grow"), 0);
    EXPECT_TRUE(grow.empty());
}

// Counts on each side of zero for both kinds: a plain block needs one
// record, a growable array may be empty; a negative count fails both.
TEST(FilRecordArray, AllocationCountsAroundZero)
{
    struct Case {
        bool growable;
        int count;
        int result;
    };
    const Case cases[] = {{false, -1, 1}, {false, 0, 1}, {false, 1, 0}, {true, -1, 1}, {true, 0, 0}, {true, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.growable ? "growable " : "block ") << c.count);
        QorRecords<Rec16> a(c.growable, "kj_zero");
        ASSERT_TRUE(a.assign_zero(2));
        CaptureStdout out;
        EXPECT_EQ(QorAllocMemory(a, c.count, "src", "kj_zero"), c.result);
        const std::string log = out.finish();
        EXPECT_EQ(a.size(), c.result == 0 ? static_cast<std::size_t>(c.count) : 0u);
        EXPECT_EQ(log.find("src:kj_zero memory alloc err") != std::string::npos, c.result != 0) << log;
    }
}

TEST(FilRecordArray, AllocationIsZeroFilledAndReplacesTheOldRecords)
{
    QorBlock<Rec16> block;
    ASSERT_EQ(AllocMemory(block, 3, "src", "kj_test"), 0);
    block[2].a = 7;
    // Loading again frees the old block (the leak checker would see it otherwise).
    ASSERT_EQ(AllocMemory(block, 5, "src", "kj_test"), 0);
    ASSERT_EQ(block.size(), 5u);
    for (const Rec16& r : block) EXPECT_TRUE(all_bytes(r, 0));
}

TEST(FilRecordArray, HeapExhaustionIsReportedWithTheCount)
{
    QorBlock<Huge> block;
    CaptureStdout out;
    EXPECT_EQ(AllocMemory(block, INT_MAX, "src", "kj_huge"), 1);
    EXPECT_NE(out.finish().find("[2147483647] src:kj_huge memory alloc err"), std::string::npos);
    EXPECT_TRUE(block.empty());
}

TEST(FilRecordArray, BoundsCheckedAccess)
{
    QorArray<Rec16> a("kj_bounds");
    ASSERT_EQ(AllocMemory(a, 2, "src", "kj_bounds"), 0);
    EXPECT_NO_THROW(a[1]);
    EXPECT_THROW(a[2], std::out_of_range);
    EXPECT_THROW(a[static_cast<std::size_t>(-1)], std::out_of_range);
}

// at(): the index from data checked on both sides, refused with a null and a
// log line naming the array and the index, never an exception.
TEST(FilRecordArray, CheckedAtRefusesIndicesOutsideTheRecords)
{
    QorArray<Rec16> a("kj_at");
    ASSERT_EQ(AllocMemory(a, 3, "src", "kj_at"), 0);
    a[2].a = 7;
    const QorArray<Rec16>& ca = a;
    struct Case {
        long long index;
        bool held;
    };
    const Case cases[] = {{-1, false}, {0, true}, {2, true}, {3, false}, {2147483647, false}, {-2147483648LL, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        CaptureStdout out;
        Rec16* r = a.at(c.index);
        const Rec16* cr = ca.at(c.index);
        const std::string log = out.finish();
        EXPECT_EQ(r != nullptr, c.held);
        EXPECT_EQ(cr, r);
        if (c.held) {
            EXPECT_EQ(r, &a[static_cast<std::size_t>(c.index)]);
            EXPECT_EQ(log, "");
        } else {
            const std::string line = "kj_at[" + std::to_string(c.index) + "] outside its 3 records: refused\n";
            EXPECT_EQ(log, line + line);
        }
    }
    EXPECT_EQ(a.at(2)->a, 7);
    QorBlock<Rec16> empty;
    CaptureStdout out;
    EXPECT_EQ(empty.at(0), nullptr);
    EXPECT_EQ(out.finish(), "record array[0] outside its 0 records: refused\n");
}

// QorValid: the records a management entry declares, clamped to those held,
// one log line per clamp.
TEST(FilRecordArray, ValidRecordsAreClampedToTheRecordsHeld)
{
    QorArray<Rec16> a("kj_valid");
    ASSERT_EQ(AllocMemory(a, 3, "src", "kj_valid"), 0);
    struct Case {
        int yuk;
        std::size_t valid;
        const char* log;
    };
    const Case cases[] = {
        {-1, 0, "kj_valid yuk(-1) outside its 3 records: 0 used\n"},
        {0, 0, ""},
        {2, 2, ""},
        {3, 3, ""},
        {4, 3, "kj_valid yuk(4) outside its 3 records: 3 used\n"},
        {10000000, 3, "kj_valid yuk(10000000) outside its 3 records: 3 used\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yuk);
        T_fil_kanriL e{};
        e.yuk = c.yuk;
        CaptureStdout out;
        const std::span<Rec16> v = QorValid(a, e);
        EXPECT_EQ(v.size(), c.valid);
        EXPECT_EQ(v.data(), a.data());
        EXPECT_EQ(out.finish(), c.log);
    }
    // The 16-bit entries of the masters and drawings, a const array and a
    // null entry (an entry index at() refused).
    CQorKanri k{};
    k.yuk = 2;
    const QorArray<Rec16>& ca = a;
    EXPECT_EQ(QorValid(ca, k).size(), 2u);
    EXPECT_TRUE(QorValid(a, static_cast<const T_fil_kanriL*>(nullptr)).empty());
}

TEST(FilRecordArray, ReadWithoutFileOnlyAllocates)
{
    QorArray<Rec16> a;
    EXPECT_EQ(AllocReadMemory(a, 4, nullptr, 4, "src", "kj_test", 0), 0);
    ASSERT_EQ(a.size(), 4u);
    EXPECT_TRUE(all_bytes(a[3], 0));
}

TEST(FilRecordArray, ReadTakesTheValidRecordsFromTheStart)
{
    TempDir dir;
    QorInFile f;
    ASSERT_TRUE(QorOpenIn(write_records(dir, "d.dat", 5), f));
    QorBlock<Rec16> a;
    EXPECT_EQ(AllocReadMemory(a, 6, &f, 3, "src", "kj_test", 0), 0);
    ASSERT_EQ(a.size(), 6u);
    EXPECT_TRUE(all_bytes(a[0], 1));
    EXPECT_TRUE(all_bytes(a[2], 3));
    EXPECT_TRUE(all_bytes(a[3], 0));  // beyond the valid count
}

// The length check, on with QOR_CHECK_YUKO set to any value.
TEST(FilRecordArray, LengthCheck)
{
    struct Case {
        const char* check;  // nullptr: unset
        int records;
        int nread;
        int mode;
        int expect;
    };
    const Case cases[] = {
        {nullptr, 3, 0, 0, 0},  // off: no check
        {"1", 3, 3, 0, 0},      // lengths agree
        {"1", 3, 0, 0, 1},      // ryuko(0) on a file of 48 bytes
        {"0", 3, 0, 0, 1},      // "0" turns it on too
        {"", 3, 2, 0, 1},       // so does an empty value
        {"1", 3, 0, 3, 1},      // mode 3 reads nothing but still checks
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.check ? c.check : "unset") << " nread " << c.nread << " mode " << c.mode);
        EnvGuard env("QOR_CHECK_YUKO", c.check ? std::optional<std::string>(c.check) : std::nullopt);
        QorInFile f;
        ASSERT_TRUE(QorOpenIn(write_records(dir, "d.dat", c.records), f));
        QorArray<Rec16> a;
        CaptureStdout out;
        EXPECT_EQ(AllocReadMemory(a, 4, &f, c.nread, "src/x", "kj_chk", c.mode), c.expect);
        std::string text = out.finish();
        if (c.expect == 1) {
            char want[128];
            std::snprintf(want, sizeof want, "AllocReadMemory func:src/x flen(48) != ryuko(%d)*sizeof[kj_chk](16)",
                          c.nread);
            EXPECT_NE(text.find(want), std::string::npos) << text;
        }
        if (c.mode == 3) {
            EXPECT_TRUE(all_bytes(a[0], 0));
        }
    }
}

// Counts that do not fit the file or the array are clamped and reported.
TEST(FilRecordArray, UntrustedCountsAreClamped)
{
    TempDir dir;
    {
        // 2.5 records on disk, 3 valid records claimed: two read, the third stays zero.
        QorInFile f;
        ASSERT_TRUE(QorOpenIn(write_records(dir, "short.dat", 2, 8), f));
        QorBlock<Rec16> a;
        CaptureStdout out;
        EXPECT_EQ(AllocReadMemory(a, 3, &f, 3, "src", "kj_short", 0), 0);
        EXPECT_NE(out.finish().find("flen(40) short of ryuko(3)*sizeof(16): 2 read"), std::string::npos);
        EXPECT_TRUE(all_bytes(a[1], 2));
        EXPECT_TRUE(all_bytes(a[2], 0));
    }
    {
        // More valid records than allocated: never past the array.
        QorInFile f;
        ASSERT_TRUE(QorOpenIn(write_records(dir, "long.dat", 8), f));
        QorBlock<Rec16> a;
        CaptureStdout out;
        EXPECT_EQ(AllocReadMemory(a, 2, &f, 8, "src", "kj_long", 0), 0);
        EXPECT_NE(out.finish().find("kj_long ryuko(8) over alloc(2): clamped"), std::string::npos);
        EXPECT_EQ(a.size(), 2u);
        EXPECT_TRUE(all_bytes(a[1], 2));
    }
    {
        QorInFile f;
        ASSERT_TRUE(QorOpenIn(write_records(dir, "neg.dat", 2), f));
        QorBlock<Rec16> a;
        CaptureStdout out;
        EXPECT_EQ(AllocReadMemory(a, 2, &f, -5, "src", "kj_neg", 0), 0);
        EXPECT_NE(out.finish().find("ryuko(-5) negative"), std::string::npos);
        EXPECT_TRUE(all_bytes(a[0], 0));
    }
}

// An OS read error is a failure (2, logged), never a success with zero records.
TEST(FilRecordArray, ReadErrorIsAFailure)
{
    TempDir dir;
    qortest::write_bytes(dir.file("d.dat"), std::string(32, 'x'));
    QorInFile f;
    ASSERT_TRUE(QorOpenIn(dir.file("d.dat"), f));
    // The file became a folder after it was opened: reading it gives EISDIR.
    std::filesystem::remove(dir.file("d.dat"));
    std::filesystem::create_directory(dir.file("d.dat"));
    QorBlock<Rec16> a;
    CaptureStdout out;
    EXPECT_EQ(AllocReadMemory(a, 2, &f, 2, "src", "kj_dir", 0), 2);
    EXPECT_NE(out.finish().find("AllocReadMemory func:src kj_dir read err(21)"), std::string::npos);
    ASSERT_EQ(a.size(), 2u);
    EXPECT_TRUE(all_bytes(a[1], 0));
}

TEST(FilRecordArray, ResizeGrowsToTwiceTheNeedWithADebugLine)
{
    TempDir run;
    EnvGuard xdg("XDG_RUNTIME_DIR", run.path());
    qor::debug_channel::Listener listener("qor_debug");
    ASSERT_TRUE(listener.ok());

    QorArray<Rec16> a;
    EXPECT_TRUE(QorResizeArray(a, 0, "kj_dad_errp", "SetDadErrP", 31));
    EXPECT_EQ(a.size(), 2u);
    std::string msg;
    ASSERT_TRUE(listener.receive(msg, 1000));
    EXPECT_EQ(qortest::Sjis(msg), qortest::Sjis("QorResizeArray yuk=0 kj_dad_errp(0)→(2) [SetDadErrP(31)]\n"));

    // Without names: the short line.
    EXPECT_TRUE(QorResizeArray(a, 2, nullptr, "f", 1));
    ASSERT_TRUE(listener.receive(msg, 1000));
    EXPECT_EQ(qortest::Sjis(msg), qortest::Sjis("QorResizeArray (2)→(6)\n"));

    // An index below the size changes nothing and writes nothing.
    a[1].a = 5;
    EXPECT_TRUE(QorResizeArray(a, 1, "kj_dad_errp", "f", 1));
    EXPECT_EQ(a.size(), 6u);
    EXPECT_EQ(a[1].a, 5);

    // Room in the capacity: the size becomes the capacity, without a line.
    QorArray<Rec16> b;
    ASSERT_TRUE(b.reserve(8));
    ASSERT_TRUE(b.resize(4));
    EXPECT_TRUE(QorResizeArray(b, 5, "kj_b", "f", 1));
    EXPECT_EQ(b.size(), 8u);
    EXPECT_EQ(b.capacity(), 8u);
    EXPECT_FALSE(listener.receive(msg, 100));
}

TEST(FilRecordArray, AddRecordGrowsToTheCapacityThenLogsBeyondIt)
{
    TempDir run;
    EnvGuard xdg("XDG_RUNTIME_DIR", run.path());
    qor::debug_channel::Listener listener("qor_debug");
    ASSERT_TRUE(listener.ok());

    QorArray<Rec16> a;
    ASSERT_TRUE(a.reserve(16));
    ASSERT_TRUE(a.resize(10));
    a[9].a = 7;
    int count = 10;
    // Count 10 in 10 records with room for 16: the size becomes 16, no line.
    EXPECT_EQ(QorAddRecord(a, count, "kj_kousa", "dad_ComKousa", 164), 10);
    EXPECT_EQ(count, 11);
    EXPECT_EQ(a.size(), 16u);
    EXPECT_EQ(a[9].a, 7);
    std::string msg;
    EXPECT_FALSE(listener.receive(msg, 100));
    // Inside the size: only the count moves.
    count = 12;
    EXPECT_EQ(QorAddRecord(a, count, "kj_kousa", "dad_ComKousa", 164), 12);
    EXPECT_EQ(a.size(), 16u);
    // Count 16 at a full capacity: size 17 and the line.
    count = 16;
    EXPECT_EQ(QorAddRecord(a, count, "kj_kousa", "dad_ComKousa", 164), 16);
    EXPECT_EQ(count, 17);
    EXPECT_EQ(a.size(), 17u);
    EXPECT_TRUE(all_bytes(a[16], 0));
    ASSERT_TRUE(listener.receive(msg, 1000));
    EXPECT_EQ(qortest::Sjis(msg), qortest::Sjis("QorAddRecord[dad_ComKousa(164)] kj_kousa(16)→(17)\n"));

    // The count of a management entry; without names the short line.
    T_fil_kanriL entry{};
    entry.yuk = 0;
    QorArray<Rec16> b;
    EXPECT_EQ(QorAddRecord(b, entry, nullptr, nullptr, 0), 0);
    EXPECT_EQ(entry.yuk, 1);
    EXPECT_EQ(b.size(), 1u);
    ASSERT_TRUE(listener.receive(msg, 1000));
    EXPECT_EQ(qortest::Sjis(msg), qortest::Sjis("QorAddRecord (0)→(1)\n"));
}

// Appending record by record, through the storage's resize and through
// QorResizeArray (the passes' growth), reallocates O(log n) times and moves
// O(n) records in all: an exact-fit growth would reallocate n times.
TEST(FilRecordArray, AppendingRecordByRecordGrowsGeometrically)
{
    struct Path {
        const char* what;
        void (*append)(QorArray<std::int32_t>& a, int i);
    };
    const Path paths[] = {
        {"resize", [](QorArray<std::int32_t>& a, int i) { ASSERT_TRUE(a.resize(static_cast<std::size_t>(i) + 1)); }},
        {"QorResizeArray", [](QorArray<std::int32_t>& a, int i) { QorResizeArray(a, i, nullptr, nullptr, 0); }},
    };
    const int n = 200000;
    for (const Path& p : paths) {
        SCOPED_TRACE(p.what);
        QorArray<std::int32_t> a;
        int reallocations = 0;
        std::size_t moved = 0;  // records held before each reallocation
        std::size_t cap = a.capacity();
        for (int i = 0; i < n; ++i) {
            const std::size_t held = a.size();
            p.append(a, i);
            a[static_cast<std::size_t>(i)] = i;
            if (a.capacity() != cap) {
                ++reallocations;
                moved += held;
                cap = a.capacity();
            }
        }
        EXPECT_LE(reallocations, 20);
        EXPECT_LE(moved, 2u * n);
        EXPECT_LE(a.capacity(), 4u * n);
        EXPECT_EQ(a[static_cast<std::size_t>(n - 1)], n - 1);
        EXPECT_EQ(a[12345], 12345);
    }
}

// The capacity on each side of its limits: the first growth, a size that
// fills the capacity exactly, one record over it, and a jump past twice it.
TEST(FilRecordArray, GrowthAtTheCapacityLimits)
{
    struct Case {
        const char* what;
        std::size_t reserve, size, to, capacity;
    };
    const Case cases[] = {
        {"first growth of an empty array", 0, 0, 1, 1},
        {"second growth doubles", 1, 1, 2, 2},
        {"exactly full: no growth", 8, 4, 8, 8},
        {"one over a full capacity: doubles", 8, 8, 9, 16},
        {"one over a partly used capacity: doubles", 8, 5, 9, 16},
        {"past twice the capacity: the size asked", 8, 8, 17, 17},
        {"shrinking keeps the capacity", 8, 8, 3, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QorArray<Rec16> a;
        ASSERT_TRUE(a.reserve(c.reserve));
        ASSERT_TRUE(a.resize(c.size));
        ASSERT_EQ(a.capacity(), c.reserve);
        if (c.size > 0) a[c.size - 1].a = 9;
        ASSERT_TRUE(a.resize(c.to));
        EXPECT_EQ(a.size(), c.to);
        EXPECT_EQ(a.capacity(), c.capacity);
        if (c.size > 0 && c.to >= c.size) {
            EXPECT_EQ(a[c.size - 1].a, 9);
        }
        if (c.to > c.size) {
            EXPECT_TRUE(all_bytes(a[c.to - 1], 0));
        }
    }
    // QorResizeArray: an index at the last record of the capacity takes the
    // capacity as the size without growing; the next one grows to twice the need.
    QorArray<Rec16> b;
    ASSERT_TRUE(b.reserve(8));
    EXPECT_TRUE(QorResizeArray(b, 7, nullptr, nullptr, 0));
    EXPECT_EQ(b.size(), 8u);
    EXPECT_EQ(b.capacity(), 8u);
    EXPECT_TRUE(QorResizeArray(b, 8, nullptr, nullptr, 0));
    EXPECT_EQ(b.size(), 18u);
    EXPECT_EQ(b.capacity(), 18u);
}

TEST(FilRecordArray, FailedGrowthStopsWithTheAllocationMessage)
{
    QorArray<Huge> a("kj_big");
    qor::EngineScope engine;
    CaptureStdout out;
    try {
        QorResizeArray(a, INT_MAX - 1, "kj_big", "Grow", 9);
        ADD_FAILURE() << "the growth did not stop";
    } catch (const qor::StopRequest& s) {
        EXPECT_EQ(s.code, 1);
    }
    EXPECT_NE(out.finish().find("Grow:kj_big memory alloc err"), std::string::npos);
    EXPECT_TRUE(a.empty());
}

TEST(FilRecordArray, AppendCopySurvivesTheGrowth)
{
    QorArray<Rec16> a;
    QorResizeArray(a, 0, nullptr, nullptr, 0);
    a[0].a = 42;
    // Index 2 lies beyond the capacity of 2: the storage moves while record 0 is copied.
    ASSERT_EQ(a.capacity(), 2u);
    EXPECT_TRUE(QorAppendCopy(a, 2, 0, "kj_copy", "f", 1));
    EXPECT_EQ(a[2].a, 42);
}

TEST(FilRecordArray, ReservationCoversSeveralArraysOrFailsWithoutGrowingAny)
{
    QorArray<Rec16> a("kj_ra");
    QorArray<std::int32_t> b("kj_rb");
    EXPECT_EQ(QorReserveArrays({{a, 100}, {b, 50}}, "src"), 0);
    EXPECT_GE(a.capacity(), 100u);
    EXPECT_GE(b.capacity(), 50u);
    EXPECT_EQ(a.size(), 0u);

    QorArray<Huge> big("kj_rbig");
    CaptureStdout out;
    EXPECT_EQ(QorReserveArrays({{a, 10}, {big, INT_MAX}}, "src"), 1);
    EXPECT_NE(out.finish().find("src:kj_rbig memory alloc err"), std::string::npos);
    EXPECT_EQ(big.capacity(), 0u);
}

TEST(FilRecordArray, DetachedArrayComesBackWhenTheGuardEnds)
{
    QorBlock<Rec16> a("kj_swap");
    ASSERT_EQ(AllocMemory(a, 3, "src", "kj_swap"), 0);
    a[0].a = 11;
    {
        QorDetachGuard<Rec16> guard(a);
        EXPECT_TRUE(a.empty());
        EXPECT_EQ(guard.held()[0].a, 11);
        ASSERT_EQ(AllocMemory(a, 1, "src", "kj_swap"), 0);  // the pass loads other records
        a[0].a = 99;
    }
    ASSERT_EQ(a.size(), 3u);
    EXPECT_EQ(a[0].a, 11);
}

TEST(FilRecordArray, RegistryListsNamedArraysAndTheResetReleasesThem)
{
    QorArray<Rec16> a("kj_registered");
    QorArray<Rec16> anon;
    ASSERT_EQ(AllocMemory(a, 3, "src", "kj_registered"), 0);
    ASSERT_EQ(AllocMemory(anon, 3, "src", "anon"), 0);
    bool found = false;
    for (const QorArrayInfo& i : QorArrayReport()) {
        if (i.name == "kj_registered") {
            found = true;
            EXPECT_EQ(i.rec_size, 16u);
            EXPECT_EQ(i.size, 3u);
            EXPECT_TRUE(i.growable);
        }
        EXPECT_NE(i.name, "");
    }
    EXPECT_TRUE(found);
    qor::reset_all();
    EXPECT_TRUE(a.empty());
    EXPECT_EQ(anon.size(), 3u);
}

}  // namespace

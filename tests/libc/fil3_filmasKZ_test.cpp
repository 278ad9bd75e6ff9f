// The steel-size merge qor_filmasKZ and its order qor_kzsize_compare, driven
// with a registry and size files of the test's own.
#include "inc/qor_mas.h"
#include "libc/db/qor_db.h"
#include "libc/fil/qor_fil.h"

#include "tests/libc/fil3_support.h"
#include "tests/libc/fil_support.h"
#include "tests/libc/libc_test.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

namespace {

using fil3test::has;
using fil3test::reg;
using fil3test::size;
using qortest::CaptureStdout;

constexpr int kSlot = 40;  // the size management slot of the test's registrations

class FilMasKZ : public ::testing::Test {
protected:
    void SetUp() override { job.load_mas(); }

    // The registry, its valid count in slot 20, the cap in kSlot and room in kzm_size.
    void registry(const std::vector<T_kzm_touroku>& regs, int cap, int room = 40)
    {
        ASSERT_EQ(AllocMemory(kzm_touroku, static_cast<int>(regs.size()), "t", "kzm_touroku"), 0);
        std::memcpy(kzm_touroku.data(), regs.data(), regs.size() * sizeof(T_kzm_touroku));
        mas_kanri[KZM_TOUROKU_MEMNO].yuk = static_cast<std::int16_t>(regs.size());
        mas_kanri[kSlot].yuk = static_cast<std::int16_t>(cap);
        ASSERT_EQ(AllocMemory(kzm_size, room, "t", "kzm_size"), 0);
    }
    void master(const std::vector<T_kzm_size>& s) { qortest::write_bytes(mas_path(), filtest::bytes_of(s)); }
    void job_sizes(const std::vector<T_kzm_size>& s) { qortest::write_bytes(job_path(), filtest::bytes_of(s)); }
    std::string mas_path() const { return job.master() + "m31.mas"; }
    std::string job_path() const { return job.job() + "m31.mas"; }

    int merge(int kjflg, int kzmcnt, int& sizec)
    {
        QorInFile f;
        EXPECT_TRUE(QorOpenIn(mas_path(), f));
        return qor_filmasKZ(&f, kjflg, kzmcnt, 0, mas_path().c_str(), job_path().c_str(), &sizec);
    }
    // The tags (f1) of kzm_size[first .. first + n - 1].
    std::vector<double> tags(int first, int n) const
    {
        std::vector<double> t;
        for (int i = first; i < first + n; ++i) {
            const double v = kzm_size[static_cast<std::size_t>(i)].f[0];  // by value: the record is packed
            t.push_back(v);
        }
        return t;
    }

    fil3test::MasJob job;
};

TEST_F(FilMasKZ, WithoutTheJobFlagTheMasterSizesStandAsTheyAre)
{
    registry({reg(31, kSlot, 1, {1})}, 5);
    master({size(2, {9}, 1), size(1, {5}, 2), size(2, {1}, 3)});
    job_sizes({size(1, {4}, 9)});  // not looked at
    int sizec = 0;
    EXPECT_EQ(merge(0, 0, sizec), 0);
    EXPECT_EQ(sizec, 3);
    EXPECT_EQ(tags(0, 3), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(kzm_touroku[0].extra1, 0);
    EXPECT_EQ(kzm_touroku[0].extra2, 2);
    EXPECT_EQ(mas_kanri[kSlot].yuk, 3);  // the last of its key: the master count
}

TEST_F(FilMasKZ, WithoutAJobFileTheGroupsSortedSizesAreKept)
{
    // Group 1 of naibu; sizes equal in their keys keep their file order.
    registry({reg(31, kSlot, 1, {1})}, 6);
    master({size(1, {5}, 1), size(0, {1}, 2), size(1, {2}, 3), size(1, {5, 1}, 4), size(2, {1}, 5)});
    int sizec = 2;
    EXPECT_EQ(merge(1, 0, sizec), 0);
    EXPECT_EQ(sizec, 5);
    EXPECT_EQ(tags(2, 3), (std::vector<double>{3, 1, 4}));
    EXPECT_EQ(kzm_touroku[0].extra1, 2);
    EXPECT_EQ(kzm_touroku[0].extra2, 4);
    EXPECT_EQ(mas_kanri[kSlot].yuk, 5);  // every size read, before the group was kept
}

TEST_F(FilMasKZ, JobSizesNeedRoomBesideTheMasterSizes)
{
    std::vector<T_kzm_size> mas;
    for (int i = 0; i < 10; ++i) mas.push_back(size(0, {10 + i}, i));
    master(mas);
    job_sizes({size(0, {1}, 100), size(0, {2}, 101), size(0, {3}, 102), size(0, {4}, 103)});
    registry({reg(31, kSlot, 0, {1})}, 13);
    int sizec = 0;
    EXPECT_EQ(merge(1, 0, sizec), 0);
    EXPECT_EQ(sizec, 10);
    EXPECT_EQ(tags(0, 10), (std::vector<double>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(mas_kanri[kSlot].yuk, 10);
}

TEST_F(FilMasKZ, MasterSizesTheJobHasAreNotAppended)
{
    // s1 is the key; the job's size 12 differs from the master's only in s2.
    std::vector<T_kzm_size> mas;
    for (int i = 0; i < 10; ++i) mas.push_back(size(0, {10 + i, 7}, i));
    mas.push_back(size(0, {30}, 10));
    mas.push_back(size(0, {30}, 11));  // a key twice among the master sizes: both kept
    master(mas);
    job_sizes({size(0, {12, 99}, 100), size(0, {1}, 101), size(1, {11}, 102), size(0, {40}, 103)});
    registry({reg(31, kSlot, 0, {1})}, 20);
    int sizec = 0;
    CaptureStdout out;
    EXPECT_EQ(merge(1, 0, sizec), 1);
    EXPECT_EQ(out.finish(), "");
    // 4 job sizes + 11 master sizes (without 12), group 0 only, sorted by s1.
    EXPECT_EQ(sizec, 14);
    EXPECT_EQ(tags(0, 14), (std::vector<double>{101, 0, 1, 100, 3, 4, 5, 6, 7, 8, 9, 10, 11, 103}));
    EXPECT_EQ(mas_kanri[kSlot].yuk, 15);
}

// Two full size files of 16,383 sizes each (the most a 16-bit count can give
// both beside each other): every master size is looked up among the job's
// sizes once, so the merge ends in milliseconds, not in minutes.
TEST_F(FilMasKZ, LargeFilesMergeQuickly)
{
    const int n = 16383;
    std::vector<T_kzm_size> mas, jobs;
    for (int i = 0; i < n; ++i) mas.push_back(size(0, {i}, 1));       // 0 .. 16382
    for (int i = 0; i < n; ++i) jobs.push_back(size(0, {2 * i}, 2));  // 0, 2, .. 32764
    master(mas);
    job_sizes(jobs);
    registry({reg(31, kSlot, 0, {1})}, 32767, 32767);
    int sizec = 0;
    const auto t0 = std::chrono::steady_clock::now();
    EXPECT_EQ(merge(1, 0, sizec), 1);
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(2));
    // The job's sizes and the odd master sizes the job lacks, sorted by s1.
    const int odd = n / 2;
    ASSERT_EQ(sizec, n + odd);
    EXPECT_EQ(mas_kanri[kSlot].yuk, n + odd);
    for (int i = 0; i < sizec; ++i) {
        const T_kzm_size& k = kzm_size[static_cast<std::size_t>(i)];
        const int s1 = k.s[0], want = i < 2 * odd + 1 ? i : 2 * (i - odd);
        const double tag = k.f[0];
        ASSERT_EQ(s1, want) << i;
        ASSERT_EQ(tag, s1 % 2 == 0 ? 2 : 1) << i;
    }
}

TEST_F(FilMasKZ, GroupOfTheRegistration)
{
    struct Case {
        const char* what;
        T_kzm_touroku r;
        std::vector<double> kept;
    };
    const Case cases[] = {
        {"group flag set, key 3: group 4", reg(31, kSlot, 7, {1}, 3, 1), {2}},
        {"group flag 0: naibu", reg(31, kSlot, 7, {1}, 3, 0), {3}},
        {"a group without sizes", reg(31, kSlot, 9, {1}), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        registry({c.r}, 3);
        master({size(3, {1}, 1), size(4, {1}, 2), size(7, {1}, 3)});
        int sizec = 2;
        merge(1, 0, sizec);
        EXPECT_EQ(sizec, 2 + static_cast<int>(c.kept.size()));
        EXPECT_EQ(tags(2, static_cast<int>(c.kept.size())), c.kept);
        EXPECT_EQ(kzm_touroku[0].extra1, 2);
        EXPECT_EQ(kzm_touroku[0].extra2, sizec - 1);
    }
}

TEST_F(FilMasKZ, OnlyTheLastRegistrationOfAKeySetsTheCount)
{
    registry({reg(31, kSlot, 0, {1}, 3), reg(31, kSlot, 0, {1}, -1), reg(31, kSlot, 0, {1}, 3)}, 5);
    master({size(0, {1}, 1), size(0, {2}, 2), size(0, {3}, 3)});
    int sizec = 0;
    merge(0, 0, sizec);
    EXPECT_EQ(mas_kanri[kSlot].yuk, 5);
    EXPECT_TRUE(qor_kzsize_lastkey(1));  // no key
    merge(0, 2, sizec);
    EXPECT_EQ(mas_kanri[kSlot].yuk, 3);
    EXPECT_EQ(sizec, 6);
    EXPECT_EQ(kzm_touroku[2].extra1, 3);
}

TEST_F(FilMasKZ, SortKindFivePutsEqualFirstFieldsFirst)
{
    registry({reg(31, kSlot, 0, {1, 2}, -1, 0, 5)}, 6);
    master({size(0, {3, 4}, 1), size(0, {2, 2}, 2), size(0, {1, 5}, 3), size(0, {1, 3}, 4), size(0, {5, 5}, 5),
            size(0, {1, 1}, 6)});
    int sizec = 0;
    merge(1, 0, sizec);
    EXPECT_EQ(tags(0, 6), (std::vector<double>{6, 2, 5, 4, 3, 1}));
}

TEST_F(FilMasKZ, SizesBeyondTheRoomOfKzmSizeAreNotWritten)
{
    registry({reg(31, kSlot, 0, {1})}, 3, 4);
    master({size(0, {1}, 1), size(0, {2}, 2), size(0, {3}, 3)});
    int sizec = 2;
    CaptureStdout out;
    merge(0, 0, sizec);
    EXPECT_TRUE(has(out.finish(), "3 sizes over kzm_size(4) at 2: 2 kept"));
    EXPECT_EQ(sizec, 4);
    EXPECT_EQ(tags(2, 2), (std::vector<double>{1, 2}));
}

TEST_F(FilMasKZ, CompareOrder)
{
    registry({reg(31, kSlot, 0, {2}, -1, 0, 2), reg(31, kSlot)}, 1);
    std::memcpy(kzm_touroku[0].columnAttr[1], "KN", 3);  // 'K' in the first byte marks a key too
    struct Case {
        const char* what;
        int reg;
        T_kzm_size a, b;
        int want;
    };
    const Case cases[] = {
        {"group first", 0, size(1, {9, 9}), size(2, {1, 1}), -1},
        {"sort kind 2: s1 equal to s2 first", 0, size(1, {9, 9}), size(1, {1, 2}), -1},
        {"then the key s2", 0, size(1, {5, 3}), size(1, {1, 4}), -1},
        {"s1 is no key: a tie", 0, size(1, {5, 4}), size(1, {1, 4}), 0},
        {"no key fields: a tie", 1, size(1, {5, 3}), size(1, {1, 4}), 0},
        {"no registration: the group alone", 7, size(2, {1}), size(1, {9}), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kzm_touroku_cnt = c.reg;
        EXPECT_EQ(qor_kzsize_compare(c.a, c.b), c.want);
        EXPECT_EQ(qor_kzsize_compare(c.b, c.a), -c.want);
    }
}

TEST_F(FilMasKZ, TraceLinesWhenTheTraceIsOn)
{
    registry({reg(31, kSlot, 0, {1})}, 3);
    master({size(0, {2}, 1), size(0, {1}, 2)});
    job_sizes({size(0, {1}, 3)});
    db_call_stack = new T_db_call[MAX_DB_FUNC]();
    db_call_depth = 0;
    db_level = 3;
    int sizec = 0;
    CaptureStdout out;
    EXPECT_EQ(merge(1, 0, sizec), 1);
    const std::string log = out.finish();
    for (const char* line : {" >>> kjflg(1), kzmcnt(0), masyuk(0), *sizec(0)\n", " ==> 対象鋼材合計有効数(3)\n",
                             " -M- ms_size[1] s1(1) s2(0) s3(0) s4(0)\n", " -K- 鋼材ﾏｽﾀ追加数(1)\n",
                             " merge <<< moto(0)\n", " <== 鋼材決定!! (2)\n", " CHK <<< retno(1)\n",
                             " <== 対象鋼材合計有効数(2)\n", " <<< rcode(1), *sizec(2)\n"})
        EXPECT_TRUE(has(log, line)) << libctest::utf8(line) << libctest::utf8(log);
}

}  // namespace

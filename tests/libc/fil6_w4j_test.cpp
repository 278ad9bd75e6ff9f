// Fitting view files: sections, versions, filters and counts that the file
// cannot hold.
#include "libc/fil/qor_filcad.h"
#include "tests/libc/libc_test.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

namespace {

using libctest::LibcTest;

// A section-1 record of `kind`, its byte 4 marking it.
T_w4j_plate plate(std::int32_t kind, std::uint8_t mark)
{
    T_w4j_plate p{};
    p.kind = kind;
    p.rsv_4[0] = mark;
    return p;
}

// A file: header, the section-1 records, then `sect2` records of `size2`
// bytes each filled with their number plus 1. The counts default to the
// records given.
std::string w4j(std::int32_t version, const std::vector<T_w4j_plate>& sect1, int sect2, std::size_t size2,
                std::int32_t count1 = -1, std::int32_t count2 = -1)
{
    T_w4j_head h{};
    h.rsv_0[0] = 'W';
    h.version = version;
    h.count1 = count1 >= 0 ? count1 : static_cast<std::int32_t>(sect1.size());
    h.count2 = count2 >= 0 ? count2 : sect2;
    std::string b(reinterpret_cast<const char*>(&h), sizeof h);
    for (const T_w4j_plate& p : sect1) b.append(reinterpret_cast<const char*>(&p), sizeof p);
    for (int i = 0; i < sect2; ++i) b.append(size2, static_cast<char>(i + 1));
    return b;
}

class Fil6W4jTest : public LibcTest {
protected:
    std::vector<T_w4j_plate> list1{plate(9, 9)};
    std::vector<T_w4j_sect2> list2{T_w4j_sect2{}};
    T_w4j_head head{};

    int read(const std::string& bytes, int filter, bool want1 = true, bool want2 = true)
    {
        qortest::write_bytes(work.file("f.w4j"), bytes);
        return qor_w4jfileRead(work.file("f.w4j").c_str(), &head, filter, want1 ? &list1 : nullptr,
                               want2 ? &list2 : nullptr);
    }
};

TEST_F(Fil6W4jTest, FilterAndFileOrder)
{
    const std::string f = w4j(2, {plate(0, 1), plate(3, 2), plate(0, 3)}, 0, 288);
    ASSERT_EQ(read(f, 0), 0);
    ASSERT_EQ(list1.size(), 2u);
    EXPECT_EQ(list1[0].rsv_4[0], 1);
    EXPECT_EQ(list1[1].rsv_4[0], 3);
    EXPECT_TRUE(list2.empty());
    EXPECT_EQ(head.rsv_0[0], 'W');

    ASSERT_EQ(read(f, -1), 0);
    EXPECT_EQ(list1.size(), 3u);
    ASSERT_EQ(qor_w4jfileReadList(work.file("f.w4j").c_str(), 3, &list1), 0);
    ASSERT_EQ(list1.size(), 1u);
    EXPECT_EQ(list1[0].rsv_4[0], 2);
}

TEST_F(Fil6W4jTest, SectionTwoByVersion)
{
    ASSERT_EQ(read(w4j(2, {}, 2, 288), 0), 0);
    EXPECT_TRUE(list1.empty());
    ASSERT_EQ(list2.size(), 2u);
    EXPECT_EQ(list2[1].rsv_0[0], 2);
    EXPECT_EQ(list2[1].rsv_0[287], 2);

    for (int version : {0, 1}) {
        ASSERT_EQ(read(w4j(version, {plate(0, 1)}, 1, 160), 0), 0) << version;
        ASSERT_EQ(list2.size(), 1u);
        EXPECT_EQ(list2[0].rsv_0[0], 1);
        EXPECT_EQ(list2[0].rsv_0[159], 1);
        for (std::size_t i = 160; i < 288; ++i) ASSERT_EQ(list2[0].rsv_0[i], 0) << i;
    }

    // Only section 2 asked for: section 1 is passed over.
    ASSERT_EQ(read(w4j(2, {plate(0, 1), plate(0, 2), plate(0, 3)}, 1, 288), 0, false), 0);
    ASSERT_EQ(list2.size(), 1u);
    EXPECT_EQ(list2[0].rsv_0[100], 1);
    EXPECT_EQ(list1.size(), 1u);  // a list not given is left alone
}

TEST_F(Fil6W4jTest, FailuresEmptyTheLists)
{
    struct Case {
        const char* what;
        std::string bytes;
        int expected;
    };
    const std::string good = w4j(2, {plate(0, 1)}, 1, 288);
    const Case cases[] = {
        {"version 3", w4j(3, {plate(0, 1)}, 1, 288), -2},
        {"negative version", w4j(-1, {}, 0, 288), -2},
        {"short header", std::string(100, '\0'), -1},
        {"short section 1", good.substr(0, 128 + 200), -1},
        {"short section 2", good.substr(0, good.size() - 1), -1},
        {"version 1 stores 160 bytes", w4j(1, {}, 1, 159), -1},
        {"count1 beyond the file", w4j(2, {plate(0, 1)}, 0, 288, INT_MAX, 0), -1},
        {"count2 beyond the file", w4j(2, {}, 1, 288, 0, INT_MAX), -1},
        {"both counts huge", w4j(0, {}, 0, 160, INT_MAX, INT_MAX), -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(read(c.bytes, -1), c.expected) << c.what;
        EXPECT_TRUE(list1.empty()) << c.what;
        EXPECT_TRUE(list2.empty()) << c.what;
        list1.assign(1, plate(9, 9));
        list2.assign(1, T_w4j_sect2{});
    }
    // A refused version still hands over the header.
    head = T_w4j_head{};
    EXPECT_EQ(read(w4j(3, {}, 0, 288), -1), -2);
    EXPECT_EQ(head.version, 3);
    EXPECT_EQ(head.rsv_0[0], 'W');

    EXPECT_EQ(qor_w4jfileRead(work.file("none.w4j").c_str(), nullptr, 0, &list1, &list2), -1);
    EXPECT_TRUE(list1.empty());
    EXPECT_TRUE(list2.empty());

    // Negative counts are no records.
    ASSERT_EQ(read(w4j(2, {}, 0, 288, 0, 0) , -1), 0);
    T_w4j_head h{};
    h.version = 2;
    h.count1 = -5;
    h.count2 = -5;
    EXPECT_EQ(read(std::string(reinterpret_cast<const char*>(&h), sizeof h), -1), 0);
    EXPECT_TRUE(list1.empty());
    EXPECT_TRUE(list2.empty());
}

}  // namespace

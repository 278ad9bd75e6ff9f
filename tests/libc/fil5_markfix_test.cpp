// The entry lists of the member-mark fixing.
#include "libc/fil/qor_fil.h"
#include "tests/libc/libc_test.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

using libctest::LibcTest;

class Fil5MarkFixTest : public LibcTest {
protected:
    struct Member {
        std::int16_t ncomp;
        std::int32_t first;
    };
    // One data set: members and the kinds of the components, the member count in the table.
    template <class Marks, class Comps>
    static void load(QorRecords<T_fil_kanriL>& kanri, Marks& marks, Comps& comps, std::vector<Member> members,
                     std::vector<std::int16_t> kinds, int count = -1)
    {
        ASSERT_TRUE(kanri.assign_zero(100));
        kanri[BUH_BUIMARK_MEMNO].yuk = count < 0 ? static_cast<int>(members.size()) : count;
        ASSERT_TRUE(marks.assign_zero(members.size()));
        for (std::size_t i = 0; i < members.size(); ++i) {
            marks[i].buisuu = members[i].ncomp;
            marks[i].buicmp = members[i].first;
        }
        ASSERT_TRUE(comps.assign_zero(kinds.size()));
        for (std::size_t i = 0; i < kinds.size(); ++i) comps[i].kubun = kinds[i];
    }
};

TEST_F(Fil5MarkFixTest, CountsComponentsAndNineMoreForKinds3To6)
{
    load(buh_kanri, buh_buimark, buh_buicomp, {{3, 0}}, {1, 3, 6});
    EXPECT_EQ(buh_MARKFIXBUI_entrycount(0), 21);
    // Kinds 2, 4, 5, 6 of components 1 to 4: the second member starts at 3.
    load(buh_kanri, buh_buimark, buh_buicomp, {{2, 1}, {2, 3}}, {4, 2, 4, 5, 6});
    EXPECT_EQ(buh_MARKFIXBUI_entrycount(0), 2 + 9 + 2 + 9);
    load(buh_kanri, buh_buimark, buh_buicomp, {}, {});
    EXPECT_EQ(buh_MARKFIXBUI_entrycount(0), 0);
}

TEST_F(Fil5MarkFixTest, ThePreviousTallyUsesTheComparisonCopies)
{
    load(buh_kanri, buh_buimark, buh_buicomp, {{1, 0}}, {3});
    load(buh_kanri_comp, buh_buimark_comp, buh_buicomp_comp, {{2, 0}, {1, 2}}, {1, 4, 7});
    EXPECT_EQ(buh_MARKFIXBUI_entrycount(0), 10);
    EXPECT_EQ(buh_MARKFIXBUI_entrycount(1), 2 + 9 + 1);
    EXPECT_EQ(buh_MARKFIXBUI_entrycount(-3), 12);
}

TEST_F(Fil5MarkFixTest, DataBeyondItsArraysAddsNothing)
{
    // Member count larger than the member array, a component run past the
    // component array, a negative first index and a negative count.
    load(buh_kanri, buh_buimark, buh_buicomp, {{2, 1}, {3, -2}, {-4, 0}}, {3, 4}, 50);
    EXPECT_EQ(buh_MARKFIXBUI_entrycount(0), 2 + 9 + 3 + 9);
    buh_kanri.clear();
    EXPECT_EQ(buh_MARKFIXBUI_entrycount(0), 0);
}

TEST_F(Fil5MarkFixTest, AppendsTheComponentsFieldsAndTheText)
{
    ASSERT_TRUE(buh_buicomp.assign_zero(3));
    buh_buicomp[2].kubun = -3;
    buh_buicomp[2].attach = -2;
    buh_buicomp[2].buhinsp = 123456;
    std::vector<T_buh_markfixent> list;
    buh_MARKFIXBUI_addentry(list, buh_buicomp, 2, "C1-1");
    // 31 bytes fit; a double-byte character across the 31st byte is left out.
    const std::string long_text = std::string(30, 'M') + "柱";
    buh_MARKFIXBUI_addentry(list, buh_buicomp, 0, long_text.c_str());
    buh_MARKFIXBUI_addentry(list, buh_buicomp, 0, std::string(40, 'N').c_str());
    buh_MARKFIXBUI_addentry(list, buh_buicomp, 3, "X");
    buh_MARKFIXBUI_addentry(list, buh_buicomp, -1, "X");
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].comp, 2);
    EXPECT_EQ(list[0].kind, -3);
    EXPECT_EQ(list[0].value, -2);
    EXPECT_EQ(list[0].markno, 123456);
    EXPECT_STREQ(list[0].mark, "C1-1");
    EXPECT_EQ(list[1].comp, 0);
    EXPECT_EQ(std::string(list[1].mark), std::string(30, 'M'));
    EXPECT_EQ(std::string(list[2].mark), std::string(31, 'N'));
}

}  // namespace

#include "platform/dir.h"

#include "tests/support/test_support.h"

#include <sys/stat.h>

using qortest::Sjis;

TEST(DirList, NamesInByteOrderAsCp932)
{
    qortest::TempDir dir;
    qortest::write_bytes(dir.file("b.dat"), "");
    qortest::write_bytes(dir.file("A.dat"), "");
    qortest::write_bytes(dir.file("\xe8\xa1\xa8.txt"), "");  // 表 in UTF-8 on disk
    ::mkdir(dir.file("sub").c_str(), 0755);
    std::vector<std::string> names = qor::dir::list(dir.path());
    ASSERT_EQ(names.size(), 4u);
    EXPECT_EQ(names[0], "A.dat");
    EXPECT_EQ(names[1], "b.dat");
    EXPECT_EQ(names[2], "sub");
    EXPECT_EQ(Sjis(names[3]), Sjis("表.txt"));
    // The folder's name in another case is found all the same.
    qortest::write_bytes(dir.file("sub/x"), "");
    EXPECT_EQ(qor::dir::list(dir.path() + "SUB"), std::vector<std::string>{"x"});
    EXPECT_TRUE(qor::dir::list(dir.file("none")).empty());
}

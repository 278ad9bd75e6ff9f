#include "platform/mapped_file.h"

#include "tests/support/test_support.h"

#include <cerrno>
#include <filesystem>
#include <string>

TEST(MappedFile, MapsTheWholeFileReadOnly)
{
    qortest::TempDir dir;
    qortest::write_bytes(dir.file("a.bin"), std::string("\x01\x02\x00\x03", 4));
    qor::MappedFile m;
    ASSERT_EQ(m.open(dir.file("A.BIN")), 0);  // case-insensitive fallback
    ASSERT_EQ(m.size(), 4u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(m.data()), 4), std::string("\x01\x02\x00\x03", 4));
    m.close();
    EXPECT_EQ(m.data(), nullptr);
    EXPECT_EQ(m.size(), 0u);
}

TEST(MappedFile, EmptyMissingFolderAndTooLarge)
{
    qortest::TempDir dir;
    qortest::write_bytes(dir.file("empty"), "");
    qortest::write_bytes(dir.file("ten"), "0123456789");
    std::filesystem::create_directory(dir.file("sub"));
    qor::MappedFile m;
    EXPECT_EQ(m.open(dir.file("empty")), 0);
    EXPECT_EQ(m.size(), 0u);
    EXPECT_EQ(m.data(), nullptr);
    EXPECT_EQ(m.open(dir.file("none")), ENOENT);
    EXPECT_EQ(m.open(dir.file("sub")), EISDIR);
    EXPECT_EQ(m.open(dir.file("ten"), 9), EFBIG);
    EXPECT_EQ(m.data(), nullptr);
    EXPECT_EQ(m.open(dir.file("ten"), 10), 0);
    EXPECT_EQ(m.size(), 10u);
}

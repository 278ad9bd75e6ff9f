#include "platform/args.h"
#include "platform/cp932.h"
#include "platform/host.h"

#include "tests/support/test_support.h"

using qortest::Sjis;

TEST(Args, Utf8ArgumentsBecomeCp932)
{
    const char* in[] = {"prog", "-DATA", "\xE6\x9F\xB1/", "a\xFF" "b", ""};
    qor::Args args(5, in);
    ASSERT_EQ(args.argc(), 5);
    const std::vector<Sjis> want = {"prog", "-DATA", "柱/", "a?b", ""};
    EXPECT_EQ(std::vector<Sjis>(args.list().begin(), args.list().end()), want);
    char** v = args.argv();
    for (int i = 0; i < args.argc(); ++i) EXPECT_EQ(v[i], args.list()[static_cast<std::size_t>(i)].c_str());
    EXPECT_EQ(v[5], nullptr);

    qor::Args none(0, nullptr);
    EXPECT_EQ(none.argc(), 0);
    EXPECT_EQ(none.argv()[0], nullptr);
}

TEST(Host, ComputerNameIsTheUpperCasedFirstLabel)
{
    struct Case { const char* host; const char* name; };
    const Case cases[] = {
        {"build-01.example.com", "BUILD-01"}, {"Tenvik", "TENVIK"}, {"a.", "A"}, {".local", ""}, {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(qor::host::computer_name_of(c.host), c.name) << c.host;
    std::string own = qor::host::computer_name();
    EXPECT_FALSE(own.empty());
    EXPECT_EQ(own, qor::cp932::to_upper_ascii(own));
    EXPECT_EQ(own.find('.'), std::string::npos);
}

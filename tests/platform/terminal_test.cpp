#include "platform/terminal.h"

#include "tests/support/test_support.h"

#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace {

std::string read_available(int fd)
{
    std::string out;
    char buf[256];
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n > 0) out.assign(buf, static_cast<std::size_t>(n));
    return out;
}

}  // namespace

TEST(Terminal, PipeGetsCp932Unchanged)
{
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    std::FILE* w = ::fdopen(fds[1], "w");
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(qor::terminal::is_terminal(w));
    EXPECT_FALSE(qor::terminal::is_terminal(nullptr));
    EXPECT_TRUE(qor::terminal::write(w, "柱表\n"));
    std::fclose(w);
    EXPECT_EQ(read_available(fds[0]), "\x92\x8C\x95\x5C\n");
    ::close(fds[0]);
}

TEST(Terminal, TerminalGetsUtf8UntilTheStreamIsReopened)
{
    int master = -1, slave = -1;
    if (::openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) GTEST_SKIP() << "no pseudo-terminal";
    termios raw;
    ::tcgetattr(slave, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(slave, TCSANOW, &raw);
    std::FILE* s = ::fdopen(slave, "w");
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(qor::terminal::is_terminal(s));
    EXPECT_TRUE(qor::terminal::write(s, "柱"));
    std::fflush(s);
    EXPECT_EQ(read_available(master), "\xE6\x9F\xB1");

    // Reopened onto a file (as -OUT does with stdout): the file gets cp932.
    qortest::TempDir dir;
    s = std::freopen(dir.file("out.txt").c_str(), "w", s);
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(qor::terminal::is_terminal(s));
    EXPECT_TRUE(qor::terminal::write(s, "柱"));
    std::fclose(s);
    EXPECT_EQ(qortest::read_bytes(dir.file("out.txt")), "\x92\x8C");
    ::close(master);
}

#include "platform/debug_channel.h"

#include "tests/support/test_support.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

namespace dc = qor::debug_channel;
using Clock = std::chrono::steady_clock;

TEST(DebugChannel, ListenerReceivesSentLines)
{
    qortest::TempDir dir;
    qortest::EnvGuard g("XDG_RUNTIME_DIR", dir.path());
    EXPECT_EQ(dc::socket_path("qor_debug"), dir.path() + "tenvik-qor_debug.sock");
    dc::Listener l("qor_debug");
    ASSERT_TRUE(l.ok());
    EXPECT_TRUE(dc::send("qor_debug", "line 柱\n"));
    EXPECT_TRUE(dc::send("qor_debug", "second"));
    std::string m;
    ASSERT_TRUE(l.receive(m, 1000));
    EXPECT_EQ(qortest::Sjis(m), qortest::Sjis("line 柱\n"));
    ASSERT_TRUE(l.receive(m, 1000));
    EXPECT_EQ(m, "second");
    EXPECT_FALSE(l.receive(m, 10));  // nothing more
    EXPECT_FALSE(dc::send("mox_console", "other channel"));
}

TEST(DebugChannel, SendsWithoutListenerNeverBlock)
{
    qortest::TempDir dir;
    qortest::EnvGuard g("XDG_RUNTIME_DIR", dir.path());
    auto t0 = Clock::now();
    EXPECT_FALSE(dc::send("qor_debug", "nobody"));
    {
        dc::Listener gone("qor_debug");
    }
    EXPECT_FALSE(dc::send("qor_debug", "listener gone"));

    // A socket file left by a listener that died without removing it.
    int fd = ::socket(AF_UNIX, SOCK_DGRAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::string p = dc::socket_path("qor_debug");
    std::memcpy(addr.sun_path, p.c_str(), p.size());
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ::close(fd);
    EXPECT_FALSE(dc::send("qor_debug", "stale"));
    EXPECT_LT(Clock::now() - t0, std::chrono::seconds(1));

    // A listener that never reads: once its queue is full, sends fail at once.
    dc::Listener deaf("qor_debug");
    ASSERT_TRUE(deaf.ok());
    std::string line(512, 'x');
    int ok = 0, dropped = 0;
    t0 = Clock::now();
    for (int i = 0; i < 5000; ++i) (dc::send("qor_debug", line) ? ok : dropped)++;
    EXPECT_GT(ok, 0);
    EXPECT_GT(dropped, 0);
    EXPECT_LT(Clock::now() - t0, std::chrono::seconds(5));
}

#include "platform/stop.h"

#include "tests/support/test_support.h"

TEST(Stop, ExitStatusKeepsCrashesAndLowByte)
{
    struct Case { int code; int status; };
    const Case cases[] = {
        {0, 0}, {1, 1}, {255, 255}, {256, 0}, {10003, 0x13}, {1001, 0xE9},
        {-250, 250}, {-251, 251}, {-252, 252}, {-253, 253}, {-254, 254}, {-255, 255},
        {-249, 7}, {-256, 0}, {-1, 255}, {-240, 16},
    };
    for (const auto& c : cases) EXPECT_EQ(qor::exit_status(c.code), c.status) << c.code;
}

TEST(Stop, StatusAgreesWithCode)
{
    struct Case { int status; int code; bool agrees; };
    const Case cases[] = {
        {0x13, 10003, true}, {0, 10003, false}, {7, 10003, false},
        {254, -254, true}, {250, -250, true}, {2, -254, true},  // low byte of -254
        {254, 254, true}, {253, -254, false}, {0, 0, true}, {0, 256, true}, {1, 0, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(qor::status_agrees(c.status, c.code), c.agrees) << c.status << " " << c.code;
    }
}

TEST(Stop, ExitFileHoldsTheFullCode)
{
    qortest::TempDir dir;
    {
        qortest::EnvGuard g("QOR_EXIT_FILE", dir.file("code"));
        EXPECT_TRUE(qor::write_exit_file(-2147483647 - 1));
        EXPECT_EQ(qortest::read_bytes(dir.file("code")), "-2147483648\n");
        EXPECT_TRUE(qor::write_exit_file(10003));  // replaces, never appends
        EXPECT_EQ(qortest::read_bytes(dir.file("code")), "10003\n");
    }
    {
        qortest::EnvGuard g("QOR_EXIT_FILE", dir.file("missing/code"));
        EXPECT_FALSE(qor::write_exit_file(1));
    }
    qortest::EnvGuard g("QOR_EXIT_FILE", std::nullopt);
    EXPECT_TRUE(qor::write_exit_file(1));
}

TEST(Stop, EngineScopeUnwindsInsteadOfEnding)
{
    qor::EngineScope outer;
    try {
        {
            qor::EngineScope inner;
        }
        qor::stop(-240);  // the outer scope is still active after the inner one ended
        FAIL() << "stop returned";
    } catch (const qor::StopRequest& s) {
        EXPECT_EQ(s.code, -240);
    }
}

#include "platform/stop.h"

#include "tests/support/test_support.h"

TEST(Stop, ExitStatusIsZeroOnlyForSuccess)
{
    struct Case { int code; int status; };
    const Case cases[] = {
        // Success: 0, and 10000 (an unattended run's success).
        {0, 0}, {10000, 0},
        // Codes that fit keep their value; 247 is the last one that does.
        {1, 1}, {3, 3}, {247, 247},
        // The crash codes give their magnitude; their neighbours do not.
        {-250, 250}, {-251, 251}, {-252, 252}, {-253, 253}, {-254, 254}, {-255, 255},
        {-249, 248}, {-256, 248},
        // An unattended code loses its 10000 first.
        {10001, 1}, {10003, 3}, {10247, 247}, {10248, 248}, {10240, 240}, {19999, 248}, {20003, 248},
        // Everything else: 248, above all the multiples of 256 that kept a zero low byte.
        {248, 248}, {255, 248}, {256, 248}, {512, 248}, {1024, 248}, {1001, 248}, {-1, 248}, {-240, 248},
        {9999, 248}, {2147483647, 248}, {-2147483647 - 1, 248},
    };
    for (const auto& c : cases) EXPECT_EQ(qor::exit_status(c.code), c.status) << c.code;
}

TEST(Stop, StatusAgreesOnlyWithTheStatusOfItsCode)
{
    struct Case { int status; int code; bool agrees; };
    const Case cases[] = {
        {3, 10003, true}, {0, 10003, false}, {0x13, 10003, false},
        {254, -254, true}, {250, -250, true}, {2, -254, false}, {253, -254, false},
        {0, 0, true}, {0, 10000, true}, {1, 0, false},
        {248, 256, true}, {0, 256, false}, {248, 1024, true}, {0, 1024, false}, {240, 10240, true}, {0, 10240, false},
        {248, -1, true}, {255, -1, false},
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

// Shared fixture of the batch library tests: a home folder of its own (for
// tenvik.trc), a debug-channel folder of its own (so parallel tests never
// share a listener) and none of the switches of the environment.
#pragma once

#include "platform/cp932.h"
#include "tests/support/test_support.h"

#include <optional>
#include <string>

namespace libctest {

// cp932 output made readable for failure messages.
inline std::string utf8(const std::string& s)
{
    return qor::cp932::to_utf8(s);
}

class LibcTest : public ::testing::Test {
protected:
    qortest::TempDir home;
    qortest::TempDir runtime;
    qortest::TempDir work;
    qortest::EnvGuard env_home{"QOR_HOME", home.path()};
    qortest::EnvGuard env_runtime{"XDG_RUNTIME_DIR", runtime.path()};
    qortest::EnvGuard env_auto{"QOR_AUTO_MODE", std::nullopt};
    qortest::EnvGuard env_kozo{"QOR_KOZO", std::nullopt};
    qortest::EnvGuard env_wkinp{"QOR_WKINP", std::nullopt};
    qortest::EnvGuard env_level{"QOR_DB_LEVEL", std::nullopt};
    qortest::EnvGuard env_data_root{"QOR_DATA_ROOT", std::nullopt};
    qortest::EnvGuard env_master{"QOR_MASTER", std::nullopt};
    qortest::EnvGuard env_system{"QOR_SYSTEM", std::nullopt};

    // Creates tenvik.trc in the home folder with the given lines.
    void trace_control(const std::string& content = "") { qortest::write_bytes(home.file("tenvik.trc"), content); }
};

}  // namespace libctest

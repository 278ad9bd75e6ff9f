#include "kestrin/settings/KestrinDebugLevel.h"

#include "platform/reset.h"

#include <atomic>

namespace {

// Worker threads may test it while the GUI thread owns it.
std::atomic<int> g_debugLevel{0};

const bool g_registered = qor::register_reset([] { ClearDebugLevel(); });

}  // namespace

void ClearDebugLevel() { g_debugLevel.store(0); }

void SetDebugLevel(int value) { g_debugLevel.store(value); }

bool IsDebugLevel(int bits) { return (g_debugLevel.load() & bits) != 0; }

// One registry for the resets of process-global state (record arrays, tables,
// switches, cached folders), so that an engine can run again in one process and
// every test starts clean.
#pragma once

#include <functional>

namespace qor {

// Registers a reset; returns true so it can initialise a static:
//   static const bool registered = qor::register_reset([] { ... });
bool register_reset(std::function<void()> fn);

// Runs every registered reset, in registration order.
void reset_all();

}  // namespace qor

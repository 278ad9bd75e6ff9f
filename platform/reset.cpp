#include "platform/reset.h"

#include <mutex>
#include <vector>

namespace qor {

namespace {
std::mutex& registry_lock()
{
    static std::mutex m;
    return m;
}
std::vector<std::function<void()>>& registry()
{
    static std::vector<std::function<void()>> r;
    return r;
}
}  // namespace

bool register_reset(std::function<void()> fn)
{
    std::lock_guard<std::mutex> g(registry_lock());
    registry().push_back(std::move(fn));
    return true;
}

void reset_all()
{
    std::vector<std::function<void()>> copy;
    {
        std::lock_guard<std::mutex> g(registry_lock());
        copy = registry();
    }
    for (auto& fn : copy) fn();
}

}  // namespace qor

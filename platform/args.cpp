#include "platform/args.h"

#include "platform/cp932.h"

namespace qor {

Args::Args(int argc, const char* const* argv)
{
    int n = argv && argc > 0 ? argc : 0;
    list_.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) list_.push_back(argv[i] ? cp932::from_utf8(argv[i]) : std::string());
    view_.reserve(list_.size() + 1);
    for (auto& s : list_) view_.push_back(s.data());
    view_.push_back(nullptr);
}

}  // namespace qor

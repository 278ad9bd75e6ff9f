// Program arguments: the operating system hands them over as UTF-8; inside
// the system they are cp932.
#pragma once

#include <string>
#include <vector>

namespace qor {

// The arguments of main converted to cp932 (an invalid UTF-8 sequence becomes
// '?', the rest of the argument is kept), with a C-style view for start-up
// routines that take `int argc, char** argv`. The view stays valid, and
// points into list(), as long as the object lives; argv()[argc()] is null.
class Args {
public:
    // argv holds argc UTF-8 texts (argv[argc] need not be null).
    Args(int argc, const char* const* argv);
    Args(const Args&) = delete;
    Args& operator=(const Args&) = delete;

    int argc() const { return static_cast<int>(list_.size()); }
    char** argv() { return view_.data(); }
    const std::vector<std::string>& list() const { return list_; }

private:
    std::vector<std::string> list_;
    std::vector<char*> view_;
};

}  // namespace qor

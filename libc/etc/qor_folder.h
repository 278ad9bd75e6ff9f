// Steps shared by the folder getters (home, tool, master, system).
#pragma once

#include <mutex>
#include <string>

namespace qor_folder {

// Puts `folder` with a trailing separator, followed by `file` when one is
// given, into `buf`; an empty folder stays empty (no separator, no file).
const char* compose(std::string& buf, const std::string& folder, const char* file);

// The home folder as qor_gethomepath gives it (without a file), computed
// apart from that routine's buffer.
std::string home();

// The value of `var`, or the home folder followed by `sub` when it is not set.
std::string from_env_or_home(const char* var, const char* sub);

// A folder computed once per process (the master and system folders):
// from `var`, else the home folder + `sub`; an empty result is not kept.
class Cached {
public:
    Cached(const char* var, const char* sub);
    // The folder followed by `file`, in `buf`: each routine passes its own
    // buffer, so that a call of one never overwrites the text of another.
    const char* get(std::string& buf, const char* file);

private:
    const char* var_;
    const char* sub_;
    std::mutex lock_;
    std::string folder_;
};

}  // namespace qor_folder

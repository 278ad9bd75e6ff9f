// qor_getmasterpath: the master folder, computed once per process.
#include "libc/etc/qor_etc.h"

#include "platform/env.h"
#include "platform/path.h"
#include "platform/reset.h"

#include <mutex>

namespace {
std::mutex g_lock;
std::string g_folder;  // the folder once computed, with its separator
const bool g_registered = qor::register_reset([] {
    std::lock_guard<std::mutex> g(g_lock);
    g_folder.clear();
});
}  // namespace

// Returns the master folder with a trailing separator, followed by `file`
// when one is given: the folder computed by an earlier call, else QOR_MASTER,
// else the home folder + "master/". Once computed it stays for the process;
// an empty text is returned as it is and not kept.
const char* qor_getmasterpath(const char* file)
{
    thread_local std::string buf;
    std::string folder;
    {
        std::lock_guard<std::mutex> g(g_lock);
        if (g_folder.empty()) {
            auto v = qor::env::get("QOR_MASTER");
            std::string found = v ? *v : std::string(qor_gethomepath()) + "master/";
            if (!found.empty()) g_folder = qor::path::with_sep(found);
        }
        folder = g_folder;
    }
    buf = folder;
    if (!folder.empty() && file) buf += qor::path::normalize(file);
    return buf.c_str();
}

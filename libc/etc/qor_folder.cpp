#include "libc/etc/qor_folder.h"

#include "libc/etc/qor_etc.h"
#include "platform/env.h"
#include "platform/path.h"
#include "platform/reset.h"

namespace qor_folder {

const char* compose(std::string& buf, const std::string& folder, const char* file)
{
    if (folder.empty()) {
        buf.clear();
        return buf.c_str();
    }
    buf = qor::path::with_sep(folder);
    if (file) buf += qor::path::normalize(file);
    return buf.c_str();
}

std::string home()
{
    return qor::path::with_sep(qor::env::get("QOR_HOME").value_or("/u/qor/"));
}

std::string from_env_or_home(const char* var, const char* sub)
{
    auto v = qor::env::get(var);
    return v ? *v : home() + sub;
}

Cached::Cached(const char* var, const char* sub) : var_(var), sub_(sub)
{
    qor::register_reset([this] {
        std::lock_guard<std::mutex> g(lock_);
        folder_.clear();
    });
}

const char* Cached::get(std::string& buf, const char* file)
{
    std::string folder;
    {
        std::lock_guard<std::mutex> g(lock_);
        if (folder_.empty()) {
            std::string found = from_env_or_home(var_, sub_);
            if (!found.empty()) folder_ = qor::path::with_sep(found);
        }
        folder = folder_;
    }
    return compose(buf, folder, file);
}

}  // namespace qor_folder

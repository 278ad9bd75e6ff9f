// qor_getenv: the value of an environment variable, never null.
#include "libc/etc/qor_etc.h"

#include "platform/env.h"

// Returns the variable's value (cp932), or an empty text when it is not set.
std::string qor_getenv(const char* name)
{
    if (!name || !*name) return std::string();
    return qor::env::get_or_empty(name);
}

#include "platform/c_locale.h"

namespace {
locale_t c_locale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}
}  // namespace

MoxCLocale::MoxCLocale()
{
    if (locale_t c = c_locale()) old_ = uselocale(c);
}

MoxCLocale::~MoxCLocale()
{
    if (old_) uselocale(old_);
}

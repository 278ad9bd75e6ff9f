// Formats and reads numbers in the C locale on the calling thread while alive,
// whatever locale the GUI has set for the process.
#pragma once

#include <locale.h>

class MoxCLocale {
public:
    MoxCLocale();
    ~MoxCLocale();
    MoxCLocale(const MoxCLocale&) = delete;
    MoxCLocale& operator=(const MoxCLocale&) = delete;

private:
    locale_t old_ = nullptr;
};

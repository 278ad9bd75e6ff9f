// qor_teityakuweld: count, weight and size text of an anchor plate or a
// washer; qor_teityakumoji: the end-shape text of an anchor bolt with the
// text of its anchor plate.
#include "libc/ntb/qor_ntb.h"

#include "libc/db/qor_db.h"
#include "platform/cp932.h"
#include "platform/numeric.h"

#include <cstdio>
#include <string>

namespace {

// Steel weighs 7.85 g per cubic centimetre.
constexpr double kSteelDensity = 7.85;

// A value in tenths as the size texts print it: 120 "12", 125 "12.5", 5 ".5".
std::string tenths_text(int v)
{
    char buf[16];
    qor_kzsize_edit(buf, 2, v, nullptr);
    qor_strtrim(buf);
    return buf;
}

void put(char* out, const std::string& s)
{
    qor::cp932::copy_to_field(out, QOR_FITTING_TEXT, s);
}

}  // namespace

void qor_teityakuweld(int outtype, const int* acitainfo, int* mai, double* ww, char* tbuf)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    *mai = 0;
    *ww = 0;
    tbuf[0] = '\0';
    if (trace) {
        qor_printf(2, __FILE__, __LINE__, " >>> outtype = %d\n", outtype);
        qor_printf(2, __FILE__, __LINE__, " >>> acitainfo = %d, %d, %d, %d\n", acitainfo[0], acitainfo[1],
                   acitainfo[2], acitainfo[3]);
    }
    if (acitainfo[0] > 0 && acitainfo[1] > 0 && acitainfo[2] > 0 && acitainfo[3] > 0) {
        const int shape = acitainfo[0];
        const double hole = acitainfo[1] * 0.1;
        const double size = acitainfo[2] * 0.1;
        const double thick = acitainfo[3] * 0.1;
        if (trace) qor_printf(2, __FILE__, __LINE__, " --- size = %f, %f, %f\n", thick, size, hole);
        const std::string t = tenths_text(acitainfo[3]);
        const std::string s = tenths_text(acitainfo[2]);
        const std::string h = tenths_text(acitainfo[1]);
        if (trace) qor_printf(2, __FILE__, __LINE__, " --- ancita = %s, %s, %s\n", t.c_str(), s.c_str(), h.c_str());
        const char* format = shape == 1 ? (outtype == 1 ? "%sx%sxφ%s" : "%sx%s[内径%s]")
                                        : (outtype == 1 ? "%sxφ%sxφ%s" : "%sxφ%s[内径%s]");
        char text[QOR_FITTING_TEXT * 2];
        std::snprintf(text, sizeof text, format, t.c_str(), s.c_str(), h.c_str());
        put(tbuf, text);
        if (trace) qor_printf(2, __FILE__, __LINE__, " --- tbuf = %s\n", tbuf);
        const double seki = shape == 1 ? size * size : (size / 2) * (size / 2) * qor::kSinglePi;
        if (trace) qor_printf(2, __FILE__, __LINE__, " --- seki = %f\n", seki);
        *ww = seki * thick * kSteelDensity / 1000;
        *mai = 1;
    }
    if (trace) {
        qor_printf(2, __FILE__, __LINE__, " <<< mai = %d\n", *mai);
        qor_printf(2, __FILE__, __LINE__, " <<< ww = %f\n", *ww);
        qor_printf(2, __FILE__, __LINE__, " <<< tbuf = %s\n", tbuf);
    }
    QOR_DB_OUT;
}

void qor_teityakumoji(int outtype, int hock, const int* acitainfo, char* tbuf, char* platetext)
{
    QOR_DB_IN;
    tbuf[0] = '\0';
    platetext[0] = '\0';
    const char* shape = "";
    switch (hock) {
    case 1: shape = "L"; break;
    case 2: shape = "J"; break;
    case 3: shape = "両"; break;
    case 4: shape = "片"; break;
    case 5: shape = "腰L"; break;
    case 6: shape = "腰J"; break;
    case 7: shape = "LA"; break;
    default: break;
    }
    if (acitainfo[0] > 0) {
        int mai = 0;
        double ww = 0;
        qor_teityakuweld(outtype, acitainfo, &mai, &ww, platetext);
    }
    put(tbuf, std::string(shape) + "ﾈｼﾞ");
    QOR_DB_OUT;
}

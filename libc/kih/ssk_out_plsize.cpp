// ssk_out_plsize: the size text of a plate in the material list: "PL  -",
// the thickness, then the width and length, or the shape of a shaped plate.
#include "libc/kih/qor_kih.h"

#include "platform/cp932.h"

#include <cstdio>
#include <string>

int ssk_out_plsize(std::int16_t form, std::int16_t kind, int sepflag, const std::int16_t* plsize, int show,
                   char* out, std::size_t outsize)
{
    const int t = plsize[0], w = plsize[1], l = plsize[2];
    const char sep = sepflag ? '*' : 'x';
    char buf[64];
    std::string text = "PL  -";
    if (t != 0) {
        if (t % 10 != 0) std::snprintf(buf, sizeof buf, "%5.1f", t / 10.0);
        else std::snprintf(buf, sizeof buf, "%5d", t / 10);
        text += buf;
    }
    if (form == 1) {
        if (t == 0) text += "     ";
        text += sep;
        if (kind == 3) {
            std::snprintf(buf, sizeof buf, " %d%s", w, "φ");
        } else {
            std::snprintf(buf, sizeof buf, "型切(%4dX%4d)", w, l);
        }
        text += buf;
    } else if (show) {
        if (t == 0 && (w != 0 || l != 0)) text += "     ";
        if (w != 0) {
            std::snprintf(buf, sizeof buf, "%c%4d", sep, w);
            text += buf;
        } else if (l != 0) {
            text += sep;
            text += "    ";
        }
        if (l != 0) {
            std::snprintf(buf, sizeof buf, "%c%4d", sep, l);
            text += buf;
        }
    }
    if (outsize > 0) qor::cp932::copy_to_field(out, outsize, text);
    return 0;
}

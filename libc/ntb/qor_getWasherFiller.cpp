// qor_getWasherFiller: the parent-child filler of an anchor bolt from a fixed
// table, its number column, and the material-list texts of an anchor bolt's
// anchor plate, washer and filler.
#include "libc/ntb/qor_ntb.h"

#include "libc/db/qor_db.h"
#include "platform/cp932.h"
#include "platform/numeric.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The filler table: name, -, anchor-bolt diameter, number, -, thickest base
// plate (mm), -, -. The unnamed columns are carried as data.
constexpr int kFillerRows = 23;
constexpr int kFillerCols = 8;
constexpr char kFiller[kFillerRows][kFillerCols][16] = {
    {"OF12", "L", "12", "35", "8.5", "19", "1300", "在庫"},
    {"OF16", "L", "16", "40", "9.0", "20", "1000", "在庫"},
    {"OF16(20)", "L", "16", "40", "9.0", "25", "1600", "在庫"},
    {"OF20", "L", "20", "45", "9.5", "22", "1100", "在庫"},
    {"OF20(24)", "L", "20", "45", "9.5", "30", "1900", "在庫"},
    {"OF22", "L", "22", "50", "11.0", "32", "1400", "在庫"},
    {"OF24", "L", "24", "50", "10.0", "36", "1550", "在庫"},
    {"OF27", "L", "27", "55", "11.0", "40", "1750", "在庫"},
    {"OF30", "L", "30", "55", "9.5", "45", "2000", "在庫"},
    {"OF33", "L", "33", "60", "10.5", "50", "2450", "在庫"},
    {"OF36", "L", "36", "65", "11.5", "55", "3000", "在庫"},
    {"OF39", "L", "39", "75", "15.0", "60", "3500", "在庫"},
    {"OF42", "L", "42", "80", "16.0", "65", "4050", "在庫"},
    {"OF45", "L", "45", "85", "17.0", "70", "4350", "在庫"},
    {"OF48", "L", "48", "90", "18.0", "75", "4950", "在庫"},
    {"OF52", "S", "52", "90", "18.5", "80", "8300", "在庫"},
    {"OF56", "S", "56", "100", "19.0", "85", "9400", "在庫"},
    {"OF60", "S", "60", "105", "19.5", "90", "10100", "在庫"},
    {"OF64", "S", "64", "110", "20.0", "95", "11700", "在庫"},
    {"OF68", "S", "68", "115", "20.5", "100", "13100", "在庫"},
    {"OF72", "S", "72", "120", "21.0", "100", "14300", "在庫"},
    {"OF76", "S", "76", "125", "21.5", "100", "16000", "在庫"},
    {"OF80", "S", "80", "130", "22.0", "100", "18600", "在庫"},
};
constexpr int kName = 0;
constexpr int kDiameter = 2;
constexpr int kNumber = 3;
constexpr int kMaxPlate = 5;

// Clears an output to len bytes and writes text into it, cut on a character boundary.
void put(char* out, int len, const std::string& text)
{
    if (len <= 0) return;
    qor::cp932::copy_to_field(out, static_cast<std::size_t>(len), text);
}

}  // namespace

int qor_getWasherFiller(int use, int nAncKei, double dBplAtsu, std::string& message)
{
    QOR_DB_IN;
    if (QOR_DB_CHK(3)) {
        qor_printf(2, __FILE__, __LINE__, " >>> nAncKei = %d\n", nAncKei);
        qor_printf(2, __FILE__, __LINE__, " >>> dBplAtsu = %f\n", dBplAtsu);
    }
    message.clear();
    int ret = -1;
    if (use == 1) {
        bool too_thin = false;
        for (int i = 0; i < kFillerRows && ret < 0; ++i) {
            if (std::atoi(kFiller[i][kDiameter]) != nAncKei) continue;
            if (std::atof(kFiller[i][kMaxPlate]) + qor::kTolBatch >= dBplAtsu) ret = i;
            else too_thin = true;
        }
        if (ret < 0) {
            char why[160];
            if (too_thin)
                std::snprintf(why, sizeof why, "ｱﾝｶｰﾎﾞﾙﾄ径(%d)に対して、厚さ(%.1f)のBPLに適用できる親子ﾌｨﾗｰはありません!!",
                              nAncKei, dBplAtsu);
            else if (nAncKei != 0)
                std::snprintf(why, sizeof why, "ｱﾝｶｰﾎﾞﾙﾄ径(%d)に適用できる親子ﾌｨﾗｰはありません!!", nAncKei);
            else
                std::snprintf(why, sizeof why, "ｱﾝｶｰﾎﾞﾙﾄ径が未入力です!!");
            char text[256];
            std::snprintf(text, sizeof text, "%s 親子ﾌｨﾗｰを使わずに処理します", why);
            message = text;
        }
    }
    QOR_DB_OUT;
    return ret;
}

int qor_getWasherFiller_no(int row)
{
    if (row < 0 || row >= kFillerRows) return 0;
    return std::atoi(kFiller[row][kNumber]);
}

void qor_getWasherFiller_text(int prefix, int outtype, int hock, const int* plate, const QorWasher& washer, int len,
                              char* spec, char* platetext, char* washertext, char* fillertext)
{
    QOR_DB_IN;
    put(spec, len, "");
    put(platetext, len, "");
    put(washertext, len, "");
    put(fillertext, len, "");
    char s[QOR_FITTING_TEXT], p[QOR_FITTING_TEXT];
    qor_teityakumoji(outtype, hock, plate, s, p);
    put(spec, len, s);
    if (p[0] != '\0') put(platetext, len, prefix == 1 ? std::string("定着板-") + p : std::string(p));
    int mai = 0;
    double ww = 0;
    char w[QOR_FITTING_TEXT];
    qor_teityakuweld(outtype, washer.acitainfo, &mai, &ww, w);
    if (w[0] != '\0') put(washertext, len, prefix == 1 ? std::string("座金-") + w : std::string(w));
    if (washer.filler >= 0 && washer.filler < kFillerRows) {
        const std::string name = qor::cp932::from_field(kFiller[washer.filler][kName], 16);
        put(fillertext, len, prefix == 1 ? "親子ﾌｨﾗｰ " + name : name);
    }
    QOR_DB_OUT;
}

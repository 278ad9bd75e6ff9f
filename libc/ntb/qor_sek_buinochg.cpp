// qor_sek_buinochg: the estimate part number of a part code.
#include "libc/ntb/qor_ntb_names.h"

#include "libc/db/qor_db.h"

void qor_sek_buinochg(int buhin, int* buino)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (buino) {
        if (trace) qor_printf(1, __FILE__, __LINE__, ">>> buhin=%d, buino=%d\n", buhin, *buino);
        if (*buino != 1000) {
            static constexpr int table[][2] = {{15, 9},   {19, 25},  {20, 26},  {21, 27}, {26, 103}, {46, 104},
                                               {47, 52},  {142, 52}, {94, 54},  {95, 55}, {96, 53},  {136, 61},
                                               {137, 61}};
            for (const auto& row : table) {
                if (row[0] == buhin) {
                    *buino = row[1];
                    break;
                }
            }
        }
        if (trace) qor_printf(1, __FILE__, __LINE__, "<<< buino=%d\n", *buino);
    }
    QOR_DB_OUT;
}

// qor_hari_zaino: the element of a position code on a beam.
#include "libc/ntb/qor_ntb_beam.h"

// The end positions 10 to 13 lie on element 1 only of a gable beam.
int qor_hari_zaino(int hari, int pos, int* dir)
{
    int elno = 0;
    *dir = 0;
    if (pos >= 10 && pos <= 13) {
        int hoko = 0, gas = 0, yoko = 0, Rhari = 0;
        qor_harizoku(hari, &hoko, &gas, &yoko, &Rhari);
        *dir = 1;
        elno = gas;
    } else if (pos == 40 || pos == 41) {
        *dir = elno = 1;
    }
    return elno;
}

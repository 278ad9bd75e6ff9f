// qor_men_catalog: the catalogue of the face set and its record arrays.
#include "inc/qor_men.h"

#include <iterator>

QorArray<T_inp_zmlinkdb> inp_zmlinkdb("inp_zmlinkdb");
QorArray<T_men_menfile> men_menfile("men_menfile");
QorArray<T_men_zahfile> men_zahfile("men_zahfile");
QorArray<T_men_moyou> men_moyou("men_moyou");
QorArray<T_men_menfile> men_Umenfile("men_Umenfile");
QorArray<T_men_zahfile> men_Uzahfile("men_Uzahfile");
QorArray<T_men_moyou> men_Umoyou("men_Umoyou");

namespace {

const QorMenFile g_files[] = {
    {INP_ZMLINKDB_FILNO, &inp_zmlinkdb, INP_ZMLINKDB_MEMNO},
    {MEN_MENFILE_FILNO, &men_menfile, MEN_MENFILE_MEMNO},
    {MEN_ZAHFILE_FILNO, &men_zahfile, MEN_ZAHFILE_MEMNO},
    {MEN_MOYOU_FILNO, &men_moyou, MEN_MOYOU_MEMNO},
    {MEN_UMENFILE_FILNO, &men_Umenfile, MEN_UMENFILE_MEMNO},
    {MEN_UZAHFILE_FILNO, &men_Uzahfile, MEN_UZAHFILE_MEMNO},
    {MEN_UMOYOU_FILNO, &men_Umoyou, MEN_UMOYOU_MEMNO},
};

}  // namespace

const QorMenFile* qor_men_catalog(int fno)
{
    for (const QorMenFile& f : g_files)
        if (f.fno == fno) return &f;
    return nullptr;
}

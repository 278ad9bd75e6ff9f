// The input set of the job: input data files 100 to 228 with their global
// record arrays, management indexes and the catalogue that qor_filinp uses.
// File numbers are <SET>_<ARRAY>_FILNO, management indexes (entries of
// inp_kanri) <SET>_<ARRAY>_MEMNO; numbers that share an array are told apart
// by a suffix (LAY_GAM2_FILNO is file 181).
#pragma once

#include "inc/qor_template.h"

#include "inc/records/T_ken_colmsei.h"
#include "inc/records/T_ken_harisei.h"
#include "inc/records/T_ken_hyoshi.h"
#include "inc/records/T_ken_shiyo.h"
#include "inc/records/T_kj_FixMark.h"
#include "inc/records/T_kj_Hosoku.h"
#include "inc/records/T_kj_KanaSpec.h"
#include "inc/records/T_kj_Kanah.h"
#include "inc/records/T_kj_KisoClist.h"
#include "inc/records/T_kj_KisoDlist.h"
#include "inc/records/T_kj_KisoGlist.h"
#include "inc/records/T_kj_KisoPlist.h"
#include "inc/records/T_kj_KisoSpec.h"
#include "inc/records/T_kj_Kisoh.h"
#include "inc/records/T_kj_braceh.h"
#include "inc/records/T_kj_bracelist.h"
#include "inc/records/T_kj_chukyaku.h"
#include "inc/records/T_kj_comspec.h"
#include "inc/records/T_kj_dad_errp.h"
#include "inc/records/T_kj_diadetail.h"
#include "inc/records/T_kj_harih.h"
#include "inc/records/T_kj_harilist.h"
#include "inc/records/T_kj_hashirah.h"
#include "inc/records/T_kj_hashiralist.h"
#include "inc/records/T_kj_hlist.h"
#include "inc/records/T_kj_inpDMneko.h"
#include "inc/records/T_kj_inpDiaZah.h"
#include "inc/records/T_kj_inpGusplh.h"
#include "inc/records/T_kj_inpGusplzah.h"
#include "inc/records/T_kj_inpHMkaiko.h"
#include "inc/records/T_kj_inpHMmen.h"
#include "inc/records/T_kj_inpHosoku.h"
#include "inc/records/T_kj_inpKana.h"
#include "inc/records/T_kj_inpKisoMasi.h"
#include "inc/records/T_kj_inpRefModel.h"
#include "inc/records/T_kj_inpYmen.h"
#include "inc/records/T_kj_inpbrace.h"
#include "inc/records/T_kj_inpex.h"
#include "inc/records/T_kj_inphari.h"
#include "inc/records/T_kj_inphashira.h"
#include "inc/records/T_kj_inphojyoL.h"
#include "inc/records/T_kj_inpkai.h"
#include "inc/records/T_kj_inpkoku.h"
#include "inc/records/T_kj_inpline.h"
#include "inc/records/T_kj_inpmoyadoub.h"
#include "inc/records/T_kj_inpset.h"
#include "inc/records/T_kj_inpshigu.h"
#include "inc/records/T_kj_inptouri.h"
#include "inc/records/T_kj_inpttspec.h"
#include "inc/records/T_kj_inptyuki.h"
#include "inc/records/T_kj_inpwall.h"
#include "inc/records/T_kj_inpyuka.h"
#include "inc/records/T_kj_kaisaki.h"
#include "inc/records/T_kj_kihtouri.h"
#include "inc/records/T_kj_koku.h"
#include "inc/records/T_kj_kokulist.h"
#include "inc/records/T_kj_kousa.h"
#include "inc/records/T_kj_men_col.h"
#include "inc/records/T_kj_men_inp.h"
#include "inc/records/T_kj_moyadolist.h"
#include "inc/records/T_kj_moyadouh.h"
#include "inc/records/T_kj_nantouri.h"
#include "inc/records/T_kj_nekoh.h"
#include "inc/records/T_kj_panelz.h"
#include "inc/records/T_kj_pers_inp.h"
#include "inc/records/T_kj_ryouiki.h"
#include "inc/records/T_kj_sakzdef.h"
#include "inc/records/T_kj_sauto_beam.h"
#include "inc/records/T_kj_setten.h"
#include "inc/records/T_kj_setu.h"
#include "inc/records/T_kj_slablist.h"
#include "inc/records/T_kj_sleeve.h"
#include "inc/records/T_kj_spec.h"
#include "inc/records/T_kj_subtouri.h"
#include "inc/records/T_kj_tugitelist.h"
#include "inc/records/T_kj_yousetsu.h"
#include "inc/records/T_kj_yousetsu_page.h"
#include "inc/records/T_kj_yukalist.h"
#include "inc/records/T_lay_gam.h"
#include "inc/records/T_mas_kaisya.h"
#include "inc/records/T_mas_relation.h"

// ---- File numbers and management indexes ----------------------------------------

constexpr int KJ_SPEC_FILNO = 100;
constexpr int KJ_SPEC_MEMNO = 0;
constexpr int KJ_SETU_FILNO = 101;
constexpr int KJ_SETU_MEMNO = 1;
constexpr int KJ_KIHTOURIX_FILNO = 102;
constexpr int KJ_KIHTOURIX_MEMNO = 2;
constexpr int KJ_KIHTOURIY_FILNO = 103;
constexpr int KJ_KIHTOURIY_MEMNO = 3;
constexpr int KJ_KIHTOURIZ_FILNO = 104;
constexpr int KJ_KIHTOURIZ_MEMNO = 4;
constexpr int KJ_SUBTOURIX_FILNO = 105;
constexpr int KJ_SUBTOURIX_MEMNO = 5;
constexpr int KJ_SUBTOURIY_FILNO = 106;
constexpr int KJ_SUBTOURIY_MEMNO = 6;
constexpr int KJ_SUBTOURIZ_FILNO = 107;
constexpr int KJ_SUBTOURIZ_MEMNO = 7;
constexpr int KJ_NANTOURI_FILNO = 108;
constexpr int KJ_NANTOURI_MEMNO = 8;
constexpr int KJ_SETTEN_FILNO = 110;
constexpr int KJ_SETTEN_MEMNO = 10;
constexpr int KJ_HASHIRAH_FILNO = 111;
constexpr int KJ_HASHIRAH_MEMNO = 11;
constexpr int KJ_INPHASHIRAEX_FILNO = 112;
constexpr int KJ_INPHASHIRAEX_MEMNO = 12;
constexpr int KJ_HARIH_FILNO = 113;
constexpr int KJ_HARIH_MEMNO = 13;
constexpr int KJ_INPHARIEX_FILNO = 114;
constexpr int KJ_INPHARIEX_MEMNO = 14;
constexpr int KJ_BRACEYH_FILNO = 115;
constexpr int KJ_BRACEYH_MEMNO = 15;
constexpr int KJ_BRACEKH_FILNO = 116;
constexpr int KJ_BRACEKH_MEMNO = 16;
constexpr int KJ_PANELZH_FILNO = 117;
constexpr int KJ_PANELZH_MEMNO = 17;
constexpr int KJ_KNKOUSA_FILNO = 118;
constexpr int KJ_KNKOUSA_MEMNO = 18;
constexpr int KJ_MDKOUSA_FILNO = 119;
constexpr int KJ_MDKOUSA_MEMNO = 19;
constexpr int KJ_KOUSA_FILNO = 120;
constexpr int KJ_KOUSA_MEMNO = 20;
constexpr int KJ_INPYMEN_FILNO = 121;
constexpr int KJ_INPYMEN_MEMNO = 21;
constexpr int KJ_INPLINE_FILNO = 122;
constexpr int KJ_INPLINE_MEMNO = 22;
constexpr int KJ_INPBRACEKEX_FILNO = 123;
constexpr int KJ_INPBRACEKEX_MEMNO = 23;
constexpr int KJ_COMSPEC_FILNO = 124;
constexpr int KJ_COMSPEC_MEMNO = 24;
constexpr int KJ_HASHIRALIST_FILNO = 125;
constexpr int KJ_HASHIRALIST_MEMNO = 25;
constexpr int KJ_CHUKYAKU_FILNO = 126;
constexpr int KJ_CHUKYAKU_MEMNO = 26;
constexpr int KJ_HARILIST_FILNO = 127;
constexpr int KJ_HARILIST_MEMNO = 27;
constexpr int KJ_TUGITELIST_FILNO = 128;
constexpr int KJ_TUGITELIST_MEMNO = 28;
constexpr int KJ_BRACELIST_FILNO = 129;
constexpr int KJ_BRACELIST_MEMNO = 29;
constexpr int KJ_MOYADOLIST_FILNO = 130;
constexpr int KJ_MOYADOLIST_MEMNO = 30;
constexpr int KJ_YUKALIST_FILNO = 131;
constexpr int KJ_YUKALIST_MEMNO = 31;
constexpr int KJ_KOKULIST_FILNO = 132;
constexpr int KJ_KOKULIST_MEMNO = 32;
constexpr int KJ_DADKOKULIST_FILNO = 133;
constexpr int KJ_DADKOKULIST_MEMNO = 33;
constexpr int KJ_NEKOH_FILNO = 134;
constexpr int KJ_NEKOH_MEMNO = 34;
constexpr int KJ_MOYAH_FILNO = 135;
constexpr int KJ_MOYAH_MEMNO = 35;
constexpr int KJ_DOUBH_FILNO = 136;
constexpr int KJ_DOUBH_MEMNO = 36;
constexpr int KJ_SLEEVE_FILNO = 137;
constexpr int KJ_SLEEVE_MEMNO = 37;
constexpr int KJ_HASHIRALISTSRC_FILNO = 138;
constexpr int KJ_HASHIRALISTSRC_MEMNO = 38;
constexpr int KJ_CHUKYAKUSRC_FILNO = 139;
constexpr int KJ_CHUKYAKUSRC_MEMNO = 39;
constexpr int KJ_TUGITELISTSRC_FILNO = 140;
constexpr int KJ_TUGITELISTSRC_MEMNO = 40;
constexpr int KJ_DIADETAIL_FILNO = 141;
constexpr int KJ_DIADETAIL_MEMNO = 41;
constexpr int KJ_INPBRACEYEX_FILNO = 142;
constexpr int KJ_INPBRACEYEX_MEMNO = 42;
constexpr int KJ_INPDIAZAH_FILNO = 143;
constexpr int KJ_INPDIAZAH_MEMNO = 43;
constexpr int KJ_INPTTSPEC_FILNO = 144;
constexpr int KJ_INPTTSPEC_MEMNO = 44;
constexpr int KJ_INPKOKU_FILNO = 145;
constexpr int KJ_INPKOKU_MEMNO = 45;
constexpr int KJ_RELATION_FILNO = 146;
constexpr int KJ_RELATION_MEMNO = 46;
constexpr int KJ_INPHOSOKU_FILNO = 147;
constexpr int KJ_INPHOSOKU_MEMNO = 47;
constexpr int KJ_INPHOJYOL_FILNO = 148;
constexpr int KJ_INPHOJYOL_MEMNO = 48;
constexpr int KJ_HLIST_FILNO = 149;
constexpr int KJ_HLIST_MEMNO = 49;
constexpr int KJ_RYOUIKI_FILNO = 150;
constexpr int KJ_RYOUIKI_MEMNO = 50;
constexpr int KJ_INPKAI_FILNO = 151;
constexpr int KJ_INPKAI_MEMNO = 51;
constexpr int KJ_INPTOURI_FILNO = 152;
constexpr int KJ_INPTOURI_MEMNO = 52;
constexpr int KJ_INPHASHIRA_FILNO = 153;
constexpr int KJ_INPHASHIRA_MEMNO = 53;
constexpr int KJ_INPHARI_FILNO = 154;
constexpr int KJ_INPHARI_MEMNO = 54;
constexpr int KJ_INPYUKA_FILNO = 155;
constexpr int KJ_INPYUKA_MEMNO = 55;
constexpr int KJ_INPBRACEY_FILNO = 156;
constexpr int KJ_INPBRACEY_MEMNO = 56;
constexpr int KJ_INPBRACEK_FILNO = 157;
constexpr int KJ_INPBRACEK_MEMNO = 57;
constexpr int KJ_HOSOKU_FILNO = 158;
constexpr int KJ_HOSOKU_MEMNO = 58;
constexpr int KJ_INPSHIGU_FILNO = 159;
constexpr int KJ_INPSHIGU_MEMNO = 59;
constexpr int KJ_INPSET_FILNO = 160;
constexpr int KJ_INPSET_MEMNO = 60;
constexpr int KJ_INPHMEN_FILNO = 161;
constexpr int KJ_INPHMEN_MEMNO = 61;
constexpr int KJ_INPMMEN_FILNO = 162;
constexpr int KJ_INPMMEN_MEMNO = 62;
constexpr int KJ_INPHKAIKO_FILNO = 163;
constexpr int KJ_INPHKAIKO_MEMNO = 63;
constexpr int KJ_INPMKAIKO_FILNO = 164;
constexpr int KJ_INPMKAIKO_MEMNO = 64;
constexpr int KJ_YOUSETSU_FILNO = 165;
constexpr int KJ_YOUSETSU_MEMNO = 65;
constexpr int KJ_KAISAKI_FILNO = 166;
constexpr int KJ_KAISAKI_MEMNO = 66;
constexpr int KJ_YOUSETSU_PAGE_FILNO = 167;
constexpr int KJ_YOUSETSU_PAGE_MEMNO = 67;
constexpr int KJ_INPTYUKI_FILNO = 169;
constexpr int KJ_INPTYUKI_MEMNO = 69;
constexpr int KJ_SAKZDEF_FILNO = 170;
constexpr int KJ_SAKZDEF_MEMNO = 70;
constexpr int KJ_INPDOUB_FILNO = 171;
constexpr int KJ_INPDOUB_MEMNO = 71;
constexpr int KJ_INPMOYA_FILNO = 172;
constexpr int KJ_INPMOYA_MEMNO = 72;
constexpr int KJ_INPDNEKO_FILNO = 173;
constexpr int KJ_INPDNEKO_MEMNO = 73;
constexpr int KJ_INPMNEKO_FILNO = 174;
constexpr int KJ_INPMNEKO_MEMNO = 74;
constexpr int KJ_SAUTO_BEAM_FILNO = 175;
constexpr int KJ_SAUTO_BEAM_MEMNO = 75;
constexpr int KJ_SUBNANTOURI_FILNO = 176;
constexpr int KJ_SUBNANTOURI_MEMNO = 76;
constexpr int KJ_INPKANA_FILNO = 177;
constexpr int KJ_INPKANA_MEMNO = 77;
constexpr int KJ_KANAH_FILNO = 178;
constexpr int KJ_KANAH_MEMNO = 78;
constexpr int KJ_KANASPEC_FILNO = 179;
constexpr int KJ_KANASPEC_MEMNO = 79;
constexpr int LAY_GAM_FILNO = 180;
constexpr int LAY_GAM_MEMNO = 80;
constexpr int LAY_GAM2_FILNO = 181;
constexpr int LAY_GAM2_MEMNO = 81;
constexpr int KJ_DAD_ERRP_FILNO = 182;
constexpr int KJ_DAD_ERRP_MEMNO = 82;
constexpr int KJ_KAISYA_FILNO = 184;
constexpr int KJ_KAISYA_MEMNO = 0;
constexpr int KJ_PERS_INP_FILNO = 185;
constexpr int KJ_PERS_INP_MEMNO = 85;
constexpr int KJ_MEN_INP_FILNO = 186;
constexpr int KJ_MEN_INP_MEMNO = 86;
constexpr int KJ_MEN_COL_FILNO = 187;
constexpr int KJ_MEN_COL_MEMNO = 87;
constexpr int WK_INPKAI_FILNO = 188;
constexpr int WK_INPKAI_MEMNO = 88;
constexpr int LAY_GAM3_FILNO = 189;
constexpr int LAY_GAM3_MEMNO = 89;
constexpr int KEN_SHIYO_FILNO = 191;
constexpr int KEN_SHIYO_MEMNO = 91;
constexpr int KEN_HARISEI_FILNO = 192;
constexpr int KEN_HARISEI_MEMNO = 92;
constexpr int KEN_HARISEI2_FILNO = 193;
constexpr int KEN_HARISEI2_MEMNO = 93;
constexpr int KEN_MABASEI_FILNO = 194;
constexpr int KEN_MABASEI_MEMNO = 94;
constexpr int KEN_MABASEI2_FILNO = 195;
constexpr int KEN_MABASEI2_MEMNO = 95;
constexpr int KEN_COLMSEI_FILNO = 196;
constexpr int KEN_COLMSEI_MEMNO = 96;
constexpr int KEN_COLMSEI2_FILNO = 197;
constexpr int KEN_COLMSEI2_MEMNO = 97;
constexpr int KEN_HYOSHI_FILNO = 198;
constexpr int KEN_HYOSHI_MEMNO = 98;
constexpr int KJ_KISOCLIST_FILNO = 200;
constexpr int KJ_KISOCLIST_MEMNO = 100;
constexpr int KJ_KISOGLIST_FILNO = 201;
constexpr int KJ_KISOGLIST_MEMNO = 101;
constexpr int KJ_KISOH_FILNO = 202;
constexpr int KJ_KISOH_MEMNO = 102;
constexpr int KJ_INPGUSPLH_FILNO = 203;
constexpr int KJ_INPGUSPLH_MEMNO = 103;
constexpr int KJ_INPGUSZAH_FILNO = 204;
constexpr int KJ_INPGUSZAH_MEMNO = 104;
constexpr int KJ_SLABLIST_FILNO = 205;
constexpr int KJ_SLABLIST_MEMNO = 105;
constexpr int KJ_KISOSPEC_FILNO = 206;
constexpr int KJ_KISOSPEC_MEMNO = 106;
constexpr int KJ_KISODLIST_FILNO = 207;
constexpr int KJ_KISODLIST_MEMNO = 107;
constexpr int KJ_INPWALL_FILNO = 208;
constexpr int KJ_INPWALL_MEMNO = 108;
constexpr int KJ_WALLLIST_FILNO = 209;
constexpr int KJ_WALLLIST_MEMNO = 109;
constexpr int KJ_KISONLIST_FILNO = 210;
constexpr int KJ_KISONLIST_MEMNO = 110;
constexpr int KJ_KISOPLIST_FILNO = 211;
constexpr int KJ_KISOPLIST_MEMNO = 111;
constexpr int KJ_SIJIKOUSA_FILNO = 212;
constexpr int KJ_SIJIKOUSA_MEMNO = 112;
constexpr int KJ_FIXMARK_FILNO = 213;
constexpr int KJ_FIXMARK_MEMNO = 113;
constexpr int KJ_INPKMASI_FILNO = 214;
constexpr int KJ_INPKMASI_MEMNO = 114;
constexpr int KJ_INPREFMODEL_FILNO = 228;
constexpr int KJ_INPREFMODEL_MEMNO = 128;

// ---- Record arrays -------------------------------------------------------------

extern QorBlock<T_kj_spec> kj_spec;
extern QorArray<T_kj_setu> kj_setu;
extern QorArray<T_kj_kihtouri> kj_kihtourix;
extern QorArray<T_kj_kihtouri> kj_kihtouriy;
extern QorArray<T_kj_kihtouri> kj_kihtouriz;
extern QorArray<T_kj_subtouri> kj_subtourix;
extern QorArray<T_kj_subtouri> kj_subtouriy;
extern QorArray<T_kj_subtouri> kj_subtouriz;
extern QorArray<T_kj_nantouri> kj_nantouri;
extern QorArray<T_kj_setten> kj_setten;
extern QorArray<T_kj_hashirah> kj_hashirah;
extern QorArray<T_kj_inpex> kj_inphashiraex;
extern QorArray<T_kj_harih> kj_harih;
extern QorArray<T_kj_inpex> kj_inphariex;
extern QorArray<T_kj_braceh> kj_braceYh;
extern QorArray<T_kj_braceh> kj_braceKh;
extern QorArray<T_kj_panelz> kj_panelz;
extern QorArray<T_kj_kousa> kj_knkousa;
extern QorArray<T_kj_kousa> kj_mdkousa;
extern QorArray<T_kj_kousa> kj_kousa;
extern QorArray<T_kj_inpYmen> kj_inpYmen;
extern QorArray<T_kj_inpline> kj_inpline;
extern QorArray<T_kj_inpex> kj_inpbraceKex;
extern QorBlock<T_kj_comspec> kj_comspec;
extern QorBlock<T_kj_hashiralist> kj_hashiralist;
extern QorBlock<T_kj_chukyaku> kj_chukyaku;
extern QorBlock<T_kj_harilist> kj_harilist;
extern QorBlock<T_kj_tugitelist> kj_tugitelist;
extern QorBlock<T_kj_bracelist> kj_bracelist;
extern QorBlock<T_kj_moyadolist> kj_moyadolist;
extern QorBlock<T_kj_yukalist> kj_yukalist;
extern QorBlock<T_kj_kokulist> kj_kokulist;
extern QorArray<T_kj_koku> kj_dadkokulist;
extern QorArray<T_kj_nekoh> kj_nekoh;
extern QorArray<T_kj_moyadouh> kj_moyah;
extern QorArray<T_kj_moyadouh> kj_doubh;
extern QorArray<T_kj_sleeve> kj_sleeve;
extern QorBlock<T_kj_hashiralist> kj_hashiralistSRC;
extern QorBlock<T_kj_chukyaku> kj_chukyakuSRC;
extern QorBlock<T_kj_tugitelist> kj_tugitelistSRC;
extern QorArray<T_kj_diadetail> kj_diadetail;
extern QorArray<T_kj_inpex> kj_inpbraceYex;
extern QorBlock<T_kj_inpDiaZah> kj_inpDiaZah;
extern QorBlock<T_kj_inpttspec> kj_inpttspec;
extern QorBlock<T_kj_inpkoku> kj_inpkoku;
extern QorBlock<T_mas_relation> kj_relation;
extern QorBlock<T_kj_inpHosoku> kj_inpHosoku;
extern QorBlock<T_kj_inphojyoL> kj_inphojyoL;
extern QorBlock<T_kj_hlist> kj_hlist;
extern QorBlock<T_kj_ryouiki> kj_ryouiki;
extern QorArray<T_kj_inpkai> kj_inpkai;
extern QorArray<T_kj_inptouri> kj_inptouri;
extern QorArray<T_kj_inphashira> kj_inphashira;
extern QorArray<T_kj_inphari> kj_inphari;
extern QorBlock<T_kj_inpyuka> kj_inpyuka;
extern QorBlock<T_kj_inpbrace> kj_inpbraceY;
extern QorArray<T_kj_inpbrace> kj_inpbraceK;
extern QorArray<T_kj_Hosoku> kj_Hosoku;
extern QorBlock<T_kj_inpshigu> kj_inpshigu;
extern QorArray<T_kj_inpset> kj_inpset;
extern QorBlock<T_kj_inpHMmen> kj_inpHmen;
extern QorBlock<T_kj_inpHMmen> kj_inpMmen;
extern QorBlock<T_kj_inpHMkaiko> kj_inpHkaiko;
extern QorBlock<T_kj_inpHMkaiko> kj_inpMkaiko;
extern QorBlock<T_kj_yousetsu> kj_yousetsu;
extern QorBlock<T_kj_kaisaki> kj_kaisaki;
extern QorBlock<T_kj_yousetsu_page> kj_yousetsu_page;
extern QorBlock<T_kj_inptyuki> kj_inptyuki;
extern QorBlock<T_kj_sakzdef> kj_sakzdef;
extern QorArray<T_kj_inpmoyadoub> kj_inpdoub;
extern QorArray<T_kj_inpmoyadoub> kj_inpmoya;
extern QorArray<T_kj_inpDMneko> kj_inpDneko;
extern QorArray<T_kj_inpDMneko> kj_inpMneko;
extern QorBlock<T_kj_sauto_beam> kj_sauto_beam;
extern QorArray<T_kj_nantouri> kj_subnantouri;
extern QorBlock<T_kj_inpKana> kj_inpKana;
extern QorArray<T_kj_Kanah> kj_Kanah;
extern QorBlock<T_kj_KanaSpec> kj_KanaSpec;
extern QorBlock<T_lay_gam> lay_gam;
extern QorArray<T_kj_dad_errp> kj_dad_errp;
extern QorBlock<T_mas_kaisya> kj_kaisya;
extern QorBlock<T_kj_pers_inp> kj_pers_inp;
extern QorBlock<T_kj_men_inp> kj_men_inp;
extern QorBlock<T_kj_men_col> kj_men_col;
extern QorBlock<T_kj_inpkai> wk_inpkai;
extern QorBlock<T_ken_shiyo> ken_shiyo;
extern QorBlock<T_ken_harisei> ken_harisei;
extern QorBlock<T_ken_harisei> ken_mabasei;
extern QorBlock<T_ken_colmsei> ken_colmsei;
extern QorBlock<T_ken_hyoshi> ken_hyoshi;
extern QorBlock<T_kj_KisoClist> kj_KisoClist;
extern QorBlock<T_kj_KisoGlist> kj_KisoGlist;
extern QorArray<T_kj_Kisoh> kj_Kisoh;
extern QorBlock<T_kj_inpGusplh> kj_inpGusplh;
extern QorBlock<T_kj_inpGusplzah> kj_inpGuszah;
extern QorBlock<T_kj_slablist> kj_slablist;
extern QorBlock<T_kj_KisoSpec> kj_KisoSpec;
extern QorBlock<T_kj_KisoDlist> kj_KisoDlist;
extern QorBlock<T_kj_inpwall> kj_inpwall;
extern QorBlock<T_kj_slablist> kj_walllist;
extern QorBlock<T_kj_KisoGlist> kj_KisoNlist;
extern QorBlock<T_kj_KisoPlist> kj_KisoPlist;
extern QorArray<T_kj_kousa> kj_sijikousa;
extern QorArray<T_kj_FixMark> kj_FixMark;
extern QorArray<T_kj_inpKisoMasi> kj_inpKMasi;
extern QorArray<T_kj_inpRefModel> kj_inpRefModel;

// ---- Catalogue ---------------------------------------------------------------

// One input file number.
struct QorInpFile {
    int fno;             // the file number
    int memno;           // its entry of inp_kanri
    QorArrayBase* array; // its record array; null for a management entry without records
    bool one_record;     // a write with ym >= 0 writes record ym alone at its place
    bool triggers;       // a write raises go_dad, go_sek and go_buh triggers
    int companion;       // the file holding further records of this list (with addSRC), else 0
};

// The catalogue entry of a file number, the aliases -125 to -128 giving the
// entries of 125 to 128; null for a number outside the input set.
const QorInpFile* qor_inp_catalog(int fno);
// Every entry, in file-number order, and their count.
const QorInpFile* qor_inp_catalog_entries(int& count);

// T_kj_spec: the 320-byte job spec record of input file 100 (kj_spec.dat),
// one record per file. Written by its editing dialogs and the structure
// adjustment (storey count, job names); the main program changes only the
// grid-line numbering value. Texts are cp932, NUL-ended within their field;
// read them bounded by their width (qor::cp932::from_field).
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kj_spec {
    std::uint8_t rsv_0[9];     //   0 not interpreted
    char koji_name1[33];       //   9 job name, first line (工事名)
    std::uint8_t rsv_42[9];    //  42 not interpreted
    char era_name[5];          //  51 era name printed for "%NN"
    std::int16_t era_base;     //  56 era base year: era year = calendar year - this
    std::uint8_t rsv_58[1];    //  58 not interpreted
    char youto[23];            //  59 building use (建物用途)
    std::int16_t kaisu;        //  82 number of storeys
    float weight;              //  84 estimated weight, t
    std::int16_t data_ver;     //  88 data version of the job (master: the version it supports)
    std::int16_t master_ver;   //  90 master version
    float floor_area;          //  92 total floor area, m2
    char hacchu[40];           //  96 orderer (発注者)
    char koji_name2[33];       // 136 job name, second line
    std::uint8_t rsv_169[41];  // 169 not interpreted
    std::int16_t date_sw;      // 210 non-zero: no date in printed titles
    std::int16_t code_sw;      // 212 non-zero: job code blanked before printing
    std::int16_t weight_sw;    // 214 non-zero: weights set to 0 before printing
    std::int16_t kaisu_sw;     // 216 non-zero: storey count set to 0 before printing
    std::int16_t area_sw;      // 218 non-zero: floor area set to 0 before printing
    char koji_name3[33];       // 220 job name, third line
    std::uint8_t rsv_253[3];   // 253 not interpreted
    char koji_code[32];        // 256 job code (工事コード)
    std::int16_t tor_wakaban;  // 288 grid-line numbering value
    std::uint8_t rsv_290[30];  // 290 not interpreted
};
#pragma pack(pop)

static_assert(sizeof(T_kj_spec) == 320);
static_assert(offsetof(T_kj_spec, rsv_0) == 0);
static_assert(offsetof(T_kj_spec, koji_name1) == 9);
static_assert(offsetof(T_kj_spec, rsv_42) == 42);
static_assert(offsetof(T_kj_spec, era_name) == 51);
static_assert(offsetof(T_kj_spec, era_base) == 56);
static_assert(offsetof(T_kj_spec, rsv_58) == 58);
static_assert(offsetof(T_kj_spec, youto) == 59);
static_assert(offsetof(T_kj_spec, kaisu) == 82);
static_assert(offsetof(T_kj_spec, weight) == 84);
static_assert(offsetof(T_kj_spec, data_ver) == 88);
static_assert(offsetof(T_kj_spec, master_ver) == 90);
static_assert(offsetof(T_kj_spec, floor_area) == 92);
static_assert(offsetof(T_kj_spec, hacchu) == 96);
static_assert(offsetof(T_kj_spec, koji_name2) == 136);
static_assert(offsetof(T_kj_spec, rsv_169) == 169);
static_assert(offsetof(T_kj_spec, date_sw) == 210);
static_assert(offsetof(T_kj_spec, code_sw) == 212);
static_assert(offsetof(T_kj_spec, weight_sw) == 214);
static_assert(offsetof(T_kj_spec, kaisu_sw) == 216);
static_assert(offsetof(T_kj_spec, area_sw) == 218);
static_assert(offsetof(T_kj_spec, koji_name3) == 220);
static_assert(offsetof(T_kj_spec, rsv_253) == 253);
static_assert(offsetof(T_kj_spec, koji_code) == 256);
static_assert(offsetof(T_kj_spec, tor_wakaban) == 288);
static_assert(offsetof(T_kj_spec, rsv_290) == 290);

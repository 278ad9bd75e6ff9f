#include "inc/records/record_access.h"

#include "inc/records/T_buh_diazah.h"
#include "inc/records/T_buh_gusplh.h"
#include "inc/records/T_buh_platezah.h"
#include "inc/records/T_kj_spec.h"
#include "inc/records/T_mas_sakhyodef.h"
#include "inc/records/T_sek_sekspec.h"
#include "tests/support/test_support.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace rec = qor::rec;

namespace {
// Records known only as byte images, as the facility sees them.
struct Image40 {
    std::uint8_t rsv_0[40];
};
struct Image24 {
    std::uint8_t rsv_0[24];
};
struct Image512 {
    std::uint8_t rsv_0[512];
};
}  // namespace

TEST(RecordAccess, ValuesAtOffsetsAreLittleEndianAndUnaligned)
{
    Image40 r{};
    rec::put<std::int16_t, 2>(r, -2);
    rec::put<double, 8>(r, 1.5);
    rec::put<std::int32_t, 35>(r, 0x01020304);  // misaligned on purpose
    EXPECT_EQ(r.rsv_0[2], 0xFE);
    EXPECT_EQ(r.rsv_0[3], 0xFF);
    EXPECT_EQ(r.rsv_0[35], 0x04);
    EXPECT_EQ((rec::get<std::int16_t, 2>(r)), -2);
    EXPECT_EQ((rec::get<double, 8>(r)), 1.5);
    EXPECT_EQ((rec::get<std::int32_t, 35>(r)), 0x01020304);
}

TEST(RecordAccess, RunTimeOffsetsOutsideTheRecordGiveNeutralValues)
{
    Image24 r{};
    std::memset(r.rsv_0, 0x7F, sizeof r.rsv_0);
    EXPECT_EQ(rec::get_at<std::int16_t>(r, 22), 0x7F7F);
    EXPECT_EQ(rec::get_at<std::int16_t>(r, 23), 0);  // would end one byte past the record
    EXPECT_EQ(rec::get_at<double>(r, 1000), 0.0);
    EXPECT_EQ((rec::elem<std::int16_t, 16, 4>(r, 3)), 0x7F7F);
    EXPECT_EQ((rec::elem<std::int16_t, 16, 4>(r, 4)), 0);
    EXPECT_EQ((rec::elem<std::int16_t, 16, 4>(r, -1)), 0);
    EXPECT_EQ(rec::text_at(r, 20, 8), "");
}

TEST(RecordAccess, TextFieldsAreBoundedByTheirWidth)
{
    Image512 r{};
    std::memcpy(r.rsv_0, "ABCDEFGHIJKLMNOP", 16);  // a 12-byte text without NUL, then more text
    std::memcpy(r.rsv_0 + 424, "柱", 2);
    EXPECT_EQ((rec::text<0, 12>(r)), "ABCDEFGHIJKL");
    EXPECT_EQ(qortest::Sjis(rec::text<424, 25>(r)), qortest::Sjis("柱"));
    EXPECT_EQ(rec::text_at(r, 4, 3), "EFG");
}

TEST(RecordAccess, BitsCountFromTheMostSignificant)
{
    Image512 r{};
    r.rsv_0[0] = 0x84;  // bits 0 and 5
    struct Case { int n; int want; };
    for (const Case c : {Case{0, 1}, Case{1, 0}, Case{5, 1}, Case{7, 0}, Case{8, 0}, Case{-1, 0}}) {
        EXPECT_EQ(rec::bit<0>(r, c.n), c.want) << c.n;
    }
}

TEST(JobSpecRecord, FieldsSitAtTheirOffsets)
{
    // A record image written byte by byte, read through the named fields.
    unsigned char image[320] = {};
    std::memcpy(image + 9, "JOB-NAME-1", 10);
    std::int16_t kaisu = 5, master = 12, wakaban = 3;
    float area = 1234.5f;
    std::memcpy(image + 82, &kaisu, 2);
    std::memcpy(image + 90, &master, 2);
    std::memcpy(image + 92, &area, 4);
    std::memcpy(image + 256, "K-0001", 6);
    std::memcpy(image + 288, &wakaban, 2);
    T_kj_spec s;
    std::memcpy(&s, image, sizeof s);
    EXPECT_EQ(std::string(s.koji_name1), "JOB-NAME-1");
    EXPECT_EQ(s.kaisu, 5);
    EXPECT_EQ(s.master_ver, 12);
    EXPECT_EQ(s.floor_area, 1234.5f);
    EXPECT_EQ(std::string(s.koji_code), "K-0001");
    EXPECT_EQ(s.tor_wakaban, 3);

    static_assert(sizeof(T_buh_diazah) == 32 && sizeof(T_buh_gusplh) == 480 && sizeof(T_buh_platezah) == 32);
    static_assert(sizeof(T_mas_sakhyodef) == 16 && sizeof(T_sek_sekspec) == 496);
}

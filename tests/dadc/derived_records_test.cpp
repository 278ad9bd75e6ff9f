// The derived member records: a record written and read back keeps every
// byte, and the fields with a second meaning answer it through their accessors.
#include "tests/dadc/dadc_support.h"
#include "tests/support/test_support.h"

#include <cstring>

namespace {

class DerivedRecords : public dadtest::JobTest {};

TEST_F(DerivedRecords, BeamRecordKeepsEveryByteThroughTheFile)
{
    job.entry(KJ_HARIH_FILNO, 2, 2, 10);
    load();
    ASSERT_EQ(AllocMemory(kj_harih, 2, "t", "kj_harih"), 0);
    auto* bytes = kj_harih.bytes();
    for (std::size_t i = 0; i < kj_harih.size_bytes(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
    std::strncpy(kj_harih[1].waka, "X1234567", sizeof kj_harih[1].waka);  // 8 characters and the terminator
    kj_harih[1].inptorif[1][0] = 2;
    const std::string image(reinterpret_cast<const char*>(bytes), kj_harih.size_bytes());
    ASSERT_EQ(qor_filinp(KJ_HARIH_FILNO, 2, -1), 0);
    kj_harih.release();
    ASSERT_EQ(qor_filinp(KJ_HARIH_FILNO, 0, 0), 0);
    ASSERT_EQ(kj_harih.size(), 2u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(kj_harih.bytes()), kj_harih.size_bytes()), image);
    EXPECT_EQ(qor::cp932::from_field(kj_harih[1].waka, sizeof kj_harih[1].waka), "X1234567");
    EXPECT_EQ(kj_harih[1].end_check(1), 2);
}

TEST(DerivedRecordFields, SecondMeaningsOfTheSameBytes)
{
    T_kj_harih beam{};
    beam.set_apexdiat(160);
    beam.inptorif[0][0] = 2;
    beam.tawase = 1;
    beam.thrutype[1] = 1;
    EXPECT_EQ(beam.stud_gusset_switch(), 160);
    EXPECT_EQ(beam.end_check(0), 2);
    EXPECT_EQ(beam.end_check(1), 0);
    EXPECT_EQ(beam.end_check(2), 0);  // no such end
    EXPECT_EQ(beam.larger_end_off(), 1);
    EXPECT_EQ(beam.bracketflg(1), 1);
    EXPECT_EQ(beam.bracketflg(-1), 0);

    T_kj_hashirah column{};
    column.nj = 2;
    column.endcut[0] = 21;
    column.joint2[0] = 3500.5;
    EXPECT_EQ(column.cut_level_switch(), 2);
    EXPECT_EQ(column.shijip(0), 21);
    EXPECT_EQ(column.cutlevel(), 3500.5);
    // Intermediate supports: the first four are siji[k], the fifth follows them.
    column.siji[3].tpos = 12;
    column.siji[3].harai = -1;
    const std::int16_t fifth[2] = {50, 1};
    std::memcpy(reinterpret_cast<unsigned char*>(&column) + offsetof(T_kj_hashirah, siji) + 4 * 8, fifth,
                sizeof fifth);
    EXPECT_EQ(column.siji_tpos(3), 12);
    EXPECT_EQ(column.siji_harai(3), -1);
    EXPECT_EQ(column.siji_tpos(4), 50);
    EXPECT_EQ(column.siji_harai(4), 1);
    EXPECT_EQ(column.siji_tpos(5), 0);

    T_kj_braceh brace{};
    brace.z0 = 100.0;
    brace.z1 = 200.0;
    double p[3] = {};
    brace.zahyo(1, p);
    EXPECT_EQ(p[2], 200.0);
    brace.zahyo(0, p);
    EXPECT_EQ(p[2], 100.0);

    T_kj_moyadouh girt{};
    girt.nDoubsyuflg = 2;
    EXPECT_EQ(girt.state(), 2);
}

}  // namespace

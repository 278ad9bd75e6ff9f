// Beam piece end states: the state codes and joint numbers at the two ends
// of one piece of a beam cut at its joints.
#include "libc/ntb/qor_ntb_colmjnt.h"

#include "tests/libc/ntb_support.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using ntbtest::fill;

struct Ends {
    int jst1, jst2, jno1, jno2;
};

// Joint 0: a welded splice (type 1, flange splice codes 1); joint 1: a
// bolted splice (flange codes 2); joint 2: an end plate.
T_kj_tugitelist splice(bool welded)
{
    T_kj_tugitelist j{};
    j.jtype = 1;
    j.spfs[0] = welded ? 0 : 1;
    j.DADsplflnPL[0] = j.DADsplflnPL[1] = welded ? 1 : 2;
    return j;
}

class PieceEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        job.load(ntbtest::group_registry(40));
        ntbtest::empty_tables();
        T_kj_tugitelist plate{};
        plate.jtype = 3;
        fill(kj_tugitelist, inp_kanri, KJ_TUGITELIST_MEMNO, {splice(true), splice(false), plate});
    }
    // Beam 0 of list type `type` (slot 1 is the centre's joint), attached at
    // both ends with kind `tori` (0 nothing).
    void beam(int type, int type2, int centre_joint, int tori = 1, int setgo = 0, std::vector<int> tugi = {0, 0},
              std::vector<int> slots = {2, 2}, int sentan = 0)
    {
        T_kj_harilist g{};
        g.type = static_cast<std::int16_t>(type);
        g.type2 = static_cast<std::int16_t>(type2);
        g.sentan = static_cast<std::int16_t>(sentan);
        fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, {g});
        T_kj_harih h{};
        h.glist = 0;
        h.jlist[0] = static_cast<std::int16_t>(slots[0]);
        h.jlist[1] = static_cast<std::int16_t>(centre_joint);
        h.jlist[2] = static_cast<std::int16_t>(slots[1]);
        h.tugitype[0] = static_cast<std::int16_t>(tugi[0]);
        h.tugitype[1] = static_cast<std::int16_t>(tugi[1]);
        h.storif[0] = h.etorif[0] = tori;
        h.storif[1] = h.etorif[1] = tori ? 0 : -1;
        h.setgo = static_cast<std::int16_t>(setgo);
        fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO, {h});
    }
    Ends run(int gtype2, int gasflg, int ksno, int psno, int psmax, int nj)
    {
        Ends e{-5, -5, -5, -5};
        qor_cyuotanbu(0, gtype2, gasflg, ksno, psno, psmax, nj, &e.jst1, &e.jst2, &e.jno1, &e.jno2);
        return e;
    }
    ntbtest::Masters job;
};

void expect(const Ends& e, int jst1, int jst2, int jno1, int jno2, const char* what)
{
    EXPECT_EQ(e.jst1, jst1) << what;
    EXPECT_EQ(e.jst2, jst2) << what;
    EXPECT_EQ(e.jno1, jno1) << what;
    EXPECT_EQ(e.jno2, jno2) << what;
}

TEST_F(PieceEnd, SplicedBeamPieces)
{
    beam(1, 11, 1);  // bolted centre joints
    expect(run(11, 0, 0, 1, 3, 2), 1, 1, 1, 2, "middle of three");
    expect(run(11, 0, 0, 0, 3, 2), 1, 1, 0, 1, "first of three");
    expect(run(11, 1, 0, 2, 3, 2), 1, 2, 2, -999, "last piece of a gable: the ridge");
    // One-piece flange weld of a single piece: 8 at both ends.
    expect(run(17, 0, 0, 0, 1, 0), 8, 8, 0, 1, "single piece, fweld 1");
    expect(run(17, 0, 0, 1, 2, 1), 1, 8, 1, 2, "second of two");
    // Kinds 4 and 6 (code 16 counts as 6) set nothing.
    for (int code : {44, 66, 16}) expect(run(code, 0, 0, 0, 2, 1), -1, -1, -999, -999, "kind 4 or 6");
}

TEST_F(PieceEnd, WeldedJointsTurnOneIntoSeven)
{
    beam(1, 17, 0);  // welded centre joints
    expect(run(11, 0, 0, 1, 3, 2), 7, 7, 1, 2, "welded middle piece");
    // A one-piece flange weld stays 8.
    expect(run(17, 0, 0, 0, 1, 0), 8, 8, 0, 1, "8 is never welded over");
    expect(run(17, 0, 0, 1, 2, 1), 7, 8, 1, 2, "only the state 1 end turns");
}

TEST_F(PieceEnd, EndPlatesAndPartners)
{
    // Kind 3: end plates at attached ends; a free start joined with a
    // collinear partner (|setgo| 1) becomes 5.
    beam(3, 33, 1, 0, -1);
    expect(run(33, 0, 0, 0, 1, 0), 5, 0, -999, -999, "free start, setgo -1");
    beam(3, 33, 1, 1, 0, {2, 3}, {-1, 2});
    expect(run(33, 0, 0, 0, 1, 0), 10, 10, -999, -999, "base-plate end without joint, no joint");
    beam(3, 33, 1, 1, 0, {2, 0});
    expect(run(33, 0, 0, 0, 1, 0), 9, 3, -999, -999, "base-plate end with joint, end plate");
}

TEST_F(PieceEnd, PartnerBeamAndSiteWeldedKinds)
{
    // Kind 5: the start spliced, the end an end plate (4 for code 58, 0 when
    // the end is attached to nothing).
    beam(5, 55, 1);
    expect(run(55, 0, 0, 0, 1, 0), 1, 3, 0, -999, "single piece");
    expect(run(55, 0, 0, 1, 2, 1), 1, 3, 1, -999, "second of two");
    expect(run(57, 0, 0, 0, 1, 0), 8, 3, 0, -999, "one-piece flange weld at the start");
    beam(5, 58, 1, 0, 2);
    expect(run(58, 0, 0, 0, 1, 0), 1, 5, 0, -999, "free end joined with its partner");

    // Kind 7: site-welded ends, end plates where the end sits on a beam.
    beam(7, 77, 1);
    expect(run(77, 0, 0, 0, 1, 0), 6, 3, -999, -999, "on columns");
    beam(7, 77, 1, 3);
    expect(run(77, 0, 0, 0, 1, 0), 3, 3, -999, -999, "on beams");
    beam(7, 77, 1, 1, 0, {0, 0}, {2, 2}, 2);
    expect(run(77, 0, 0, 0, 1, 0), 4, 4, -999, -999, "tip option 2");
    // Code 78: a free start spliced by the plate kinds keeps the mark -1.
    beam(7, 78, 1, 0);
    kj_harih[0].storif[2] = 3;
    expect(run(78, 0, 0, 0, 1, 0), 1, 0, -1, -999, "code 78, start splice flag 1");
}

}  // namespace

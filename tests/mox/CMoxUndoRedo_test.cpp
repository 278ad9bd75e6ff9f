#include "mox/CMoxUndoRedo.h"

#include "tests/support/test_support.h"

#include <vector>

namespace {

std::vector<int> rec_nos(const CMoxUndoRedoRec& step)
{
    std::vector<int> out;
    for (const auto& d : step.items) out.push_back(d.recNo);
    return out;
}

// One step of a command that deleted records 1 and 2 of kind 10 and appended 3.
void add_step(CMoxUndoRedo& store, const char* caption, int base)
{
    store.BeginRecord(caption, "X1", 1);
    store.AddData(10, base + 1, 1);
    store.AddData(10, base + 2, 1);
    store.AddData(10, base + 3, 0);
    store.EndRecord();
}

}  // namespace

TEST(CMoxUndoRedo, UndoRedoMoveThePosition)
{
    CMoxUndoRedo store;
    CMoxUndoRedoRec step;
    EXPECT_EQ(store.Undo(step), -1);
    EXPECT_EQ(store.Redo(step), -1);
    EXPECT_FALSE(store.CanUndoRedo(0));
    EXPECT_FALSE(store.CanUndoRedo(1));

    add_step(store, "【柱】配置", 0);
    add_step(store, "【梁】配置", 10);
    EXPECT_EQ(store.GetPosition(), 2);
    EXPECT_EQ(store.Undo(step), 1);
    EXPECT_EQ(step.caption, "【梁】配置");
    EXPECT_EQ(step.context, "X1");
    EXPECT_EQ(step.kind, 1);
    EXPECT_EQ(rec_nos(step), (std::vector<int>{11, 12, 13}));  // stored order
    EXPECT_TRUE(store.CanUndoRedo(0));
    EXPECT_TRUE(store.CanUndoRedo(1));

    EXPECT_EQ(store.PeekRedo(step), 1);
    EXPECT_EQ(store.Redo(step), 1);  // the index of the step redone
    EXPECT_EQ(store.GetPosition(), 2);
    EXPECT_EQ(store.Redo(step), -1);
}

TEST(CMoxUndoRedo, BeginRecordDropsTheRedoSide)
{
    CMoxUndoRedo store;
    CMoxUndoRedoRec step;
    add_step(store, "a", 0);
    add_step(store, "b", 10);
    store.Undo(step);
    store.BeginRecord("c", "", 0);
    EXPECT_EQ(store.GetStepCount(), 1);
    EXPECT_EQ(store.Redo(step), -1);
    store.AddData(5, 0);  // a drawing entity
    EXPECT_EQ(store.EndRecord(), 2);
    store.GetStep(1, step);
    ASSERT_EQ(step.items.size(), 1u);
    EXPECT_EQ(step.items[0].kind, -1);
    EXPECT_FALSE(store.GetStep(2, step));
}

TEST(CMoxUndoRedo, PeekUndoGivesItemsReversedAndUpdateStatesWritesBack)
{
    CMoxUndoRedo store;
    CMoxUndoRedoRec step;
    add_step(store, "a", 0);
    EXPECT_EQ(store.PeekUndo(step), 0);
    EXPECT_EQ(rec_nos(step), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(store.GetPosition(), 1);

    // The caller toggles the states on undo and stores them back.
    int index = store.Undo(step);
    for (auto& d : step.items) d.state = 1 - d.state;
    store.UpdateStates(index, step);
    store.Redo(step);
    EXPECT_EQ(step.items[0].state, 0);
    EXPECT_EQ(step.items[2].state, 1);
}

TEST(CMoxUndoRedo, EmptyStepIsDropped)
{
    CMoxUndoRedo store;
    add_step(store, "a", 0);
    EXPECT_FALSE(store.DropEmptyStep());
    store.BeginRecord("nothing", "", 0);
    EXPECT_EQ(store.EndRecord(), 2);
    EXPECT_TRUE(store.DropEmptyStep());
    EXPECT_EQ(store.GetPosition(), 1);
    EXPECT_EQ(store.GetStepCount(), 2);  // the empty step is now the first redo step
    EXPECT_TRUE(store.CanUndoRedo(1));
    store.Clear();
    EXPECT_EQ(store.GetStepCount(), 0);
    EXPECT_FALSE(store.DropEmptyStep());
}

TEST(CMoxUndoRedo, CollectKinds)
{
    CMoxUndoRedo store;
    store.BeginRecord("", "", 0);
    store.AddData(11, 0, 1);
    store.AddData(10, 4, 1);
    store.AddData(11, 7, 0);
    store.AddData(3, 1);  // kind -1
    std::unordered_map<std::int64_t, int> kinds = {{99, 99}};
    EXPECT_EQ(store.CollectKinds(kinds), 3);
    EXPECT_EQ(kinds.at((std::int64_t{11} << 32) | 11), 2);
    EXPECT_EQ(kinds.at((std::int64_t{10} << 32) | 10), 1);
    EXPECT_EQ(kinds.at(-1), 3);  // -1 in both halves is all ones
}

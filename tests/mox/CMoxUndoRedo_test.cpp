#include "mox/CMoxUndoRedo.h"

#include "tests/support/test_support.h"

#include <vector>

using qortest::Sjis;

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

namespace {

// Three steps a, b, c with two of them undone: position 1, redo steps b and c.
void store_with_redo(CMoxUndoRedo& store)
{
    CMoxUndoRedoRec step;
    add_step(store, "a", 0);
    add_step(store, "b", 10);
    add_step(store, "c", 20);
    store.Undo(step);
    store.Undo(step);
}

// The store still has steps a, b, c at position 1 and its work step from c.
::testing::AssertionResult RedoIntact(const CMoxUndoRedo& store)
{
    CMoxUndoRedoRec step;
    if (store.GetStepCount() != 3 || store.GetPosition() != 1) {
        return ::testing::AssertionFailure()
               << store.GetStepCount() << " steps at " << store.GetPosition() << ", want 3 at 1";
    }
    if (store.PeekRedo(step) != 1 || step.caption != "b" || rec_nos(step) != std::vector<int>{11, 12, 13}) {
        return ::testing::AssertionFailure() << "next redo step is not b";
    }
    if (store.PeekUndo(step) != 0 || step.caption != "a") return ::testing::AssertionFailure() << "undo step is not a";
    if (store.GetWorkStep().caption != "c" || store.GetWorkStep().items.size() != 3) {
        return ::testing::AssertionFailure() << "work step changed";
    }
    if (store.IsStepOpen()) return ::testing::AssertionFailure() << "a step is still open";
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST(CMoxUndoStep, RefusedCommandLeavesTheStoreAsItWas)
{
    CMoxUndoRedoRec revert;
    revert.caption = "untouched";
    struct Case { const char* what; int how; int ret; };
    const Case cases[] = {
        {"guard leaves its scope", 0, 0},
        {"explicit commit of nothing", 1, -1},
        {"explicit abandon of nothing", 2, 0},
    };
    for (const auto& c : cases) {
        CMoxUndoRedo store;
        store_with_redo(store);
        {
            CMoxUndoStep guard(store, "【柱】配置", "X1", 1);
            EXPECT_TRUE(guard.IsOpen()) << c.what;
            EXPECT_TRUE(store.CanUndoRedo(1)) << c.what;  // opening drops nothing
            if (c.how == 1) {
                EXPECT_EQ(guard.Commit(), c.ret) << c.what;
            } else if (c.how == 2) {
                EXPECT_EQ(guard.Abandon(revert), c.ret) << c.what;
            }
        }
        EXPECT_TRUE(RedoIntact(store)) << c.what;
        CMoxUndoRedoRec step;
        EXPECT_EQ(store.Redo(step), 1) << c.what;
    }
    EXPECT_TRUE(revert.items.empty());
    EXPECT_EQ(Sjis(revert.caption), Sjis("【柱】配置"));
}

TEST(CMoxUndoStep, FirstRecordDropsRedoAndScopeEndCommits)
{
    CMoxUndoRedo store;
    store_with_redo(store);
    {
        CMoxUndoStep guard(store, "d", "Y2", 2);
        EXPECT_EQ(store.GetStepCount(), 3);
        store.AddData(10, 7, 1);  // as a record manager records a deletion
        EXPECT_EQ(store.GetStepCount(), 1);
        EXPECT_FALSE(store.CanUndoRedo(1));
        CMoxUndoRedoRec step;
        EXPECT_EQ(store.Redo(step), -1);
        store.AddData(4, 0);
        EXPECT_EQ(store.GetPosition(), 1);  // not in the list before the end
    }
    EXPECT_FALSE(store.IsStepOpen());
    EXPECT_EQ(store.GetStepCount(), 2);
    EXPECT_EQ(store.GetPosition(), 2);
    CMoxUndoRedoRec step;
    EXPECT_EQ(store.Undo(step), 1);
    EXPECT_EQ(step.caption, "d");
    EXPECT_EQ(step.context, "Y2");
    EXPECT_EQ(step.kind, 2);
    EXPECT_EQ(rec_nos(step), (std::vector<int>{7, 4}));
    EXPECT_EQ(step.items[1].kind, -1);

    // An explicit commit gives the position; the end of the scope then does nothing.
    CMoxUndoStep guard(store, "e", "", 0);
    store.AddData(10, 8, 0);
    EXPECT_EQ(guard.Commit(), 2);
    EXPECT_FALSE(guard.IsOpen());
    EXPECT_EQ(guard.Commit(), -1);
}

TEST(CMoxUndoStep, AbandonAfterRecordingHandsBackTheItemsAndRestoresRedo)
{
    CMoxUndoRedo store;
    store_with_redo(store);
    CMoxUndoRedoRec revert;
    {
        CMoxUndoStep guard(store, "d", "Y2", 2);
        store.AddData(10, 5, 1);
        store.AddData(10, 6, 0);
        EXPECT_FALSE(store.CanUndoRedo(1));
        EXPECT_EQ(guard.Abandon(revert), 2);
        EXPECT_FALSE(guard.IsOpen());
        EXPECT_EQ(guard.Abandon(revert), -1);
    }
    EXPECT_TRUE(RedoIntact(store));
    // Last first, as an undo applies them.
    EXPECT_EQ(rec_nos(revert), (std::vector<int>{6, 5}));
    EXPECT_EQ(revert.items[0].state, 0);
    EXPECT_EQ(revert.caption, "d");
    EXPECT_EQ(revert.kind, 2);
}

TEST(CMoxUndoStep, InnerGuardJoinsAndClearEndsTheStep)
{
    CMoxUndoRedo store;
    store_with_redo(store);
    {
        CMoxUndoStep outer(store, "outer", "", 0);
        {
            CMoxUndoStep inner(store, "inner", "", 0);
            EXPECT_FALSE(inner.IsOpen());
            store.AddData(10, 1, 1);
            EXPECT_EQ(inner.Commit(), -1);
        }
        EXPECT_TRUE(outer.IsOpen());
        EXPECT_EQ(store.GetStepCount(), 1);
    }
    CMoxUndoRedoRec step;
    ASSERT_TRUE(store.GetStep(1, step));
    EXPECT_EQ(step.caption, "outer");
    EXPECT_EQ(rec_nos(step), (std::vector<int>{1}));

    CMoxUndoStep guard(store, "f", "", 0);
    store.AddData(10, 2, 1);
    store.Clear();
    EXPECT_FALSE(guard.IsOpen());
    EXPECT_FALSE(store.IsStepOpen());
    EXPECT_EQ(guard.Commit(), -1);
    EXPECT_EQ(store.GetStepCount(), 0);
}

// The step list behind undo and redo. A step holds no copies of data: each item
// names one record of a record manager (or one drawing entity) by kind and
// record number, with the record's deleted flag as its state; undo and redo
// toggle those flags. The position divides the done steps from the undone ones.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// One item of a step.
class CMoxUndoRedoData {
public:
    CMoxUndoRedoData() = default;
    CMoxUndoRedoData(int kind, int recNo, int state) : kind(kind), recNo(recNo), state(state) {}
    virtual ~CMoxUndoRedoData() = default;
    CMoxUndoRedoData(const CMoxUndoRedoData&) = default;
    CMoxUndoRedoData& operator=(const CMoxUndoRedoData&) = default;

    int kind = 0;   // the record manager's kind number; -1 for a drawing entity
    int recNo = 0;  // the record's index in its manager
    int state = 0;  // the record's deleted flag (1 deleted by the step, 0 appended)
};

// One step: its items in the order they were added, the caller's kind flag and
// two texts for the menu.
class CMoxUndoRedoRec {
public:
    CMoxUndoRedoRec() = default;
    virtual ~CMoxUndoRedoRec() = default;
    CMoxUndoRedoRec(const CMoxUndoRedoRec&) = default;
    CMoxUndoRedoRec& operator=(const CMoxUndoRedoRec&) = default;

    // Appends an item.
    void AddData(int kind, int recNo, int state) { items.emplace_back(kind, recNo, state); }

    std::vector<CMoxUndoRedoData> items;
    int kind = 0;
    std::string context;  // the second text of BeginRecord
    std::string caption;  // the first text of BeginRecord
};

class CMoxUndoRedo {
public:
    CMoxUndoRedo();
    virtual ~CMoxUndoRedo() = default;

    // Empties the store and the work step's items; position 0.
    void Clear();
    // Drops every step from the position on (the redo side), empties the work
    // step's items and sets its caption, context and kind.
    void BeginRecord(std::string_view caption, std::string_view context, int kind);
    // Appends an item to the work step; the two-argument form makes an item of
    // kind -1 (a drawing entity).
    void AddData(int kind, int recNo, int state);
    void AddData(int recNo, int state);
    // Appends a copy of the work step, moves the position to the end and returns it.
    int EndRecord();
    // Redo (non-zero flag): position < steps; undo (0): position > 0.
    bool CanUndoRedo(int redo) const;
    // Steps back: -1 at position 0; else the new position, with that step copied.
    int Undo(CMoxUndoRedoRec& step);
    // Steps forward: -1 at the end; else the index of the step copied.
    int Redo(CMoxUndoRedoRec& step);
    // The next redo step without moving; its index or -1.
    int PeekRedo(CMoxUndoRedoRec& step) const;
    // The last done step with its items in reverse order, without moving; its
    // index or -1.
    int PeekUndo(CMoxUndoRedoRec& step) const;
    // When the last done step has no items, moves it to the redo side and
    // returns true.
    bool DropEmptyStep();
    // Copies step `index`; false for an index outside the list.
    bool GetStep(int index, CMoxUndoRedoRec& step) const;
    // Stores the states of `step` (read from step `index`) back into it, item
    // by item.
    void UpdateStates(int index, const CMoxUndoRedoRec& step);
    // One entry per distinct kind of the work step's items: the kind in both
    // 32-bit halves of the key, the index of its last item as the value.
    // Returns the number of entries.
    int CollectKinds(std::unordered_map<std::int64_t, int>& kinds) const;

    int GetPosition() const { return m_position; }
    int GetStepCount() const { return static_cast<int>(m_steps.size()); }
    const CMoxUndoRedoRec& GetWorkStep() const { return m_work; }

private:
    int m_position = 0;
    CMoxUndoRedoRec m_work;
    std::vector<CMoxUndoRedoRec> m_steps;
};

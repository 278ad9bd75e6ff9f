// The step list behind undo and redo. A step holds no copies of data: each item
// names one record of a record manager (or one drawing entity) by kind and
// record number, with the record's deleted flag as its state; undo and redo
// toggle those flags. The position divides the done steps from the undone ones.
//
// A command records its step through a CMoxUndoStep guard, which keeps the
// redo steps until the command really changes something: a command that opens
// a step and then refuses leaves the store as it was. BeginRecord and
// EndRecord stay for callers that record unconditionally.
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
    CMoxUndoRedoRec(CMoxUndoRedoRec&&) noexcept = default;
    CMoxUndoRedoRec& operator=(CMoxUndoRedoRec&&) noexcept = default;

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
    // kind -1 (a drawing entity). The first item of a step opened by a
    // CMoxUndoStep drops the redo steps.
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
    // True while a CMoxUndoStep has a step open on this store.
    bool IsStepOpen() const { return m_open != 0; }

private:
    friend class CMoxUndoStep;

    // The guard's side. OpenStep sets the work step aside, starts an empty
    // one with the texts and kind, keeps the redo steps and makes room for one
    // more step; returns the step's serial number (0 when a step is already
    // open). CommitStep moves a step with items to the end of the list (the
    // work step is left empty) and returns the new position, or abandons an
    // empty step (-1); it allocates nothing, so a guard's destructor cannot
    // fail. AbandonStep gives the step's items last first, restores the redo
    // steps and the former work step, and returns the item count.
    int OpenStep(std::string_view caption, std::string_view context, int kind);
    int CommitStep() noexcept;
    int AbandonStep(CMoxUndoRedoRec& revert);
    // Ends the open step without recording it: the redo steps and the work
    // step come back as they were before the step opened.
    void RestoreStep() noexcept;

    int m_position = 0;
    CMoxUndoRedoRec m_work;
    std::vector<CMoxUndoRedoRec> m_steps;

    // The open step of a guard: its serial (0 none), whether its first item
    // has set the redo steps aside, those steps, and the work step it replaced.
    int m_open = 0;
    int m_serial = 0;
    bool m_redoHeld = false;
    std::vector<CMoxUndoRedoRec> m_heldRedo;
    CMoxUndoRedoRec m_savedWork;
};

// One command's undo step, open for the guard's lifetime. The redo steps stay
// until the first item is recorded (through the store's AddData, by whoever
// records it); then they are dropped, as BeginRecord drops them. At the end of
// its scope the guard commits a step that recorded items and abandons one that
// recorded nothing, leaving the store's steps, position and work step as they
// were: empty steps never reach the list.
//
// A command that refuses after it has changed records calls Abandon: the store
// holds no data, only the names of the records the step changed, so it cannot
// take the changes back itself. Abandon hands the step's items over in the
// order an undo applies them (last first); the caller reverts those records
// exactly as an undo of the step would, and the store drops the step and gets
// its redo steps back, which are valid again once the records are reverted.
//
// A guard made while another step is open on the same store joins that step:
// its items go into the open step, and its Commit and Abandon do nothing.
// Clear on the store ends an open step; its guard then does nothing. While a
// step is open the store takes items only: BeginRecord, EndRecord, Undo and
// Redo belong outside it.
class CMoxUndoStep {
public:
    CMoxUndoStep(CMoxUndoRedo& store, std::string_view caption, std::string_view context, int kind);
    ~CMoxUndoStep();
    CMoxUndoStep(const CMoxUndoStep&) = delete;
    CMoxUndoStep& operator=(const CMoxUndoStep&) = delete;

    // Closes the step now: the new position when it went into the list, -1
    // when it recorded nothing (abandoned) or the guard holds no step.
    int Commit();
    // Refuses the step: revert gets its items last first with its kind and
    // texts; the redo steps come back. Returns the number of items the caller
    // must revert (0 when nothing was recorded), -1 when the guard holds no
    // step (revert untouched).
    int Abandon(CMoxUndoRedoRec& revert);
    // True while this guard holds the store's open step.
    bool IsOpen() const;

private:
    CMoxUndoRedo& m_store;
    int m_serial;  // the step this guard opened; 0 when it joined another
};

#include "mox/CMoxUndoRedo.h"

#include <algorithm>
#include <iterator>

CMoxUndoRedo::CMoxUndoRedo() { Clear(); }

void CMoxUndoRedo::Clear()
{
    m_position = 0;
    m_steps.clear();
    m_work.items.clear();
    m_open = 0;
    m_redoHeld = false;
    m_heldRedo.clear();
    m_savedWork = CMoxUndoRedoRec();
}

void CMoxUndoRedo::BeginRecord(std::string_view caption, std::string_view context, int kind)
{
    m_steps.resize(static_cast<std::size_t>(m_position));
    m_work.items.clear();
    m_work.kind = kind;
    m_work.caption = std::string(caption);
    m_work.context = std::string(context);
}

void CMoxUndoRedo::AddData(int kind, int recNo, int state)
{
    if (m_open != 0 && !m_redoHeld) {
        // The step changes something now: the redo steps go aside (dropped
        // for good when the step commits). Copied before anything moves, so a
        // failed allocation leaves the store as it was.
        const auto from = m_steps.begin() + m_position;
        m_heldRedo.assign(std::make_move_iterator(from), std::make_move_iterator(m_steps.end()));
        m_steps.erase(from, m_steps.end());
        m_redoHeld = true;
    }
    m_work.AddData(kind, recNo, state);
}

void CMoxUndoRedo::AddData(int recNo, int state) { AddData(-1, recNo, state); }

int CMoxUndoRedo::EndRecord()
{
    m_steps.push_back(m_work);
    m_position = static_cast<int>(m_steps.size());
    return m_position;
}

bool CMoxUndoRedo::CanUndoRedo(int redo) const
{
    return redo ? m_position < GetStepCount() : m_position > 0;
}

int CMoxUndoRedo::Undo(CMoxUndoRedoRec& step)
{
    if (m_position <= 0) return -1;
    --m_position;
    GetStep(m_position, step);
    return m_position;
}

int CMoxUndoRedo::Redo(CMoxUndoRedoRec& step)
{
    if (m_position >= GetStepCount()) return -1;
    GetStep(m_position, step);
    return m_position++;
}

int CMoxUndoRedo::PeekRedo(CMoxUndoRedoRec& step) const
{
    if (m_position >= GetStepCount()) return -1;
    GetStep(m_position, step);
    return m_position;
}

int CMoxUndoRedo::PeekUndo(CMoxUndoRedoRec& step) const
{
    if (m_position < 1) return -1;
    const CMoxUndoRedoRec& src = m_steps[static_cast<std::size_t>(m_position - 1)];
    step.items.assign(src.items.rbegin(), src.items.rend());
    step.kind = src.kind;
    step.context = src.context;
    step.caption = src.caption;
    return m_position - 1;
}

bool CMoxUndoRedo::DropEmptyStep()
{
    CMoxUndoRedoRec last;
    if (PeekUndo(last) < 0 || !last.items.empty()) return false;
    --m_position;
    return true;
}

bool CMoxUndoRedo::GetStep(int index, CMoxUndoRedoRec& step) const
{
    if (index < 0 || index >= GetStepCount()) return false;
    const CMoxUndoRedoRec& src = m_steps[static_cast<std::size_t>(index)];
    step.items = src.items;
    step.kind = src.kind;
    step.context = src.context;
    step.caption = src.caption;
    return true;
}

void CMoxUndoRedo::UpdateStates(int index, const CMoxUndoRedoRec& step)
{
    if (index < 0 || index >= GetStepCount()) return;
    CMoxUndoRedoRec& dst = m_steps[static_cast<std::size_t>(index)];
    std::size_t n = std::min(dst.items.size(), step.items.size());
    for (std::size_t i = 0; i < n; ++i) dst.items[i].state = step.items[i].state;
}

int CMoxUndoRedo::CollectKinds(std::unordered_map<std::int64_t, int>& kinds) const
{
    kinds.clear();
    for (std::size_t i = 0; i < m_work.items.size(); ++i) {
        std::uint64_t k = static_cast<std::uint32_t>(m_work.items[i].kind);
        kinds[static_cast<std::int64_t>((k << 32) | k)] = static_cast<int>(i);
    }
    return static_cast<int>(kinds.size());
}

int CMoxUndoRedo::OpenStep(std::string_view caption, std::string_view context, int kind)
{
    if (m_open != 0) return 0;
    // Room for the step in the list now, so that the commit at the end of a
    // guard's scope cannot fail.
    if (m_steps.capacity() == m_steps.size()) m_steps.reserve(std::max<std::size_t>(8, 2 * m_steps.size()));
    std::string cap(caption), ctx(context);
    m_savedWork = std::move(m_work);
    m_work = CMoxUndoRedoRec();
    m_work.kind = kind;
    m_work.caption = std::move(cap);
    m_work.context = std::move(ctx);
    m_serial = m_serial == INT32_MAX ? 1 : m_serial + 1;
    m_open = m_serial;
    m_redoHeld = false;
    return m_open;
}

int CMoxUndoRedo::CommitStep() noexcept
{
    if (m_open == 0) return -1;
    if (m_work.items.empty()) {
        RestoreStep();
        return -1;
    }
    // The list has room (OpenStep), and the redo steps went aside at the
    // first item, so the step lands at the position.
    m_steps.push_back(std::move(m_work));
    m_work = CMoxUndoRedoRec();
    m_position = static_cast<int>(m_steps.size());
    m_heldRedo.clear();
    m_savedWork = CMoxUndoRedoRec();
    m_redoHeld = false;
    m_open = 0;
    return m_position;
}

int CMoxUndoRedo::AbandonStep(CMoxUndoRedoRec& revert)
{
    if (m_open == 0) return -1;
    CMoxUndoRedoRec out;
    out.items.assign(m_work.items.rbegin(), m_work.items.rend());
    out.kind = m_work.kind;
    out.context = m_work.context;
    out.caption = m_work.caption;
    const int n = static_cast<int>(out.items.size());
    RestoreStep();
    revert = std::move(out);
    return n;
}

void CMoxUndoRedo::RestoreStep() noexcept
{
    if (m_redoHeld) {
        // Back where they came from; the list kept its capacity, so this
        // moves without allocating.
        m_steps.insert(m_steps.end(), std::make_move_iterator(m_heldRedo.begin()),
                       std::make_move_iterator(m_heldRedo.end()));
        m_heldRedo.clear();
    }
    m_work = std::move(m_savedWork);
    m_savedWork = CMoxUndoRedoRec();
    m_redoHeld = false;
    m_open = 0;
}

CMoxUndoStep::CMoxUndoStep(CMoxUndoRedo& store, std::string_view caption, std::string_view context, int kind)
    : m_store(store), m_serial(store.OpenStep(caption, context, kind))
{
}

CMoxUndoStep::~CMoxUndoStep()
{
    if (IsOpen()) m_store.CommitStep();
}

int CMoxUndoStep::Commit() { return IsOpen() ? m_store.CommitStep() : -1; }

int CMoxUndoStep::Abandon(CMoxUndoRedoRec& revert) { return IsOpen() ? m_store.AbandonStep(revert) : -1; }

bool CMoxUndoStep::IsOpen() const { return m_serial != 0 && m_store.m_open == m_serial; }

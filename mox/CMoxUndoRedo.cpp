#include "mox/CMoxUndoRedo.h"

#include <algorithm>

CMoxUndoRedo::CMoxUndoRedo() { Clear(); }

void CMoxUndoRedo::Clear()
{
    m_position = 0;
    m_steps.clear();
    m_work.items.clear();
}

void CMoxUndoRedo::BeginRecord(std::string_view caption, std::string_view context, int kind)
{
    m_steps.resize(static_cast<std::size_t>(m_position));
    m_work.items.clear();
    m_work.kind = kind;
    m_work.caption = std::string(caption);
    m_work.context = std::string(context);
}

void CMoxUndoRedo::AddData(int kind, int recNo, int state) { m_work.AddData(kind, recNo, state); }

void CMoxUndoRedo::AddData(int recNo, int state) { m_work.AddData(-1, recNo, state); }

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

#include "mox/MoxBrep.h"

#include <algorithm>

// ---------------------------------------------------------------- vertex --

void CMoxBrepVertex::AddLoop(CMoxBrepLoop* loop)
{
    m_aLoops.push_back(loop);
}

// ------------------------------------------------------------------ loop --

void CMoxBrepLoop::Clear()
{
    std::vector<CMoxBrepVertex*>().swap(m_aVertices);
}

int CMoxBrepLoop::GetCount() const
{
    return static_cast<int>(m_aVertices.size());
}

bool CMoxBrepLoop::SetFromLoop3d(const CMoxGeLoop3d& loop3d)
{
    m_aVertices.clear();
    m_bLoopFlag = loop3d.m_bLoopFlag;
    CMoxBrepShell* shell = m_pFace != nullptr ? m_pFace->GetShell() : nullptr;
    CMoxBrepBody* body = shell != nullptr ? shell->GetBody() : nullptr;
    if (body == nullptr) return false;

    for (int i = 0; i < loop3d.GetCount(); ++i) {
        CMoxGePoint3d p;
        loop3d.GetAtPt(i, p);
        CMoxBrepVertex* v = body->FindVertex(p);
        if (v == nullptr) {
            v = new CMoxBrepVertex(p);
            body->AddVertex(v);
        }
        v->AddLoop(this);
        m_aVertices.push_back(v);
    }
    return true;
}

// ------------------------------------------------------------------ face --

bool CMoxBrepFace::AddLoop(const CMoxGeLoop3d& loop3d)
{
    auto loop = std::make_unique<CMoxBrepLoop>(this);
    loop->SetFromLoop3d(loop3d);
    if (loop->GetCount() < 3) {
        // The loop goes away: its vertices must not keep naming it.
        for (CMoxBrepVertex* v : loop->m_aVertices) {
            auto& used = v->m_aLoops;
            used.erase(std::remove(used.begin(), used.end(), loop.get()), used.end());
        }
        loop->Clear();
        return false;
    }
    m_aLoops.push_back(std::move(loop));
    return true;
}

// ----------------------------------------------------------------- shell --

int CMoxBrepShell::AddFace(CMoxBrepFace* face)
{
    m_aFaces.emplace_back(face);
    return static_cast<int>(m_aFaces.size());
}

// ------------------------------------------------------------------ body --

bool CMoxBrepBody::SetShell(CMoxBrepShell* shell)
{
    if (shell != m_pShell.get()) m_pShell.reset(shell);
    return true;
}

void CMoxBrepBody::AddVertex(CMoxBrepVertex* v)
{
    v->m_nIndex = static_cast<int>(m_aVertices.size());
    m_aVertices.emplace_back(v);
}

CMoxBrepVertex* CMoxBrepBody::FindVertex(const CMoxGePoint3d& p) const
{
    const double tol = m_pModel != nullptr ? m_pModel->GetTolerance() : 0.0;
    for (const auto& v : m_aVertices) {
        if (v->IsEqualPt(p, tol)) return v.get();
    }
    return nullptr;
}

// ----------------------------------------------------------------- model --

int CMoxBrepModel::AddBody(CMoxBrepBody* body)
{
    if (body == nullptr) return -1;
    m_aBodies.emplace_back(body);
    return static_cast<int>(m_aBodies.size());
}

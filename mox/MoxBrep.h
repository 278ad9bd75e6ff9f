// The small boundary representation through which the 3D element information
// hands part faces to the outside viewers. A model owns its bodies and the
// merge tolerance; a body owns its vertex list and its shell; a shell owns its
// faces; a face owns its loops; a loop is an ordered list of the body's
// vertices. Points of a body's loops that coincide within the model's merge
// tolerance become one shared vertex.
//
// Building one body: construct it with the model and id -1, give it a shell
// (SetShell), for each face outline construct a face with the shell, call
// CMoxBrepFace::AddLoop and append the face with CMoxBrepShell::AddFace
// whatever AddLoop returned; then set the running id and add the body to the
// model.
#pragma once

#include "mox/MoxGeLoop3d.h"
#include "mox/MoxGePoint.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CMoxBrepBody;
class CMoxBrepFace;
class CMoxBrepLoop;
class CMoxBrepModel;
class CMoxBrepShell;

// ---------------------------------------------------------------- vertex --

// A point of a body, shared by the loops that pass through it.
class CMoxBrepVertex : public CMoxGePoint3d {
public:
    // p's coordinates; no loops; index -1.
    explicit CMoxBrepVertex(const CMoxGePoint3d& p) : CMoxGePoint3d(p) {}
    CMoxBrepVertex(const CMoxBrepVertex&) = delete;
    CMoxBrepVertex& operator=(const CMoxBrepVertex&) = delete;
    ~CMoxBrepVertex() override = default;

    // Appends loop to the loops that use the vertex (no duplicate check: a
    // closed loop names its first vertex twice).
    void AddLoop(CMoxBrepLoop* loop);

    // The loops using the vertex, in the order they were added; not owned.
    std::vector<CMoxBrepLoop*> m_aLoops;
    // The position in the body's vertex list; -1 until added to a body.
    int m_nIndex = -1;
};

// ------------------------------------------------------------------ loop --

// An ordered list of the body's vertices, one per point of the outline it
// was filled from (a closing point included).
class CMoxBrepLoop {
public:
    explicit CMoxBrepLoop(CMoxBrepFace* face) : m_pFace(face) {}
    CMoxBrepLoop(const CMoxBrepLoop&) = delete;
    CMoxBrepLoop& operator=(const CMoxBrepLoop&) = delete;

    // Releases the vertex list's storage; the vertices stay in the body.
    void Clear();
    int GetCount() const;
    // Empties the vertex list, copies loop3d's loop flag and, for each of its
    // points in order, appends the body's first vertex within the merge
    // tolerance, or a new vertex added to the body; the vertex lists this
    // loop. False (nothing added) when the loop's face, shell or body is
    // missing.
    bool SetFromLoop3d(const CMoxGeLoop3d& loop3d);

    CMoxBrepFace* m_pFace;
    // In loop order; owned by the body.
    std::vector<CMoxBrepVertex*> m_aVertices;
    bool m_bLoopFlag = false;
};

// ------------------------------------------------------------------ face --

class CMoxBrepFace {
public:
    explicit CMoxBrepFace(CMoxBrepShell* shell) : m_pShell(shell) {}
    CMoxBrepFace(const CMoxBrepFace&) = delete;
    CMoxBrepFace& operator=(const CMoxBrepFace&) = delete;

    CMoxBrepShell* GetShell() const { return m_pShell; }
    // A new loop filled from loop3d; kept (true) when it has at least 3
    // vertices, else taken off its vertices, cleared and deleted (false).
    // Vertices it created stay in the body either way.
    bool AddLoop(const CMoxGeLoop3d& loop3d);

    CMoxBrepShell* m_pShell;
    std::vector<std::unique_ptr<CMoxBrepLoop>> m_aLoops;
};

// ----------------------------------------------------------------- shell --

class CMoxBrepShell {
public:
    explicit CMoxBrepShell(CMoxBrepBody* body) : m_pBody(body) {}
    CMoxBrepShell(const CMoxBrepShell&) = delete;
    CMoxBrepShell& operator=(const CMoxBrepShell&) = delete;

    // Takes ownership of face and appends it; returns the number of faces.
    int AddFace(CMoxBrepFace* face);
    CMoxBrepBody* GetBody() const { return m_pBody; }

    CMoxBrepBody* m_pBody;
    std::vector<std::unique_ptr<CMoxBrepFace>> m_aFaces;
};

// ------------------------------------------------------------------ body --

class CMoxBrepBody {
public:
    // The fields at their initial values, with owner and id.
    CMoxBrepBody(CMoxBrepModel* model, int id) : m_nId(id), m_pModel(model) {}
    CMoxBrepBody(const CMoxBrepBody&) = delete;
    CMoxBrepBody& operator=(const CMoxBrepBody&) = delete;

    // Takes ownership of shell (a shell set before is deleted); true.
    bool SetShell(CMoxBrepShell* shell);
    // Takes ownership of v: its index becomes the list's length, then it is
    // appended.
    void AddVertex(CMoxBrepVertex* v);
    // The first vertex of the list within the model's merge tolerance of p
    // in every coordinate; null when none (without a model: an exact match).
    CMoxBrepVertex* FindVertex(const CMoxGePoint3d& p) const;

    // Set by the body's builder to a running number from 1.
    int m_nId;
    // Attributes of the builder and its readers, stored with these initial
    // values and not interpreted here.
    int m_anAttr[10] = {0, 0, 0, 0, -1, -1, 0, -1, -1, -1};
    int m_nAttrExtra = 0;
    std::int64_t m_nAttr64 = 0;
    std::string m_astrAttr[9];
    CMoxBrepModel* m_pModel;
    std::unique_ptr<CMoxBrepShell> m_pShell;
    std::vector<void*> m_apExtra;
    // The body's vertices, owned; vertex i has index i.
    std::vector<std::unique_ptr<CMoxBrepVertex>> m_aVertices;
    double m_adGroup[3][4] = {{0.0, 0.0, 0.0, 1.0}, {0.0, 0.0, 0.0, 1.0}, {0.0, 0.0, 0.0, 1.0}};
    double m_dValue = 0.0;
};

// ----------------------------------------------------------------- model --

class CMoxBrepModel {
public:
    // No bodies; points within tolerance (every coordinate) merge.
    explicit CMoxBrepModel(double tolerance) : m_dTolerance(tolerance) {}
    CMoxBrepModel(const CMoxBrepModel&) = delete;
    CMoxBrepModel& operator=(const CMoxBrepModel&) = delete;

    // -1 for a null body (list unchanged); else takes ownership, appends it
    // and returns the number of bodies.
    int AddBody(CMoxBrepBody* body);
    double GetTolerance() const { return m_dTolerance; }

    double m_dTolerance;
    std::vector<std::unique_ptr<CMoxBrepBody>> m_aBodies;
};

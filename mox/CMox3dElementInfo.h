// The 3D element information of one input record: a 256-byte element header
// and its solids; each solid a 64-byte header and its faces; each face an
// 80-byte header, its vertices and its triangle indices. The headers are the
// byte layout of the body stream, written and read byte for byte:
//
//   element: header 256 | solid count n (int32) | n solid bodies
//   solid:   header 64  | face count m (int32)  | m face bodies
//   face:    header 80  | nZahCount vertices of 40 bytes | index count k (int32) | k int32
//
// All integers little-endian 32-bit, reals 32-bit floats, no padding. Bodies
// are read and written at a running offset of a byte buffer (MoxBufferRead /
// MoxBufferWrite); a write without a buffer only measures.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class CMoxLogOut;

// Element header, 256 bytes.
struct Mox3dElementHeader {
    std::int32_t size;         // 0: always 256
    std::int32_t kind;         // 4: kind number of the record's manager
    std::int32_t index;        // 8: the record's position in its manager
    std::int32_t rsv_12;       // 12: not used, 0
    std::uint8_t member[240];  // 16: member data, stored and restored unchanged
};
static_assert(sizeof(Mox3dElementHeader) == 256);
static_assert(offsetof(Mox3dElementHeader, size) == 0);
static_assert(offsetof(Mox3dElementHeader, kind) == 4);
static_assert(offsetof(Mox3dElementHeader, index) == 8);
static_assert(offsetof(Mox3dElementHeader, rsv_12) == 12);
static_assert(offsetof(Mox3dElementHeader, member) == 16);

// Solid header, 64 bytes.
struct Mox3dSolidHeader {
    std::int32_t size;          // 0: always 64
    std::int32_t kind;          // 4: part kind code
    std::int32_t solidId;       // 8: solid ID, carried by every face of the solid
    std::int32_t elementKind;   // 12: the owning element's kind (set on reading)
    std::int32_t elementIndex;  // 16: the owning element's index (set on reading)
    std::uint8_t rsv_20[44];    // 20: not used, 0
};
static_assert(sizeof(Mox3dSolidHeader) == 64);
static_assert(offsetof(Mox3dSolidHeader, kind) == 4);
static_assert(offsetof(Mox3dSolidHeader, solidId) == 8);
static_assert(offsetof(Mox3dSolidHeader, elementKind) == 12);
static_assert(offsetof(Mox3dSolidHeader, elementIndex) == 16);
static_assert(offsetof(Mox3dSolidHeader, rsv_20) == 20);

// Face header, 80 bytes.
struct Mox3dFaceHeader {
    std::int32_t size;         // 0: always 80
    std::int32_t solidId;      // 4: the owning solid's ID (stamped on writing and reading)
    std::int32_t firstVertex;  // 8: first vertex index in a shared array; 0 here
    std::int32_t nZahCount;    // 12: number of vertices
    std::int32_t outerCount;   // 16: vertices of the outer loop
    std::uint8_t rsv_20[12];   // 20: not used, 0
    float plane[4];            // 32: plane coefficients a, b, c, d
    std::uint8_t attr_48[32];  // 48: face attributes, stored and restored unchanged
};
static_assert(sizeof(Mox3dFaceHeader) == 80);
static_assert(offsetof(Mox3dFaceHeader, solidId) == 4);
static_assert(offsetof(Mox3dFaceHeader, firstVertex) == 8);
static_assert(offsetof(Mox3dFaceHeader, nZahCount) == 12);
static_assert(offsetof(Mox3dFaceHeader, outerCount) == 16);
static_assert(offsetof(Mox3dFaceHeader, rsv_20) == 20);
static_assert(offsetof(Mox3dFaceHeader, plane) == 32);
static_assert(offsetof(Mox3dFaceHeader, attr_48) == 48);

// Vertex record, 40 bytes.
struct Mox3dVertex {
    float pos[3];              // 0: position, millimetres
    float normal[3];           // 12: normal
    std::uint8_t rgba[4];      // 24: colour R, G, B, A
    std::uint8_t rsv_28[4];    // 28: not used, 0
    float uv[2];               // 32: texture coordinates
};
static_assert(sizeof(Mox3dVertex) == 40);
static_assert(offsetof(Mox3dVertex, normal) == 12);
static_assert(offsetof(Mox3dVertex, rgba) == 24);
static_assert(offsetof(Mox3dVertex, rsv_28) == 28);
static_assert(offsetof(Mox3dVertex, uv) == 32);

// One planar face.
class CMox3dMenInfo {
public:
    CMox3dMenInfo();
    virtual ~CMox3dMenInfo() = default;
    CMox3dMenInfo(const CMox3dMenInfo&) = delete;
    CMox3dMenInfo& operator=(const CMox3dMenInfo&) = delete;

    // Writes the body with every vertex of the list (nZahCount is set to the
    // list's size first); adds that count to the vertex counter and the index
    // count to the index counter. False when the buffer is too small.
    bool Write(std::uint8_t* buf, std::uint32_t& len, std::uint32_t cap, int* vertexCounter = nullptr,
               int* indexCounter = nullptr);
    // Reads a body. False for a header size other than 80, a count that the
    // bytes left cannot hold, or a buffer that ends early.
    bool Read(const std::uint8_t* buf, std::uint32_t& offset, std::uint32_t len);
    void LogOut(CMoxLogOut& log) const;

    Mox3dFaceHeader m_header;
    std::vector<Mox3dVertex> m_vVertex;
    std::vector<std::int32_t> m_vIndex;
};

// One solid: its header and its owned faces.
class CMox3dSolidInfo {
public:
    CMox3dSolidInfo();
    virtual ~CMox3dSolidInfo() = default;
    CMox3dSolidInfo(CMox3dSolidInfo&&) = default;
    CMox3dSolidInfo& operator=(CMox3dSolidInfo&&) = default;
    CMox3dSolidInfo(const CMox3dSolidInfo&) = delete;
    CMox3dSolidInfo& operator=(const CMox3dSolidInfo&) = delete;

    // Takes ownership of the face; returns the new number of faces.
    int AddFace(std::unique_ptr<CMox3dMenInfo> face);
    // Writes the body, stamping the solid ID into each face; each face written
    // adds 1 to the face counter (and its counts to the others).
    bool Write(std::uint8_t* buf, std::uint32_t& len, std::uint32_t cap, int* faceCounter = nullptr,
               int* vertexCounter = nullptr, int* indexCounter = nullptr);
    // Reads a body (replacing the faces). False for a header size other than
    // 64, a face count that the bytes left cannot hold, or a failing face;
    // the faces read whole so far stay.
    bool Read(const std::uint8_t* buf, std::uint32_t& offset, std::uint32_t len);
    void LogOut(CMoxLogOut& log) const;

    Mox3dSolidHeader m_header;
    std::vector<std::unique_ptr<CMox3dMenInfo>> m_faces;
};

// One element: its header and its owned solids.
class CMox3dElementInfo {
public:
    // Header zeroed with size 256; no solids.
    CMox3dElementInfo();
    virtual ~CMox3dElementInfo() = default;
    CMox3dElementInfo(const CMox3dElementInfo&) = delete;
    CMox3dElementInfo& operator=(const CMox3dElementInfo&) = delete;

    // Takes ownership of the solid; returns the new number of solids.
    int AddSolid(std::unique_ptr<CMox3dSolidInfo> solid);

    // Writes header (size set to 256), solid count and solid bodies at `len`;
    // with no buffer only advances `len`. Adds 1 to the solid counter per solid
    // written; the other counters go to the solids. False at the first failing
    // write (what was written stays).
    bool WriteBody(std::uint8_t* buf, std::uint32_t& len, std::uint32_t cap, int* solidCounter = nullptr,
                   int* faceCounter = nullptr, int* vertexCounter = nullptr, int* indexCounter = nullptr);
    // Reads header, solid count and solids at `offset`. The solids go to
    // `external` (appended) when given, else they replace the element's own.
    // Each solid read gets the element's kind and index. False for a header
    // size other than 256, a solid count that the bytes left cannot hold, or a
    // failing solid; the solids read whole so far stay.
    bool ReadBody(const std::uint8_t* buf, std::uint32_t& offset, std::uint32_t len,
                  std::vector<CMox3dSolidInfo>* external = nullptr);
    // Dumps header, solid count and every solid at level 200.
    void LogOut3dInfo(CMoxLogOut& log) const;

    Mox3dElementHeader m_header;
    std::vector<std::unique_ptr<CMox3dSolidInfo>> m_solids;
};

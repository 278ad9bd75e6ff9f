// Triangulation of outlines with holes: a constrained Delaunay triangulation
// over exact predicates, with no point added. The outline and the holes are
// the constraints; an input on which they would have to cross or touch
// (which would need new points) is refused. The faces inside the outline and
// outside the holes are found by walking across the constraints from the
// outside.
//
// This is the only translation unit that includes the triangulation library.

#include <cmath>
#include <cstddef>
#include <deque>
#include <utility>
#include <vector>

#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_face_base_with_info_2.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>

#include "geometry/zx_triangulate.h"

namespace {

// What each vertex carries: the point handed in (with its tag), the polyline
// it belongs to (0 the outline, k the hole k - 1) and its place there.
struct VertexInfo {
    ZxTriPoint point{0.0, 0.0, 0};
    int polyline = -1;
    int index = -1;
};

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using VertexBase = CGAL::Triangulation_vertex_base_with_info_2<VertexInfo, Kernel>;
// Face info: -1 not reached yet, else the region bits below.
using FaceInfoBase = CGAL::Triangulation_face_base_with_info_2<int, Kernel>;
using FaceBase = CGAL::Constrained_triangulation_face_base_2<Kernel, FaceInfoBase>;
using Tds = CGAL::Triangulation_data_structure_2<VertexBase, FaceBase>;
// Crossing constraints throw instead of creating new vertices.
using Cdt = CGAL::Constrained_Delaunay_triangulation_2<Kernel, Tds,
                                                      CGAL::No_constraint_intersection_tag>;
using VertexHandle = Cdt::Vertex_handle;
using FaceHandle = Cdt::Face_handle;

constexpr int kInsideOutline = 1;
constexpr int kInsideHole = 2;

struct Refused {};

// Inserts one closed polyline: its points (a point already present is
// refused) and its edges as constraints.
void add_polyline(Cdt& cdt, const std::vector<ZxTriPoint>& pts, int polyline)
{
    const std::size_t n = pts.size();
    if (n < 3) throw Refused{};
    std::vector<VertexHandle> vh(n);
    for (std::size_t i = 0; i < n; ++i) {
        const ZxTriPoint& p = pts[i];
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) throw Refused{};
        vh[i] = cdt.insert(Kernel::Point_2(p.x, p.y));
        if (vh[i]->info().polyline >= 0) throw Refused{};
        vh[i]->info() = {p, polyline, static_cast<int>(i)};
    }
    for (std::size_t i = 0; i < n; ++i) cdt.insert_constraint(vh[i], vh[(i + 1) % n]);
}

// The kind of the constrained edge between a and b: kInsideOutline for an
// outline edge, kInsideHole for a hole edge; a constraint that runs between
// points not next to each other on one polyline (it went through a point of
// another) is refused.
int edge_kind(const VertexInfo& a, const VertexInfo& b, const std::vector<std::size_t>& sizes)
{
    if (a.polyline != b.polyline || a.polyline < 0) throw Refused{};
    const int n = static_cast<int>(sizes[static_cast<std::size_t>(a.polyline)]);
    const int d = (a.index - b.index + n) % n;
    if (d != 1 && d != n - 1) throw Refused{};
    return a.polyline == 0 ? kInsideOutline : kInsideHole;
}

// Marks every face with the region bits met on the way from the outside.
void mark_regions(Cdt& cdt, const std::vector<std::size_t>& sizes)
{
    for (FaceHandle f : cdt.all_face_handles()) f->info() = -1;
    std::deque<std::pair<FaceHandle, int>> queue;
    queue.emplace_back(cdt.infinite_face(), 0);
    while (!queue.empty()) {
        const auto [f, bits] = queue.front();
        queue.pop_front();
        if (f->info() != -1) continue;
        f->info() = bits;
        for (int i = 0; i < 3; ++i) {
            FaceHandle g = f->neighbor(i);
            if (g->info() != -1) continue;
            int next = bits;
            if (f->is_constrained(i)) {
                next ^= edge_kind(f->vertex(Cdt::cw(i))->info(), f->vertex(Cdt::ccw(i))->info(),
                                  sizes);
            }
            queue.emplace_back(g, next);
        }
    }
}

double signed_area(const ZxTriPoint& a, const ZxTriPoint& b, const ZxTriPoint& c)
{
    return 0.5 * ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
}

}  // namespace

bool zx_triangulate_polygon(const std::vector<ZxTriPoint>& outline,
                            std::vector<ZxTriPoint>* triangles, const std::vector<ZxTriHole>& holes,
                            bool* completed)
{
    if (holes.empty()) return zx_triangulate_ears2d(outline, triangles);

    try {
        const double area = zx_polygon_signed_area_xy(outline);
        Cdt cdt;
        std::vector<std::size_t> sizes;
        sizes.push_back(outline.size());
        add_polyline(cdt, outline, 0);
        for (std::size_t h = 0; h < holes.size(); ++h) {
            sizes.push_back(holes[h].points.size());
            add_polyline(cdt, holes[h].points, static_cast<int>(h) + 1);
        }
        if (cdt.dimension() != 2) throw Refused{};
        // Nothing here can leave the triangulation unfinished: it either
        // completes or throws.
        *completed = true;

        mark_regions(cdt, sizes);
        triangles->clear();
        bool result = true;
        for (FaceHandle f : cdt.finite_face_handles()) {
            if (f->info() != kInsideOutline) continue;
            ZxTriPoint p[3];
            for (int i = 0; i < 3; ++i) {
                p[i] = f->vertex(i)->info().point;
                if (p[i].tag < 0) result = false;
            }
            if ((area > 0.0) != (signed_area(p[0], p[1], p[2]) > 0.0)) std::swap(p[0], p[2]);
            triangles->insert(triangles->end(), {p[0], p[1], p[2]});
        }
        if (triangles->empty()) throw Refused{};
        return result;
    } catch (...) {
        triangles->clear();
        return false;
    }
}

// qor_node_hariend: which end of a beam lies at a node.
#include "libc/ntb/qor_ntb_joints.h"

#include "geometry/zx_vector.h"
#include "libc/db/qor_db.h"
#include "platform/numeric.h"

// The end nearer the node in plan: 0 when the end point lies farther than
// the start point, else 1 (a node midway gives 1); -1 for a missing record.
void qor_node_hariend(int node, int hari, int* seflg)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) qor_printf(1, __FILE__, __LINE__, " node,hari=%d %d\n", node, hari);
    *seflg = -1;
    const T_kj_setten* n = ntb_setten(node);
    const T_kj_harih* h = ntb_harih(hari);
    if (n != nullptr && h != nullptr) {
        const double nx = n->xy2[0], ny = n->xy2[1];
        double ds = 0.0, de = 0.0;
        int flag = 0;
        zx_dist2d_tol(nx, ny, h->zahyo[0][0], h->zahyo[0][1], qor::kTolBatch, &ds, &flag);
        zx_dist2d_tol(nx, ny, h->zahyo[1][0], h->zahyo[1][1], qor::kTolBatch, &de, &flag);
        *seflg = de > ds ? 0 : 1;
    }
    if (trace) qor_printf(1, __FILE__, __LINE__, " seflg=%d\n", *seflg);
    QOR_DB_OUT;
}

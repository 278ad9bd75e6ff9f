// qor_harijntsort4: a beam's joints as distances from the start of its centre line.
#include "libc/ntb/qor_ntb_beam.h"

#include "platform/stable_sort.h"

// Ascending with the end each was measured from; equal distances keep their
// stored order. A stored count outside 0 to 4 gives no joints.
void qor_harijntsort4(int hari, int* nj, double* jlen, int* jse, int (*jinfo)[2])
{
    *nj = 0;
    for (int i = 0; i < QOR_BEAM_JOINTS; ++i) {
        jlen[i] = 0.0;
        jse[i] = 0;
        jinfo[i][0] = jinfo[i][1] = 0;
    }
    QorBeamJoint joints[QOR_BEAM_JOINTS];
    const int count = qor_harijnt_decode(hari, QOR_JOINT_FROM_CENTRE, joints);
    qor::stable_sort(joints, joints + count, qor_harijnt_order);
    *nj = count;
    for (int i = 0; i < count; ++i) {
        jlen[i] = joints[i].len;
        jse[i] = joints[i].jfrom;
        jinfo[i][0] = joints[i].info[0];
        jinfo[i][1] = joints[i].info[1];
    }
}

// qor_harijnt_order: the order of decoded beam joints.
#include "libc/ntb/qor_ntb_beam.h"

// A joint goes before another only when strictly nearer the start.
int qor_harijnt_order(const QorBeamJoint& a, const QorBeamJoint& b) { return a.len < b.len ? -1 : 0; }

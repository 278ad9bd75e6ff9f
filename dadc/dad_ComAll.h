// The phases of the common member relations, each over the whole job.
#pragma once

#include "dadc/dad_relations.h"

// Writes the label and every beam's connections, faces, centre points and start axes (log level 2).
void dad_ComAll_Dump(const char* label);
// The column-face step of a beam end on column c: the face code of
// qor_colmface (face flag t, mode flag a) with the SRC refinement; kind 0
// keeps only the refinement, kind 1 also stores the faces and the setback,
// kind 2 also copies the face code into uptpos.
void dad_ComAll_ColmFace(int t, int a, int kind, int c, int beam, int end, const double* p0, const double* p3);
// Panel zones and their diaphragm details (both passes).
void dad_ComAll_PanelZones();
// Base-plate levels of main columns ending in a panel zone; beam height corrections.
void dad_ComAll_ColumnsInZones();
// Pending checks, setbacks of free ends, extensions and seated ends of every beam.
void dad_ComAll_BeamEnds();
// The joint axis flags (nAxisflg) of every beam.
void dad_ComAll_AxisFlags();

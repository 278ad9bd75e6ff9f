// The phases of the common member relations, each over the whole job.
#pragma once

#include "dadc/dad_relations.h"

// Writes the label and every beam's connections, faces, centre points and start axes (log level 2).
void dad_ComAll_Dump(const char* label);
// Panel zones and their diaphragm details (both passes).
void dad_ComAll_PanelZones();
// Base-plate levels of main columns ending in a panel zone; beam height corrections.
void dad_ComAll_ColumnsInZones();
// Pending checks, setbacks of free ends, extensions and seated ends of every beam.
void dad_ComAll_BeamEnds();
// The joint axis flags (nAxisflg) of every beam.
void dad_ComAll_AxisFlags();

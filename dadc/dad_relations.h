// The member-relation passes of the structure adjustment: how every member
// end meets what carries it (columns on beams, beam centres and end faces,
// panel zones and their diaphragm details, beam end checks and joint axis
// flags), the tier numbers, the beam ends at crossings and knee braces on
// girders, and the flush-end settings. Each works over the job's global
// record arrays and raises its findings through dad_Error_Printf.
#pragma once

// Tier numbers (setsuno) of every column, beam, floor brace and wall brace.
void dad_SetsuGet();

// Mode 0: beam ends landing exactly at the start or end of the beam they
// cross mark that end a girder end. Mode 1: knee braces landing in the middle
// of a beam are given to the beam end they brace and its joint is checked.
void dad_BeamHozGdrSet(int mode);

// Flush-cut codes of the beam ends and the check of requested flush cuts.
void dad_HaraiHari();
// Studs: mode 0 fills the flush-cut codes, mode 1 checks requested cuts;
// main-column ends resting on a girder get end kind 6 in both modes.
void dad_HaraiMaba(int mode);
// Beams landing on beams: the landing end's type and joint against the carrying beam.
void dad_Hari_KousaCHK();

// The common member relations (columns on beams, centres, end faces,
// positions on carrying beams, panel zones, beam end checks, joint axis flags).
void dad_ComAll();
// The end-face step of one beam end (end 0 start, 1 end); state is the
// beam's centring state (0 untouched, 1 fixed, 2 centred).
void dad_ComAll_SetStep(int state, int beam, int end);
// Phase 9 step of a column: 1 when its top kind is not 2, else 0 after the
// base-plate levels of a main column ending in a panel zone are set.
int dad_ComAll_ColmTopPZ(int colm);
// The seated-end check of one beam end.
void dad_HariNosetori(int beam, int end);

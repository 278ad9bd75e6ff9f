// The process-wide debug level word: the bits of the command line's DB switch,
// which diagnostic code tests. 0 until start-up stores the parsed value.
#pragma once

// Sets the word to 0.
void ClearDebugLevel();
// Stores the word (start-up, right after parsing the command line).
void SetDebugLevel(int value);
// True when the word and `bits` have a bit in common.
bool IsDebugLevel(int bits);

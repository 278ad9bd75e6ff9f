// Standard output as redirected by "-OUT" (shared by the batch start-up and end).
#pragma once

// A duplicate of the original standard output while "-OUT" has redirected it, else -1.
extern int db_saved_stdout;

// Points standard output at the file (truncated, or appended to). Returns 0 or
// an errno value; on failure standard output stays as it was.
int qor_db_redirect_stdout(const char* file, bool append);
// Puts the original standard output back, closing the redirected file.
void qor_db_restore_stdout();

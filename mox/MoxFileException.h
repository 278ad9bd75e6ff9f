// The class library's text and number for a file exception's cause.
#pragma once

#include "platform/archive.h"

#include <string>

// Stores the Japanese text of the exception's cause in `text` and returns the
// cause number 0 to 14; any other cause gives "定義外ｺｰﾄﾞ" and 1.
int MoxFileExceptionText(const CFileException& e, std::string& text);

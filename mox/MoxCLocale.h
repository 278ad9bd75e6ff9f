// The C-locale guard lives with the platform services.
#pragma once

#include "platform/c_locale.h"

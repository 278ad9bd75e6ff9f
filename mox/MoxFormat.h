// The type-checked formatter lives with the platform services so that the
// batch library formats message texts with it too.
#pragma once

#include "platform/format.h"

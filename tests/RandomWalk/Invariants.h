#pragma once

#include "headless/Host/Model.h"

/// What must be true of a model between any two inputs and is not; null when all is well.
const char* BrokenInvariant(const headless::Model& model);

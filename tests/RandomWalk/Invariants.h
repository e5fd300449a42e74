#pragma once

#include "headless/Host/Host.h"

// Each answers what must be true between any two inputs and is not; null when all is well.

const char* BrokenInvariant(const headless::Model& model);
/// Of what the user is shown besides the model, and of the document that is not shown.
const char* BrokenInvariant(const headless::Host& host, const headless::Model& shown, const headless::Model& hidden);

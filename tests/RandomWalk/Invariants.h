#pragma once

#include "headless/Host/Host.h"

// Each answers what must be true between any two inputs and is not; null when all is well.

const char* BrokenInvariant(const headless::Model& model);
/// A join, and where its two elements lay before an edit.
struct HeldJoin
{
    headless::Relation join;
    headless::Curve first;
    headless::Curve second;
};
std::vector<HeldJoin> HeldJoins(const headless::Model& model);
/// Of joined elements that an edit moved the same way or left alone, as they now are.
const char* BrokenInvariant(const headless::Model& model, const std::vector<HeldJoin>& joins);
/// Of what the user is shown besides the model, and of the document that is not shown.
const char* BrokenInvariant(const headless::Host& host, const headless::Model& shown, const headless::Model& hidden);
/// Of a paste onto levels that has answered true: `newIds` as it answered them, with the clipboard as it was filled in
/// that view of the source.
const char* BrokenPaste(const headless::Model& target, const headless::ElementIds& levelIds,
                        const headless::ElementIds& newIds, headless::ElementId copyViewId);

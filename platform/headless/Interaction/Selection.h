#pragma once

namespace headless
{

/// Takes elements that no longer exist out of the selection and the highlights.
void ForgetMissingElements();

/// Empties the selection, both kinds of highlight and the pick candidates.
void ForgetAllElements();

} // namespace headless

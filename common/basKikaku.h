#pragma once
// Rounding shared by the reaction-body calculations, their dialogs and table
// editors. (The calculation members of basKikaku live with the reaction-body
// library; only the rounding is common.)

namespace tarvek::basKikaku {

// v rounded half up to n decimals, deciding on decimal n + 1 only: the value
// is first brought to four decimals (ties to even), then cut after decimal
// n + 1, and a 5 there rounds toward plus infinity, so 1.25 gives 1.3 and
// -1.25 gives -1.2. 0.04999 with n = 1 gives 0.1 (it is 0.0500 first).
// VbError::kOverflow for values beyond the Currency range.
float RoundHalfUp(float v, int n);

} // namespace tarvek::basKikaku

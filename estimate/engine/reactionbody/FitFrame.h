#pragma once
// The Fit frame: a precast frame installed like the other products, then
// filled with site-placed concrete.

namespace tarvek::estimate {
class clsRodoFrame;
struct FrameWorksHooks;
} // namespace tarvek::estimate

namespace tarvek::estimate::bodies {

// Concrete of the step: the volume per frame of the product's standard times
// the frames, to 0.001 m^3; no value when either is missing.
float FitConcreteVolume(float perFrame, float frames);

// The Fit frame (kind 14): the installation item of its family, the concrete
// placing, the product line as item 3, the user item, the misc item and the
// closing items.
void RodoFF(clsRodoFrame& frame);

// Puts the Fit frame in the hooks.
void RegisterFitFrame(FrameWorksHooks& hooks);

} // namespace tarvek::estimate::bodies

#pragma once
// The Fit frame: a precast frame installed like the other products, then
// filled with site-placed concrete.

namespace tarvek::estimate::bodies {

// Concrete of the step: the volume per frame of the product's standard times
// the frames, to 0.001 m^3; no value when either is missing.
float FitConcreteVolume(float perFrame, float frames);

} // namespace tarvek::estimate::bodies

#pragma once
// GRASP bodies, one per anchor: a rebar cage and a wire-mesh form bought as
// materials, a guide pipe and a steel bearing plate set, the ground treated,
// the transfer tube protected and the RC bearing plate sprayed. These are the
// quantities, texts and days of its items that need no cost line.

#include "estimate/engine/BugaData.h"
#include "estimate/engine/EstimateMarkers.h"

#include <string>

namespace tarvek::estimate {
class clsRodoFrame;
struct FrameWorksHooks;
} // namespace tarvek::estimate

namespace tarvek::estimate::bodies {

// "BP4012": a steel bearing plate of side p (m) and thickness pt (m) as p x 100
// and pt x 1000 in their shortest decimal texts; empty without both sizes.
std::string BasePlateSpec(float p, float pt);
// "RC-1225": an RC bearing plate of side a (m) and thickness t (m) as a x 10
// and t x 100; empty without both sizes.
std::string RcPlateSpec(float a, float t);

// Sprayed volume of one body, a x a x t times the concrete or mortar factor,
// to 0.001 m^3.
float RcVolumePerBody(float a, float t, float factor);
// Wire-mesh form area of one body, 4 x a x t times its factor, to 0.001 m^2.
float MeshFormPerBody(float a, float t, float factor);
// A quantity per body times the bodies, to 0.001; no value when either has
// none.
float ForAllBodies(float perBody, float bodies);

// Days per rebar cage of `weightKg` kg at a daily output of `outputT` t; no
// value for a weight or output that is missing or not positive (a missing
// output is not a cage made in no time).
float BasketDays(float weightKg, float outputT);

// GRASP (kind 18): the two material items, the seven work items, the user
// item, the misc item and the closing items.
void RodoGRASP(clsRodoFrame& frame);

// Puts GRASP in the hooks.
void RegisterGrasp(FrameWorksHooks& hooks);

} // namespace tarvek::estimate::bodies

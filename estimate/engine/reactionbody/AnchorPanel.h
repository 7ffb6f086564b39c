#pragma once
// The anchor panel: a permeable sheet laid under the panels when the row asks
// for it, and the panels installed, both broken down per unit of work.

namespace tarvek::estimate::bodies {

// Sheet area of the step: area per panel times the panels; no value when
// either is missing.
float SheetArea(float perPanel, float panels);

// Machine days of one panel, to 0.001.
float PanelMachineDays(float perPanel);

} // namespace tarvek::estimate::bodies

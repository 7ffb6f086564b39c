#pragma once
// The anchor panel: a permeable sheet laid under the panels when the row asks
// for it, and the panels installed, both broken down per unit of work.

namespace tarvek::estimate {
class clsRodoFrame;
struct FrameWorksHooks;
} // namespace tarvek::estimate

namespace tarvek::estimate::bodies {

// Sheet area of the step: area per panel times the panels; no value when
// either is missing.
float SheetArea(float perPanel, float panels);

// Machine days of one panel, to 0.001.
float PanelMachineDays(float perPanel);

// The anchor panel (kind 27): the sheet laying when the row asks for it, the
// panel installation, the product line as item 3, the user item, the misc item
// and the closing items.
void RodoAPL(clsRodoFrame& frame);

// Puts the anchor panel in the hooks.
void RegisterAnchorPanel(FrameWorksHooks& hooks);

} // namespace tarvek::estimate::bodies

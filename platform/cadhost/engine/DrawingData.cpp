/*
 * Gives a drawing its starting state and returns it there before a load; ResetForLoad destroys the
 * old CObjManage, so references got from Manage() end with it.
 */
#include "platform/cadhost/engine/DrawingData.h"

namespace tarvek::cad {

DrawingData::DrawingData() : manage_(std::make_unique<CObjManage>())
{
    lineTypes.SetDefaultLType();
    settings.SetEntityVersionText(versionText);
}

void DrawingData::ResetForLoad()
{
    manage_ = std::make_unique<CObjManage>();
    layers = CLayerActivation();
    lineTypes.SetDefaultLType();
    textStyles.clear();
    sxfFonts.clear();
    sxfTitleBlock.reset();
    sxfFigureTitleBlocks.clear();
}

} // namespace tarvek::cad

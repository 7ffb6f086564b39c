#include "main/cadlink/engine/CadAnnotationLists.h"

namespace tarvek::cadlink {

namespace {

template <class List, class Values>
void cadAnnotationListsAppend(const std::shared_ptr<List>& list, const Values& values)
{
    if (list)
        list->AddNew()->values() = values;
}

} // namespace

void CadExportState::BeginComposition(std::int16_t& cadExportActive)
{
    cadExportActive = -1;
    CadFontList = std::make_shared<CCADFontList>();
    CadArrowList = std::make_shared<CCADArrowList>();
    CadSizeLineList = std::make_shared<CCADSizeLineList>();
    CadAngleList = std::make_shared<CCADAngleList>();
}

bool CadExportState::LayerChosen(int layer) const
{
    return layer >= 0 && layer < kCadLayerCount && CadLayerOutput[static_cast<std::size_t>(layer)] == 1;
}

CadExportState& TheCadExportState()
{
    static CadExportState state;
    return state;
}

// The drawings test the layer themselves; testing again here keeps a drawing
// that does not from filling lists the export would draw on an unchosen layer.
bool CadAnnotationRecorder::records(std::int16_t layer) const
{
    return active_ == -1 && state_.LayerChosen(layer);
}

void CadAnnotationRecorder::AddArrow(const layout::CadArrowItem& item)
{
    if (records(item.LayerNo))
        cadAnnotationListsAppend(state_.CadArrowList, item);
}

void CadAnnotationRecorder::AddSizeLine(const layout::CadSizeLineItem& item)
{
    if (records(item.LayerNo))
        cadAnnotationListsAppend(state_.CadSizeLineList, item);
}

void CadAnnotationRecorder::AddFont(const layout::CadFontItem& item)
{
    if (records(item.LayerNo))
        cadAnnotationListsAppend(state_.CadFontList, item);
}

void CadAnnotationRecorder::AddAngle(const layout::CadAngleItem& item)
{
    if (records(item.LayerNo))
        cadAnnotationListsAppend(state_.CadAngleList, item);
}

} // namespace tarvek::cadlink

#include "platform/cadcore/Layer.h"

#include "platform/cadcore/CadError.h"

namespace tarvek::cad {

CLayerActivation::CLayerActivation()
{
    layers_.reserve(kLayerCount);
    for (int i = 0; i < kLayerCount; ++i) {
        layers_.emplace_back("LAYER" + std::to_string(i));
    }
}

CLayer* CLayerActivation::GetLayer(int i)
{
    if (i < 0 || i >= GetCount()) {
        return nullptr;
    }
    return &layers_[static_cast<std::size_t>(i)];
}

const CLayer* CLayerActivation::GetLayer(int i) const
{
    if (i < 0 || i >= GetCount()) {
        return nullptr;
    }
    return &layers_[static_cast<std::size_t>(i)];
}

int CLayerActivation::GetLayerIndex(const std::string& name) const
{
    for (int i = 0; i < GetCount(); ++i) {
        if (layers_[static_cast<std::size_t>(i)].GetExportName() == name) {
            return i;
        }
    }
    for (int i = 0; i < GetCount(); ++i) {
        if (layers_[static_cast<std::size_t>(i)].GetName() == name) {
            return i;
        }
    }
    return -1;
}

void CLayerActivation::SetActive(int i)
{
    if (GetLayer(i) == nullptr) {
        throw CadError(CadError::Kind::InvalidArgument, "layer number outside the layer set");
    }
    active_ = i;
}

void CLayerActivation::SetEnable(int i, int value)
{
    if (CLayer* layer = GetLayer(i)) {
        layer->SetEnable(value);
    }
}

void CLayerActivation::SetVisible(int i, int value)
{
    if (CLayer* layer = GetLayer(i)) {
        layer->SetDispState(value);
    }
}

int CLayerActivation::IsEnable(int i) const
{
    const CLayer* layer = GetLayer(i);
    return layer != nullptr && layer->GetEnable() != 0 ? 1 : 0;
}

int CLayerActivation::IsVisible(int i) const
{
    const CLayer* layer = GetLayer(i);
    return layer != nullptr && layer->GetDispState() != 0 ? 1 : 0;
}

void CLayerActivation::SetLayerName(int i, std::string name, std::string exportName)
{
    if (CLayer* layer = GetLayer(i)) {
        layer->SetName(std::move(name));
        layer->SetExportName(std::move(exportName));
    }
}

void CLayerActivation::SetDependLinetypeId(int i, int lineType)
{
    if (CLayer* layer = GetLayer(i)) {
        layer->SetDependLinetypeId(lineType);
    }
}

} // namespace tarvek::cad

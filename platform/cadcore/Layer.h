#pragma once
// The layers of a drawing. Every drawing has the same 256 layers, numbered
// from 0; an entity names its layer by number (its property 1).
//
// A layer's display state is its visible flag: 1 shown, 0 hidden; the DXF
// writer turns off every layer whose state is not 1. A layer that is not
// enabled is shown but cannot be picked.

#include <string>
#include <vector>

namespace tarvek::cad {

class CLayer {
public:
    CLayer() : CLayer("LAYER") {}
    // The export name starts as the display name.
    explicit CLayer(std::string name) : name_(name), exportName_(std::move(name)) {}

    const std::string& GetName() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // The name written to exchange files and shown in the commands' layer
    // lists.
    const std::string& GetExportName() const { return exportName_; }
    void SetExportName(std::string name) { exportName_ = std::move(name); }
    // The line type of the layer's entities in exchange files when their own
    // line-type number is negative; 0 (the first line type) until set.
    int GetDependLinetypeId() const { return dependLinetypeId_; }
    void SetDependLinetypeId(int id) { dependLinetypeId_ = id; }
    int GetDispState() const { return dispState_; }
    void SetDispState(int n) { dispState_ = n; }
    int GetEnable() const { return enable_; }
    void SetEnable(int n) { enable_ = n; }

    bool operator==(const CLayer&) const = default;

private:
    std::string name_;
    std::string exportName_;
    int dependLinetypeId_ = 0;
    int dispState_ = 1;
    int enable_ = 1;
};

class CLayerActivation {
public:
    static constexpr int kLayerCount = 256;

    // Layer i is named "LAYER" followed by i ("LAYER0" to "LAYER255"), in
    // both names: distinct names, since the DXF writer joins the layers that
    // share an export name into one.
    CLayerActivation();

    int GetCount() const { return static_cast<int>(layers_.size()); }
    // Null outside 0 to 255.
    CLayer* GetLayer(int i);
    const CLayer* GetLayer(int i) const;
    // The first layer whose export name is name, else the first whose display
    // name is name: the exchange files and the queries name layers by their
    // export names, a user by what the lists show. -1 when none.
    int GetLayerIndex(const std::string& name) const;

    // The layer new entities go on. SetActive throws CadError
    // (InvalidArgument) outside 0 to 255, so the active layer always exists.
    int GetActive() const { return active_; }
    void SetActive(int i);

    // The setters do nothing for a layer that does not exist; the tests
    // answer 0 for it, so that an entity on no layer is never shown nor
    // picked.
    void SetEnable(int i, int value);
    void SetVisible(int i, int value);
    int IsEnable(int i) const;
    int IsVisible(int i) const;
    // Display name and export name together.
    void SetLayerName(int i, std::string name, std::string exportName);
    void SetDependLinetypeId(int i, int lineType);

    bool operator==(const CLayerActivation&) const = default;

private:
    std::vector<CLayer> layers_;
    int active_ = 0;
};

} // namespace tarvek::cad

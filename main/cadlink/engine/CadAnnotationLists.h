#pragma once
// The annotations of a section drawing as the CAD export records them: the
// item classes (the values of main/cadlink/engine/CadOutput.h with the
// members every data class shares), their lists on the shared collection
// members, and the program-wide state of the export. The drawings record
// through CadAnnotationRecorder; the export reads the lists afterwards.

#include "common/CollectionOf.h"
#include "main/cadlink/engine/CadOutput.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace tarvek::cadlink {

// An item class on the values of one annotation. Items are compared field by
// field for exact equality, texts case-sensitively.
template <class Values> class CadAnnotationItem : public Values {
public:
    CadAnnotationItem() = default;
    explicit CadAnnotationItem(const Values& values) : Values(values) {}

    void InitData() { values() = Values(); }
    void Copy(const CadAnnotationItem& other) { values() = other.values(); }
    bool CheckModify(const CadAnnotationItem& other) const { return !(values() == other.values()); }

    Values& values() { return *this; }
    const Values& values() const { return *this; }
};

using CCADFontItem = CadAnnotationItem<layout::CadFontItem>;
using CCADArrowItem = CadAnnotationItem<layout::CadArrowItem>;
using CCADSizeLineItem = CadAnnotationItem<layout::CadSizeLineItem>;
using CCADAngleItem = CadAnnotationItem<layout::CadAngleItem>;

class CCADFontList : public CollectionOf<CCADFontItem, CCADFontList> {};
class CCADArrowList : public CollectionOf<CCADArrowItem, CCADArrowList> {};
class CCADSizeLineList : public CollectionOf<CCADSizeLineItem, CCADSizeLineList> {};
class CCADAngleList : public CollectionOf<CCADAngleItem, CCADAngleList> {};

// Number of export layers (0..10); layer 2 "構造物" takes the structure
// lines, layer 3 "旗揚げ" the annotations.
inline constexpr int kCadLayerCount = 11;

// What the CAD export keeps between its parts and from one opening of its
// dialog to the next. The lists are absent until the first composition.
// The flag that a composition is drawing (CadExportActive, -1 while it
// draws) is the case's (DesignCase), which the drawings read; the
// composition hands it in.
struct CadExportState {
    std::array<std::int16_t, kCadLayerCount> CadLayerOutput{}; // 1 = layer exported
    std::string CadExportTitle;
    std::shared_ptr<CCADFontList> CadFontList;
    std::shared_ptr<CCADArrowList> CadArrowList;
    std::shared_ptr<CCADSizeLineList> CadSizeLineList;
    std::shared_ptr<CCADAngleList> CadAngleList;

    // Starts a composition: the case's flag is set to -1 and four new empty
    // lists replace those of the previous run, which go with their items.
    void BeginComposition(std::int16_t& cadExportActive);
    static void EndComposition(std::int16_t& cadExportActive) { cadExportActive = 0; }

    // Whether `layer` is chosen for output; a number outside 0..10 names no
    // export layer and is never chosen.
    bool LayerChosen(int layer) const;
};

// The one export state of the program.
CadExportState& TheCadExportState();

// Records the drawings' annotations into the lists of a state: each as a new
// item (AddNew) taking over the values given. Outside a composition, or for
// an item on a layer not chosen for output, nothing is recorded.
class CadAnnotationRecorder : public layout::CadAnnotations {
public:
    // cadExportActive: the case's flag, read at each annotation.
    CadAnnotationRecorder(CadExportState& state, const std::int16_t& cadExportActive)
        : state_(state), active_(cadExportActive)
    {
    }

    void AddArrow(const layout::CadArrowItem& item) override;
    void AddSizeLine(const layout::CadSizeLineItem& item) override;
    void AddFont(const layout::CadFontItem& item) override;
    void AddAngle(const layout::CadAngleItem& item) override;

private:
    bool records(std::int16_t layer) const;

    CadExportState& state_;
    const std::int16_t& active_;
};

} // namespace tarvek::cadlink

#pragma once
// The catalogue half of the quantity-conditions form: the four material
// pick lists filled in cascade from the anchor catalogues (each choice
// refills the next list), the method-specific option groups, the plate
// inputs, the tendon part lengths, and the three reference-value buttons
// "参考値" up to the pick list they open.
//
// Every catalogue operation opens the method master and the tendon table
// (read-only, shared), works and closes both before it returns. A file that
// cannot be opened is said by basDB; a query that fails (a missing table or
// column) is shown with the catalogue's description; either way the list
// stays empty and the form usable.

#include "common/MessageSink.h"
#include "main/quantity/engine/ConditionsForm.h"
#include "main/quantity/engine/QuantityCatalog.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarvek::quantity {

inline constexpr std::string_view kChooseMaterialFirstText = "アンカー材料を選択してから、参照して下さい。";

// Which method-specific groups the form shows, and which of the four
// option flags they set.
struct ProductGroups {
    bool SEEE = false;   // 定着体の設定 (F-TA, F-UA)
    bool SSL = false;    // エキステンションキット
    bool KTB = false;    // 反力体種別
    bool RSI = false;    // 注入孔タイプ
    bool SSLMP = false;  // 芯抜き閉塞長
    bool Kusabi = false; // アンカー体拘束具長
    bool ExtensionKit = false;
    bool CorePlug = false;
    bool BodyKind = false;
    bool Restraint = false;
    bool operator==(const ProductGroups&) const = default;
};
ProductGroups ProductGroupsOf(std::int16_t steel, std::int16_t method, std::int16_t spec);

// The form's catalogue half. The widget form derives from it for the grid
// row settings (SetupAncRow) and paints the record after each call.
class MaterialCascade : public ConditionsFormParts {
public:
    MaterialCascade(CatalogueFiles files, MessageSink& sink) : files_(std::move(files)), sink_(&sink) {}

    void FillSteelList(ConditionsForm& form) override;
    void FillMethodList(ConditionsForm& form, std::int16_t steel) override;
    void FillSpecList(ConditionsForm& form, std::int16_t steel, std::int16_t method) override;
    void FillDesignationList(ConditionsForm& form, std::int16_t steel, std::int16_t method, std::int16_t spec) override;
    // The click handlers of the four lists; the first three return at once
    // while the form is busy (loading, or a cascade step running).
    void PickSelected(ConditionsForm& form, PickList& pick) override;
    void ShowMethodOptions(ConditionsForm& form) override;
    void HanryokuTypeSelected(ConditionsForm& form) override;
    void ReadTendonDetails(std::int16_t steel, std::int16_t method, std::int16_t spec, std::int16_t designation,
                           std::int16_t bindType, TendonDetails& details) override;

    // The groups shown since the last ShowMethodOptions.
    const ProductGroups& Groups() const { return groups_; }
    const CatalogueFiles& Files() const { return files_; }
    MessageSink& Sink() { return *sink_; }

private:
    // Opens both files, runs `work` on them, closes both; false when a file
    // could not be opened or the work failed (said).
    template <class Work> bool withCatalogues(Work&& work);

    CatalogueFiles files_;
    MessageSink* sink_;
    ProductGroups groups_;
};

// ---- the reference values ("参考値")

// What a pick list opens with.
struct ReferenceRequest {
    std::int16_t Steel = -1;
    std::int16_t Method = -1;
    std::int16_t Spec = -1;
    std::int16_t SelectIndex = 0; // 1-based position of the chosen designation, 0 none
    std::string MethodName;       // kouhoumei (the plate list: its whole caption line)
    std::string SpecName;         // kikaku
};

enum class ReferenceKind { Drilling, ExtraLength, Plate };

// The request of a reference button, or nullopt after the message that the
// materials are not complete yet (kChooseMaterialFirstText).
std::optional<ReferenceRequest> ReferenceRequestOf(const ConditionsForm& form, ReferenceKind kind, MessageSink& sink);

// The field texts a taken-over value gives: empty for 0.
std::string DiameterFieldText(std::int32_t fai);         // mm
std::string ExtraLengthFieldText(std::int32_t yotyouMm); // mm shown in m
std::string PlateFieldText(std::int32_t mm);

} // namespace tarvek::quantity

#pragma once
// The tendon chooser of the DDE mode: four cascading lists (steel type,
// method, specification, nominal name) over the anchor catalogues, preset
// from the client's text, and the reply text of the chosen tendon. The
// dialog shows these lists and hands the user's choices back here; every
// rule of the cascade lives in this class.
//
// The catalogues are opened for each fill and closed after it, so none stays
// open between the user's choices. A catalogue that cannot be opened is said
// once (its description and "『データベースに接続できませんでした。』") and the
// chooser counts as failed: the dialog then closes as cancelled.

#include "main/quantity/engine/QuantityCatalog.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvek {
class MessageSink;
}

namespace tarvek::cadlink {

inline constexpr std::string_view kTendonNotChosenText = "未選択の箇所があります。選択してください。";
// Follows every field of the reply.
inline constexpr std::string_view kTendonReplySeparator = " , ";

// The first four fields of the client's text (trimmed; empty when fewer
// commas); anything behind the fourth comma is ignored.
struct TendonPreset {
    std::string Steel;
    std::string Method;
    std::string Spec;
    std::string Nominal;
};
TendonPreset ReadTendonPreset(std::string text);

// True when an entry's text equals `text` exactly, character for character.
bool ListContains(const std::vector<quantity::CatalogPick>& list, std::string_view text);

// One entry of the nominal list with what it shows and replies.
struct TendonNominalEntry {
    std::string Name;
    // TD_REMAIN, TD_SYUTYOU, TD_TENLDSI, TD_SURLDSI and the drilling
    // diameter, each followed by " , ".
    std::string ReplyTail;
    std::int32_t Remain = 0;
    // None when the method's drilling index is not one of the five columns.
    std::optional<std::int32_t> Drilling;
};

// The four lists as the dialog shows them; an index is the chosen entry
// (-1 none).
struct TendonChooserView {
    std::vector<quantity::CatalogPick> Steels;
    int SteelIndex = -1;
    std::vector<quantity::CatalogPick> Methods;
    int MethodIndex = -1;
    std::vector<quantity::CatalogPick> Specs;
    bool SpecEnabled = true;
    int SpecIndex = -1;
    std::vector<TendonNominalEntry> Nominals;
    int NominalIndex = -1;
    // The two value boxes: extra length and drilling diameter.
    std::string RemainText;
    std::string DrillingText;
};

class TendonSelectRules {
public:
    TendonSelectRules(quantity::CatalogueFiles files, MessageSink& sink);

    // The dialog's opening: the steel list, then the preset applied.
    void Load(const TendonPreset& preset);

    void FillSteelList();
    void FillMethodList(std::int16_t family);
    void FillSpecList(std::int16_t family, std::int16_t method);
    void FillNominalList(std::int16_t family, std::int16_t method, std::int16_t spec);
    void ApplyPreset(const TendonPreset& preset);

    // The user's choice of entry `index` in a list.
    void ChooseSteel(int index);
    void ChooseMethod(int index);
    void ChooseSpec(int index);
    void ChooseNominal(int index);

    // OK: the reply text when a nominal name is chosen; none (the dialog
    // says kTendonNotChosenText and stays) otherwise.
    std::optional<std::string> Reply() const;

    const TendonChooserView& View() const { return view_; }
    // A catalogue could not be opened or read (already said).
    bool Failed() const { return failed_; }
    std::int16_t FamilyCode() const { return family_; }
    std::int16_t MethodCode() const { return method_; }
    std::int16_t SpecCode() const { return spec_; }

private:
    bool OpenDatabases();
    void CloseDatabases() noexcept;
    void ShowValuesOf(int nominal);
    // The drilling index k of a method: its MT_SAKUF of the specification
    // (MT_SAKUF1 for none); 0 when either code is -1; none outside 0..4.
    std::optional<int> DrillingIndex(std::int16_t family, std::int16_t method, std::int16_t spec);
    template <class Fill> void WithCatalogues(Fill fill);

    quantity::CatalogueFiles files_;
    MessageSink* sink_;
    catalogdb::CatalogDatabase tmst_;
    catalogdb::CatalogDatabase tendon_;
    TendonChooserView view_;
    std::int16_t family_ = -1;
    std::int16_t method_ = -1;
    std::int16_t spec_ = -1;
    bool failed_ = false;
};

} // namespace tarvek::cadlink

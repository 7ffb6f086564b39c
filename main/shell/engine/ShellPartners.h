#pragma once
// The parts of the program the main window's commands reach that are built
// elsewhere: one interface per part. Until a part exists its stand-in says
// "この画面はまだ使用できません。" (the reports "帳票出力はまだ使用できません。")
// and answers as cancelled; only the two file tests of the estimate
// settings work at once, so the checks before a calculation stay real.

#include "anchorcalc/engine/AncResultRecords.h"
#include "common/MessageSink.h"
#include "common/NotAvailable.h"
#include "estimate/engine/CondRecords.h"
#include "main/data/DesignCase.h"
#include "main/shell/engine/AnchorCalcSession.h"
#include "main/shell/engine/CommandLine.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvek::shell {

// ---- the automatic-calculation window ------------------------------------------
class AutoCalcWindow {
public:
    virtual ~AutoCalcWindow() = default;
    // The window kept from the last automatic design shown again as it was;
    // false when nothing was shown.
    virtual bool ShowKept() = 0;
    // Shown modeless over the main window; `refill`: a hidden instance fills
    // itself anew from the case, otherwise any instance is closed and a new
    // one opens. False when nothing was shown.
    virtual bool Show(bool refill) = 0;
    // The result list of the shown window emptied.
    virtual void ClearKekkaList() = 0;
};

class AutoCalcWindowStandIn : public AutoCalcWindow {
public:
    explicit AutoCalcWindowStandIn(MessageSink& sink) : sink_(&sink) {}
    bool ShowKept() override;
    bool Show(bool refill) override;
    void ClearKekkaList() override {}

private:
    MessageSink* sink_;
};

// ---- the rows of the last anchor calculation for the layout search and the estimate
class LayoutRows {
public:
    virtual ~LayoutRows() = default;
    // The last calculation's anchor rows kept for the estimate; returns how
    // many rows are kept so far (JoyRowsStored).
    virtual std::int16_t StoreJoyRows(std::int16_t storedBefore) = 0;
    // The horizontal spacing of kept row `row` (0..500).
    virtual void SetRowSpacing(std::int16_t row, float spacing) = 0;
};

class LayoutRowsStandIn : public LayoutRows {
public:
    std::int16_t StoreJoyRows(std::int16_t storedBefore) override { return storedBefore; }
    void SetRowSpacing(std::int16_t, float) override {}
};

// ---- the quantity calculation and the cost bridge -------------------------------
// The calculation window's cost bridge together with the quantity windows.
class QuantityCostBridge : public AnchorCalcCostBridge {
public:
    // The quantity conditions form on a copy of `conditions`; on OK the copy
    // replaces them and the result is true.
    virtual bool ShowQuantityConditions(casedata::CDataSuuryouJyouken& conditions) = 0;
    // The soil classes and drilling proportions of the first `count` cost
    // rows; true after OK (the rows then hold the edits).
    virtual bool ShowSoilClassesOf(casedata::CostCondTable& rows, std::int16_t count) = 0;
    // The restore and import dialog of the anchor databases.
    virtual void ShowAncDataRefer() = 0;
};

class QuantityCostBridgeStandIn : public QuantityCostBridge {
public:
    explicit QuantityCostBridgeStandIn(MessageSink& sink) : sink_(&sink) {}
    void SetFrameTypeOfRows(std::int16_t, std::int16_t) override {}
    void ResetDrillingLengths() override {}
    void SetDefaultDrillingData() override {}
    void SetOwnerFormType(std::int16_t) override {}
    void SetRsiDefaults() override {}
    void StoreJoyRows() override {}
    void NewFrmOut() override {}
    void RunCostEstimate(std::int16_t, std::int16_t, std::int16_t, std::int16_t, std::int16_t) override;
    void ReleaseFrmOut() override {}
    bool ShowSoilClasses() override;
    void TransferDesignToQuantity(const anchor::typ_Anc&) override {}
    bool ShowQuantityConditions(casedata::CDataSuuryouJyouken&) override;
    bool ShowSoilClassesOf(casedata::CostCondTable&, std::int16_t) override;
    void ShowAncDataRefer() override;

private:
    MessageSink* sink_;
};

// ---- the estimate settings (clsFrmSet, and SetChoice of clsFrmOut) ----------------
class EstimateSettings {
public:
    virtual ~EstimateSettings() = default;
    virtual void SetCondChoice(const estimate::typCOND_CHOICE& choice) = 0;
    virtual estimate::typCOND_CHOICE GetCondChoice() const = 0;
    // 1 when the price (rate) file named in the kept conditions is among the
    // current files of its kind in DirOrov, else 0.
    virtual std::uint8_t MTFileListExist() = 0;
    virtual std::uint8_t BugaFileListExist() = 0;
    virtual void SetCondAnclist(const std::vector<estimate::typCOND_ANCLIST>& slope,
                                const std::vector<estimate::typCOND_ANCLIST>& retaining) = 0;
    virtual estimate::typCOND_ANCLIST GetCondAnclist(std::int16_t n) const = 0;
    virtual estimate::typCOND_ANCLIST GetCondAncdodomelist(std::int16_t n) const = 0;
    // The estimate conditions form: 1 OK, 0 cancelled.
    virtual std::int16_t Jouken_Show() = 0;
    virtual void BugaA1_Show() = 0;
    virtual void BugaA3_Show() = 0;
    virtual void BugaA5_Show() = 0;
    virtual void BugaH_Syow() = 0;
    virtual void BugaIjikanri_Show() = 0;
    virtual void BugaRSI_Show() = 0;
    virtual void Buzai_Show() = 0;
    virtual void Tanka_Show(std::int16_t dispindex) = 0;
    virtual void ConvertRodoFileDlg_Show() = 0;
    // The explanation of the RSI injection settings (DlgRSIRepeatPour).
    virtual void DlgRSIRepeatPour_Show() = 0;
    // SetChoice of the estimate object the reaction-body dialogs call.
    virtual void SetFrmOutChoice(const estimate::typCOND_CHOICE& choice) = 0;
};

// Keeps what it is given; the file tests look into `dirOrov`; every window
// says it is not there and the conditions form answers cancelled.
class EstimateSettingsStandIn : public EstimateSettings {
public:
    EstimateSettingsStandIn(MessageSink& sink, std::filesystem::path dirOrov)
        : sink_(&sink), dirOrov_(std::move(dirOrov))
    {
    }
    void SetCondChoice(const estimate::typCOND_CHOICE& choice) override { choice_ = choice; }
    estimate::typCOND_CHOICE GetCondChoice() const override { return choice_; }
    std::uint8_t MTFileListExist() override;
    std::uint8_t BugaFileListExist() override;
    void SetCondAnclist(const std::vector<estimate::typCOND_ANCLIST>& slope,
                        const std::vector<estimate::typCOND_ANCLIST>& retaining) override;
    estimate::typCOND_ANCLIST GetCondAnclist(std::int16_t n) const override;
    estimate::typCOND_ANCLIST GetCondAncdodomelist(std::int16_t n) const override;
    std::int16_t Jouken_Show() override;
    void BugaA1_Show() override { ShowNotAvailable(*sink_); }
    void BugaA3_Show() override { ShowNotAvailable(*sink_); }
    void BugaA5_Show() override { ShowNotAvailable(*sink_); }
    void BugaH_Syow() override { ShowNotAvailable(*sink_); }
    void BugaIjikanri_Show() override { ShowNotAvailable(*sink_); }
    void BugaRSI_Show() override { ShowNotAvailable(*sink_); }
    void Buzai_Show() override { ShowNotAvailable(*sink_); }
    void Tanka_Show(std::int16_t) override { ShowNotAvailable(*sink_); }
    void ConvertRodoFileDlg_Show() override { ShowNotAvailable(*sink_); }
    void DlgRSIRepeatPour_Show() override { ShowNotAvailable(*sink_); }
    void SetFrmOutChoice(const estimate::typCOND_CHOICE&) override {}

private:
    MessageSink* sink_;
    std::filesystem::path dirOrov_;
    estimate::typCOND_CHOICE choice_ = estimate::MakeDefaultCondChoice();
    std::vector<estimate::typCOND_ANCLIST> slope_;
    std::vector<estimate::typCOND_ANCLIST> retaining_;
};

// ---- the CAD link -------------------------------------------------------------------
class CadLink {
public:
    virtual ~CadLink() = default;
    // The quantity XML the CAD program wrote into `conditions`; false when
    // nothing was read.
    virtual bool ReadQuantityXml(const std::filesystem::path& file, casedata::CDataSuuryouJyouken& conditions) = 0;
};

class CadLinkStandIn : public CadLink {
public:
    explicit CadLinkStandIn(MessageSink& sink) : sink_(&sink) {}
    bool ReadQuantityXml(const std::filesystem::path&, casedata::CDataSuuryouJyouken&) override;

private:
    MessageSink* sink_;
};

// ---- the main program's reports ------------------------------------------------------
class MainReports {
public:
    virtual ~MainReports() = default;
    // The print settings: -1 after OK with the page-number flag given back
    // in `pageNumbers`, 0 after cancel (the flag unchanged).
    virtual std::int16_t ShowPrintSettings(std::int16_t& pageNumbers) = 0;
};

// ---- the shell's own windows and the desktop ------------------------------------------
class ShellWindows {
public:
    virtual ~ShellWindows() = default;
    // The anchor-works calculation window on the case's parts; its result code.
    virtual std::int16_t ShowAnchorCalc(AnchorCalcCase& calcCase) = 0;
    virtual void ShowOverview() = 0;                                  // DlgGaiyou
    virtual void ShowVersion() = 0;                                   // DlgVersion
    virtual void ShowRequiredForceExplanation() = 0;                  // "解説" beside Pr
    virtual bool OpenDocument(const std::filesystem::path& file) = 0; // the program's own files
    virtual void OpenWebPage(const std::string& address) = 0;         // http(s) pages
    virtual bool StartDetached(const ExternalCommand& command) = 0;   // an outside program
    virtual void SetMainWindowEnabled(bool enabled) = 0;
    virtual void RemoveTaskbarButton() = 0;
};

} // namespace tarvek::shell

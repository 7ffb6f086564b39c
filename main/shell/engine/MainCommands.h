#pragma once
// The commands behind the main window's buttons and menus: the settings of
// the case (anchor, reaction body, estimate), the calculations (automatic
// design, anchor works, reaction body, quantities), the retaining-wall
// anchors and the steel wale, the site texts and the required restraining
// force, the editors of the three libraries' master data and design
// tables, the help items and the two resets of the factory catalogues.
// The main window forwards each click here under the handler's name and
// shows nothing itself; the commands reach the libraries and the other
// parts of the program through the interfaces of ShellPartners.h.
//
// Commands call one another as the user is led on (the anchor settings
// left by "アンカー工計算へ" run the anchor-works calculation, a missing
// estimate setting opens the estimate settings); each nested command runs
// to its end before the caller goes on. A library failure leaves a command
// as its tarvek::VbError, which the window shows.

#include "common/MessageSink.h"
#include "main/data/DesignCase.h"
#include "main/shell/engine/CaseRunState.h"
#include "main/shell/engine/ShellPartners.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvek::anchor {
class clsAnchor;
}
namespace tarvek::reaction {
class clsHanryoku;
}

namespace tarvek::shell {

struct MainCommandPartners {
    anchor::clsAnchor& Anchors;
    reaction::clsHanryoku& Reactions;
    EstimateSettings& Estimate;
    QuantityCostBridge& Quantities;
    LayoutRows& Rows;
    AutoCalcWindow& AutoCalc;
    MainReports& Reports;
    ShellWindows& Windows;
    MessageSink& Sink;
};

// Where the commands find files.
struct ShellFolders {
    std::filesystem::path FactoryData; // the shipped factory copies (read-only)
    std::filesystem::path UserData;    // the working copies: DividoDova/AncDB00, HanData, DirOrov
    std::filesystem::path Manuals;     // ManualSousa.pdf and ManualGaisan.pdf
    std::filesystem::path ProgramDir;  // the update program lies beside the executable
};

// Web addresses of the help menu; empty until checked (the item then says so).
struct HelpAddresses {
    std::string SupportPage;
    std::string ServicePage;
};

// The precast-product catalogues in their copy order, and the three anchor
// catalogues the anchor reset replaces (the search-condition catalogue stays).
extern const std::vector<std::string_view> kPrecastCatalogueFiles;
extern const std::vector<std::string_view> kAnchorCatalogueFiles;

// Replaces each `names` file in `workingFolder` by the one in `factoryFolder`
// as one set: every copy is made beside its target first; only when all are
// made are they put in place. A copy that cannot be made leaves every
// working file as it was; the result then names the file and the reason.
std::optional<std::string> RestoreFileSet(const std::filesystem::path& factoryFolder,
                                          const std::filesystem::path& workingFolder,
                                          const std::vector<std::string_view>& names);

// The thickness rows rebuilt for the tendons now chosen: one row per tendon,
// its thickness that of the last old row of the same group, method and type
// (not entered when none).
void RebuildThicknessList(casedata::DesignCase& c);

class MainCommands {
public:
    MainCommands(casedata::DesignCase& designCase, CaseRunState& run, MainCommandPartners partners,
                 ShellFolders folders, HelpAddresses addresses = {});

    // ---- calculations
    // 0 "自動計算", 2 "アンカー工計算", 3 "反力体計算".
    void cmdAnchor_Click(std::int16_t Index);
    // "数量計算 (アンカー工)".
    void cmdSuuryouList_Click() { OpenfrmSuuryouJyouken(); }
    void OpenfrmSuuryouJyouken();

    // ---- settings: 0 "アンカー設定", 1 "反力体設定", 2 "概算工事費設定"
    void cmdCommon_Click(std::int16_t Index);

    // ---- retaining wall: 0 "土留めアンカー工計算", 1 "鋼製腹起こし工計算"
    void cmdDodome_Click(std::int16_t Index);

    // ---- site texts, required force, anchor information
    void imTxtGenba_Change(std::int16_t Index, const std::string& text);
    // Empty: the field was emptied.
    void imNumAnchor_Change(std::optional<double> value);
    void TvFlatBtn2_Click();
    void mnuAKikakuX_Click(std::int16_t Index);
    void mnuASakuX_Click(std::int16_t Index);
    void mnuAKyoX_Click(std::int16_t Index);
    void mnuALimitX_Click(std::int16_t Index);
    void mnuABackData_Click();
    void mnuJyoukenTable_Click();

    // ---- help
    void mnuHelpXpdf_Click(std::int16_t Index); // 1 operation, 2 cost estimate
    void mnuHelpX_Click(std::int16_t Index);    // 1 overview, 3 support, 4 service, 6 update, 8 version

    // ---- reaction-body information
    // The standard sections; after OK the case takes a copy of the frames.
    void mnuHDanmen_Click();
    void mnuSetTekkin_Click();
    void mnuHSetD1_Click();
    void mnuHSetkyoyo_Click(std::int16_t Index);  // 0 concrete
    void mnuHSetkyoyo2_Click(std::int16_t Index); // 1 steel, 2 ground
    void mnuHSeinouKeisuu_Click();
    void mnuHSetHan_Click(std::int16_t Index); // the precast products 0..14
    void mnuHSetGrasp_Click();
    // Puts the factory copies of the product catalogues (HanData/Default of
    // the user's data) back after the user's yes, then reloads the tables.
    // Nothing is replaced when any factory copy is missing, cannot be read
    // or is no table file; each copy is saved as a table (atomically, moving
    // the sheets' save generation); a write that fails midway names the
    // files already put back.
    void mnuHSetBack_Click();
    void mnuHSetKozai_Click(std::int16_t Index); // 1..4

    // ---- cost estimate
    void mnuAncConst_Click();
    void mnuJpnSociety_Click();
    void mnuAfrp_Click();
    void mnuRSI_Click();
    void mnuSSL_Click();
    void mnuNm_Click();
    void mnuHan_Click();
    void mnuIjikanri_Click();
    void mnuTankaItem_Click(std::int16_t Index); // 0 anchors, 1 reaction bodies, 2 other
    void mnuInfo_Click();
    void mnuJyoukenDataConv_Click();
    void mnuConvertFile_Click();

    // ---- file menu: "印刷設定"
    void mnuPrint_Click();
    std::int16_t PageNoSetting() const noexcept { return pageNoSetting_; }
    void SetPageNoSetting(std::int16_t value) noexcept { pageNoSetting_ = value; }
    // Called after the print setting changed, to write PrintSet.ini.
    void OnPrintSettingChanged(std::function<void(std::int16_t)> write) { writePrintSetting_ = std::move(write); }

    // The call-back object the anchor library's result dialog calls (may be null).
    void SetAccessor(std::shared_ptr<anchor::DataAccessorForDLL> accessor) { accessor_ = std::move(accessor); }

    // ---- for the other commands of the program
    // The retaining-wall anchor the user handed over, into the steel wale's
    // values of HanDesign: 0 when one was waiting, 1 when none (nothing changes).
    std::uint8_t ApplyAnchorHandOver();
    // The case's reaction-body input: 0 or the first fault's code (2..23).
    std::int16_t CheckHanInputValues() const;
    void OpenRateEditor(std::int16_t code);

private:
    bool passesCostFileTest();
    bool costFileMessage(std::string_view firstPart, const std::string& fileName);
    bool maintenanceValuesMissing() const;
    void tellAndOpenEstimateSettings(const std::string& missing);
    void showHanInputError(std::int16_t code);
    void automaticDesign();
    void anchorWorks();
    void reactionBody();
    bool showAutoCalcWindow();
    void anchorSettings();
    void reactionSettings();
    void estimateSettings();
    void retainingWall();
    void retainingWallLimits();
    bool askYesNo(const std::string& text);
    void restoreCatalogues(const std::filesystem::path& factory, const std::filesystem::path& working,
                           const std::vector<std::string_view>& names, const std::function<void()>& reload);
    void openPriceEditor(std::string_view firstPart, const std::function<void()>& open);
    void openWebPage(const std::string& address);

    casedata::DesignCase* case_;
    CaseRunState* run_;
    MainCommandPartners p_;
    ShellFolders folders_;
    HelpAddresses addresses_;
    std::int16_t pageNoSetting_ = 0;
    std::function<void(std::int16_t)> writePrintSetting_;
    std::shared_ptr<anchor::DataAccessorForDLL> accessor_;
};

} // namespace tarvek::shell

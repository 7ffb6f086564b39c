#include "main/shell/engine/MainCommands.h"

// The site texts, the required restraining force and the anchor information
// menu, with the resets of the factory catalogues.

#include "anchorcalc/engine/clsAnchor.h"
#include "common/AppPaths.h"
#include "common/ErrorReport.h"
#include "platform/sheets/Sheet.h"
#include "reaction/engine/clsHanryoku.h"

#include <exception>
#include <string>
#include <utility>

namespace tarvek::shell {

void MainCommands::imTxtGenba_Change(std::int16_t Index, const std::string& text)
{
    casedata::DesignCase& c = *case_;
    c.DesignChanged = -1;
    anchor::typANCINF& a = c.AnchorDesign;
    if (Index == 0)
        a.strDistName = text;
    else if (Index == 1)
        a.strLineName = text;
    else if (Index == 2)
        a.strNote = text;
    c.HanDesign.Chikumei = a.strDistName;
    c.HanDesign.Sokusenmei = a.strLineName;
    c.HanDesign.Bikou = a.strNote;
    for (anchor::typANCINF* copy : {&run_->AnchorDesignSnapshot, &c.RetainingDesign}) {
        copy->strDistName = a.strDistName;
        copy->strLineName = a.strLineName;
        copy->strNote = a.strNote;
    }
}

void MainCommands::imNumAnchor_Change(std::optional<double> value)
{
    casedata::DesignCase& c = *case_;
    c.DesignChanged = -1;
    if (!value)
        c.AnchorDesign.sngGRest[1] = 0.0f;
    else
        c.AnchorDesign.sngGRest[static_cast<std::size_t>(c.UnitSystem)] = static_cast<float>(*value);
}

void MainCommands::TvFlatBtn2_Click()
{
    p_.Windows.ShowRequiredForceExplanation();
}

void MainCommands::mnuAKikakuX_Click(std::int16_t Index)
{
    case_->DesignChanged = -1;
    p_.Anchors.mnuSKikaku(Index);
}

void MainCommands::mnuASakuX_Click(std::int16_t Index)
{
    p_.Anchors.mnuSSaku(Index);
}

void MainCommands::mnuAKyoX_Click(std::int16_t Index)
{
    p_.Anchors.mnuSKyo(Index);
}

void MainCommands::mnuALimitX_Click(std::int16_t Index)
{
    case_->DesignChanged = -1;
    p_.Anchors.mnuSMax(Index);
    case_->HanDesign.AlfaLimit1 = p_.Anchors.AncLimitGet().pusrM0.usrVal[0].sngLow;
    case_->HanDesign.AlfaLimit2 = p_.Anchors.AncLimitGet().pusrM0.usrVal[0].sngUpp;
}

void MainCommands::mnuJyoukenTable_Click()
{
    p_.Anchors.mnuJyoukenTable();
}

void MainCommands::restoreCatalogues(const std::filesystem::path& factory, const std::filesystem::path& working,
                                     const std::vector<std::string_view>& names, const std::function<void()>& reload)
{
    if (const std::optional<std::string> failed = RestoreFileSet(factory, working, names)) {
        Message m;
        m.text = "初期設定のファイルをコピーできませんでした。いまのファイルはそのままです。\r" + *failed;
        m.icon = MessageIcon::Exclamation;
        p_.Sink.show(m);
        return;
    }
    reload();
}

void MainCommands::mnuABackData_Click()
{
    if (!askYesNo("アンカー規格・削孔径を初期設定に戻してもよろしいですか？"))
        return;
    restoreCatalogues(folders_.FactoryData / "DividoDova" / "AncDB00", folders_.UserData / "DividoDova" / "AncDB00",
                      kAnchorCatalogueFiles, [this] {
                          // The calculation's snapshot of the catalogues goes too.
                          p_.Anchors.Catalogs().Invalidate();
                          p_.Anchors.DataInit_LoadAnchorMDB();
                      });
}

void MainCommands::mnuHSetBack_Click()
{
    if (!askYesNo("二次製品の規格を初期設定に戻してもよろしいですか？"))
        return;
    // Every factory copy is read before any working copy is replaced, so a
    // missing or unreadable one leaves the user's catalogues as they were.
    // A factory copy is read as a sheet, so one that is not a table file
    // replaces nothing, and its save counts as a save of the table.
    const std::filesystem::path hanData = AppPaths::resolveIn(folders_.UserData, "HanData");
    std::vector<std::pair<std::filesystem::path, sheets::Sheet>> copies;
    try {
        const std::filesystem::path defaults = AppPaths::resolveIn(hanData, "Default");
        for (const std::string_view name : kPrecastCatalogueFiles) {
            sheets::Sheet sheet = sheets::loadSheet(AppPaths::resolveIn(defaults, name));
            copies.emplace_back(AppPaths::resolveIn(hanData, name), std::move(sheet));
        }
    } catch (const std::exception& e) {
        ShowRunError(p_.Sink, "二次製品の規格を初期設定に戻せませんでした。", e);
        return;
    }
    std::size_t replaced = 0;
    try {
        for (const auto& [to, sheet] : copies) {
            sheets::saveSheet(to, sheet);
            ++replaced;
        }
    } catch (const std::exception& e) {
        // The files before the failing one are factory copies already: say
        // which were put back, and read the tables as they now are.
        std::string step = "二次製品の規格を初期設定に戻せませんでした（戻したファイル：";
        for (std::size_t k = 0; k < replaced; ++k)
            step += (k > 0 ? "、" : "") + std::string(kPrecastCatalogueFiles[k]);
        step += replaced == 0 ? "なし）。" : "）。";
        ShowRunError(p_.Sink, step, e);
    }
    p_.Reactions.DataInitNijiData();
}

} // namespace tarvek::shell

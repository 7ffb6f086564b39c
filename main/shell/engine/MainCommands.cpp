#include "main/shell/engine/MainCommands.h"

// The commands' common ground: the catalogue file lists and their reset, and
// the checks every menu family runs before it opens a library (cost files,
// maintenance rates, reaction-body inputs). The families live beside this
// file, one per menu: MainCommandsCalculations, MainCommandsSettings,
// MainCommandsRetainingWall, MainCommandsAnchorInfo, MainCommandsHelp,
// MainCommandsReactionInfo and MainCommandsCost.

#include "anchorcalc/engine/clsAnchor.h"
#include "common/AtomicFile.h"
#include "common/FileError.h"
#include "main/shell/engine/HanInputCheck.h"
#include "reaction/engine/clsHanryoku.h"

#include <exception>
#include <string>
#include <utility>

namespace tarvek::shell {

const std::vector<std::string_view> kPrecastCatalogueFiles{
    "NijiPC.dat",  "NijiPUC.dat", "NijiFIT.dat",  "NijiFFU.dat",  "NijiKTB.dat", "NijiACR.dat",
    "NijiGET.dat", "NijiKAL.dat", "NijiRCC.dat",  "NijiKIT.dat",  "NijiDSC.dat", "NijiAPL.dat",
    "GRASP.dat",   "NijiAS.dat",  "NijiASRC.dat", "NijiESCON.dat"};
const std::vector<std::string_view> kAnchorCatalogueFiles{"dbTMST.sqlite", "dbTENDON.sqlite", "dbNAME.sqlite"};

namespace {

const anchor::typTENINF* FirstTendonWithoutMaintenanceRates(const anchor::typANCINF& design)
{
    const int used = anchor::UsedTendonCount(design);
    for (int i = 0; i < used; ++i) {
        const anchor::typTENINF& t = design.usrTENDON[static_cast<std::size_t>(i)];
        if (t.LiftoffIndex == -1 || t.FixingIndex == -1)
            return &t;
    }
    return nullptr;
}

} // namespace

std::optional<std::string> RestoreFileSet(const std::filesystem::path& factoryFolder,
                                          const std::filesystem::path& workingFolder,
                                          const std::vector<std::string_view>& names)
{
    std::vector<AtomicFile> copies;
    copies.reserve(names.size());
    std::string current;
    try {
        for (const std::string_view name : names) {
            current = std::string(name);
            const std::string bytes = readFileBytes(factoryFolder / name);
            AtomicFile copy(workingFolder / name);
            copy.append(bytes);
            copies.push_back(std::move(copy));
        }
    } catch (const std::exception& e) {
        // Every copy made so far is thrown away; no working file was touched.
        return current + "\r" + e.what();
    }
    for (std::size_t i = 0; i < copies.size(); ++i) {
        try {
            copies[i].commit();
        } catch (const std::exception& e) {
            return std::string(names[i]) + "\r" + e.what();
        }
    }
    return std::nullopt;
}

MainCommands::MainCommands(casedata::DesignCase& designCase, CaseRunState& run, MainCommandPartners partners,
                           ShellFolders folders, HelpAddresses addresses)
    : case_(&designCase), run_(&run), p_(partners), folders_(std::move(folders)), addresses_(std::move(addresses))
{
}

// ---- shared checks ---------------------------------------------------------------------

bool MainCommands::costFileMessage(std::string_view firstPart, const std::string& fileName)
{
    Message m;
    m.text = std::string(firstPart) + "H28年度版" + "対応でないため" + "\r" + "概算工事費の結果は出ません。" +
             "\r\r\n" + (folders_.UserData / "DirOrov" / fileName).string() + "\r\r" + "設定しなおしますか？";
    m.icon = MessageIcon::Information;
    m.buttons = MessageButtons::YesNo;
    m.defaultAnswer = MessageAnswer::Yes;
    return p_.Sink.show(m) == MessageAnswer::Yes;
}

// The price file, then the rate file; Yes to the message opens the
// estimate settings and ends the command (false).
bool MainCommands::passesCostFileTest()
{
    const estimate::typCOND_CHOICE& r = case_->RodoChoice;
    p_.Estimate.SetCondChoice(r);
    if (p_.Estimate.MTFileListExist() == 0) {
        if (costFileMessage("単価ファイルが見つからないか、", r.strFileNameT)) {
            cmdCommon_Click(2);
            return false;
        }
        return true;
    }
    if (p_.Estimate.BugaFileListExist() == 0) {
        if (costFileMessage("歩掛ファイルが見つからないか、", r.strFileNameB)) {
            cmdCommon_Click(2);
            return false;
        }
    }
    return true;
}

bool MainCommands::maintenanceValuesMissing() const
{
    const estimate::typCOND_CHOICE& r = case_->RodoChoice;
    if (r.IsIjikanri != -1)
        return false;
    return r.LiftoffCount == -1 || FirstTendonWithoutMaintenanceRates(case_->AnchorDesign) != nullptr;
}

void MainCommands::tellAndOpenEstimateSettings(const std::string& missing)
{
    Message m;
    m.text = missing + "\r" + "設定しなおしてください。";
    m.icon = MessageIcon::Information;
    p_.Sink.show(m);
    cmdCommon_Click(2);
}

std::int16_t MainCommands::CheckHanInputValues() const
{
    return shell::CheckHanInputValues(case_->HanDesign, *case_->DesignSeinouKeisuu);
}

void MainCommands::showHanInputError(std::int16_t code)
{
    const reaction::typHanInf& han = case_->HanDesign;
    ShowHanInputError(p_.Sink, code, p_.Reactions.PGetNameWakuzai(han.Type_Han, han.FukitukeZai));
}

bool MainCommands::askYesNo(const std::string& text)
{
    Message m;
    m.text = text;
    m.icon = MessageIcon::Information;
    m.buttons = MessageButtons::YesNo;
    m.defaultAnswer = MessageAnswer::Yes;
    return p_.Sink.show(m) == MessageAnswer::Yes;
}

} // namespace tarvek::shell

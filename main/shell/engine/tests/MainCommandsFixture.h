#pragma once
// The main window's commands on a fresh case, with the two libraries real
// (their windows scripted) and every other part of the program a fake that
// records what it was asked.

#include "main/shell/engine/MainCommands.h"

#include "anchorcalc/engine/AnchorWindows.h"
#include "anchorcalc/engine/clsAnchor.h"
#include "anchorcalc/tests/AnchorStateAccess.h"
#include "reaction/engine/HanryokuWindows.h"
#include "reaction/engine/clsHanryoku.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace tarvek::shell::commands_fixture {

class ScriptedSink : public MessageSink {
public:
    MessageAnswer show(const Message& m) override
    {
        messages.push_back(m);
        if (answers.empty())
            return m.defaultAnswer;
        const MessageAnswer a = answers.front();
        answers.pop_front();
        return a;
    }
    std::vector<std::string> texts() const
    {
        std::vector<std::string> t;
        for (const Message& m : messages)
            t.push_back(m.text);
        return t;
    }
    std::vector<Message> messages;
    std::deque<MessageAnswer> answers;
};

// How the anchor conditions form is left.
struct ConditionsExit {
    bool ok = false;
    std::uint8_t closeFlag = 0; // 2 calculation, 3 reaction settings, 4 automatic
    std::int16_t closed1 = -1;  // the result dialog's close state it leaves (-1: untouched)
};

class FakeAnchorWindows : public anchor::AnchorWindows {
public:
    explicit FakeAnchorWindows(anchor::clsAnchor& lib) : lib_(&lib) {}
    bool ShowConditionsForm(anchor::clsAnchor&) override
    {
        ++conditionsShown;
        anchor::AnchorState& s = anchor::MutableState(*lib_);
        if (script.empty()) {
            s.ConditionsCloseCode = 0;
            return false;
        }
        const ConditionsExit e = script.front();
        script.pop_front();
        s.ConditionsCloseCode = e.closeFlag;
        if (e.closed1 >= 0)
            s.Closed1 = static_cast<std::uint8_t>(e.closed1);
        return e.ok;
    }
    void ShowResultDialog(anchor::ResultSession&) override { ++resultShown; }
    void ShowLengthDialog(anchor::ResultSession&, std::int16_t, std::int16_t) override {}
    void ShowCriteriaEditor(anchor::clsAnchor&, anchor::CriteriaEditor editor) override { editors.push_back(editor); }
    void ShowSearchConditionTable(anchor::clsAnchor&, catalogdb::CatalogDatabase&) override {}
    void ShowReportPreview(anchor::clsAnchor&) override {}
    std::int16_t OutputReportDoc(anchor::clsAnchor&, std::int32_t) override { return 0; }

    std::deque<ConditionsExit> script;
    int conditionsShown = 0;
    int resultShown = 0;
    std::vector<anchor::CriteriaEditor> editors;

private:
    anchor::clsAnchor* lib_;
};

class FakeHanWindows : public reaction::HanryokuWindows {
public:
    bool ShowSettingDialog(reaction::clsHanryoku&) override
    {
        ++settingShown;
        return settingOk;
    }
    void ShowCalcDialog(reaction::clsHanryoku&, reaction::CalcDialog) override { ++calcShown; }
    bool ShowSteelWaleDialog(reaction::clsHanryoku&) override
    {
        ++steelWaleShown;
        return steelWaleOk;
    }
    void ShowAllowableStressResult(reaction::clsHanryoku&, std::int16_t) override {}
    void ShowLimitStateResult(reaction::clsHanryoku&, std::int16_t) override {}
    void ShowGraspResult(reaction::clsHanryoku&) override {}
    void ShowProductResult(reaction::clsHanryoku&) override {}
    void ShowSteelTableEditor(reaction::clsHanryoku&, reaction::SteelTableEditor) override { ++steelTables; }
    void ShowSafetyFactorEditor(reaction::clsHanryoku&, const std::string&) override {}
    void ShowConcreteAllowableEditor(reaction::clsHanryoku&) override {}
    void ShowSteelAllowableEditor(reaction::clsHanryoku&) override {}
    void ShowGroundBearingEditor(reaction::clsHanryoku&) override {}
    void ShowProductCatalogueEditor(reaction::clsHanryoku&, std::int16_t index, bool,
                                    std::optional<std::int16_t>) override
    {
        products.push_back(index);
    }
    bool ShowBoxOutDialog(reaction::clsHanryoku&, float&, bool) override { return false; }
    void ShowHtmlExplanation(reaction::clsHanryoku&, std::int16_t) override {}
    bool ShowStandardFrameSections(reaction::clsHanryoku&, std::int16_t, bool, bool, bool) override { return framesOk; }

    bool settingOk = false;
    bool steelWaleOk = false;
    bool framesOk = false;
    int settingShown = 0;
    int calcShown = 0;
    int steelWaleShown = 0;
    int steelTables = 0;
    std::vector<std::int16_t> products;
};

class FakeEstimate : public EstimateSettingsStandIn {
public:
    explicit FakeEstimate(MessageSink& sink) : EstimateSettingsStandIn(sink, {}) {}
    std::uint8_t MTFileListExist() override
    {
        calls.emplace_back("MTFileListExist");
        return priceOk ? 1 : 0;
    }
    std::uint8_t BugaFileListExist() override
    {
        calls.emplace_back("BugaFileListExist");
        return rateOk ? 1 : 0;
    }
    std::int16_t Jouken_Show() override
    {
        calls.emplace_back("Jouken_Show");
        return joukenAnswer;
    }
    void SetCondChoice(const estimate::typCOND_CHOICE& choice) override
    {
        calls.push_back("SetCondChoice " + choice.strFileNameB);
        EstimateSettingsStandIn::SetCondChoice(choice);
    }
    void BugaA1_Show() override { calls.emplace_back("BugaA1_Show"); }
    void BugaA3_Show() override { calls.emplace_back("BugaA3_Show"); }
    void BugaIjikanri_Show() override { calls.emplace_back("BugaIjikanri_Show"); }
    void Buzai_Show() override { calls.emplace_back("Buzai_Show"); }
    void Tanka_Show(std::int16_t page) override { calls.push_back("Tanka_Show " + std::to_string(page)); }
    void SetCondAnclist(const std::vector<estimate::typCOND_ANCLIST>& slope,
                        const std::vector<estimate::typCOND_ANCLIST>& retaining) override
    {
        slopeList = slope;
        retainingList = retaining;
        EstimateSettingsStandIn::SetCondAnclist(slope, retaining);
    }

    bool priceOk = true;
    bool rateOk = true;
    std::int16_t joukenAnswer = 0;
    std::vector<std::string> calls;
    std::vector<estimate::typCOND_ANCLIST> slopeList;
    std::vector<estimate::typCOND_ANCLIST> retainingList;
};

class FakeQuantities : public QuantityCostBridgeStandIn {
public:
    explicit FakeQuantities(MessageSink& sink) : QuantityCostBridgeStandIn(sink) {}
    bool ShowQuantityConditions(casedata::CDataSuuryouJyouken&) override
    {
        ++quantityShown;
        return false;
    }
    void RunCostEstimate(std::int16_t, std::int16_t kind, std::int16_t, std::int16_t, std::int16_t) override
    {
        estimates.push_back(kind);
    }
    bool ShowSoilClassesOf(casedata::CostCondTable&, std::int16_t count) override
    {
        soilCounts.push_back(count);
        return soilOk;
    }
    int quantityShown = 0;
    bool soilOk = false;
    std::vector<std::int16_t> estimates;
    std::vector<std::int16_t> soilCounts;
};

class FakeAutoCalc : public AutoCalcWindow {
public:
    bool ShowKept() override
    {
        ++keptShown;
        return true;
    }
    bool Show(bool) override
    {
        ++shown;
        return true;
    }
    void ClearKekkaList() override {}
    int keptShown = 0;
    int shown = 0;
};

// The print settings dialog: answers as told, giving `flag` back after OK.
class FakeMainReports : public MainReports {
public:
    std::int16_t ShowPrintSettings(std::int16_t& pageNumbers) override
    {
        shownWith.push_back(pageNumbers);
        if (answer == -1)
            pageNumbers = flag;
        return answer;
    }
    std::int16_t answer = 0;
    std::int16_t flag = 0;
    std::vector<std::int16_t> shownWith;
};

class FakeShellWindows : public ShellWindows {
public:
    std::int16_t ShowAnchorCalc(AnchorCalcCase& calc) override
    {
        ++anchorCalcShown;
        if (anchorCalcTyping)
            anchorCalcTyping(calc);
        return anchorCalcResult;
    }
    void ShowOverview() override {}
    void ShowVersion() override {}
    void ShowRequiredForceExplanation() override { ++explanations; }
    bool OpenDocument(const std::filesystem::path& file) override
    {
        documents.push_back(file);
        return documentOpens;
    }
    void OpenWebPage(const std::string& address) override { pages.push_back(address); }
    bool StartDetached(const ExternalCommand&) override { return true; }
    void SetMainWindowEnabled(bool enabled) override { mainEnabled = enabled; }
    void RemoveTaskbarButton() override {}

    std::int16_t anchorCalcResult = 0;
    std::function<void(AnchorCalcCase&)> anchorCalcTyping; // what the user types there
    int anchorCalcShown = 0;
    int explanations = 0;
    bool documentOpens = true;
    bool mainEnabled = true;
    std::vector<std::filesystem::path> documents;
    std::vector<std::string> pages;
};

class MainCommandsTest : public ::testing::Test {
protected:
    MainCommandsTest()
    {
        anchors.SetWindows(&anchorWindows);
        reactions.SetWindows(&hanWindows);
        designCase.RodoChoice.strFileNameT = "Tanka.t140";
        designCase.RodoChoice.strFileNameB = "Bugakari.b140";
        // Neither relocation nor scaffold counted unless a test asks.
        designCase.RodoChoice.IsIsetu = 0;
        designCase.RodoChoice.IsAshiba = 0;
    }

    // A slope tendon of the case at entry i.
    void addTendon(anchor::typANCINF& design, std::int16_t code, std::int16_t meCode, std::int16_t type)
    {
        anchor::typTENINF& t = design.usrTENDON[static_cast<std::size_t>(design.intTendonNum)];
        t.intCode = code;
        t.intMeCode = meCode;
        t.intStaNo = type;
        ++design.intTendonNum;
    }

    ScriptedSink sink;
    anchor::clsAnchor anchors{sink};
    FakeAnchorWindows anchorWindows{anchors};
    reaction::clsHanryoku reactions{sink};
    FakeHanWindows hanWindows;
    FakeEstimate estimate{sink};
    FakeQuantities quantities{sink};
    LayoutRowsStandIn rows;
    FakeAutoCalc autoCalc;
    FakeMainReports reports;
    FakeShellWindows windows;
    test_support::ScratchDir scratch;
    casedata::DesignCase designCase;
    CaseRunState run;
    MainCommands commands{
        designCase, run,
        MainCommandPartners{anchors, reactions, estimate, quantities, rows, autoCalc, reports, windows, sink},
        ShellFolders{scratch / "factory", scratch / "user", scratch / "Manual", scratch / "bin"}};
};

} // namespace tarvek::shell::commands_fixture

#pragma once
// The plan behind the quantity file fixture data/tmpDR5_two_types.xml, which
// TARVEK14's quantity reader test reads as well, and the CAD link's test
// peers: a PeerLink that shows the windows a test names and keeps the mail
// it is sent, and a DDE client whose conversation the test scripts.

#include "cad/slopecommands/engine/anchorplan/AncType.h"
#include "cad/slopecommands/engine/anchorplan/Anchor.h"
#include "cad/slopecommands/engine/common/Unset.h"

#include "platform/cadhost/engine/PeerLink.h"

#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tarvek::cad::slope::link_fixtures {

inline std::filesystem::path QuantityFixturePath()
{
    return std::filesystem::path(TARVEK_SOURCE_DIR) / "cad/slopecommands/tests/anchorplan/data/tmpDR5_two_types.xml";
}

// Extra length 1.5, body length 4.5, no design load, drilling diameter 135;
// types A1 (3 anchors, 0.5, soils 11.5 / - / 2.0) and Ａタイプ (2 anchors,
// 0.45 and soils 8.04 / 1.06 written to a tenth); the total row is not
// written.
inline void FillQuantityPlan(CAncArray& anchors, CAncTypeArray& types)
{
    anchors.m_dYotyou = 1.5;
    anchors.m_dAncTaityou = 4.5;
    anchors.m_dKajyuu = kUnsetDouble;
    anchors.m_nSakukoukei = 135;
    anchors.m_strKouzai = "PC鋼より線";
    anchors.m_strKouhou = "SEEE工法 & F";
    anchors.m_strKikaku = "";
    anchors.m_strYobina = "F70TA";
    auto a1 = std::make_unique<CAncType>();
    a1->m_strTypeName = "A1";
    a1->m_nHonsu = 3;
    a1->m_dHanAtusa = 0.5;
    a1->m_dSoil = {11.5, kUnsetDouble, 2.0, kUnsetDouble, kUnsetDouble};
    types.Add(std::move(a1));
    auto a2 = std::make_unique<CAncType>();
    a2->m_strTypeName = "Ａタイプ";
    a2->m_nHonsu = 2;
    a2->m_dHanAtusa = 0.45;
    a2->m_dSoil = {8.04, kUnsetDouble, kUnsetDouble, 1.06, kUnsetDouble};
    types.Add(std::move(a2));
    types.m_total.m_strTypeName = "合計";
    types.m_total.m_nHonsu = 5;
}

// `count` plain types named T1, T2, ...
inline void FillTypes(CAncTypeArray& types, int count)
{
    for (int i = 0; i < count; ++i) {
        auto t = std::make_unique<CAncType>();
        t->m_strTypeName = "T" + std::to_string(i + 1);
        t->m_nHonsu = 1;
        types.Add(std::move(t));
    }
}

class LinkTestPeers final : public PeerLink {
public:
    int CountWindows(const std::string& title) override
    {
        int n = 0;
        for (const std::string& w : windows)
            n += w.find(title) != std::string::npos ? 1 : 0;
        return n;
    }
    PeerWindow FindWindow(const std::string& title) override
    {
        ++findCalls;
        if (closeAfterFinds >= 0 && findCalls > closeAfterFinds)
            windows.clear();
        for (std::size_t i = 0; i < windows.size(); ++i) {
            if (windows[i].find(title) != std::string::npos)
                return i + 1;
        }
        return 0;
    }
    bool BringToFront(const std::string& title, const std::string&) override
    {
        raised.push_back(title);
        return CountWindows(title) > 0;
    }
    bool SendMail(const std::string& slot, const std::string& bytes) override
    {
        if (!listening)
            return false;
        mail.push_back({slot, bytes});
        return true;
    }

    std::vector<std::string> windows;
    // FindWindow finds nothing any more after this many calls (-1: never).
    int closeAfterFinds = -1;
    int findCalls = 0;
    bool listening = false;
    std::vector<std::string> raised;
    struct Mail {
        std::string slot;
        std::string bytes;
    };
    std::vector<Mail> mail;
};

// A conversation the test scripts: how many connection attempts fail, how
// many polls pass before the answer arrives (-1: never), and the answer.
class LinkTestDde final : public CDDEOperations {
public:
    struct Script {
        bool starts = true;
        int failedConnects = 0;
        int pollsBeforeAnswer = 0;
        std::string answer;
    };
    LinkTestDde(Script script, std::vector<std::string>& calls) : script_(std::move(script)), calls_(calls) {}
    int DDEcreateProcess(const std::string& path, const std::string& arguments) override
    {
        calls_.push_back("create " + path + arguments);
        return script_.starts ? 1 : 0;
    }
    int DDEinitiate() override
    {
        calls_.push_back("initiate");
        if (script_.failedConnects > 0) {
            --script_.failedConnects;
            return 0;
        }
        return 1;
    }
    int callDDEexecute(const std::string& command) override
    {
        calls_.push_back("execute " + command);
        return 1;
    }
    int callDDEpoke(const std::string& item, const std::string& text) override
    {
        calls_.push_back("poke " + item + " " + text);
        return 1;
    }
    int callDDEstartadvice(const std::string& item, std::string&) override
    {
        calls_.push_back("startadvice " + item);
        return 1;
    }
    int callDDEgetadvice(std::string& text) override
    {
        calls_.push_back("getadvice");
        text = script_.answer;
        return 1;
    }
    int callDDEstopadvice(const std::string& item) override
    {
        calls_.push_back("stopadvice " + item);
        return 1;
    }
    int GetAdviceFlag() override
    {
        if (script_.pollsBeforeAnswer < 0)
            return 0;
        if (script_.pollsBeforeAnswer > 0) {
            --script_.pollsBeforeAnswer;
            return 0;
        }
        return 1;
    }
    void DDEterminate() override { calls_.push_back("terminate"); }

private:
    Script script_;
    std::vector<std::string>& calls_;
};

} // namespace tarvek::cad::slope::link_fixtures

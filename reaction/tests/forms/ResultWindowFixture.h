#pragma once
// What the result windows' tests share: a library in SI units with a
// scratch folder for its hand-off files, a message sink that records, the
// test's fake in place of the report driver while the test runs, and an
// estimate program that keeps every cost file it is handed.

#include "common/MessageSink.h"
#include "common/NotAvailable.h"
#include "reaction/engine/CDataUragome.h"
#include "reaction/engine/clsHanryoku.h"
#include "reaction/forms/results/ResultOutputs.h"
#include "reaction/tests/HanryokuStateAccess.h"
#include "testsupport/ScratchDir.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace tarvek::reaction::forms::testkit {

class RecordingEstimate : public GaisanLink {
public:
    void Soukatsu_Show_fromHan(const std::filesystem::path& file) override
    {
        std::ifstream in(file, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        contents.push_back(s.str());
    }
    void TankaUragome_Show_fromHan(std::int16_t) override {}
    void SekouryouUragome_Show_fromHan(std::int16_t) override {}
    void UragomeTanka_Show_fromHan() override {}
    std::vector<std::string> contents;
};

template <class Reports> class ResultWindowFixture : public ::testing::Test {
protected:
    ResultWindowFixture()
    {
        SetResultReports(&reports);
        HanryokuState& st = MutableState(lib);
        st.UnitType = 1;
        st.TemporaryPath = scratch.path();
    }
    ~ResultWindowFixture() override { SetResultReports(nullptr); }

    // The estimate the cost hand-off goes to, with the back-fill record the
    // hand-off reads.
    void connectEstimate(const std::shared_ptr<RecordingEstimate>& estimate)
    {
        HanryokuState& st = MutableState(lib);
        st.CurUragome = std::make_shared<CDataUragome>();
        st.GaisanObject = estimate;
    }

    template <class Window> QPushButton& button(Window& w, const char* name)
    {
        return *w.template findChild<QPushButton*>(name);
    }

    test_support::ScratchDir scratch;
    RecordingMessageSink sink;
    clsHanryoku lib{sink};
    Reports reports;
};

} // namespace tarvek::reaction::forms::testkit

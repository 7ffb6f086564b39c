// The CAD program's anchor command: the quantity conditions it left beside
// the program come in before the quantity-conditions form opens, and parts
// not built yet leave the program on its new case.

#include "main/shell/engine/StartSequence.h"

#include "MainCommandsFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tarvek::shell::cad_link_start_test {

using commands_fixture::MainCommandsTest;

// Records what the link was asked, and whether the form had opened by then.
class FakeCadLink : public CadLink {
public:
    explicit FakeCadLink(const int& formsShown) : formsShown_(&formsShown) {}
    bool ReadQuantityXml(const std::filesystem::path& file, casedata::CDataSuuryouJyouken& conditions) override
    {
        files.push_back(file);
        target = &conditions;
        formsShownAtRead = *formsShown_;
        return true;
    }
    std::vector<std::filesystem::path> files;
    casedata::CDataSuuryouJyouken* target = nullptr;
    int formsShownAtRead = -1;

private:
    const int* formsShown_;
};

class CadLinkStart : public MainCommandsTest {
protected:
    std::filesystem::path programDir() const { return scratch / "bin"; }
    FakeCadLink link{quantities.quantityShown};
};

TEST_F(CadLinkStart, ReadsTheCadProgramsFileIntoTheCaseBeforeTheFormOpens)
{
    const std::filesystem::path file = scratch.put("bin/tmpDR5.XML", "<xml/>");
    OpenCadLinkQuantities(programDir(), link, designCase, commands);
    ASSERT_EQ(link.files, std::vector<std::filesystem::path>{file});
    EXPECT_EQ(link.target, designCase.DesignQuantityConditions.get());
    EXPECT_EQ(link.formsShownAtRead, 0);
    EXPECT_EQ(quantities.quantityShown, 1);
}

// Without the file in the folder the form opens on the new case's
// conditions; the CAD program may spell the name in either case.
TEST_F(CadLinkStart, WithoutTheFileTheFormOpensOnTheDefaults)
{
    scratch.put("tmpDR5.XML", "<xml/>");
    OpenCadLinkQuantities(programDir(), link, designCase, commands);
    EXPECT_TRUE(link.files.empty());
    EXPECT_EQ(quantities.quantityShown, 1);
    scratch.put("bin/tmpdr5.xml", "<xml/>");
    OpenCadLinkQuantities(programDir(), link, designCase, commands);
    EXPECT_EQ(link.files.size(), 1u);
}

// A link that is off names no folder: nothing is read from wherever the
// program runs, and the form still opens.
TEST_F(CadLinkStart, WithTheLinkOffNothingIsReadAndTheFormOpens)
{
    scratch.put("tmpDR5.XML", "<xml/>");
    const std::filesystem::path here = std::filesystem::current_path();
    std::filesystem::current_path(scratch.path());
    OpenCadLinkQuantities({}, link, designCase, commands);
    std::filesystem::current_path(here);
    EXPECT_TRUE(link.files.empty());
    EXPECT_EQ(quantities.quantityShown, 1);
}

// Until the CAD link and the quantity windows exist, each says so once and
// the program goes on with its new, unchanged case.
TEST_F(CadLinkStart, TheStandInsSayTheyAreMissingAndTheCaseStaysNew)
{
    scratch.put("bin/tmpDR5.XML", "<xml/>");
    CadLinkStandIn standInLink(sink);
    QuantityCostBridgeStandIn standInQuantities(sink);
    MainCommands cadCommands{
        designCase, run,
        MainCommandPartners{anchors, reactions, estimate, standInQuantities, rows, autoCalc, reports, windows, sink},
        ShellFolders{scratch / "factory", scratch / "user", scratch / "Manual", programDir()}};
    const casedata::CDataSuuryouJyouken* conditions = designCase.DesignQuantityConditions.get();

    OpenCadLinkQuantities(programDir(), standInLink, designCase, cadCommands);

    EXPECT_EQ(sink.texts(),
              (std::vector<std::string>{"この画面はまだ使用できません。", "この画面はまだ使用できません。"}));
    EXPECT_EQ(designCase.DesignQuantityConditions.get(), conditions);
    EXPECT_EQ(designCase.DesignChanged, 0);
    EXPECT_EQ(designCase.AutoDesignChanged, 0);
}

} // namespace tarvek::shell::cad_link_start_test

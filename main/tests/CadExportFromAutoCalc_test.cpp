// The CAD export end to end, offscreen: a started program, a case with a
// section and a finished search (both libraries on the factory catalogues),
// the automatic-calculation window's "データ互換" → CAD with the dialog's
// defaults, "出力" as .dxf and as .dvx. The DXF passes ezdxf's audit and
// carries the eleven export layers with the structures on "Kouzoubutsu" and
// the annotations on "Kouzoubutsu-Text"; the .dvx reads back as drawn; the
// SXF files (.sfc and .p21) keep the rules of SXF and read back with the
// entities of the DXF file.

#include "cad/drawingcontrol/engine/Ct_dr5gen6Ctrl.h"
#include "common/FileError.h"
#include "common/MessageSink.h"
#include "main/cadlink/forms/DlgExportCAD.h"
#include "main/data/DesignCase.h"
#include "main/data/SectionData.h"
#include "main/section/engine/tests/SectionLineSupport.h"
#include "main/shell/AnchorSession.h"
#include "main/shell/AutoCalcWindowImpl.h"
#include "main/shell/MainWindowPieces.h"
#include "main/shell/ProgramCase.h"
#include "main/shell/ReactionSession.h"
#include "main/shell/ShellLayoutSearch.h"
#include "main/shell/Startup.h"
#include "main/shell/frmMainMenu.h"
#include "main/tests/SearchableCase.h"
#include "platform/cadhost/tests/EzdxfRunner.h"
#include "platform/sxf/P21File.h"
#include "platform/sxf/SfcFile.h"
#include "platform/sxf/StepFile.h"
#include "platform/sxf/SxfRules.h"
#include "reaction/engine/HanRecords.h"
#include "reaction/engine/clsHanryoku.h"
#include "reaction/tests/AllowableStressBodies.h"
#include "testsupport/ScratchDir.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>

#include "platform/cadhost/engine/ProgramServices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>

namespace tarvek::shell {
namespace {

using section::testlines::SetSectionLine;

class CadExportQuietView : public section::SearchProgressView {
public:
    int patterns = 0;
    void SetProgressBarVisible(bool) override {}
    void SetProgressRange(int) override {}
    void SetProgressValue(int) override {}
    void ProcessEvents() override {}
    void ShowSearchResult(const section::SearchResultFigures&) override {}
    void ShowSearchPattern(const section::DisplayList&) override { ++patterns; }
};

// Each layer and, per layer, the kinds of its entities.
constexpr const char* kCadExportAuditScript = R"PY(
import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
for e in auditor.errors:
    print('error', e.code, e.message)
for f in auditor.fixes:
    print('fix', f.code, f.message)
for layer in doc.layers:
    print('layer', layer.dxf.name)
for e in doc.modelspace():
    print('entity', e.dxf.layer, e.dxftype())
)PY";

class CadExportFromAutoCalc : public ::testing::Test {
protected:
    void SetUp() override
    {
        prepareApplication();
        paths_.emplace(root_ / "bin", TARVEK_FACTORY_DATA_DIR, root_ / "user", root_.path());
        started_ = startProgram(*paths_);
        ASSERT_TRUE(started_.mainWindow) << started_.environmentError.toStdString();
        started_.mainWindow->setCommandMessages(&sink_);
        started_.windowPieces->AutoCalcPartner().SetMessages(&sink_);
        ASSERT_NE(started_.windowPieces->LayoutSearchPartner(), nullptr);

        configure(started_.programCase->Case());
        section::SearchProgress progress;
        CadExportQuietView view;
        started_.windowPieces->LayoutSearchPartner()->Run(progress, view);
        ASSERT_GT(started_.programCase->Case().SearchTables.StoredResultCount, 0);
        started_.programCase->Case().LayoutSearchStarted = -1;
        ASSERT_TRUE(started_.windowPieces->AutoCalcPartner().Show(false));
        QCoreApplication::processEvents();
    }

    // A slope of one range, a cross block, two tendons, one spacing, three
    // rows and three inclinations.
    void configure(casedata::DesignCase& c)
    {
        started_.anchors->Library().Set_pintUnit(1);
        test_cases::ConfigureSearchableCase(c, started_.reactions->Library());
    }

    section::coordinate_INPUT* autoCalc() { return started_.windowPieces->AutoCalcPartner().Window(); }

    test_support::ScratchDir root_;
    std::optional<AppPaths> paths_;
    StartResult started_;
    RecordingMessageSink sink_;
};

// Each export layer's entity count as a control reads the file back.
std::map<std::string, std::int32_t> CadExportCountsByLayer(const std::string& path)
{
    cad::Ct_dr5gen6Ctrl reader;
    reader.SetPropScale(100);
    EXPECT_EQ(reader.LoadFile(path), 1) << path;
    EXPECT_TRUE(reader.LastFailure().empty()) << reader.LastFailure();
    std::map<std::string, std::int32_t> counts;
    cad::QueryRecord record;
    for (const char* name : {"Tikeisen", "Tisoumei", "Kouzoubutsu", "Kouzoubutsu-Text", "Norimen", "Grid", "Title",
                             "Pr", "TisouTable", "DL-Line", "Paper"})
        counts[name] = reader.PreQueryShape(&record, 1, name);
    counts[""] = reader.PreQueryShape(&record, 0, "");
    return counts;
}

// "データ互換" → CAD → "出力" once for each choice, with the dialog's
// defaults; the messages said.
std::vector<std::string> CadExportSaveAs(cadlink::CadExportWindow& exporter,
                                         const std::vector<cadlink::CadSaveChoice>& choices,
                                         section::coordinate_INPUT* autoCalc, RecordingMessageSink& sink)
{
    exporter.SetMessages(&sink);
    std::size_t asked = 0;
    exporter.SetSaveAsker([&](QWidget*) -> std::optional<cadlink::CadSaveChoice> {
        if (asked >= choices.size())
            return std::nullopt;
        return choices[asked++];
    });
    exporter.SetRunDialog([&](cadlink::DlgExportCAD& d) {
        for (std::size_t i = 0; i < choices.size(); ++i)
            d.findChild<QPushButton*>("OKButton")->click();
    });
    QTimer::singleShot(0, [] {
        if (QWidget* chooser = QApplication::activeModalWidget())
            chooser->findChild<QAbstractButton*>("CmdDROVA5")->click();
    });
    autoCalc->findChild<QAbstractButton*>("TvFBTavikFile")->click();
    EXPECT_EQ(asked, choices.size());
    std::vector<std::string> said;
    for (const Message& m : sink.messages)
        said.push_back(m.text);
    return said;
}

TEST_F(CadExportFromAutoCalc, DataExchangeToCadWritesSfcWithTheEntitiesOfItsDxf)
{
    ASSERT_NE(autoCalc(), nullptr);
    const std::string dxf = (root_ / "section.dxf").string();
    const std::string sfc = (root_ / "section").string();
    // The kind chosen gives the extension.
    const std::vector<std::string> said =
        CadExportSaveAs(started_.windowPieces->CadExportPartner(),
                        {cadlink::CadSaveChoice{dxf, 2}, cadlink::CadSaveChoice{sfc, 3}}, autoCalc(), sink_);
    EXPECT_EQ(said, (std::vector<std::string>{"CAD出力が完了しました。", "CAD出力が完了しました。"}));

    const std::map<std::string, std::int32_t> fromDxf = CadExportCountsByLayer(dxf);
    EXPECT_GT(fromDxf.at(""), 0);
    EXPECT_GT(fromDxf.at("Kouzoubutsu"), 0);
    const sxf::SxfDocument written = sxf::loadSfc(sfc + ".sfc");
    EXPECT_FALSE(sxf::checkDocument(written).has_value());
    EXPECT_EQ(CadExportCountsByLayer(sfc + ".sfc"), fromDxf);
}

TEST_F(CadExportFromAutoCalc, DataExchangeToCadWritesP21WithTheEntitiesOfItsDxf)
{
    ASSERT_NE(autoCalc(), nullptr);
    const std::string dxf = (root_ / "section.dxf").string();
    const std::string p21 = (root_ / "section.p21").string();
    const std::vector<std::string> said =
        CadExportSaveAs(started_.windowPieces->CadExportPartner(),
                        {cadlink::CadSaveChoice{dxf, 2}, cadlink::CadSaveChoice{p21, 4}}, autoCalc(), sink_);
    ASSERT_EQ(said.size(), 2u);
    EXPECT_EQ(said[0], "CAD出力が完了しました。");
    EXPECT_EQ(said[1], "CAD出力が完了しました。");
    const std::string bytes = readFileBytes(p21);
    EXPECT_NO_THROW((void)sxf::readStepFile(bytes, "section.p21"));
    EXPECT_FALSE(sxf::checkDocument(sxf::readP21(bytes, "section.p21")).has_value());
    EXPECT_EQ(CadExportCountsByLayer(p21), CadExportCountsByLayer(dxf));
}

// DWG goes through the converter that the CAD program's setting names in its
// profile, ZelWin.ini of the same user data folder (here the stand-in of
// the ODA File Converter, writing release 2007 and the DXF it was given).
TEST_F(CadExportFromAutoCalc, DataExchangeToCadWritesDwgThroughTheConverterOfTheCadProgramsSetting)
{
    ASSERT_NE(autoCalc(), nullptr);
    {
        cad::ProgramServices services(root_ / "bin", root_ / "user", root_.path());
        services.SetDwgConverterPath((std::filesystem::path(TARVEK_SOURCE_DIR) /
                                      "cad/drawingcontrol/tests/data/dwg-converters/oda/ODAFileConverter")
                                         .string());
        ASSERT_TRUE(services.SaveProfile().empty());
    }
    const std::string dwg = (root_ / "section").string();
    const std::string dxf = (root_ / "section.dxf").string();
    const std::vector<std::string> said =
        CadExportSaveAs(started_.windowPieces->CadExportPartner(),
                        {cadlink::CadSaveChoice{dwg, 1}, cadlink::CadSaveChoice{dxf, 2}}, autoCalc(), sink_);
    EXPECT_EQ(said, (std::vector<std::string>{"CAD出力が完了しました。", "CAD出力が完了しました。"}));
    const std::string bytes = readFileBytes(dwg + ".dwg");
    ASSERT_EQ(bytes.substr(0, 6), "AC1021");
    // Both saves were of the same composed drawing.
    EXPECT_TRUE(bytes.substr(6) == readFileBytes(dxf));
}

TEST_F(CadExportFromAutoCalc, DataExchangeToCadWritesDxfAndDvxOfTheSectionAndItsResult)
{
    ASSERT_NE(autoCalc(), nullptr);
    cadlink::CadExportWindow& exporter = started_.windowPieces->CadExportPartner();
    exporter.SetMessages(&sink_);
    const std::string dxf = (root_ / "section.dxf").string();
    const std::string dvx = (root_ / "section").string();
    const std::string everything = (root_ / "everything.dxf").string();
    int asked = 0;
    exporter.SetSaveAsker([&](QWidget*) -> std::optional<cadlink::CadSaveChoice> {
        ++asked;
        if (asked == 1)
            return cadlink::CadSaveChoice{dxf, 2};
        if (asked == 2)
            return cadlink::CadSaveChoice{dvx, 0};
        return cadlink::CadSaveChoice{everything, 2};
    });
    bool opened = false;
    exporter.SetRunDialog([&](cadlink::DlgExportCAD& d) {
        opened = true;
        EXPECT_EQ(d.findChild<QComboBox*>("CmbScale")->currentText(), QStringLiteral("1:100"));
        d.findChild<QPushButton*>("OKButton")->click();
        d.findChild<QPushButton*>("OKButton")->click();
        // and once more with every layer
        d.findChild<QPushButton*>("CmdON")->click();
        d.findChild<QPushButton*>("OKButton")->click();
    });
    // the chooser of "データ互換" answers its CAD button
    QTimer::singleShot(0, [] {
        if (QWidget* chooser = QApplication::activeModalWidget())
            chooser->findChild<QAbstractButton*>("CmdDROVA5")->click();
    });
    autoCalc()->findChild<QAbstractButton*>("TvFBTavikFile")->click();
    ASSERT_TRUE(opened);
    EXPECT_EQ(asked, 3);
    ASSERT_EQ(sink_.messages.size(), 3u) << sink_.messages[0].text;
    for (const Message& m : sink_.messages)
        EXPECT_EQ(m.text, "CAD出力が完了しました。");
    EXPECT_EQ(started_.programCase->Case().CadExportActive, 0);

    // the drawing read back from the .dvx is the one composed (the last
    // composition, with every layer, is what the target holds now)
    cad::Ct_dr5gen6Ctrl reread;
    ASSERT_EQ(reread.LoadFile(dvx + ".dvx"), 1) << reread.LastFailure();
    const char* exportNames[] = {"Tikeisen", "Tisoumei", "Kouzoubutsu", "Kouzoubutsu-Text", "Norimen", "Grid",
                                 "Title",    "Pr",       "TisouTable",  "DL-Line",          "Paper"};
    for (std::int16_t layer = 0; layer <= 10; ++layer) {
        std::int32_t drawn = -1;
        std::int32_t read = -2;
        EXPECT_EQ(exporter.Target().GetLayerInfo(layer, &drawn), exportNames[layer]);
        EXPECT_EQ(reread.GetLayerInfo(layer, &read), exportNames[layer]) << layer;
        // the layers off by default hold nothing in the .dvx
        if (layer == 4 || layer == 5 || layer == 8)
            EXPECT_EQ(read, 0) << layer;
        else
            EXPECT_EQ(read, drawn) << layer;
    }

    const std::optional<std::string> python = cad::ezdxf_runner::Python();
    if (!python)
        GTEST_SKIP() << "python3 with ezdxf is not installed (python3-ezdxf)";
    const std::optional<std::string> all = cad::ezdxf_runner::Run({*python, "-c", kCadExportAuditScript, everything});
    ASSERT_TRUE(all.has_value()) << "ezdxf could not read the file";
    EXPECT_EQ(all->find("error"), std::string::npos) << *all;
    EXPECT_EQ(all->find("fix"), std::string::npos) << *all;
    for (const char* name : exportNames)
        EXPECT_NE(all->find(std::string("layer ") + name + "\n"), std::string::npos) << name;

    const std::optional<std::string> out = cad::ezdxf_runner::Run({*python, "-c", kCadExportAuditScript, dxf});
    ASSERT_TRUE(out.has_value()) << "ezdxf could not read the file";
    EXPECT_EQ(out->find("error"), std::string::npos) << *out;
    EXPECT_EQ(out->find("fix"), std::string::npos) << *out;
    // the DXF names the layers that carry entities: all but the three off
    for (std::size_t n = 0; n < std::size(exportNames); ++n) {
        const bool carried = n != 4 && n != 5 && n != 8;
        EXPECT_EQ(out->find(std::string("layer ") + exportNames[n] + "\n") != std::string::npos, carried)
            << exportNames[n];
    }
    std::map<std::string, std::map<std::string, int>> kinds;
    std::istringstream lines(*out);
    for (std::string word, layer, kind; lines >> word;) {
        if (word == "entity" && lines >> layer >> kind)
            ++kinds[layer][kind];
    }
    EXPECT_GT(kinds["Kouzoubutsu"]["LWPOLYLINE"] + kinds["Kouzoubutsu"]["LINE"] + kinds["Kouzoubutsu"]["POLYLINE"], 0);
    int annotations = 0;
    for (const auto& [kind, count] : kinds["Kouzoubutsu-Text"])
        annotations += count;
    EXPECT_GT(annotations, 0);
    EXPECT_GT(kinds["Kouzoubutsu-Text"]["DIMENSION"], 0);
    EXPECT_GT(kinds["Kouzoubutsu-Text"]["LEADER"], 0);
    EXPECT_GT(kinds["Tikeisen"].size(), 0u);
    EXPECT_GT(kinds["Paper"].size(), 0u);
    // layers off by default carry nothing
    EXPECT_EQ(kinds["Grid"].size(), 0u);
    EXPECT_EQ(kinds["TisouTable"].size(), 0u);
}

} // namespace
} // namespace tarvek::shell

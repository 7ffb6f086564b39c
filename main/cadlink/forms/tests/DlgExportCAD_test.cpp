// The CAD export dialog offscreen: what it shows at opening, the soil-table
// note, the automatic DL, the save under the chosen kind, the title kept for
// the next opening and the temporary drawing gone after closing.

#include "main/cadlink/forms/DlgExportCAD.h"

#include "cad/drawingcontrol/forms/Ct_dr5gen6Window.h"
#include "common/MessageSink.h"
#include "main/cadlink/engine/CadAnnotationLists.h"
#include "main/data/DesignCase.h"
#include "main/data/SectionData.h"
#include "platform/widgets/NumberBox.h"
#include "platform/widgets/SpreadGrid.h"
#include "testsupport/ScratchDir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace tarvek::cadlink {
namespace {

// The shown result: one structure line on layer 2 and one text.
class DlgExportShown : public section::ShownResultDrawing {
public:
    int redraws = 0;
    // Draws a line from (10, 130) to (20, 125) on layer 2 and a text on layer 3, and counts the
    // calls. It returns false when either of the two outputs is missing.
    bool RedrawShown(section::PatternDrawing& out) override
    {
        ++redraws;
        if (out.Cad == nullptr || out.Notes == nullptr)
            return false;
        // The line is drawn only when its layer is chosen for export, whereas the text is added
        // regardless of the layer choice.
        if (out.Cad->LayerExported(2)) {
            out.Cad->SetPropLayer(2);
            out.Cad->CreateLine();
            out.Cad->AddPoint(10, 130);
            out.Cad->AddPoint(20, 125);
            out.Cad->EntryShape();
        }
        layout::CadFontItem text;
        text.x = 12;
        text.Y = 128;
        text.StringValue = "1段目";
        text.TextAlign = 16;
        text.LayerNo = 3;
        out.Notes->AddFont(text);
        return true;
    }
};

// Runs the dialog without a user. The member order matters: `exporter` refers to `designCase` and
// `messages`, so it is declared after them and destroyed before them.
class DlgExportCADTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The export state is shared by the whole program. Without the reset, a title or a layer
        // choice of one test would show up in the next.
        TheCadExportState() = CadExportState{};
        section::SlopeSection& s = designCase.Section;
        s.SectionDrawRange = {0, 50, 100, 150};
        // A ground line of two points, (0, 140) and (50, 123.4). The automatic datum level the
        // tests expect, 120.0, lies just below the lower one.
        s.SectionLines(0, 0) = {0, 140};
        s.SectionLines(1, 0) = {50, 123.4};
        s.SectionLineCounts[0] = 2;
    }

    // Opens the dialog and acts on it instead of waiting for the user.
    void open(std::function<void(DlgExportCAD&)> act)
    {
        // `act` runs inside Show, so assertions in it see the live dialog. It is captured by
        // reference, which makes the stored function valid only during this call; each opening
        // sets a new one.
        exporter.SetRunDialog([&](DlgExportCAD& d) {
            // Noted while the session exists, because the path is needed after the dialog has
            // gone.
            temporary = d.Session().TemporaryFile();
            act(d);
        });
        exporter.Show(shown);
    }

    // Finds a widget by its object name, so renaming one in the dialog breaks these tests. The
    // result is null when name or type does not match, and the callers use it unchecked.
    template <class W> static W* child(DlgExportCAD& d, const char* name)
    {
        return d.findChild<W*>(QString::fromLatin1(name));
    }

    ::tarvek::test_support::ScratchDir scratch;
    casedata::DesignCase designCase = casedata::NewDesignCase(nullptr);
    RecordingMessageSink messages;
    CadExportWindow exporter{designCase, &messages, scratch.path(), nullptr};
    DlgExportShown shown;
    std::filesystem::path temporary;
};

TEST_F(DlgExportCADTest, OpeningShowsTheDefaults)
{
    open([](DlgExportCAD& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("CADへ書出し"));
        EXPECT_EQ(child<QComboBox>(d, "CmbPaperSize")->currentText(), QStringLiteral("A1 841 × 594"));
        EXPECT_EQ(child<QComboBox>(d, "CmbPaperSize")->count(), 13);
        EXPECT_EQ(child<QComboBox>(d, "CmbScale")->currentText(), QStringLiteral("1:100"));
        EXPECT_TRUE(child<QRadioButton>(d, "OptTable_0")->isChecked());
        EXPECT_TRUE(child<QCheckBox>(d, "ChkAutoDL")->isChecked());
        auto* dl = child<widgets::NumberBox>(d, "imNDL");
        // With the automatic datum on, the field shows the computed level but takes no input.
        EXPECT_FALSE(dl->isEnabled());
        EXPECT_EQ(dl->value(), std::optional<double>(120.0));
        // isHidden() tells whether the label itself was hidden. isVisible() would be false in any
        // case here, as the dialog is never shown.
        EXPECT_TRUE(child<QLabel>(d, "LblComment")->isHidden());
        widgets::SpreadGrid& list = d.LayerList();
        ASSERT_EQ(list.maxRows(), 11);
        // Rows count from 1 and the array from 0: rows 5, 6 and 9 start unchecked, the other eight
        // checked.
        const bool checked[] = {true, true, true, true, false, false, true, true, false, true, true};
        for (int row = 1; row <= 11; ++row)
            EXPECT_EQ(list.isChecked(1, row), checked[row - 1]) << row;
        EXPECT_EQ(list.text(2, 5), QStringLiteral("のり面範囲"));
        EXPECT_EQ(list.text(3, 4), QStringLiteral("Kouzoubutsu-Text"));
        // the preview shows the composed drawing: the frame on "Paper"
        std::int32_t frame = 0;
        d.Preview().Control().GetLayerInfo(10, &frame);
        EXPECT_EQ(frame, 1);
        auto* title = child<QLineEdit>(d, "imTTitle");
        // A label counts only if it has both the caption and the title field as its buddy.
        bool buddied = false;
        for (QLabel* label : d.findChildren<QLabel*>())
            buddied = buddied || (label->text() == QStringLiteral("タイトル") && label->buddy() == title);
        EXPECT_TRUE(buddied);
    });
    EXPECT_GE(shown.redraws, 1);
    EXPECT_TRUE(messages.messages.empty());
    // The case's flag must be back to 0 once the export has closed.
    EXPECT_EQ(designCase.CadExportActive, 0);
}

// Follows the note through a series of layer choices: shown with all layers on, hidden with all
// off, shown again with row 9 alone. Adding row 2 leaves it shown, and taking row 9 away hides it
// although row 2 is still on, so row 2 has no say in it.
TEST_F(DlgExportCADTest, SoilNoteAndTheLayerButtons)
{
    open([](DlgExportCAD& d) {
        auto* note = child<QLabel>(d, "LblComment");
        widgets::SpreadGrid& list = d.LayerList();
        child<QPushButton>(d, "CmdON")->click();
        EXPECT_FALSE(note->isHidden());
        EXPECT_TRUE(list.isChecked(1, 5));
        child<QPushButton>(d, "CmdOFF")->click();
        EXPECT_TRUE(note->isHidden());
        EXPECT_FALSE(list.isChecked(1, 1));
        list.setChecked(1, 9, true);
        // The check is set by code, so the signal of a user's click is sent by hand to make the
        // dialog take it over.
        emit list.buttonClicked(1, 9);
        EXPECT_FALSE(note->isHidden());
        list.setChecked(1, 2, true);
        emit list.buttonClicked(1, 2);
        EXPECT_FALSE(note->isHidden());
        list.setChecked(1, 9, false);
        emit list.buttonClicked(1, 9);
        EXPECT_TRUE(note->isHidden());
        // The shared state counts layers from 0: entry 1 is row 2, left on, and entry 8 is row 9,
        // switched off last.
        EXPECT_EQ(TheCadExportState().CadLayerOutput[1], 1);
        EXPECT_EQ(TheCadExportState().CadLayerOutput[8], 0);
    });
}

TEST_F(DlgExportCADTest, AutomaticDatumOffEnablesTheFieldAndOnPutsTheValueBack)
{
    open([](DlgExportCAD& d) {
        auto* automatic = child<QCheckBox>(d, "ChkAutoDL");
        auto* dl = child<widgets::NumberBox>(d, "imNDL");
        automatic->click();
        EXPECT_TRUE(dl->isEnabled());
        // Switching to manual keeps the computed level as the starting value.
        EXPECT_EQ(dl->value(), std::optional<double>(120.0));
        dl->setValue(std::optional<double>(77.0));
        // Going back to automatic discards the 77.0 typed in between, both in the field and in the
        // session's settings.
        automatic->click();
        EXPECT_FALSE(dl->isEnabled());
        EXPECT_EQ(dl->value(), std::optional<double>(120.0));
        EXPECT_DOUBLE_EQ(d.Session().Settings().DatumLevel, 120.0);
    });
}

// Three clicks give three answers: kind 2, kind 3 and a cancel. The cancel writes nothing and says
// nothing, hence three questions but two messages.
TEST_F(DlgExportCADTest, OutputSavesUnderTheChosenKindAndSaysSo)
{
    // The name has no extension, so the .dxf and .sfc of the files found come from the kind
    // chosen.
    const std::string base = (scratch / "section").string();
    int asked = 0;
    exporter.SetSaveAsker([&](QWidget*) -> std::optional<CadSaveChoice> {
        ++asked;
        if (asked == 1)
            return CadSaveChoice{base, 2};
        if (asked == 2)
            return CadSaveChoice{base, 3};
        return std::nullopt; // cancelled
    });
    open([](DlgExportCAD& d) {
        for (int i = 0; i < 3; ++i)
            child<QPushButton>(d, "OKButton")->click();
    });
    EXPECT_EQ(asked, 3);
    EXPECT_TRUE(std::filesystem::exists(base + ".dxf"));
    EXPECT_TRUE(std::filesystem::exists(base + ".sfc"));
    ASSERT_EQ(messages.messages.size(), 2u);
    EXPECT_EQ(messages.messages[0].text, "CAD出力が完了しました。");
    EXPECT_EQ(messages.messages[1].text, "CAD出力が完了しました。");
    // the structure and the text of the shown result are in the drawing saved
    std::int32_t structures = 0;
    std::int32_t texts = 0;
    // The hidden drawing belongs to the exporter and can still be read after the dialog has
    // closed. A count of 1 after two saves also shows that saving again does not add the shapes a
    // second time.
    exporter.Target().GetLayerInfo(2, &structures);
    exporter.Target().GetLayerInfo(3, &texts);
    EXPECT_EQ(structures, 1);
    EXPECT_EQ(texts, 1);
}

// The second kind is DWG: the control writes it through the converter (the
// stand-in of the drawing control's tests).
TEST_F(DlgExportCADTest, OutputSavesDwgThroughTheConverter)
{
    cad::DwgExchange exchange;
    exchange.searchPath =
        (std::filesystem::path(TARVEK_SOURCE_DIR) / "cad/drawingcontrol/tests/data/dwg-converters/oda").string();
    exchange.temporaryFolder = scratch.path();
    exporter.Target().SetDwgExchange(exchange);
    const std::string base = (scratch / "section").string();
    exporter.SetSaveAsker([&](QWidget*) -> std::optional<CadSaveChoice> { return CadSaveChoice{base, 1}; });
    open([](DlgExportCAD& d) { child<QPushButton>(d, "OKButton")->click(); });
    std::ifstream in(base + ".dwg", std::ios::binary);
    // Filled with null characters first: if the file is missing or too short, the comparison below
    // fails instead of reading stale text. A DWG file begins with a six-character version tag.
    std::string head(6, '\0');
    in.read(head.data(), 6);
    EXPECT_EQ(head, "AC1021");
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, "CAD出力が完了しました。");
}

TEST_F(DlgExportCADTest, TitleKeptForTheNextOpeningTemporaryDrawingGoneAfterClosing)
{
    open([](DlgExportCAD& d) {
        auto* title = child<QLineEdit>(d, "imTTitle");
        title->setFocus();
        title->setText(QStringLiteral("A-A断面"));
        // setText() sends neither of these signals, so both are sent by hand as typing and leaving
        // the field would.
        emit title->textEdited(title->text());
        emit title->editingFinished();
        child<QPushButton>(d, "CmdOFF")->click();
        child<QPushButton>(d, "CancelButton")->click();
    });
    EXPECT_FALSE(temporary.empty());
    EXPECT_EQ(temporary.parent_path(), scratch.path());
    // Checked after open() has returned, as the temporary drawing goes with the closing of the
    // dialog.
    EXPECT_FALSE(std::filesystem::exists(temporary));
    open([](DlgExportCAD& d) {
        EXPECT_EQ(child<QLineEdit>(d, "imTTitle")->text(), QStringLiteral("A-A断面"));
        // Only the title carries over: layer 1 is on again although the first opening ended with
        // all layers off.
        EXPECT_TRUE(d.LayerList().isChecked(1, 1));
    });
    EXPECT_EQ(TheCadExportState().CadExportTitle, "A-A断面");
}

TEST_F(DlgExportCADTest, AMissingGroundSurfaceIsSaidOncePerOpening)
{
    // A single point does not make a ground line, which is what triggers the message.
    designCase.Section.SectionLineCounts[0] = 1;
    open([](DlgExportCAD& d) {
        child<QComboBox>(d, "CmbScale")->setCurrentIndex(0);
        // setCurrentIndex() does not send `activated`, which stands for a choice by the user.
        // Together with the click on the table side, the settings change twice after opening, yet
        // one message is expected.
        emit child<QComboBox>(d, "CmbScale")->activated(0);
        child<QRadioButton>(d, "OptTable_1")->click();
    });
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, "地表線が入力されていません。");
}

} // namespace
} // namespace tarvek::cadlink

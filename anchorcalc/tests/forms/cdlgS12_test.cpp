// The plate and nut name editor on a scratch name catalogue: what it shows
// in each mode, an entry that counts when OK is pressed from its cell, and a
// Cancel or a failed save that changes nothing.

#include "anchorcalc/forms/cdlgS12.h"

#include "anchorcalc/engine/clsAnchor.h"
#include "anchorcalc/tests/AnchorStateAccess.h"
#include "anchorcalc/tests/CatalogFixture.h"
#include "anchorcalc/tests/forms/GridTyping.h"
#include "platform/widgets/SpreadGrid.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace tarvek::anchor::forms {
namespace {

using catalogdb::Value;
using widgets::SpreadGrid;

namespace fs = std::filesystem;
namespace catalog = tarvek::anchor::testing;

using catalog::fileBytes;

// Checks the name editor in its two modes, plates and nuts, against a scratch catalogue and the
// name row the library holds in memory. SetUp fills only the row in memory; each test creates the
// file itself, because the failure test needs one with a column missing. Entries are typed into
// the grid and left open, so OK or Cancel has to deal with the open cell. Results are then read
// from the file, from the dialog's saved list and from a second dialog.
class NameEditorWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(folder());
        lib.DataPath(dir.path());
        typNAMEINF& row = MutableState(lib).TendonEditor.CurNameRow;
        // The same key as in createFile() and cell(), so that the row in memory and the row in the
        // file are the same record.
        row.intCode = 1;
        row.intMeCode = 2;
        // The array counts from 0 and the names from 1: index 2 holds P3 and N3, matching columns
        // NM_PLATE3 and NM_NAT3.
        for (int p = 0; p < kNameVariantCount; ++p) {
            row.strPlate[static_cast<std::size_t>(p)] = "P" + std::to_string(p + 1);
            row.strNat[static_cast<std::size_t>(p)] = "N" + std::to_string(p + 1);
        }
    }

    void createFile()
    {
        catalog::Row row{{"NM_CODE", 1}, {"NM_MECODE", 2}};
        for (int p = 1; p <= kNameVariantCount; ++p) {
            row.emplace_back(NumberedColumn("NM_PLATE", p), "P" + std::to_string(p));
            row.emplace_back(NumberedColumn("NM_NAT", p), "N" + std::to_string(p));
        }
        catalog::createCatalogue(folder(), kNameFileName, NameSchema(), {row});
    }

    fs::path folder() const { return dir.path() / "AncDB00"; }
    fs::path file() const { return folder() / kNameFileName; }
    std::string cell(const char* column) const
    {
        // A stored null reads as "<null>", so it cannot be mistaken for an empty name.
        return catalog::cellOf(file(), kNameTable, column, "NM_CODE = 1 AND NM_MECODE = 2", {}).asText("<null>");
    }

    static SpreadGrid* grid(QWidget& dialog) { return dialog.findChild<SpreadGrid*>(QStringLiteral("sprName")); }
    static QPushButton* button(QWidget& dialog, const char* name)
    {
        return dialog.findChild<QPushButton*>(QString::fromUtf8(name));
    }

    // Types over the cell's text and leaves the entry open.
    static void typeInto(SpreadGrid& g, int row, const QString& text) { testing::TypeIntoCell(g, 1, row, text); }

    // Declared first and so destroyed last: the files outlive the library that was pointed at
    // them.
    test_support::ScratchDir dir;
    RecordingMessageSink sink;
    clsAnchor lib{sink};
};

// One mode of the editor with the texts it must show. The last two fields name a column of the
// other kind and its content from createFile(), which a save in this mode must leave alone.
struct ModeCase {
    const char* name;
    NameKind kind;
    const char* caption;
    const char* heading;
    const char* first;       // name 1 as shown
    const char* column;      // the column of name 3
    const char* otherColumn; // a column of the other kind, untouched
    const char* other;
};

class NameEditorModes : public NameEditorWindow, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(NameEditorModes, AnEntryLeftOpenCountsOnOkAndShowsOnReopening)
{
    createFile();
    const ModeCase& c = GetParam();
    {
        cdlgS12 dlg(nullptr, lib, c.kind);
        dlg.show();
        EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8(c.caption));
        SpreadGrid* g = grid(dlg);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->maxRows(), 10);
        EXPECT_EQ(g->headerText(0, 1), QString::fromUtf8(c.heading));
        EXPECT_EQ(g->text(1, 1), QString::fromUtf8(c.first));

        // The two trailing blanks are typed on purpose: the name has to be saved without them.
        typeInto(*g, 3, QStringLiteral("Xの3  "));
        QTest::mouseClick(button(dlg, "OKButton"), Qt::LeftButton);

        EXPECT_TRUE(sink.messages.empty());
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        ASSERT_TRUE(dlg.savedList().has_value());
        // Row 3 of the grid is item 2 of the list; at() throws if the list is shorter, where an
        // index would read past its end.
        EXPECT_EQ(dlg.savedList()->Items.at(2), "Xの3");
    }
    EXPECT_EQ(cell(c.column), "Xの3");
    // Saving plates must not disturb the nuts in the same row, nor the other way round.
    EXPECT_EQ(cell(c.otherColumn), c.other);

    // Built anew from the stored data, so it shows what was saved and not what the first grid
    // still held.
    cdlgS12 again(nullptr, lib, c.kind);
    EXPECT_EQ(grid(again)->text(1, 3), QStringLiteral("Xの3"));
    EXPECT_EQ(grid(again)->text(1, 1), QString::fromUtf8(c.first));
}

INSTANTIATE_TEST_SUITE_P(Kinds, NameEditorModes,
                         ::testing::Values(ModeCase{"Plate", NameKind::Plate, "プレート名称変更", "プレート名称", "P1",
                                                    "NM_PLATE3", "NM_NAT3", "N3"},
                                           ModeCase{"Nut", NameKind::Nut, "ナット名称変更", "ナット名称", "N1",
                                                    "NM_NAT3", "NM_PLATE3", "P3"}),
                         [](const ::testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.name); });

TEST_F(NameEditorWindow, CancelAfterEditsChangesNothing)
{
    createFile();
    const std::string before = fileBytes(file());
    const typNAMEINF rowBefore = lib.State().TendonEditor.CurNameRow;

    cdlgS12 dlg(nullptr, lib, NameKind::Plate);
    dlg.show();
    typeInto(*grid(dlg), 1, QStringLiteral("Changed"));
    // One entry is closed and the next left open, so Cancel has to drop both kinds.
    grid(dlg)->commitEntry();
    typeInto(*grid(dlg), 2, QStringLiteral("Open"));
    button(dlg, "CancelButton")->click();

    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_FALSE(dlg.savedList().has_value());
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(fileBytes(file()), before);
    // The row in memory is checked beside the file, as an edit could reach it without any save.
    EXPECT_EQ(lib.State().TendonEditor.CurNameRow, rowBefore);
}

TEST_F(NameEditorWindow, AFailedSaveKeepsTheDialogOpenWithItsEntries)
{
    // The file lacks a nut column: the row cannot be written.
    catalog::createCatalogue(folder(), kNameFileName, catalog::withoutColumn(NameSchema(), "NM_NAT10"), {});
    // Read after the faulty file is made, so the comparison covers only what the dialog does to
    // it.
    const std::string before = fileBytes(file());
    const typNAMEINF rowBefore = lib.State().TendonEditor.CurNameRow;

    cdlgS12 dlg(nullptr, lib, NameKind::Plate);
    dlg.show();
    typeInto(*grid(dlg), 5, QStringLiteral("Kept"));
    QTest::mouseClick(button(dlg, "OKButton"), Qt::LeftButton);

    // Exactly one message: the database error is not followed by a second box from the dialog.
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages.front().caption, "ＤＢエラー");
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_FALSE(dlg.savedList().has_value());
    // The entry was still open when OK was pressed; it must survive the failure so that the user
    // need not type it again.
    EXPECT_EQ(grid(dlg)->text(1, 5), QStringLiteral("Kept"));
    EXPECT_EQ(fileBytes(file()), before);
    EXPECT_EQ(lib.State().TendonEditor.CurNameRow, rowBefore);
}

} // namespace
} // namespace tarvek::anchor::forms

// The explanation windows: the method explanation from its content file,
// the fixed pop-ups, the drilling-diameter picker and the web links.

#include "anchorcalc/forms/ExplanationPopups.h"
#include "anchorcalc/forms/frmAncKaisetuDlg.h"
#include "anchorcalc/forms/frmHosokuSakukou.h"
#include "common/forms/ExplanationContent.h"
#include "common/forms/WebLink.h"

#include "SelectionFormsTestSupport.h"
#include "platform/widgets/ExplanationWindow.h"
#include "platform/widgets/SpreadGrid.h"

#include <QFile>
#include <QLabel>
#include <QUrl>

namespace tarvek::anchor::forms {

using ::tarvek::forms::ExplanationContent;
namespace WebLink = ::tarvek::forms::WebLink;
namespace {

using namespace testing;

// Checks the explanation windows from their content files to what the user sees, and the links
// that lead out of them. Method dialogs look up their entry by number in the folder that folder()
// gives, pop-ups are built by form name, and the diameter picker hands back a value. Some tests
// replace or remove a content file first, which must happen before the window is built. Web links
// go to a recording opener installed for each test, so no browser starts and the opened list shows
// exactly what was let through.
class ExplanationWindowTest : public ::testing::Test, protected LibraryFixture {
protected:
    void SetUp() override
    {
        // Returning true reports a successful opening, so WebLink::Open can succeed without a
        // browser.
        WebLink::SetOpener([this](const QUrl& url) {
            opened.push_back(url.toString());
            return true;
        });
    }
    // The opener captures this, so it must be replaced before the fixture is destroyed.
    void TearDown() override { WebLink::SetOpener(nullptr); }

    std::filesystem::path folder() const { return ExplanationContent::FolderOf(lib.MainEXEPath()); }

    void writeFile(const char* name, const QByteArray& text)
    {
        // Truncate drops the shipped content: afterwards only the entries in the given text exist.
        // The file is closed when this function returns, before a dialog reads it. A failed ASSERT
        // here leaves only this helper, not the calling test.
        QFile file(QString::fromStdString((folder() / name).string()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

    std::vector<QString> opened;
};

TEST_F(ExplanationWindowTest, MethodExplanationFromItsEntry)
{
    frmAncKaisetuDlg dialog(nullptr, folder(), 2, "KTB・引張型SCアンカー", sink);
    // The title is built from the name passed in, followed by "の説明".
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("KTB・引張型SCアンカーの説明"));
    EXPECT_TRUE(child<QLabel>(dialog, "LblTokutyou_1")->text().startsWith(QStringLiteral("・PC鋼より線")));
    auto* grid = child<widgets::SpreadGrid>(dialog, "SprdContact");
    EXPECT_EQ(grid->text(1, 1), QStringLiteral("製品名"));
    // Column 1 holds the labels and column 2 the values; text takes the column first.
    EXPECT_EQ(grid->text(2, 1), QStringLiteral("KTB・引張型SCアンカー"));
    EXPECT_EQ(grid->text(1, 2), QStringLiteral("連絡先"));
    EXPECT_EQ(grid->text(2, 2), QStringLiteral("KTB協会"));
    EXPECT_EQ(grid->text(1, 7), QStringLiteral("E-mail"));
}

TEST_F(ExplanationWindowTest, MethodWithoutEntryShowsBulletsAndTheNameOnly)
{
    frmAncKaisetuDlg dialog(nullptr, folder(), 4, "OPCアンカー", sink);
    for (const char* name : {"LblTokutyou_1", "LblTokutyou_2", "LblTokutyou_3", "LblTokutyou_4"}) {
        // The bullet stays even when there is no feature text to follow it.
        EXPECT_EQ(child<QLabel>(dialog, name)->text(), QStringLiteral("・")) << name;
    }
    auto* grid = child<widgets::SpreadGrid>(dialog, "SprdContact");
    EXPECT_EQ(grid->text(2, 1), QStringLiteral("OPCアンカー"));
    for (int row = 2; row <= 7; ++row) {
        EXPECT_TRUE(grid->text(2, row).isEmpty()) << row;
    }
    // The dialog is never shown, so isVisible would be false for any label. isVisibleTo asks
    // whether it would appear if the dialog were shown.
    EXPECT_FALSE(child<QLabel>(dialog, "LblPortal")->isVisibleTo(&dialog));
}

TEST_F(ExplanationWindowTest, SharedEntriesAndPortalLinks)
{
    // Two numbers may share one content entry: 6 and 7 must show the same feature texts.
    frmAncKaisetuDlg six(nullptr, folder(), 6, "RSI", sink);
    frmAncKaisetuDlg seven(nullptr, folder(), 7, "RSI", sink);
    for (const char* name : {"LblTokutyou_1", "LblTokutyou_4"}) {
        EXPECT_EQ(child<QLabel>(six, name)->text(), child<QLabel>(seven, name)->text());
    }
    frmAncKaisetuDlg ten(nullptr, folder(), 10, "SSL-M", sink);
    frmAncKaisetuDlg eleven(nullptr, folder(), 11, "SSL-P", sink);
    EXPECT_EQ(child<QLabel>(ten, "LblTokutyou_1")->text(), child<QLabel>(eleven, "LblTokutyou_1")->text());
    EXPECT_EQ(child<QLabel>(ten, "LblTokutyou_3")->text(), child<QLabel>(eleven, "LblTokutyou_3")->text());
    // Methods 10 and 11 agree in features 1 and 3 but differ in feature 2, so sharing must not go
    // as far as making the two windows alike.
    EXPECT_NE(child<QLabel>(ten, "LblTokutyou_2")->text(), child<QLabel>(eleven, "LblTokutyou_2")->text());

    // Methods 8, 12 and 30 have no page; the others show the link once its
    // address is set up.
    writeFile("methods.json", R"({"methods": [
        {"numbers": [1], "contact": "KJS協会", "features": ["a", "b", "c", "d"], "portal": "https://example.org/1"},
        {"numbers": [12], "contact": "SuperMCアンカー研究会", "features": ["a", "b", "c", "d"], "tel": "000"}]})");
    // Built after the file was replaced, so it shows the new entry for method 1 with its portal
    // address.
    frmAncKaisetuDlg one(nullptr, folder(), 1, "EHD", sink);
    EXPECT_TRUE(child<QLabel>(one, "LblPortal")->isVisibleTo(&one));
    one.openPortal();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QStringLiteral("https://example.org/1"));
    frmAncKaisetuDlg twelve(nullptr, folder(), 12, "SuperMC", sink);
    // The entry for 12 has no "portal" key, and that alone hides the link; its telephone number
    // still appears in row 4.
    EXPECT_FALSE(child<QLabel>(twelve, "LblPortal")->isVisibleTo(&twelve));
    EXPECT_EQ(child<widgets::SpreadGrid>(twelve, "SprdContact")->text(2, 4), QStringLiteral("000"));
}

TEST_F(ExplanationWindowTest, FactoryContentGivesNoPortalToTheMethodsWithoutOne)
{
    for (std::int16_t number : {8, 12, 30}) {
        QString error;
        EXPECT_TRUE(ExplanationContent(folder()).Method(number, error).portal.isEmpty()) << number;
        // A file that could not be read might also give an empty portal, so the error text is
        // checked to tell the two apart.
        EXPECT_TRUE(error.isEmpty());
    }
}

TEST_F(ExplanationWindowTest, LinksOpenOnlyWebAddresses)
{
    const struct {
        const char* address;
        bool opens;
    } cases[] = {
        {"https://example.org/anchor", true},
        {"http://example.org", true},
        {"HTTPS://example.org/a?b=c", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org/", false},
        {"/usr/bin/xterm", false},
        {"example.org", false},
        {"http:///nohost", false},
        {"https://exa mple.org", false},
    };
    for (const auto& c : cases) {
        // Both records are emptied so that the counts below belong to this address alone.
        sink.messages.clear();
        opened.clear();
        const QString address = QString::fromLatin1(c.address);
        EXPECT_EQ(WebLink::IsOpenableAddress(address), c.opens) << c.address;
        // The check and the opening must agree: a refused address never reaches the opener and
        // gives exactly one message.
        EXPECT_EQ(WebLink::Open(address, sink), c.opens) << c.address;
        EXPECT_EQ(opened.size(), c.opens ? 1u : 0u) << c.address;
        if (!c.opens) {
            ASSERT_EQ(sink.messages.size(), 1u) << c.address;
            EXPECT_NE(sink.messages[0].text.find("開けません"), std::string::npos);
        }
    }
}

TEST_F(ExplanationWindowTest, PortalWithAnotherSchemeIsRefused)
{
    writeFile("methods.json", R"({"methods": [
        {"numbers": [1], "contact": "KJS協会", "features": ["a", "b", "c", "d"], "portal": "file:///etc/passwd"}]})");
    frmAncKaisetuDlg one(nullptr, folder(), 1, "EHD", sink);
    // The address comes from the content file here, so this shows that openPortal applies the same
    // check as WebLink::Open.
    one.openPortal();
    EXPECT_TRUE(opened.empty());
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].icon, MessageIcon::Exclamation);
}

TEST_F(ExplanationWindowTest, EveryPopupHasItsCaptionAndContent)
{
    // The form name selects the pop-up, and the caption is what its title must be. An empty
    // caption is a valid expectation, as for frmHosokuComment.
    const struct {
        const char* form;
        const char* caption;
    } popups[] = {
        {"frmHosokuAncSelect", "アンカー選定についての補足説明"},
        {"frmHosokuAncSelect1", "引張材の構成について"},
        {"frmHosokuAncSelect2", "応力の伝達方式について"},
        {"frmHosokuAncSelect3", "定着機構について"},
        {"frmHosokuAncSelect5", "評定・審査機関について"},
        {"frmHosokuKouka", "アンカー機能の選定について"},
        {"frmHosokuPFs", "計算式について"},
        {"frmHosokuPFsDlg", "計画安全率についての捕捉説明"},
        {"frmHosokuDodomeAlpha", "アンカー傾角について"},
        {"frmHosokuComment", ""},
        {"DlgRSIComment", "RSIグラウンドアンカーの積算についての注意事項"},
        {"DlgRSIComment2", "周面摩擦抵抗と増加率について"},
    };
    for (const auto& p : popups) {
        auto window = ExplanationPopups::Build(nullptr, folder(), p.form);
        EXPECT_EQ(window->windowTitle(), QString::fromUtf8(p.caption)) << p.form;
        // A window may consist of text, of a table or of both; it fails only when it has neither a
        // label nor a grid.
        EXPECT_FALSE(window->findChildren<QLabel*>().isEmpty() &&
                     window->findChildren<widgets::SpreadGrid*>().isEmpty())
            << p.form;
        for (const QLabel* label : window->findChildren<QLabel*>()) {
            // "読めません" belongs to the message shown in place of unreadable content. Without this
            // check a window holding only that message would pass, since it has a label too.
            EXPECT_FALSE(label->text().contains(QStringLiteral("読めません"))) << p.form;
        }
    }
    auto selection = ExplanationPopups::Build(nullptr, folder(), "frmHosokuAncSelect");
    auto* grid = selection->findChild<widgets::SpreadGrid*>();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->headerText(0, 1), QStringLiteral("アンカー選定方法"));
    EXPECT_EQ(grid->maxRows(), 3);
    EXPECT_EQ(grid->text(1, 3), QStringLiteral("複数の工法を任意に選定する"));
}

// Every picture a shipped pop-up names is shipped with it and shows.
TEST_F(ExplanationWindowTest, EveryPictureOfTheFactoryPopupsIsShipped)
{
    const ExplanationContent content(folder());
    int pictures = 0;
    for (const char* form : {"frmHosokuPFsDlg", "frmHosokuDodomeAlpha", "frmHosokuPFs", "frmHosokuKouka"}) {
        QString error;
        const auto blocks = content.Popup(QString::fromLatin1(form), error);
        // Fatal, because the optional is dereferenced in the loop that follows.
        ASSERT_TRUE(blocks.has_value()) << form << ": " << error.toStdString();
        for (const ::tarvek::forms::ExplanationBlock& block : *blocks) {
            if (block.kind != ::tarvek::forms::ExplanationBlock::Kind::Picture) {
                continue;
            }
            ++pictures;
            // For a picture block the text is the picture's name, which PicturePath turns into a
            // path.
            const std::filesystem::path file = content.PicturePath(block.text);
            EXPECT_TRUE(std::filesystem::is_regular_file(file)) << form << ": " << block.text.toStdString();
        }
    }
    // Guards the loop above: with no picture blocks found it would pass without having checked a
    // file.
    EXPECT_GE(pictures, 1);
    auto window = ExplanationPopups::Build(nullptr, folder(), "frmHosokuDodomeAlpha");
    bool shown = false;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        // Labels that hold text have a null pixmap, so one label with a real one proves that the
        // picture was loaded.
        shown = shown || !label->pixmap().isNull();
    }
    EXPECT_TRUE(shown);
}

TEST_F(ExplanationWindowTest, MissingContentIsSaidInTheWindow)
{
    std::filesystem::remove(folder() / "popups.json");
    auto window = ExplanationPopups::Build(nullptr, folder(), "frmHosokuKouka");
    // The caption still appears with popups.json gone, so it does not depend on that file.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("アンカー機能の選定について"));
    bool said = false;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        said = said || label->text().contains(QStringLiteral("説明の内容ファイルを読めません。"));
    }
    EXPECT_TRUE(said);
}

TEST_F(ExplanationWindowTest, DrillingDiameterPicker)
{
    frmHosokuSakukou picker;
    // Column 1, row 3 is the 135 entry; the diameter follows the active cell when OK is pressed.
    picker.grid()->setActiveCell(1, 3);
    child<QAbstractButton>(picker, "OKButton")->click();
    EXPECT_EQ(picker.okFlag(), -1);
    EXPECT_EQ(picker.diameter(), 135);

    // A starting value other than the one in row 5, so an unwanted write on Cancel would show.
    std::int32_t diameter = 90;
    whenModal([](QDialog& d) {
        static_cast<frmHosokuSakukou&>(d).grid()->setActiveCell(1, 5);
        clickButton(d, "CancelButton");
    });
    EXPECT_EQ(frmHosokuSakukou::ShowForm(nullptr, diameter), 0);
    EXPECT_EQ(diameter, 90);
    // The same row is chosen as before, so only the button differs: Cancel returned 0 and kept 90,
    // OK returns -1 and writes 165.
    whenModal([](QDialog& d) {
        static_cast<frmHosokuSakukou&>(d).grid()->setActiveCell(1, 5);
        clickButton(d, "OKButton");
    });
    EXPECT_EQ(frmHosokuSakukou::ShowForm(nullptr, diameter), -1);
    EXPECT_EQ(diameter, 165);
}

} // namespace
} // namespace tarvek::anchor::forms

/*
 * Runs SaveDocumentDelivery against a scratch folder, with the file dialog and the desktop's
 * opener replaced by lambdas so that no window is shown. Make builds the object under test, and
 * its lambdas record in the fixture the path that was proposed and the files that were opened,
 * while the sink collects messages. The tests compare the returned outcome with what is on disk
 * and with these records.
 */
#include "platform/docx/forms/SaveDocumentDelivery.h"

#include "testsupport/ScratchDir.h"

#include <QString>

#include <gtest/gtest.h>

namespace tarvek::docx::forms {
namespace {

using test_support::ScratchDir;

class SaveDocumentDeliveryTest : public ::testing::Test {
protected:
    // `chosen` is the dialog's answer, a null QString standing for a cancel, and `opens` is what
    // the opener reports. Both are copied into the lambdas because they end with this call; the
    // fixture is held by `this`, so the delivery must not outlive it.
    SaveDocumentDelivery Make(QString chosen, bool opens = true)
    {
        SaveDocumentDelivery::Desktop desktop;
        desktop.chooseFile = [this, chosen](QWidget*, const QString& proposed) {
            this->proposed = proposed;
            return chosen;
        };
        desktop.openFile = [this, opens](const QString& file) {
            opened.push_back(file);
            return opens;
        };
        SaveDocumentDelivery delivery(nullptr, sink, desktop);
        delivery.SetFolder(QString::fromStdString(scratch.path().string()));
        return delivery;
    }

    QString In(const char* name) const { return QString::fromStdString((scratch / name).string()); }

    ScratchDir scratch;
    RecordingMessageSink sink;
    QString proposed;
    std::vector<QString> opened;
};

TEST_F(SaveDocumentDeliveryTest, SavesTheChosenFileAndOpensIt)
{
    auto delivery = Make(In("内訳表")); // the extension is added
    EXPECT_TRUE(delivery.CanDeliver());
    const auto result = delivery.Deliver("PK-bytes", "積算.docx");
    EXPECT_EQ(result.outcome, DocumentDelivery::Outcome::Delivered);
    EXPECT_EQ(proposed, In("積算.docx"));
    EXPECT_EQ(ScratchDir::read(scratch / "内訳表.docx"), "PK-bytes");
    // An assertion that stops the test, because opened[0] below would read past the end of an
    // empty list.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], In("内訳表.docx"));
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(SaveDocumentDeliveryTest, ACancelledDialogIsACancelAndWritesNothing)
{
    auto delivery = Make(QString());
    EXPECT_EQ(delivery.Deliver("PK", "積算.docx").outcome, DocumentDelivery::Outcome::Cancelled);
    EXPECT_TRUE(std::filesystem::is_empty(scratch.path()));
    EXPECT_TRUE(opened.empty());
}

TEST_F(SaveDocumentDeliveryTest, AFailedSaveIsHandedBackAndKeepsTheOldFile)
{
    // A read-only document is refused, never replaced; the caller says so.
    const auto old = scratch.put("old.docx", "old");
    // Only the file loses its write permission. The folder stays writable, so a save that moved a
    // new file over the old one could still get through, and the check of the old content would
    // show it.
    std::filesystem::permissions(old, std::filesystem::perms::owner_read);
    auto delivery = Make(In("old.docx"));
    const auto result = delivery.Deliver("new", "積算.docx");
    EXPECT_EQ(result.outcome, DocumentDelivery::Outcome::Failed);
    // rfind with position 0 can match only at the start, so this is a prefix test and the rest of
    // the text is left free.
    EXPECT_EQ(result.errorText.rfind("文書を保存できませんでした。", 0), 0u);
    EXPECT_EQ(ScratchDir::read(old), "old");
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_TRUE(opened.empty());
}

TEST_F(SaveDocumentDeliveryTest, AFolderThatDoesNotExistIsAFailure)
{
    auto delivery = Make(In("none/積算.docx"));
    const auto result = delivery.Deliver("new", "積算.docx");
    EXPECT_EQ(result.outcome, DocumentDelivery::Outcome::Failed);
    EXPECT_NE(result.errorText.find("none"), std::string::npos) << "the failure names the file";
    // The missing folder must not be created as a side effect of the failed save.
    EXPECT_FALSE(std::filesystem::exists(scratch / "none"));
}

// The outcome tells whether the document is on disk, not whether it was opened, so an opener that
// returns false still gives Delivered plus one message with the path.
TEST_F(SaveDocumentDeliveryTest, ADocumentTheDesktopCannotOpenIsStillSavedAndSaid)
{
    auto delivery = Make(In("a.docx"), false);
    EXPECT_EQ(delivery.Deliver("PK", "a.docx").outcome, DocumentDelivery::Outcome::Delivered);
    EXPECT_TRUE(std::filesystem::exists(scratch / "a.docx"));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].icon, MessageIcon::Information);
    EXPECT_NE(sink.messages[0].text.find((scratch / "a.docx").string()), std::string::npos)
        << "the user is told where the document is: " << sink.messages[0].text;
    EXPECT_EQ(delivery.Folder(), QString::fromStdString(scratch.path().string()));
}

} // namespace
} // namespace tarvek::docx::forms

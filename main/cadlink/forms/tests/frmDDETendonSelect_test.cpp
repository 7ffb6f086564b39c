// The DDE tendon chooser offscreen on the factory catalogues: the client's
// preset shown, OK's reply, cancel's empty text, OK without a nominal name,
// and catalogues that cannot be opened.

#include "main/cadlink/forms/frmDDETendonSelect.h"

#include "common/MessageSink.h"
#include "testsupport/ScratchDir.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>

namespace tarvek::cadlink::forms {
namespace {

quantity::CatalogueFiles FactoryCatalogues()
{
    return {std::filesystem::path(TARVEK_FACTORY_DATA_DIR) / "DividoDova" / "AncDB00"};
}

QString Text(QWidget& w, const char* name)
{
    if (auto* box = w.findChild<QComboBox*>(QString::fromLatin1(name)))
        return box->currentText();
    if (auto* line = w.findChild<QLineEdit*>(QString::fromLatin1(name)))
        return line->text();
    ADD_FAILURE() << name;
    return {};
}

void Press(QWidget& w, const char* name)
{
    auto* b = w.findChild<QAbstractButton*>(QString::fromLatin1(name));
    ASSERT_NE(b, nullptr) << name;
    b->click();
}

const char kKtbPreset[] = "PC鋼線より線,KTB・荷重分散型永久アンカー,KTB5,KTB5-4,";

TEST(frmDDETendonSelect, ShowsThePresetWithCaptionsForEveryList)
{
    RecordingMessageSink sink;
    frmDDETendonSelect d(FactoryCatalogues(), sink, ReadTendonPreset(kKtbPreset), 0);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("テンドン選択"));
    EXPECT_EQ(Text(d, "CmbKouzai"), QStringLiteral("PC鋼線より線"));
    EXPECT_EQ(Text(d, "CmbKouhouName"), QStringLiteral("KTB・荷重分散型永久アンカー"));
    EXPECT_EQ(Text(d, "CmbKikaku"), QStringLiteral("KTB5"));
    EXPECT_EQ(Text(d, "CmbYobina"), QStringLiteral("KTB5-4"));
    EXPECT_EQ(Text(d, "LblYotyou"), QStringLiteral("1000"));
    EXPECT_EQ(Text(d, "LblSakukoukei"), QStringLiteral("90"));
    // Without a client window the dialog stays on top of every window.
    EXPECT_TRUE(d.windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    const std::pair<const char*, const char*> captions[] = {
        {"鋼材種別", "CmbKouzai"}, {"工法名", "CmbKouhouName"}, {"規格名", "CmbKikaku"},
        {"呼び名", "CmbYobina"},   {"余長", "LblYotyou"},       {"削孔径", "LblSakukoukei"},
    };
    for (const auto& [caption, input] : captions) {
        SCOPED_TRACE(caption);
        QLabel* found = nullptr;
        for (QLabel* l : d.findChildren<QLabel*>())
            if (l->text() == QString::fromUtf8(caption))
                found = l;
        ASSERT_NE(found, nullptr);
        ASSERT_NE(found->buddy(), nullptr);
        EXPECT_EQ(found->buddy()->objectName(), QString::fromLatin1(input));
    }
    EXPECT_TRUE(sink.messages.empty());
}

TEST(frmDDETendonSelect, OkRepliesWithTheChosenTendon)
{
    RecordingMessageSink sink;
    std::string text = kKtbPreset;
    QTimer::singleShot(0, [] {
        QWidget* d = QApplication::activeModalWidget();
        ASSERT_NE(d, nullptr);
        // The user takes KTB6 and its first tendon instead.
        auto* specs = d->findChild<QComboBox*>(QStringLiteral("CmbKikaku"));
        specs->setCurrentIndex(1);
        emit specs->activated(1);
        auto* nominals = d->findChild<QComboBox*>(QStringLiteral("CmbYobina"));
        nominals->setCurrentIndex(0);
        emit nominals->activated(0);
        EXPECT_EQ(Text(*d, "LblSakukoukei"), QStringLiteral("90"));
        Press(*d, "OKButton");
    });
    EXPECT_TRUE(frmDDETendonSelect::ShowForm(text, FactoryCatalogues(), sink, 0));
    // KTB6-2: 余長 1000, U 95.5, Tus 522000 N, Tys 444000 N, drilled 90 mm.
    EXPECT_EQ(text,
              "PC鋼線より線 , KTB・荷重分散型永久アンカー , KTB6 , KTB6-2 , 1000 , 95.5 , 522000 , 444000 , 90 , ");
    EXPECT_TRUE(sink.messages.empty());
}

TEST(frmDDETendonSelect, CancelRepliesEmptyAndOkWithoutANominalNameAsks)
{
    RecordingMessageSink sink;
    std::string text = "PC鋼線より線,KTB・荷重分散型永久アンカー,,,";
    bool stayedOpen = false;
    QTimer::singleShot(0, [&] {
        QWidget* d = QApplication::activeModalWidget();
        ASSERT_NE(d, nullptr);
        Press(*d, "OKButton");
        stayedOpen = QApplication::activeModalWidget() == d;
        Press(*d, "CancelButton");
    });
    EXPECT_FALSE(frmDDETendonSelect::ShowForm(text, FactoryCatalogues(), sink, 0));
    EXPECT_EQ(text, "");
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "未選択の箇所があります。選択してください。");
}

TEST(frmDDETendonSelect, CataloguesThatCannotOpenAreSaidAndCancelTheChoice)
{
    test_support::ScratchDir empty;
    RecordingMessageSink sink;
    DdeTendonChooser chooser({empty.path()}, sink, [] { return quintptr{0}; });
    // Nothing is shown: were it, this test would wait for ever.
    EXPECT_EQ(chooser.ShowForm(kKtbPreset), "");
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_TRUE(sink.messages[0].text.ends_with("『データベースに接続できませんでした。』"));
}

} // namespace
} // namespace tarvek::cadlink::forms

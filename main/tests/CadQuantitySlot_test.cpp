// The quantity hand-over from the CAD program, end to end offscreen: the
// shell's open quantity-conditions form owns the local link's slot, the CAD
// side sends the path of its quantity XML through a mail slot of its own,
// and the form's next tick fills its anchor-type rows from the file.

#include "main/shell/ShellQuantity.h"

#include "common/Utf8.h"
#include "main/data/DesignCase.h"
#include "main/quantity/forms/frmSuuryouJyouken.h"
#include "main/shell/ProgramCase.h"
#include "platform/locallink/TvByteStream.h"
#include "platform/locallink/clsMailslot.h"
#include "platform/widgets/SpreadGrid.h"
#include "testsupport/ScratchDir.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace tarvek::shell {
namespace {

// The link folder of this test: $XDG_RUNTIME_DIR in a scratch folder, put
// back afterwards for the other tests of the program.
class CadSlotRuntimeDir {
public:
    explicit CadSlotRuntimeDir(const std::filesystem::path& dir)
    {
        if (const char* old = std::getenv("XDG_RUNTIME_DIR"))
            old_ = old;
        ::setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
    }
    ~CadSlotRuntimeDir()
    {
        if (old_)
            ::setenv("XDG_RUNTIME_DIR", old_->c_str(), 1);
        else
            ::unsetenv("XDG_RUNTIME_DIR");
    }
    CadSlotRuntimeDir(const CadSlotRuntimeDir&) = delete;
    CadSlotRuntimeDir& operator=(const CadSlotRuntimeDir&) = delete;

private:
    std::optional<std::string> old_;
};

TEST(CadQuantitySlot, TheOpenConditionsFormTakesTheFileTheCadProgramSends)
{
    test_support::ScratchDir dir;
    CadSlotRuntimeDir runtime(dir / "run");
    std::filesystem::create_directories(dir / "run");
    std::filesystem::permissions(dir / "run", std::filesystem::perms::owner_all);

    const std::filesystem::path xml =
        dir.put("tmpDR5.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><DROVA5_TO_TARVEK_DATA><ANCINFO>"
                              "<YOTYOU>1.0</YOTYOU><ANCTAITYOU>4.0</ANCTAITYOU><KAJYUU>300</KAJYUU>"
                              "<SAKUKOUKEI>115</SAKUKOUKEI><KOUZAI>PC鋼線より線</KOUZAI><KOUHOU>KPアンカー</KOUHOU>"
                              "<KIKAKU>KP6</KIKAKU><YOBINA>KP6-2</YOBINA></ANCINFO>"
                              "<SURYOU_LIST><ANCTYPE>A</ANCTYPE><ANCNUM>12</ANCNUM><HANRYOKUATUSA>0.5"
                              "</HANRYOKUATUSA><NENSEIDO_SASHITUDO>6.0</NENSEIDO_SASHITUDO><REKISHITUDO/>"
                              "<TAMAISHI/><NANGAN/><KOUGAN/></SURYOU_LIST></DROVA5_TO_TARVEK_DATA>");

    // The user's copies of the catalogues, as the program's start makes them.
    std::filesystem::create_directories(dir / "user");
    std::filesystem::copy(std::filesystem::path(TARVEK_FACTORY_DATA_DIR) / "DividoDova", dir / "user" / "DividoDova",
                          std::filesystem::copy_options::recursive);
    AppPaths paths(dir / "bin", TARVEK_FACTORY_DATA_DIR, dir / "user", dir.path());
    ProgramCase programCase;
    RecordingMessageSink sink;
    ShellQuantityParts parts;
    parts.Case = &programCase;
    parts.Sink = &sink;
    ShellQuantity quantity(paths, std::move(parts));

    bool sent = false;
    int rows = -1;
    QString type, count;
    QTimer::singleShot(0, [&] {
        auto* form = dynamic_cast<quantity::forms::frmSuuryouJyouken*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        form->Timer1_Timer(); // the first tick owns the slot

        // The CAD side: key "DROVA5_XML", then the file's path, as UTF-16LE strings.
        const std::u16string path = utf8::toUtf16(xml.string());
        locallink::TvByteStream stream;
        stream.SetSize(static_cast<std::int32_t>(8 + 20 + path.size() * 2) - 1);
        stream.AddString(u"DROVA5_XML");
        stream.AddString(path);
        const std::vector<std::uint8_t> bytes = stream.GetByteArray();
        locallink::clsMailslot sender;
        sent = sender.SendData("DROVA5_TO_TARVEK_DATA", bytes, static_cast<std::int32_t>(bytes.size()));

        form->Timer1_Timer();
        widgets::SpreadGrid& g = form->AnchorGrid();
        rows = g.maxRows();
        type = g.text(1, 1);
        count = g.text(2, 1);
        form->findChild<QAbstractButton*>(QStringLiteral("CmdCancel"))->click();
    });
    casedata::CDataSuuryouJyouken conditions;
    quantity.ShowQuantityConditions(conditions);

    ASSERT_TRUE(sent);
    for (const Message& m : sink.messages)
        ADD_FAILURE() << m.text;
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(type, QStringLiteral("A"));
    EXPECT_EQ(count, QStringLiteral("12"));
    // The slot went with the form.
    EXPECT_FALSE(std::filesystem::exists(dir / "run" / "tarvek14" / "DROVA5_TO_TARVEK_DATA.slot"));
}

} // namespace
} // namespace tarvek::shell

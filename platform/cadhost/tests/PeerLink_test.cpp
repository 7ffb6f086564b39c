/*
 * Checks the peer calls at three levels: the bytes of a mail message, the free functions with and
 * without an installed link, and the DDE client's table of names. The queries and the mail slot
 * look up the link of the current ProgramServices scope at each call, so they give zero when there
 * is none and follow a link that is set or removed later. The DDE client is tested without a
 * server, up to the point where it has nothing to connect to.
 */
#include "platform/cadhost/engine/PeerLink.h"
#include "platform/cadhost/engine/ProgramServices.h"

#include "platform/cadcore/CadError.h"

#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

namespace tarvek::cad {
namespace {

TEST(PeerLink, AMailSlotMessageIsTwoCountedUtf16Texts)
{
    // "AB": 2 units, 4 bytes. "あ" is U+3042, "𝄞" U+1D11E the surrogate
    // pair D834 DD1E: 3 units, 6 bytes.
    const std::string expected("\x04\x00\x00\x00"
                               "A\x00"
                               "B\x00"
                               "\x06\x00\x00\x00"
                               "\x42\x30\x34\xD8\x1E\xDD",
                               18);
    // The length 18 is 4 + 4 + 4 + 6 and is passed explicitly, because the zero bytes would end a
    // plain literal. The literal is also split before the B, which would otherwise be read as a
    // further digit of the \x00 escape.
    EXPECT_EQ(EncodeMailSlotMessage("AB", "あ𝄞"), expected);
    // An empty text still has its 4-byte count, so two of them give 8 zero bytes.
    EXPECT_EQ(EncodeMailSlotMessage("", ""), std::string(8, '\0'));
    // The byte FF cannot occur in UTF-8, and such a text is refused rather than replaced.
    EXPECT_THROW(EncodeMailSlotMessage("\xff", ""), CadError);
}

TEST(PeerLink, WithoutTheLocalLinkNoPeerIsThere)
{
    EXPECT_EQ(IsExistSpecificWindowCount("TARVEK"), 0);
    EXPECT_EQ(IsExistSpecificWindow("TARVEK"), 0u);
    EXPECT_EQ(ForeGroundSpecificWindow("TARVEK Version", ""), 0);
    CMailSlot slot;
    EXPECT_EQ(slot.SendData("/bin/", "DROVA5_XML", "/opt/tmpDR5.xml"), 0);
}

// Knows one exact title and keeps the last mail it was given, so a test can tell the link's
// answers from the zeros given without a link.
class PeerLinkTestLink : public PeerLink {
public:
    int CountWindows(const std::string& title) override { return title == "TARVEK" ? 1 : 0; }
    PeerWindow FindWindow(const std::string& title) override { return title == "TARVEK" ? 7 : 0; }
    bool BringToFront(const std::string& title, const std::string&) override { return title == "TARVEK"; }
    bool SendMail(const std::string& slot, const std::string& bytes) override
    {
        slot_ = slot;
        bytes_ = bytes;
        return true;
    }
    std::string slot_, bytes_;
};

TEST(PeerLink, TheInstalledLinkAnswersTheQueriesAndCarriesTheMail)
{
    ::tarvek::test_support::ScratchDir dir;
    ProgramServices services(dir.path(), dir.path());
    auto link = std::make_unique<PeerLinkTestLink>();
    // The pointer is taken before the move gives ownership to services. It may be used only until
    // SetLink(nullptr) below.
    PeerLinkTestLink* seen = link.get();
    services.SetLink(std::move(link));
    const ProgramServices::Scope scope(services);
    EXPECT_EQ(IsExistSpecificWindowCount("TARVEK"), 1);
    EXPECT_EQ(IsExistSpecificWindow("TARVEK"), 7u);
    EXPECT_EQ(ForeGroundSpecificWindow("TARVEK", ""), 1);
    CMailSlot slot;
    EXPECT_EQ(slot.SendData(_GetDirName(), "K", "D"), 1);
    EXPECT_EQ(seen->slot_, "\\\\.\\mailslot\\DROVA5_TO_TARVEK_DATA");
    // The link receives the message already encoded; it does not see the key and the data apart.
    EXPECT_EQ(seen->bytes_, EncodeMailSlotMessage("K", "D"));
    services.SetLink(nullptr);
    EXPECT_EQ(IsExistSpecificWindowCount("TARVEK"), 0) << "a link taken away while installed is gone";
}

TEST(PeerLink, TheDdeClientKeepsItsNamesAndConnectsOnlyWithTheServicesNames)
{
    CDDEOperations dde;
    EXPECT_EQ(dde.SetDDEName(0, "SET_TENDON"), 1);
    // The longest name is 299 characters. The indexes accepted here are 0 and 19, and 100 and 104
    // for the server's names; 20, 99, 105 and -1 lie just outside these two ranges.
    EXPECT_EQ(dde.SetDDEName(19, std::string(299, 'a')), 1);
    EXPECT_EQ(dde.SetDDEName(19, std::string(300, 'b')), 0);
    EXPECT_EQ(dde.GetDDEName(19), std::string(299, 'a')) << "a refused name keeps the old one";
    EXPECT_EQ(dde.SetDDEName(20, "x"), 0);
    EXPECT_EQ(dde.SetDDEName(-1, "x"), 0);
    EXPECT_EQ(dde.SetDDEName(99, "x"), 0);
    EXPECT_EQ(dde.SetDDEName(105, "x"), 0);
    EXPECT_EQ(dde.SetDDEName(100, "TarvekServerApp"), 1);
    EXPECT_EQ(dde.SetDDEName(104, "TarvekRequest"), 1);
    EXPECT_EQ(dde.GetDDEName(0), "SET_TENDON");
    EXPECT_EQ(dde.GetDDEName(100), "TarvekServerApp");
    EXPECT_EQ(dde.GetDDEName(104), "TarvekRequest");
    // Reading an index outside the ranges gives an empty text and does not throw.
    EXPECT_EQ(dde.GetDDEName(20), "");

    EXPECT_EQ(SetDDEdata(&dde), 1);
    EXPECT_EQ(GetDDEdata(), &dde);
    // Without the service and topic under 102 and 103 there is nothing to
    // connect to; nothing after it runs.
    EXPECT_EQ(dde.DDEinitiate(), 0);
    EXPECT_EQ(dde.callDDEexecute("SET_TENDON"), 0);
    std::string advice = "stale";
    EXPECT_EQ(dde.callDDEgetadvice(advice), 0);
    // A failed call clears the caller's text, so an old reply cannot be taken for a new one.
    EXPECT_EQ(advice, "");
    EXPECT_EQ(dde.GetAdviceFlag(), 0);
    dde.DDEterminate();
    // The shared pointer refers to a local object and has to be cleared before that object goes
    // out of scope.
    SetDDEdata(nullptr);
    EXPECT_EQ(GetDDEdata(), nullptr);
}

} // namespace
} // namespace tarvek::cad

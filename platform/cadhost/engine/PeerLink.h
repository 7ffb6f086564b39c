#pragma once
// The CAD program's link to the programs beside it (TARVEK14 above all): the
// window queries, the mail slot that hands TARVEK14 a file's path and the DDE
// conversation that asks it for a tendon. On Windows these were window titles,
// a mail slot and DDE; here they go through one PeerLink, which the local link
// (same-user local sockets, bounded messages; LocalPeerLink.h) implements.
// The program installs that at its start; without it (the engine's tests)
// NoPeerLink answers that no peer is there, and every caller takes the path
// it takes when the peer program is not running.

#include "platform/locallink/LinkSocket.h"

#include <sys/types.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tarvek::locallink {
class LocalDdeClient;
}

namespace tarvek::cad {

// A peer program's window; 0 is none.
using PeerWindow = std::uint64_t;

class PeerLink {
public:
    virtual ~PeerLink() = default;
    // How many top-level windows have a title containing `title`.
    virtual int CountWindows(const std::string& title) = 0;
    // Such a window, or 0.
    virtual PeerWindow FindWindow(const std::string& title) = 0;
    // Brings such a window to the front; false when there is none.
    virtual bool BringToFront(const std::string& title, const std::string& text) = 0;
    // Delivers one message (EncodeMailSlotMessage's bytes) to the slot;
    // false when nobody listens on it.
    virtual bool SendMail(const std::string& slot, const std::string& bytes) = 0;
};

class NoPeerLink final : public PeerLink {
public:
    int CountWindows(const std::string&) override { return 0; }
    PeerWindow FindWindow(const std::string&) override { return 0; }
    bool BringToFront(const std::string&, const std::string&) override { return false; }
    bool SendMail(const std::string&, const std::string&) override { return false; }
};

// The installed link (the installed ProgramServices' own, which installs it),
// or a NoPeerLink without one.
PeerLink& CurrentPeerLink();
// Installs `link` (may be null, which means none) and gives back the one
// before.
PeerLink* InstallPeerLink(PeerLink* link) noexcept;

// --- window queries ------------------------------------------------------------
int IsExistSpecificWindowCount(const std::string& title);
PeerWindow IsExistSpecificWindow(const std::string& title);
// Non-zero when the window was brought to the front.
int ForeGroundSpecificWindow(const std::string& title, const std::string& text);

// --- the mail slot ---------------------------------------------------------------
// The slot TARVEK14's quantity-conditions window listens on. On Windows the
// name went on with the computer's IPv4 address; the local link reaches the
// same user's programs only, so the name alone identifies it.
inline constexpr const char* kTarvekMailSlot = "\\\\.\\mailslot\\DROVA5_TO_TARVEK_DATA";

// Key and data, each as a 4-byte little-endian byte count followed by its
// UTF-16LE text (from UTF-8). Text that is not well-formed UTF-8 is CadError.
std::string EncodeMailSlotMessage(const std::string& key, const std::string& data);

class CMailSlot {
public:
    virtual ~CMailSlot() = default;
    // Sends key and data to kTarvekMailSlot; 0 when the slot does not exist
    // (no peer), non-zero once delivered. `first` (_GetDirName) names the
    // sender; the message itself does not carry it.
    virtual int SendData(const std::string& first, const std::string& key, const std::string& data);
};

// --- the DDE client -----------------------------------------------------------
// The conversation in which TARVEK14's tendon chooser answers, on the local
// link's conversation client. The names are kept and checked as the old
// client did: the server's under the numbers 100 to 104 (application,
// class, service, topic, request, in the order the anchor plan registers
// them), the items under 0 to 19. DDEinitiate connects to the service and
// topic kept under 102 and 103; each transaction waits at most a second for
// its answer; advise data is taken as it arrives.
class CDDEOperations {
public:
    static constexpr int kMaxNames = 20;
    static constexpr std::size_t kMaxNameBytes = 299; // "under 300 bytes"
    static constexpr int kFirstServerName = 100;
    static constexpr int kServerNameCount = 5;
    static constexpr int kServiceName = 102;
    static constexpr int kTopicName = 103;

    CDDEOperations();
    virtual ~CDDEOperations();
    CDDEOperations(const CDDEOperations&) = delete;
    CDDEOperations& operator=(const CDDEOperations&) = delete;

    // 1 when kept; 0 for a number outside 0 to 19 and 100 to 104 or a name
    // of 300 bytes or more, which keep what was there.
    int SetDDEName(int number, const std::string& name);
    // The name kept under `number`; empty when none.
    std::string GetDDEName(int number) const;
    // The link's folder and the user its server must be (tests); the
    // user's own by default. Takes effect at the next DDEinitiate.
    void SetLinkOptions(locallink::LinkPeerOptions options);

    // Starts the server `path` with the argument text (split at blanks, never
    // given to a shell); non-zero once it runs.
    virtual int DDEcreateProcess(const std::string& path, const std::string& arguments);
    // One attempt to connect; non-zero once connected. The caller tries
    // again while the server starts.
    virtual int DDEinitiate();
    virtual int callDDEexecute(const std::string& command);
    virtual int callDDEpoke(const std::string& item, const std::string& text);
    // Starts the loop; `buffer` is left as it is (the data comes through
    // callDDEgetadvice).
    virtual int callDDEstartadvice(const std::string& item, std::string& buffer);
    // The oldest advise data not yet taken into `text`; 0 and an empty text
    // when none has come.
    virtual int callDDEgetadvice(std::string& text);
    virtual int callDDEstopadvice(const std::string& item);
    // Non-zero once advise data has arrived (and not yet been taken).
    virtual int GetAdviceFlag();
    virtual void DDEterminate();

private:
    std::string names_[kMaxNames];
    std::string serverNames_[kServerNameCount];
    locallink::LinkPeerOptions options_;
    std::unique_ptr<locallink::LocalDdeClient> client_;
};

// Registers the client with the program's DDE side before the server starts;
// non-zero when taken. Null unregisters.
int SetDDEdata(CDDEOperations* client);
// The client registered last, or null.
CDDEOperations* GetDDEdata();

} // namespace tarvek::cad

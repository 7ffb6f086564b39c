/*
 * Runs ShowLibraryMessage with and without a message sink and with and without a host. A sink
 * takes the message with its icon and the host's guide line stays empty; the guide line is used
 * only when there is no sink.
 */
#include "cad/slopecommands/engine/common/LibraryMessage.h"

#include "platform/cadcmd/CommandRegistry.h"
#include "platform/cadcmd/HeadlessHost.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarvek::cad::slope {
namespace {

TEST(LibraryMessageTest, ABoxWhenTheFormsGaveASinkElseTheGuideLine)
{
    struct Case {
        const char* what;
        bool sink;
        bool host;
        MessageIcon icon;
        std::size_t boxes;
        std::size_t guides;
    };
    const Case cases[] = {
        {"sink and host: the box only", true, true, MessageIcon::Information, 1, 0},
        {"sink without a host", true, false, MessageIcon::Exclamation, 1, 0},
        {"no sink: the guide line", false, true, MessageIcon::Information, 0, 1},
        {"neither: nowhere", false, false, MessageIcon::Information, 0, 0},
    };
    for (const Case& c : cases) {
        CommandRegistry registry;
        HeadlessHost host{registry};
        auto recorder = std::make_shared<RecordingMessageSink>();
        // The recorder exists in every case and is merely not handed over in some, so an unwanted
        // box would still be counted.
        const std::shared_ptr<MessageSink> sink = c.sink ? recorder : nullptr;
        ShowLibraryMessage(sink, c.icon, "範囲がありません。", c.host ? &host : nullptr);
        // Asserted because the first message is read next.
        ASSERT_EQ(recorder->messages.size(), c.boxes) << c.what;
        if (c.boxes == 1) {
            EXPECT_EQ(recorder->messages[0].text, "範囲がありません。") << c.what;
            EXPECT_EQ(recorder->messages[0].icon, c.icon) << c.what;
        }
        ASSERT_EQ(host.GuideTexts().size(), c.guides) << c.what;
        if (c.guides == 1)
            EXPECT_EQ(host.GuideTexts()[0], "範囲がありません。") << c.what;
    }
}

} // namespace
} // namespace tarvek::cad::slope

/*
 * Checks the command captions against a fixed list of CP932 bytes, and the caption table against
 * the same list for order, id and class name. CommandCaption looks a caption up by id in UTF-8,
 * and the test converts it before comparing. The last test asks a command object for its caption
 * through the base class, so that the table and the commands are held to the same wording.
 */
#include "cad/slopecommands/engine/common/CommandCaptions.h"

#include "cad/slopecommands/engine/anchorplan/AnchorPlanLibrary.h"
#include "cad/slopecommands/engine/anchorplan/Com120.h"

#include "common/cp932.h"
#include "platform/cadcmd/HostStrings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tarvek::cad::slope {
namespace {

// The captions as the CAD program's files hold them, byte by byte in CP932.
TEST(CommandCaptionsTest, EachCaptionInCp932ByteForByte)
{
    struct Case {
        SlopeCommandId id;
        const char* className;
        // Written as escapes, the expected bytes do not depend on the encoding of this source
        // file.
        std::string cp932;
    };
    // A hex escape takes in every hex digit that follows it, so a plain character such as A
    // straight after one would be swallowed. Bytes are therefore written as escapes throughout,
    // the blank as \x20 included. The rows stand in the order of the table, which is compared by
    // position.
    const std::vector<Case> cases{
        {SlopeCommandId::Com100, "CCom100", "\x82\xCC\x82\xE8\x96\xCA\x8B\x81\x90\xCF\x90\x7D"},
        {SlopeCommandId::Com101, "CCom101",
         "\x82\xCC\x82\xE8\x98\x67\x8D\xEC\x90\xAC\x81\x69\x92\x86\x90\x53\x90\xFC\x81\x6A"},
        {SlopeCommandId::Com102, "CCom102", "\x82\xCC\x82\xE8\x98\x67\x8D\xEC\x90\xAC\x81\x69\x94\xCD\x88\xCD\x81\x6A"},
        {SlopeCommandId::Com103, "CCom103", "\x82\xCC\x82\xE8\x98\x67\x92\xB7\x82\xCC\x95\x5C\x8E\xA6"},
        {SlopeCommandId::Com104, "CCom104", "\x82\x50\x8C\xC2\x8F\x8A\x82\xD6\x92\x5B\x93\x5F\x88\xDA\x93\xAE"},
        {SlopeCommandId::Com105, "CCom105", "\x82\xCC\x82\xE8\x98\x67\x82\xCC\x90\x94\x97\xCA\x90\xDD\x92\xE8"},
        {SlopeCommandId::Com106, "CCom106", "\x82\xCC\x82\xE8\x98\x67\x90\x94\x97\xCA\x95\x5C"},
        {SlopeCommandId::Com107, "CCom107", "\x93\xC6\x97\xA7\x94\xC2\x82\xCC\x94\x7A\x92\x75"},
        {SlopeCommandId::Com108, "CCom108",
         "\x90\x7D\x8C\x60\x82\xA9\x82\xE7\x20\x93\x57\x8A\x4A\x90\x7D\x81\x45\x96\xCA\x90\xCF\x8F\x57\x8C\x76\x95\x5C"
         "\x82\xF0\x8D\xEC\x90\xAC"},
        {SlopeCommandId::Com120, "CCom120", "\x83\x41\x83\x93\x83\x4A\x81\x5B\x8A\xC7\x97\x9D\x90\x7D"},
        {SlopeCommandId::Com130, "CCom130", "\x97\x8E\x90\xCE\x96\x68\x8C\xEC\x96\xD4\x93\x57\x8A\x4A\x90\x7D"},
        {SlopeCommandId::Com131, "CCom131",
         "\x96\x68\x8C\xEC\x96\xD4\x20\x95\x74\x91\xAE\x95\x69\x82\xCC\x92\xC7\x89\xC1"},
        {SlopeCommandId::Com132, "CCom132", "\x96\x68\x8C\xEC\x96\xD4\x82\xCC\x90\x94\x97\xCA\x8F\x57\x8C\x76"},
    };
    // A command added to the table needs a row here as well. The test stops on a difference, since
    // the loop indexes the table by the rows of this list.
    ASSERT_EQ(cases.size(), CommandCaptionTable().size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(cp932::fromUtf8(CommandCaption(c.id)), c.cp932) << c.className;
        EXPECT_EQ(CommandCaptionTable()[i].id, c.id);
        EXPECT_EQ(CommandCaptionTable()[i].className, c.className);
    }
}

TEST(CommandCaptionsTest, TheBlanksAreSingleByte)
{
    // These are the two captions with a blank among the bytes above. The ideographic space is a
    // different character that is easily typed in its place.
    for (const SlopeCommandId id : {SlopeCommandId::Com108, SlopeCommandId::Com131}) {
        const std::string caption = CommandCaption(id);
        EXPECT_NE(caption.find(' '), std::string::npos);
        EXPECT_EQ(caption.find("　"), std::string::npos) << "no ideographic space";
    }
}

TEST(CommandCaptionsTest, TheAnchorPlanCommandAnswersFromTheTableThroughItsBase)
{
    auto library = std::make_shared<AnchorPlanLibrary>();
    const HostStrings strings;
    // Held as a CComBase, so the call below reaches the command's own caption only through virtual
    // dispatch.
    const std::unique_ptr<CComBase> command = std::make_unique<CCom120>(library, strings, nullptr);
    EXPECT_EQ(command->GetComCaption(), "アンカー管理図");
    EXPECT_EQ(command->IsEntryQuiq(), 0);
}

} // namespace
} // namespace tarvek::cad::slope

/*
 * Checks how the command registry stores entries, makes commands from them by name and runs their
 * loaded hooks. Entries carry a factory that builds a command with a known caption, so a test can
 * tell which entry made an object.
 */
#include "platform/cadcmd/CommandRegistry.h"

#include "platform/cadcore/CadError.h"

#include <gtest/gtest.h>

namespace tarvek::cad {
namespace {

class Captioned : public CComBase {
public:
    explicit Captioned(std::string caption) : caption_(std::move(caption)) {}
    std::string GetComCaption() const override { return caption_; }

private:
    std::string caption_;
};

CommandEntry Entry(const std::string& name, const std::string& caption)
{
    // The factory captures the caption by value because it is called after this function has
    // returned.
    return {name, caption, "作図/線", [caption] { return std::make_unique<Captioned>(caption); }, {}};
}

TEST(CommandRegistry, MakesACommandByItsClassName)
{
    CommandRegistry r;
    r.Register(Entry("CCom01", "線"));
    r.Register(Entry("CCom10", "円"));
    ASSERT_EQ(r.Entries().size(), 2u);
    EXPECT_EQ(r.Entries()[1].className, "CCom10");
    const auto made = r.Create("CCom10");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetComCaption(), "円");
    // The first object is still alive here, so a differing address proves a second object.
    EXPECT_NE(r.Create("CCom10").get(), made.get()) << "a new object each time";
    EXPECT_EQ(r.Create("CCom99"), nullptr);
    EXPECT_EQ(r.Find("CCom99"), nullptr);
}

TEST(CommandRegistry, RefusesWhatCannotBeMade)
{
    CommandRegistry r;
    r.Register(Entry("CCom01", "線"));
    EXPECT_THROW(r.Register(Entry("CCom01", "二度目")), CadError);
    EXPECT_THROW(r.Register(Entry("", "名前なし")), CadError);
    CommandEntry noFactory = Entry("CCom02", "連続線");
    noFactory.factory = nullptr;
    EXPECT_THROW(r.Register(std::move(noFactory)), CadError);
    ASSERT_EQ(r.Entries().size(), 1u) << "nothing refused was registered";
    EXPECT_EQ(r.Find("CCom01")->caption, "線");
}

TEST(CommandRegistry, TheLoadedHooksRunOnceInOrder)
{
    CommandRegistry r;
    std::string order;
    for (const char* name : {"A", "B", "C"}) {
        CommandEntry e = Entry(name, name);
        // B has no hook and has to be passed over, which leaves "AC".
        if (std::string(name) != "B")
            e.onLoaded = [&order, name] { order += name; };
        r.Register(std::move(e));
    }
    r.Loaded();
    r.Loaded();
    EXPECT_EQ(order, "AC");
}

} // namespace
} // namespace tarvek::cad

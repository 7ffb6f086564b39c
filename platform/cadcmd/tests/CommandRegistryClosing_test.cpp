/*
 * Checks that the registry's closing hooks stay silent until its loaded step has run, then run a
 * single time in registration order.
 */
#include "platform/cadcmd/CommandRegistry.h"

#include <gtest/gtest.h>

namespace tarvek::cad {
namespace {

CommandEntry ClosingTestEntry(const std::string& name, std::string& order)
{
    CommandEntry e;
    e.className = name;
    e.factory = [] { return std::make_unique<CComBase>(); };
    // The hook writes through a reference to the test's string, which must outlive Closing.
    e.onClosing = [&order, name] { order += name; };
    return e;
}

TEST(CommandRegistryClosing, TheClosingHooksRunOnceInOrderAfterLoaded)
{
    CommandRegistry r;
    std::string order;
    r.Register(ClosingTestEntry("A", order));
    r.Register(ClosingTestEntry("B", order));
    r.Closing();
    EXPECT_EQ(order, "") << "a library that never read its settings must not write them back";
    r.Loaded();
    r.Closing();
    r.Closing();
    EXPECT_EQ(order, "AB");
}

} // namespace
} // namespace tarvek::cad

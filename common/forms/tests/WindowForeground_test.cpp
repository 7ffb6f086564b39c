#include "common/forms/WindowForeground.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace tarvek::forms {
namespace {

TEST(ForceForeground, RaisesTheTopWindowOfOurOwn)
{
    QWidget top;
    auto* child = new QWidget(&top);
    top.show();
    top.showMinimized();
    ForceForeground(*child);
    EXPECT_FALSE(top.isMinimized());
    EXPECT_TRUE(top.isVisible());
}

} // namespace
} // namespace tarvek::forms

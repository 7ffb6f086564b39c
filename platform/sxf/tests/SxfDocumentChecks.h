// What the drawing-file tests (feature-comment, AP202 and the exchange
// structure beneath it) ask of a document read back: how many features of a
// kind it holds, and its assemblies and sheet compared one by one.
#pragma once

#include "platform/sxf/SxfDocument.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <variant>
#include <vector>

namespace tarvek::sxf {

// The features of kind T on the sheet and in every assembly.
template <class T> std::size_t FeaturesOf(const SxfDocument& doc)
{
    std::size_t n = 0;
    const auto add = [&](const std::vector<SxfFeature>& list) {
        for (const SxfFeature& f : list)
            n += std::holds_alternative<T>(f) ? 1 : 0;
    };
    add(doc.sheet.members);
    for (const SxfAssembly& a : doc.assemblies)
        add(a.members);
    return n;
}

// `back` holds the assemblies and sheet members of `doc`, each compared on
// its own so that a failure names the first that differs (call it in
// ASSERT_NO_FATAL_FAILURE: a count that differs stops the test).
inline void ExpectSameAssembliesAndMembers(const SxfDocument& back, const SxfDocument& doc)
{
    ASSERT_EQ(back.assemblies.size(), doc.assemblies.size());
    for (std::size_t i = 0; i < doc.assemblies.size(); ++i)
        EXPECT_EQ(back.assemblies[i], doc.assemblies[i]) << "assembly " << i;
    ASSERT_EQ(back.sheet.members.size(), doc.sheet.members.size());
    for (std::size_t i = 0; i < doc.sheet.members.size(); ++i)
        EXPECT_EQ(back.sheet.members[i], doc.sheet.members[i])
            << "member " << i << ": " << featureName(doc.sheet.members[i]);
}

} // namespace tarvek::sxf

#pragma once
// The walk of a place ("AncA1.Sakukou.Hensei[1].sglVal[0]") down the
// stored layout of the rate file, shared by the editors' place readers and
// the table widening of the editor model.

#include "estimate/engine/BugaLayout.h"

#include <charconv>
#include <string_view>
#include <type_traits>

namespace tarvek::estimate::buga_path {

// Walks a path down the stored layout. `Leaf` says what the end of the path
// gives for the part it reached.
template <class Leaf> class PathWalk {
public:
    using Result = typename Leaf::Result;

    template <class T> static Result in(T& part, std::string_view rest)
    {
        if (rest.empty())
            return Leaf::at(part);
        if (rest.front() == '[') {
            if constexpr (IsStdArray<T>::value || IsStdVector<T>::value) {
                const std::size_t close = rest.find(']');
                if (close == std::string_view::npos)
                    return {};
                int index = -1;
                const auto [end, ec] = std::from_chars(rest.data() + 1, rest.data() + close, index);
                if (ec != std::errc() || end != rest.data() + close || index < 0 ||
                    static_cast<std::size_t>(index) >= part.size())
                    return {};
                return in(part[static_cast<std::size_t>(index)], rest.substr(close + 1));
            } else {
                return {};
            }
        }
        if (rest.front() != '.')
            return {};
        if constexpr (BugaDescribed<T>)
            return members(part, rest.substr(1));
        else
            return {};
    }

    // `rest` starts with the name of a member of `record`.
    template <class R> static Result members(R& record, std::string_view rest)
    {
        Visitor<R> visitor{record, rest};
        describeBuga(visitor, BugaTag<std::remove_const_t<R>>{});
        return visitor.result;
    }

private:
    template <class R> struct Visitor {
        R& record;
        std::string_view rest;
        Result result{};
        bool done = false;

        template <class P> void item(P part)
        {
            if (done)
                return;
            const std::string_view name = part.name;
            if (rest.substr(0, name.size()) != name)
                return;
            const std::string_view after = rest.substr(name.size());
            if (!after.empty() && after.front() != '.' && after.front() != '[')
                return;
            done = true;
            result = in(part(record), after);
        }
        template <class C, class P> void list(C, P part) { item(part); }
        template <class P, class... B> void nested(P part, B...) { item(part); }
        template <class C, class P> void columns(C, P part) { item(part); }
    };
};

} // namespace tarvek::estimate::buga_path

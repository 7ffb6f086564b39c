#pragma once
// The sheet's members of a drawing being loaded, held apart from its
// document until the load takes each out to make its entity. Each member is
// held at the size of its own kind: in a vector of SxfFeature every line of
// a large drawing would take the room of the largest kind (a dimension's),
// several times its own. Taking the first member out frees it, so that what
// the load makes of it can take its room.

#include "platform/sxf/SxfDocument.h"

#include <cstddef>
#include <deque>
#include <memory>
#include <type_traits>
#include <utility>
#include <variant>

namespace tarvek::sxf {

class SxfMemberQueue {
public:
    std::size_t size() const noexcept { return held_.size(); }
    bool empty() const noexcept { return held_.empty(); }
    void clear() noexcept { held_.clear(); }

    void push_back(SxfFeature&& feature)
    {
        std::visit(
            [&](auto&& f) {
                using T = std::decay_t<decltype(f)>;
                held_.push_back(std::make_unique<HeldAs<T>>(std::move(f)));
            },
            std::move(feature));
    }

    // The first member, taken out of the queue.
    SxfFeature take_front()
    {
        std::unique_ptr<Held> first = std::move(held_.front());
        held_.pop_front();
        return Take(*first);
    }

    // Calls f(member) for every member in order, each as its own kind
    // (const T&), as std::visit would on an SxfFeature.
    template <class F> void visitEach(F&& f) const
    {
        for (const std::unique_ptr<Held>& h : held_) {
            Visit(*h, f);
        }
    }

private:
    struct Held {
        explicit Held(std::size_t i) : index(i) {}
        virtual ~Held() = default;
        std::size_t index;
    };
    template <class T> struct HeldAs final : Held {
        explicit HeldAs(T&& v) : Held(IndexOf<T>()), value(std::move(v)) {}
        T value;
    };

    template <class T, std::size_t I = 0> static constexpr std::size_t IndexOf()
    {
        if constexpr (std::is_same_v<std::variant_alternative_t<I, SxfFeature>, T>) {
            return I;
        } else {
            return IndexOf<T, I + 1>();
        }
    }

    template <class F, std::size_t I = 0> static void Visit(const Held& h, F& f)
    {
        if constexpr (I < std::variant_size_v<SxfFeature>) {
            using T = std::variant_alternative_t<I, SxfFeature>;
            if (h.index == I) {
                f(static_cast<const HeldAs<T>&>(h).value);
                return;
            }
            Visit<F, I + 1>(h, f);
        }
    }

    template <std::size_t I = 0> static SxfFeature Take(Held& h)
    {
        using T = std::variant_alternative_t<I, SxfFeature>;
        if constexpr (I + 1 < std::variant_size_v<SxfFeature>) {
            if (h.index != I) {
                return Take<I + 1>(h);
            }
        }
        return SxfFeature(std::in_place_index<I>, std::move(static_cast<HeldAs<T>&>(h).value));
    }

    std::deque<std::unique_ptr<Held>> held_;
};

} // namespace tarvek::sxf

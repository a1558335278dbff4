#pragma once
// A callback that knows who it is, so that lists can refuse a second copy of
// it and remove it later (std::function cannot be compared).
//
//   Callback<> tick = [this] { Step(); };          // its own identity; copies are equal to it
//   auto bound = BindMethod<&Timer::DoUpdate>(t);  // identity (t, DoUpdate): every such bind is equal
//
// Identity rules:
//   - a callback made from a lambda or function is equal only to its copies;
//     keep a copy to remove it later;
//   - a method bound with BindMethod / Callback::Bind is equal to every other
//     bind of the same method on the same object;
//   - two absent callbacks are equal.
// A bound target that is a scene object or component is held by handle: once
// it is destroyed the call does nothing. Any other target is a raw pointer
// whose owner removes the callback before it dies.
// Calling an absent callback does nothing.
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/Handle.h"

template <class... Args>
class CallbackList;

namespace callback_detail {

// One address per bound method: the method part of a bind's identity.
template <auto Method>
struct MethodTag {
    static constexpr char id = 0;
};

template <class T>
struct IsStdFunction : std::false_type {};
template <class R, class... A>
struct IsStdFunction<std::function<R(A...)>> : std::true_type {};

// Whether a value of this type can itself be empty (and must then make an
// absent callback rather than one that throws when called).
template <class F>
constexpr bool kNullable = std::is_pointer_v<F> || std::is_member_pointer_v<F> || IsStdFunction<F>::value;

template <class M>
struct MethodTraits;
template <class R, class C, class... A>
struct MethodTraits<R (C::*)(A...)> {
    using Class = C;
    template <template <class...> class T>
    using Apply = T<A...>;
};
template <class R, class C, class... A>
struct MethodTraits<R (C::*)(A...) const> {
    using Class = const C;
    template <template <class...> class T>
    using Apply = T<A...>;
};

}  // namespace callback_detail

template <class... Args>
class Callback {
public:
    using Function = std::function<void(Args...)>;

    Callback() = default;
    Callback(std::nullptr_t) {}  // NOLINT: absent, as in `cb = nullptr`

    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, Callback> && !std::is_same_v<std::remove_cvref_t<F>, std::nullptr_t> &&
                 std::is_invocable_v<std::remove_cvref_t<F>&, Args...>)
    Callback(F&& f) {  // NOLINT: implicit so that call sites pass lambdas directly
        if constexpr (callback_detail::kNullable<std::remove_cvref_t<F>>) {
            if (!f) return;
        }
        fn_ = std::make_shared<const Function>(std::forward<F>(f));
        target_ = fn_.get();
    }

    // `Method` of `target`, with the bind identity described above.
    template <auto Method, class C>
    static Callback Bind(C* target) {
        Callback cb;
        if (!target) return cb;
        using Plain = std::remove_const_t<C>;
        if constexpr (std::is_base_of_v<engine::Object, Plain>) {
            engine::Handle<Plain> handle(const_cast<Plain*>(target));
            cb.fn_ = std::make_shared<const Function>([handle](Args... args) {
                if (Plain* t = handle.Get()) std::invoke(Method, t, std::forward<Args>(args)...);
            });
            // The lifetime block, not the address: it cannot be reused by a new
            // object while this callback (through its handle) keeps it.
            cb.target_ = static_cast<const engine::Object*>(target)->LifetimeToken().get();
        } else {
            cb.fn_ = std::make_shared<const Function>(
                [target](Args... args) { std::invoke(Method, target, std::forward<Args>(args)...); });
            cb.target_ = target;
        }
        cb.tag_ = &callback_detail::MethodTag<Method>::id;
        return cb;
    }

    explicit operator bool() const { return fn_ != nullptr; }

    // Safe even when the call replaces the variable this callback lives in.
    void operator()(Args... args) const {
        if (auto fn = fn_) (*fn)(std::forward<Args>(args)...);
    }

    bool SameAs(const Callback& other) const { return target_ == other.target_ && tag_ == other.tag_; }
    friend bool operator==(const Callback& a, const Callback& b) { return a.SameAs(b); }

private:
    friend class CallbackList<Args...>;

    std::shared_ptr<const Function> fn_;
    const void* target_ = nullptr;
    const void* tag_ = nullptr;
};

// BindMethod<&Class::Method>(object): a Callback whose arguments are the method's.
template <auto Method, class C>
auto BindMethod(C* target) {
    using Traits = callback_detail::MethodTraits<decltype(Method)>;
    using Result = typename Traits::template Apply<Callback>;
    return Result::template Bind<Method>(target);
}

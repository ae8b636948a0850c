/// Holds a small lambda that captures only plain values. It compiles many times faster than `std::function`, which
/// matters where every field of every class makes two.
#pragma once

#include <cstddef>
#include <new>
#include <type_traits>

namespace engine {

template <class Signature>
class PlainFunction;

template <class Result, class... Args>
class PlainFunction<Result(Args...)> {
public:
    PlainFunction() = default;

    template <class Lambda>
    PlainFunction(Lambda lambda) : _call(&Call<Lambda>) {
        static_assert(sizeof(Lambda) <= sizeof(_captures) && std::is_trivially_copyable_v<Lambda>);
        new (_captures) Lambda(lambda);
    }

    Result operator()(Args... args) const { return _call(_captures, args...); }

private:
    template <class Lambda>
    static Result Call(const void* captures, Args... args) {
        return (*static_cast<const Lambda*>(captures))(args...);
    }

    Result (*_call)(const void*, Args...) = nullptr;
    alignas(void*) std::byte _captures[4 * sizeof(void*)]{};  ///< Room for two pointers to methods.
};

}  // namespace engine

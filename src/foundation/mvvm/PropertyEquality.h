#pragma once

#include <concepts>
#include <memory>

namespace Qorvalynx::Infrastructure {

// The equality that bindable setters use to decide whether a value changed. Values compare with
// their own operator==. Records are held as std::shared_ptr<T>: two empty pointers are equal, an
// empty and a non-empty one differ, otherwise T's operator== decides when T has one (an Event equals
// another with the same id), else the identity of the objects. Specialise for a type that needs
// another rule.
template<typename T>
struct PropertyEquality
{
    static bool Equals(const T& left, const T& right) { return left == right; }
};

template<typename T>
struct PropertyEquality<std::shared_ptr<T>>
{
    static bool Equals(const std::shared_ptr<T>& left, const std::shared_ptr<T>& right)
    {
        if (left.get() == right.get())
            return true;
        if (!left || !right)
            return false;
        if constexpr (std::equality_comparable<T>)
            return *left == *right;
        else
            return false;
    }
};

template<typename T>
bool PropertyValuesEqual(const T& left, const T& right)
{
    return PropertyEquality<T>::Equals(left, right);
}

} // namespace Qorvalynx::Infrastructure

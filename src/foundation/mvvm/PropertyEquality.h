#pragma once

#include <QString>
#include <QVariant>

#include <concepts>
#include <memory>

namespace Qorvalynx::Infrastructure {

// The equality that bindable setters use to decide whether a value changed. Values compare with
// their own operator==, except texts, where null and empty differ. Records are held as
// std::shared_ptr<T>: two empty pointers are equal, an empty and a non-empty one differ, otherwise
// T's operator== decides when T has one (an Event equals another with the same id), else the
// identity of the objects. Specialise for a type that needs another rule.
template<typename T>
struct PropertyEquality
{
    static bool Equals(const T& left, const T& right) { return left == right; }
};

// A null text and an empty one are different values (an absent name is not a blank one), although
// QString's own operator== takes them as equal.
template<>
struct PropertyEquality<QString>
{
    static bool Equals(const QString& left, const QString& right)
    {
        return left.isNull() == right.isNull() && left == right;
    }
};

// Boxed values: the same rule for boxed texts, otherwise QVariant's own comparison.
template<>
struct PropertyEquality<QVariant>
{
    static bool Equals(const QVariant& left, const QVariant& right)
    {
        const QMetaType text = QMetaType::fromType<QString>();
        if (left.metaType() == text && right.metaType() == text)
            return PropertyEquality<QString>::Equals(*static_cast<const QString*>(left.constData()),
                                                     *static_cast<const QString*>(right.constData()));
        return left == right;
    }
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

#pragma once

#include <QObject>
#include <QVariant>

#include <functional>

// The small contracts through which the navigation service and a conductor drive a screen.
namespace Qorvalynx::ViewModels::Navigation {

class IScreen
{
public:
    virtual ~IScreen() = default;
    virtual void Hide() = 0;
    virtual void Show() = 0;
};

class IActivate
{
public:
    virtual ~IActivate() = default;
    virtual bool IsActive() const = 0;
    virtual void Activate() = 0;
};

class IDeactivate
{
public:
    virtual ~IDeactivate() = default;
    virtual void Deactivate() = 0;
};

class IClose
{
public:
    virtual ~IClose() = default;
    virtual void Close() = 0;
    // The callback receives whether the screen may close; every screen answers before returning.
    virtual void CanClose(std::function<void(bool)> callback) = 0;
};

class IHaveNavigationParameter
{
public:
    virtual ~IHaveNavigationParameter() = default;
    virtual QVariant Parameter() const = 0;
    virtual void SetParameter(const QVariant& parameter) = 0;
};

class IChild
{
public:
    virtual ~IChild() = default;
    virtual QObject* Parent() const = 0;
    virtual void SetParent(QObject* parent) = 0;
};

} // namespace Qorvalynx::ViewModels::Navigation

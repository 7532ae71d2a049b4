#pragma once

#include <QString>

namespace Qorvalynx::Platform {

// How the desktop knows the application: one id (reverse DNS, a build setting) names its desktop
// entry, its icon in the icon theme and its service on the session bus.
class ApplicationIdentity
{
public:
    ApplicationIdentity() = delete;

    // "org.qorvalynx.Qorvalynx" unless the build sets another.
    static QString Id();
    // The object path that belongs to the id on the session bus ("/org/qorvalynx/Qorvalynx").
    static QString ObjectPath(const QString& applicationId);
};

} // namespace Qorvalynx::Platform

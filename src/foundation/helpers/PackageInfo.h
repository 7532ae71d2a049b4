#pragma once

#include <QString>

namespace Qorvalynx::Helpers {

// The version of the installed application, read once from the application object's version
// text ("major.minor.build.revision"; missing parts are 0).
class PackageInfo
{
public:
    PackageInfo() = delete;

    static quint16 Major();
    static quint16 Minor();
    static quint16 Build();
    static quint16 Revision();
    // The four numbers written one after another and read as one integer (5.4.12.0 gives
    // 54120); 0 when that number does not fit.
    static qint32 InternalVersion();
    // "{0}.{1}.{2}.{3}".
    static QString PublicVersion();
    static QString PlatformCode() { return QStringLiteral("wp"); }

    static qint32 ComputeInternalVersion(quint16 major, quint16 minor, quint16 build, quint16 revision);
    static QString ComputePublicVersion(quint16 major, quint16 minor, quint16 build, quint16 revision);
};

} // namespace Qorvalynx::Helpers

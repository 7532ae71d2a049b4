/*
 * Parses the application's version text into four numbers on first use and keeps them, and the
 * integer made from them, for the life of the process. The application version therefore has to be
 * set before the first call.
 */
#include "foundation/helpers/PackageInfo.h"

#include <QCoreApplication>

#include <array>

using namespace Qt::StringLiterals;

namespace Qorvalynx::Helpers {

namespace {

const std::array<quint16, 4>& Version()
{
    static const std::array<quint16, 4> version = [] {
        std::array<quint16, 4> parts{0, 0, 0, 0};
        const QStringList texts = QCoreApplication::applicationVersion().split(u'.');
        // Parts past the fourth are ignored, and one that is not a number up to 65535 becomes 0:
        // "5.4.x" gives 5, 4, 0, 0.
        for (int i = 0; i < 4 && i < texts.size(); ++i)
            parts[i] = texts[i].toUShort();
        return parts;
    }();
    return version;
}

} // namespace

quint16 PackageInfo::Major() { return Version()[0]; }
quint16 PackageInfo::Minor() { return Version()[1]; }
quint16 PackageInfo::Build() { return Version()[2]; }
quint16 PackageInfo::Revision() { return Version()[3]; }

qint32 PackageInfo::InternalVersion()
{
    static const qint32 value = ComputeInternalVersion(Major(), Minor(), Build(), Revision());
    return value;
}

QString PackageInfo::PublicVersion()
{
    return ComputePublicVersion(Major(), Minor(), Build(), Revision());
}

qint32 PackageInfo::ComputeInternalVersion(quint16 major, quint16 minor, quint16 build, quint16 revision)
{
    const QString digits = QString::number(major) % QString::number(minor) % QString::number(build)
                           % QString::number(revision);
    bool ok = false;
    const qint32 value = digits.toInt(&ok);
    // For 10.0.14393.693 the digits are 10014393693, above the qint32 maximum of 2147483647, so
    // the result is 0.
    return ok ? value : 0;
}

QString PackageInfo::ComputePublicVersion(quint16 major, quint16 minor, quint16 build, quint16 revision)
{
    return u"%1.%2.%3.%4"_s.arg(major).arg(minor).arg(build).arg(revision);
}

} // namespace Qorvalynx::Helpers

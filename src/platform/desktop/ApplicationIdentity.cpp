/*
 * Supplies the application id set by the build and turns such an id into a session bus object
 * path. Dots become slashes and a character that a path element may not hold becomes an
 * underscore, so "org.my-app" gives "/org/my_app".
 */
#include "platform/desktop/ApplicationIdentity.h"

namespace Qorvalynx::Platform {

QString ApplicationIdentity::Id()
{
    return QStringLiteral(QORV_APP_ID);
}

QString ApplicationIdentity::ObjectPath(const QString& applicationId)
{
    // Object path elements allow [A-Za-z0-9_] only.
    QString path;
    path.reserve(applicationId.size() + 1);
    path += u'/';
    for (const QChar c : applicationId) {
        if (c == u'.')
            path += u'/';
        else if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_')
            path += c;
        else
            path += u'_';
    }
    return path;
}

} // namespace Qorvalynx::Platform

#pragma once

#include <QUrl>

// A test view of tests/views/qml by file name.
inline QUrl TestView(const char* file)
{
    return QUrl::fromLocalFile(QStringLiteral(QORV_VIEWS_TEST_QML_DIR "/") + QString::fromLatin1(file));
}

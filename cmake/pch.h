// Precompiled header shared by every Qorvalynx target: the Qt and standard headers
// that nearly every translation unit includes, and the two JSON libraries the record code is built on.
#pragma once
#ifdef __cplusplus
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <QtCore/QList>
#include <QtCore/QHash>
#include <QtCore/QMap>
#include <QtCore/QDateTime>
#include <QtCore/QUrl>
#include <QtCore/QPointer>
#include <QtCore/QMetaObject>
#include <QtCore/QMetaProperty>
#include <QtCore/QMutex>
#include <QtCore/QThread>
#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtCore/QDebug>
#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>
// the JSON readers and writers behind the service client, its records, the sample service and their tests
#include <nlohmann/json.hpp>
#include <simdjson.h>
#endif

#pragma once

#include <QList>
#include <QMetaType>
#include <QSet>
#include <QString>
#include <QVariant>

#include <climits>
#include <stdexcept>

class QXmlStreamReader;
class QXmlStreamWriter;

namespace Qorvalynx::Helpers::Serialization {

// A value that cannot be written or read: a type that is not serializable or not expected, a
// malformed or too deeply nested document, a value that does not fit its declared type.
class SerializationException : public std::runtime_error
{
public:
    explicit SerializationException(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// Writes values of one root type as XML and reads them back. Every element names the type of its
// value, so values held in a QVariant (list items, map entries, QVariant properties) come back as
// the same type. The types a document may name are the scalar and container types of Qt, the root
// type, the known types, and every type reachable from those through gadget properties and list
// items; any other type is refused in both directions, so a document cannot make the reader build
// arbitrary registered types.
//
// Serializable: bool, the integer and floating-point types, QString, QByteArray, QDate, QTime,
// QDateTime, QUrl, QUuid, enumerations, QVariantList, QStringList, QVariantMap, QVariantHash, QList
// of a serializable type, and Q_GADGET value types (their stored, writable properties).
class DataContractSerializer
{
public:
    DataContractSerializer(QMetaType rootType, bool preserveReferences, const QList<QMetaType>& knownTypes,
        int maxItemsInObjectGraph = INT_MAX);

    QMetaType RootType() const { return _rootType; }
    // Kept as a setting: the serializable types are values, so a graph never shares an object and
    // every reference is written in place.
    bool PreserveObjectReferences() const { return _preserveReferences; }
    const QList<QMetaType>& KnownTypes() const { return _knownTypes; }
    int MaxItemsInObjectGraph() const { return _maxItemsInObjectGraph; }

    void WriteObject(QXmlStreamWriter& writer, const QVariant& value) const;
    // Positioned before the root element; fails on a malformed document or an unexpected type.
    QVariant ReadObject(QXmlStreamReader& reader) const;

    static bool IsSerializable(QMetaType type);

    // Nesting deeper than this is refused when reading.
    static constexpr int MaxDepth = 256;

private:
    struct ReadState;
    struct WriteState;

    void AddExpected(QMetaType type);
    bool IsExpected(QMetaType type) const;
    void WriteValue(QXmlStreamWriter& writer, const QVariant& value, WriteState& state) const;
    QVariant ReadValue(QXmlStreamReader& reader, ReadState& state, int depth) const;

    QMetaType _rootType;
    bool _preserveReferences;
    QList<QMetaType> _knownTypes;
    int _maxItemsInObjectGraph;
    QSet<int> _expectedTypes;
};

} // namespace Qorvalynx::Helpers::Serialization

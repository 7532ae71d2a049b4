/*
 * Moves values between QVariant and XML text held in a QString, leaving the XML layout to
 * DataContractSerializer. Serializers are built afresh or taken from one process-wide table, which
 * grows on demand and is not trimmed here. The table is keyed by type id and then searched by
 * settings, with its lock held for both the search and the insertion.
 */
#include "foundation/helpers/serialization/DataContractSerialization.h"

#include "foundation/helpers/collections/CollectionExtensions.h"

#include <QBuffer>
#include <QHash>
#include <QMutex>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <climits>
#include <vector>

namespace Qorvalynx::Helpers::Serialization {

namespace {

struct CachedSerializer
{
    bool PreserveReferences;
    // Keeps its own copy, since the caller's list is only borrowed; nullopt stands for a null
    // pointer, as opposed to an empty list.
    std::optional<QList<QMetaType>> ExtraTypes;
    std::shared_ptr<DataContractSerializer> Serializer;
};

struct SerializerCache
{
    QMutex Lock;
    QHash<int, std::vector<CachedSerializer>> Serializers;
};

SerializerCache& SerializerCacheInstance()
{
    static SerializerCache cache;
    return cache;
}

} // namespace

std::shared_ptr<DataContractSerializer> DataContractSerialization::CreateSerializer(
    QMetaType type, bool preserveReferences, const TypeList* extraTypes)
{
    return std::make_shared<DataContractSerializer>(type, preserveReferences, extraTypes ? *extraTypes : TypeList(), INT_MAX);
}

std::shared_ptr<DataContractSerializer> DataContractSerialization::CreateCachedSerializer(
    QMetaType type, bool preserveReferences, const TypeList* extraTypes)
{
    SerializerCache& cache = SerializerCacheInstance();
    // Held until return, so two threads asking for the same settings cannot both miss and add an
    // entry each.
    QMutexLocker locker(&cache.Lock);
    auto& entries = cache.Serializers[type.id()];
    for (const CachedSerializer& entry : entries) {
        const TypeList* cachedTypes = entry.ExtraTypes ? &*entry.ExtraTypes : nullptr;
        if (entry.PreserveReferences == preserveReferences && EnumerableExtensions::IsCopyOf(cachedTypes, extraTypes))
            return entry.Serializer;
    }
    auto serializer = CreateSerializer(type, preserveReferences, extraTypes);
    entries.push_back(CachedSerializer { preserveReferences,
        extraTypes ? std::optional<TypeList>(*extraTypes) : std::nullopt, serializer });
    return serializer;
}

QString DataContractSerialization::Write(const DataContractSerializer& serializer, const QVariant& value)
{
    QByteArray bytes;
    {
        QBuffer stream(&bytes);
        stream.open(QIODevice::WriteOnly);
        QXmlStreamWriter writer(&stream);
        serializer.WriteObject(writer, value);
    }
    // The inner scope has ended the writer and the buffer by now, and QXmlStreamWriter encodes
    // device output as UTF-8.
    return QString::fromUtf8(bytes);
}

QVariant DataContractSerialization::Read(const DataContractSerializer& serializer, const QString& xml)
{
    QXmlStreamReader reader(xml);
    return serializer.ReadObject(reader);
}

} // namespace Qorvalynx::Helpers::Serialization

#pragma once

#include "foundation/async/TaskExtensions.h"
#include "foundation/helpers/serialization/DataContractSerializer.h"
#include "foundation/infrastructure/Exceptions.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

namespace Qorvalynx::Helpers::Serialization {

// Turns values into XML text and back (used to keep page state). Serializers are made per root
// type and settings and may be cached: a cached serializer is shared by every thread.
class DataContractSerialization
{
public:
    DataContractSerialization() = delete;

    // Known types: none (null) and an empty list are different settings.
    using TypeList = QList<QMetaType>;

    template<typename T>
    static std::shared_ptr<DataContractSerializer> CreateSerializer(bool preserveReferences, const TypeList* extraTypes)
    {
        return CreateSerializer(QMetaType::fromType<T>(), preserveReferences, extraTypes);
    }

    // The cached serializer of T made with the same settings (the same known types in the same
    // order); a new one, cached first, when there is none.
    template<typename T>
    static std::shared_ptr<DataContractSerializer> CreateCachedSerializer(bool preserveReferences, const TypeList* extraTypes)
    {
        return CreateCachedSerializer(QMetaType::fromType<T>(), preserveReferences, extraTypes);
    }

    // Fails with a SerializationException when the value holds a type the serializer does not expect.
    template<typename T>
    static QString Serialize(const T& obj, bool preserveReferences = false, const TypeList* extraTypes = nullptr,
        bool useSerializerCache = true)
    {
        const auto serializer = useSerializerCache ? CreateCachedSerializer<T>(preserveReferences, extraTypes)
                                                   : CreateSerializer<T>(preserveReferences, extraTypes);
        if constexpr (std::is_same_v<T, QVariant>)
            return Write(*serializer, obj);
        else
            return Write(*serializer, QVariant::fromValue(obj));
    }

    // Fails with a SerializationException on a malformed document or an unexpected type, and with an
    // InvalidCastException when the document holds a value of another type than T. A nil root gives
    // T's default value.
    template<typename T>
    static T Deserialize(const QString& xml, const TypeList* extraTypes = nullptr, bool useSerializerCache = true)
    {
        const auto serializer = useSerializerCache ? CreateCachedSerializer<T>(true, extraTypes)
                                                   : CreateSerializer<T>(true, extraTypes);
        const QVariant value = Read(*serializer, xml);
        if constexpr (std::is_same_v<T, QVariant>) {
            return value;
        } else {
            if (!value.isValid())
                return T {};
            if (value.metaType() != QMetaType::fromType<T>()) {
                throw Infrastructure::InvalidCastException(QStringLiteral("Unable to cast a value of type '%1' to type '%2'.").arg(
                    QString::fromLatin1(value.metaType().name()), QString::fromLatin1(QMetaType::fromType<T>().name())));
            }
            return value.value<T>();
        }
    }

    template<typename T>
    static QCoro::Task<QString> SerializeAsync(T obj, bool preserveReferences = false,
        std::optional<TypeList> extraTypes = std::nullopt, bool useSerializerCache = true)
    {
        auto task = Async::RunOnThreadPool([obj = std::move(obj), preserveReferences, extraTypes = std::move(extraTypes),
                                               useSerializerCache] {
            return Serialize<T>(obj, preserveReferences, extraTypes ? &*extraTypes : nullptr, useSerializerCache);
        });
        co_return co_await task;
    }

    template<typename T>
    static QCoro::Task<T> DeserializeAsync(
        QString xml, std::optional<TypeList> extraTypes = std::nullopt, bool useSerializerCache = true)
    {
        auto task = Async::RunOnThreadPool([xml = std::move(xml), extraTypes = std::move(extraTypes), useSerializerCache] {
            return Deserialize<T>(xml, extraTypes ? &*extraTypes : nullptr, useSerializerCache);
        });
        co_return co_await task;
    }

    // Whether values of the type can be written and read back.
    static bool CanSerialize(QMetaType type) { return DataContractSerializer::IsSerializable(type); }
    template<typename T>
    static bool CanSerialize()
    {
        return CanSerialize(QMetaType::fromType<T>());
    }

    static std::shared_ptr<DataContractSerializer> CreateSerializer(
        QMetaType type, bool preserveReferences, const TypeList* extraTypes);
    static std::shared_ptr<DataContractSerializer> CreateCachedSerializer(
        QMetaType type, bool preserveReferences, const TypeList* extraTypes);

private:
    static QString Write(const DataContractSerializer& serializer, const QVariant& value);
    static QVariant Read(const DataContractSerializer& serializer, const QString& xml);
};

} // namespace Qorvalynx::Helpers::Serialization

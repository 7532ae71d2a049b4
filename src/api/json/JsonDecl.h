// What a record header needs to declare its JSON readers: see JsonRecord.h for how a record declares its
// key table.
#pragma once

#include "api/json/JsonMap.h"

#include <QList>
#include <QString>
#include <memory>
#include <optional>
#include <span>

namespace Qorvalynx::API {
class JsonReader;
class JsonNode;
template <class R>
struct JsonKey;
} // namespace Qorvalynx::API

// Declares, inside a record struct R, its two readers and its key table.
#define QORV_JSON_RECORD(R)                                                                  \
    static std::shared_ptr<R> Parse(::Qorvalynx::API::JsonReader reader);                    \
    static std::shared_ptr<R> Parse(const ::Qorvalynx::API::JsonNode& node);                 \
    static std::span<const ::Qorvalynx::API::JsonKey<R>> JsonKeys()

// Declares, inside a list record L (deriving from QList<std::shared_ptr<Item>>), its two readers.
#define QORV_JSON_LIST_RECORD(L, Item)                                                       \
    using ItemType = std::shared_ptr<Item>;                                                  \
    static std::shared_ptr<L> Parse(::Qorvalynx::API::JsonReader reader);                    \
    static std::shared_ptr<L> Parse(const ::Qorvalynx::API::JsonNode& node)

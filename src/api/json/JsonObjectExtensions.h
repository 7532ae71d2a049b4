// GetValueOrDefault: the lenient read of one property of a token-tree object.
#pragma once

#include "api/json/JsonReaderExtensions.h"
#include "api/json/JsonValue.h"

#include <string_view>

namespace Qorvalynx::API {

class JsonObjectExtensions
{
public:
    // The property's value converted to T, or defaultValue when the object is missing or not an object,
    // the property is missing, or the value does not convert. A null propertyName fails.
    template <class T>
    static T GetValueOrDefault(const JsonNode& object, const char* propertyName, T defaultValue)
    {
        if (object.IsMissing())
            return defaultValue;
        if (!propertyName)
            throw JsonArgumentNullError("Value cannot be null.", "propertyName");
        const JsonNode value = object.Property(propertyName);
        if (value.IsMissing())
            return defaultValue;
        auto converted = JsonConvert::TryConvert<T>(value.Element());
        return converted ? std::move(*converted) : defaultValue;
    }
};

} // namespace Qorvalynx::API

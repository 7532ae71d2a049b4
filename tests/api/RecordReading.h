// Reading one record from JSON text in either form, for the record tests.
#pragma once

#include "api/json/JsonRecord.h"

#include <QFile>
#include <gtest/gtest.h>

#include <memory>
#include <string_view>

namespace ApiTests {

// A fixture file of the api tests, whole; throws when it is missing.
inline QByteArray Fixture(const char* name)
{
    QFile file(QStringLiteral(QORV_TEST_DATA_DIR "/api/") + QLatin1StringView(name));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(std::string("missing fixture ") + name);
    return file.readAll();
}

// The streaming form.
template <class R>
std::shared_ptr<R> Stream(std::string_view json)
{
    auto doc = Qorvalynx::API::JsonDocument::Parse(json);
    EXPECT_TRUE(doc) << json;
    return doc ? R::Parse(doc->Reader()) : nullptr;
}

// The token-tree form.
template <class R>
std::shared_ptr<R> Tree(std::string_view json)
{
    auto doc = Qorvalynx::API::JsonDocument::Parse(json);
    EXPECT_TRUE(doc) << json;
    return doc ? R::Parse(doc->Node()) : nullptr;
}

} // namespace ApiTests

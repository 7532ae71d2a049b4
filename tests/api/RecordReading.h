// Reading one record from JSON text in either form, for the record tests.
#pragma once

#include "api/json/JsonRecord.h"

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

namespace ApiTests {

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

/*
 * Puts a settings container kept in memory into the global settings slot before each derived test
 * and empties the slot afterwards.
 */
#pragma once

#include <gtest/gtest.h>

#include "foundation/settings/ApplicationData.h"
#include "platform/desktop/LocalSettingsStore.h"

// Installs a fresh in-memory local settings container for each test.
class InMemorySettingsFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        container = Qorvalynx::Platform::LocalSettingsStore::CreateInMemory();
        Qorvalynx::Settings::ApplicationData::SetLocalSettings(container);
    }
    // Clearing the static slot keeps values from leaking into later tests.
    void TearDown() override { Qorvalynx::Settings::ApplicationData::SetLocalSettings(nullptr); }

    std::shared_ptr<Qorvalynx::Settings::IApplicationDataContainer> container;
};

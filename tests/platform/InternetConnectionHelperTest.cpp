/*
 * Drives the static connection helper through a fake network and checks the raised events against
 * the helper's own queries. The fixture installs the fake and subscribes one recording handler,
 * then undoes both, because the network and the handlers are static state shared by the tests in
 * this process. A change runs from SetProfile through the helper into received before the call
 * returns, so results are checked at once. The desktop status is tested without a real backend,
 * either installed with a null one or through its static mapping function.
 */
#include <gtest/gtest.h>

#include "foundation/helpers/InternetConnectionHelper.h"
#include "foundation/infrastructure/ExceptionLogger.h"
#include "platform/desktop/DesktopNetworkStatus.h"
#include "platform/fakes/FakeNetworkStatus.h"

#include <QNetworkInformation>
#include <QSignalSpy>

using Qorvalynx::Helpers::InternetConnectionChangedEventArgs;
using Qorvalynx::Helpers::InternetConnectionHelper;
using Qorvalynx::Helpers::InternetConnectionType;
using Qorvalynx::Infrastructure::ExceptionLogger;
using Qorvalynx::Platform::FakeNetworkStatus;

namespace {

class InternetConnectionHelperTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        network = std::make_shared<FakeNetworkStatus>();
        InternetConnectionHelper::SetNetworkStatus(network);
        // The handler captures this, and the returned id is what removes it again, so the id has
        // to be kept until TearDown.
        subscription = InternetConnectionHelper::AddInternetConnectionChanged(
            [this](const InternetConnectionChangedEventArgs& args) { received.push_back(args); });
    }
    void TearDown() override
    {
        // The helper outlives the fixture object, so the handler must be gone before received is
        // destroyed.
        InternetConnectionHelper::RemoveInternetConnectionChanged(subscription);
        InternetConnectionHelper::SetNetworkStatus(nullptr);
    }

    std::shared_ptr<FakeNetworkStatus> network;
    int subscription = 0;
    std::vector<InternetConnectionChangedEventArgs> received;
};

} // namespace

TEST_F(InternetConnectionHelperTest, ChangesRaiseTheEventWithTheMappedType)
{
    // Each row pairs an interface number with the expected event; nullopt means no connection. 243
    // and 244 share one type, while 131 has no type of its own and is still connected, as Unknown.
    const std::pair<std::optional<quint32>, InternetConnectionChangedEventArgs> cases[] = {
        {6, {true, InternetConnectionType::Cable}},
        {71, {true, InternetConnectionType::Wifi}},
        {243, {true, InternetConnectionType::Mobile}},
        {244, {true, InternetConnectionType::Mobile}},
        {131, {true, InternetConnectionType::Unknown}},
        {std::nullopt, {false, InternetConnectionType::None}},
    };
    for (const auto& [adapter, expected] : cases) {
        // Emptied for each row, so a size of one proves that this change raised a single event.
        received.clear();
        network->SetProfile(adapter);
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(received[0], expected) << (adapter ? *adapter : 0);
        EXPECT_EQ(InternetConnectionHelper::IsConnected(), expected.IsConnected);
        // The queries must agree with the event, as callers may use either one.
        EXPECT_EQ(InternetConnectionHelper::InternetConnectionType(), expected.ConnectionType);
    }
    // A notification without a change is raised again with equal data.
    received.clear();
    // The table ended disconnected, so the first call is a real change and the second repeats 71;
    // both must arrive.
    network->SetProfile(71);
    network->SetProfile(71);
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0], received[1]);
}

TEST_F(InternetConnectionHelperTest, WithoutNetworkInformationTheDeviceCountsAsConnected)
{
    // The recording handler stays subscribed here, so the empty list below also shows that
    // removing the network raises nothing by itself.
    InternetConnectionHelper::SetNetworkStatus(nullptr);
    EXPECT_TRUE(InternetConnectionHelper::IsConnected());
    EXPECT_EQ(InternetConnectionHelper::InternetConnectionType(), InternetConnectionType::Unknown);
    // Notifications of a network that is no longer installed raise nothing.
    network->SetProfile(6);
    EXPECT_TRUE(received.empty());
}

TEST_F(InternetConnectionHelperTest, WithoutANetworkBackendTheDesktopCountsAsConnected)
{
    // The cast gives make_shared a typed null pointer to forward; a bare nullptr would be passed
    // on as std::nullptr_t.
    InternetConnectionHelper::SetNetworkStatus(
        std::make_shared<Qorvalynx::Platform::DesktopNetworkStatus>(static_cast<QNetworkInformation*>(nullptr)));
    EXPECT_TRUE(InternetConnectionHelper::IsConnected());
    EXPECT_EQ(InternetConnectionHelper::InternetConnectionType(), InternetConnectionType::Unknown);
}

TEST_F(InternetConnectionHelperTest, DesktopNetworkStatusMapsWhatTheBackendReports)
{
    using Qorvalynx::Platform::DesktopNetworkStatus;
    using Reachability = QNetworkInformation::Reachability;
    using Medium = QNetworkInformation::TransportMedium;
    // A medium of nullopt means none was passed, which is a different input from Medium::Unknown
    // although both map to the same type.
    struct Case
    {
        Reachability reachability;
        std::optional<Medium> medium;
        bool connected;
        InternetConnectionType type;
    };
    // Reachability is decided first. Disconnected, Local and Site give no profile whatever the
    // medium is, so Local with WiFi is None; the medium picks the type just for the remaining
    // rows.
    const Case cases[] = {
        {Reachability::Disconnected, Medium::Ethernet, false, InternetConnectionType::None},
        {Reachability::Local, Medium::WiFi, false, InternetConnectionType::None},
        {Reachability::Site, Medium::Ethernet, false, InternetConnectionType::None},
        {Reachability::Online, Medium::Ethernet, true, InternetConnectionType::Cable},
        {Reachability::Online, Medium::WiFi, true, InternetConnectionType::Wifi},
        {Reachability::Online, Medium::Cellular, true, InternetConnectionType::Mobile},
        {Reachability::Online, Medium::Bluetooth, true, InternetConnectionType::Unknown},
        {Reachability::Online, Medium::Unknown, true, InternetConnectionType::Unknown},
        {Reachability::Online, std::nullopt, true, InternetConnectionType::Unknown},
        // A backend that cannot tell whether the internet is reachable counts as connected.
        {Reachability::Unknown, Medium::WiFi, true, InternetConnectionType::Wifi},
    };
    for (const auto& c : cases) {
        const auto profile = DesktopNetworkStatus::ProfileFor(c.reachability, c.medium);
        // The value -1 marks a missing medium, so a failing row can be told from one with
        // Medium::Unknown.
        const auto label = ::testing::Message() << int(c.reachability) << "/" << (c.medium ? int(*c.medium) : -1);
        EXPECT_EQ(profile.has_value(), c.connected) << label;
        // Without a profile there is no interface number to map, so the test supplies None itself.
        // Otherwise the number passes through the same mapping the helper offers.
        const auto type = profile ? InternetConnectionHelper::MapInterfaceType(profile->IanaInterfaceType)
                                  : InternetConnectionType::None;
        EXPECT_EQ(type, c.type) << label;
    }
}

TEST_F(InternetConnectionHelperTest, HandlersMayLeaveWhileCalledAndFailuresGoToTheLogger)
{
    // The logger is a single shared object; the spy counts signals from here on, so earlier ones
    // do not matter.
    QSignalSpy logged(&ExceptionLogger::Instance(), &ExceptionLogger::ExceptionOccurred);
    int selfRemovingCalls = 0;
    int selfRemoving = 0;
    // The id is known after the call returns, so the lambda reads it by reference when it runs.
    // Removal during a notification must not disturb the handlers still to be called.
    selfRemoving = InternetConnectionHelper::AddInternetConnectionChanged([&](const auto&) {
        ++selfRemovingCalls;
        InternetConnectionHelper::RemoveInternetConnectionChanged(selfRemoving);
    });
    // Registered before the last counter, so an exception that stopped the notification would show
    // up as missing calls there.
    const int failing = InternetConnectionHelper::AddInternetConnectionChanged(
        [](const auto&) { throw std::runtime_error("handler failed"); });
    int lastCalls = 0;
    const int last = InternetConnectionHelper::AddInternetConnectionChanged([&](const auto&) { ++lastCalls; });

    // The first change reaches the recorder and all three handlers added here; the second finds
    // the self-removing one gone. That gives one call for it, two for last and the recorder, and
    // two logged exceptions.
    network->SetProfile(6);
    network->SetProfile(71);
    EXPECT_EQ(selfRemovingCalls, 1);
    EXPECT_EQ(lastCalls, 2);
    EXPECT_EQ(received.size(), 2u);
    EXPECT_EQ(logged.count(), 2);

    // Removing an id twice, or one that was not handed out here, must leave the other handlers in
    // place. Removing last also matters because its lambda refers to a local variable.
    InternetConnectionHelper::RemoveInternetConnectionChanged(failing);
    InternetConnectionHelper::RemoveInternetConnectionChanged(failing);
    InternetConnectionHelper::RemoveInternetConnectionChanged(12345);
    InternetConnectionHelper::RemoveInternetConnectionChanged(last);
    network->SetProfile(6);
    // Just the fixture's recorder is left, so received grows from two to three while lastCalls
    // stays at two.
    EXPECT_EQ(received.size(), 3u);
    EXPECT_EQ(lastCalls, 2);
}

/*
 * Gives view model tests a container filled with fakes for data, clock, navigation, sharing and
 * refresh. A test derives from ViewModelFixture, builds its view model after SetUp, and then reads
 * what the fakes recorded through the fixture's own pointers. The container and the default locale
 * are global to the process, so TearDown empties the one and puts back the other.
 */
#pragma once

#include "api/client/FakeDataService.h"
#include "foundation/infrastructure/IClock.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/services/IRefreshService.h"
#include "platform/fakes/FakeClock.h"
#include "services/navigation/RecordingNavigationService.h"
#include "services/sharing/IShareService.h"

#include <QCoreApplication>
#include <QLocale>

#include <gtest/gtest.h>

// Fakes and a fixture shared by the tests of the motor-racing, rankings and player view models.
namespace PlayerRankingRacingTests {

using RecordingNavigationService = Qorvalynx::Services::RecordingNavigationService;

class RecordingShareService final : public Qorvalynx::Services::IShareService
{
public:
    void ShareStatus(QString title, QString text, bool withScreenshot) override
    {
        Shares.append({ title, text, withScreenshot });
    }
    // Completes at once and records nothing, so Shares holds calls of the other overload alone.
    QCoro::Task<> ShareStatus(QString, QString, QObject*) override { co_return; }

    struct Share
    {
        QString Title;
        QString Text;
        bool WithScreenshot = false;
    };
    // In call order, repeated calls included.
    QList<Share> Shares;
};

class IdleRefreshService final : public Qorvalynx::Services::IRefreshService
{
public:
    // Nothing here runs the action; a test that wants a refresh calls Action itself. A second
    // registration replaces the first.
    void RegisterAction(std::function<void()> action) override { Action = std::move(action); }
    std::function<void()> Action;
};

// Registers the fakes in a fresh container; the clock stands at 1 March 2024, 12:00 UTC, and texts
// are formatted in British English.
class ViewModelFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Qorvalynx::Infrastructure::IoC::Reset();
        data = std::make_shared<Qorvalynx::API::FakeDataService>();
        clock = std::make_shared<Qorvalynx::Platform::FakeClock>();
        navigation = std::make_shared<RecordingNavigationService>();
        share = std::make_shared<RecordingShareService>();
        refresh = std::make_shared<IdleRefreshService>();
        using Qorvalynx::Infrastructure::IoC;
        IoC::RegisterSingleton<Qorvalynx::API::IDataService>(data);
        IoC::RegisterSingleton<Qorvalynx::Infrastructure::IClock>(clock);
        IoC::RegisterSingleton<Qorvalynx::Services::INavigationService>(navigation);
        IoC::RegisterSingleton<Qorvalynx::Services::IShareService>(share);
        IoC::RegisterSingleton<Qorvalynx::Services::IRefreshService>(refresh);
        // A default-constructed QLocale is the current default, so it has to be taken before the
        // next line changes it.
        _previousLocale = QLocale();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    }

    void TearDown() override
    {
        // Events still queued run while the services are registered and the test's locale is in
        // force, which would no longer hold after the two lines below.
        QCoreApplication::processEvents();
        QLocale::setDefault(_previousLocale);
        Qorvalynx::Infrastructure::IoC::Reset();
    }

    // A Unix timestamp of a local date and time.
    static qint64 LocalTimestamp(int year, int month, int day, int hour = 12, int minute = 0)
    {
        // Read in the system time zone, so the number differs between machines while the local
        // date and time it stands for stay the same.
        return QDateTime(QDate(year, month, day), QTime(hour, minute)).toSecsSinceEpoch();
    }

    // The same objects the container holds, kept under their concrete types so that tests can set
    // values and read records.
    std::shared_ptr<Qorvalynx::API::FakeDataService> data;
    std::shared_ptr<Qorvalynx::Platform::FakeClock> clock;
    std::shared_ptr<RecordingNavigationService> navigation;
    std::shared_ptr<RecordingShareService> share;
    std::shared_ptr<IdleRefreshService> refresh;

private:
    QLocale _previousLocale;
};

} // namespace PlayerRankingRacingTests

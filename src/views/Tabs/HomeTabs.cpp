/*
 * Static calls through which QML reaches the view models of the list tabs. Each one casts the data
 * context to the view model it expects and gives false or an empty answer when the cast fails, so
 * a page can call it with whichever tab is current. The day functions share the games tab's
 * current date and its time zone: ChooseGamesDay writes it, while GamesDay and DayText read it
 * back.
 */
#include "views/Tabs/HomeTabs.h"

#include "foundation/helpers/DateTimeUtilities.h"
#include "foundation/infrastructure/IClock.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/infrastructure/QmlCallGuard.h"
#include "localization/Strings.h"
#include "services/notifications/DisableNotificationsHelper.h"
#include "viewmodels/tabs/FavoritesTabViewModel.h"
#include "viewmodels/tabs/GamesTabViewModel.h"
#include "viewmodels/tabs/LeaguesTabViewModel.h"

#include <QCoreApplication>

namespace Qorvalynx::Views {

using ViewModels::Tabs::FavoritesTabViewModel;
using ViewModels::Tabs::GamesTabViewModel;
using ViewModels::Tabs::LeaguesTabViewModel;

// The function try block covers the whole body, so an exception from the view model is handled by
// the macro after it rather than passing straight into QML.
bool HomeTabs::HandOverGamesList(QObject* dataContext, QObject* list)
try {
    auto* tab = qobject_cast<GamesTabViewModel*>(dataContext);
    if (!tab)
        return false;
    tab->SetGroupListView(list);
    return true;
}
QORV_QML_CATCH(false)

bool HomeTabs::HandOverFavoritesList(QObject* dataContext, QObject* list)
try {
    auto* tab = qobject_cast<FavoritesTabViewModel*>(dataContext);
    if (!tab)
        return false;
    tab->SetListView(list);
    return true;
}
QORV_QML_CATCH(false)

bool HomeTabs::HandOverLeaguesList(QObject* dataContext, QObject* list)
try {
    auto* tab = qobject_cast<LeaguesTabViewModel*>(dataContext);
    if (!tab)
        return false;
    tab->SetGroupListView(list);
    return true;
}
QORV_QML_CATCH(false)

bool HomeTabs::ChooseGamesDay(QObject* dataContext, int year, int month, int day)
try {
    auto* tab = qobject_cast<GamesTabViewModel*>(dataContext);
    // QDate does not roll impossible days over: 30 February is invalid, so the call returns false
    // and the tab keeps its day.
    const QDate date(year, month, day);
    if (!tab || !date.isValid())
        return false;
    // The day model compares instants: the chosen day is taken in the zone the tab's day is in.
    const QDateTime current = tab->CurrentDateViewModel()->Date();
    // Without a valid current day there is no zone to copy, so midnight is taken in local time.
    const QDateTime chosen = current.isValid() ? QDateTime(date, QTime(0, 0), current.timeZone()) : QDateTime(date, QTime(0, 0));
    tab->CurrentDateViewModel()->SetDate(chosen);
    return true;
}
QORV_QML_CATCH(false)

QVariantMap HomeTabs::GamesDay(QObject* dataContext)
try {
    auto* tab = qobject_cast<GamesTabViewModel*>(dataContext);
    // A wrong data context yields a null date, so the check below covers both that and an unset
    // day. The map then holds only "valid", and callers must test it before reading the other
    // keys.
    const QDate date = tab ? tab->CurrentDate().date() : QDate();
    if (!date.isValid())
        return {{QStringLiteral("valid"), false}};
    return {{QStringLiteral("valid"), true}, {QStringLiteral("year"), date.year()}, {QStringLiteral("month"), date.month()},
            {QStringLiteral("day"), date.day()}};
}
QORV_QML_CATCH({})

QString HomeTabs::DayText(QObject* dataContext)
try {
    auto* tab = qobject_cast<GamesTabViewModel*>(dataContext);
    if (!tab || !tab->CurrentDate().isValid())
        return {};
    const QDateTime current = tab->CurrentDate();
    const QDate day = current.date();
    // Today is worked out in the tab's zone, because the same instant can fall on different dates.
    // With the clock at 23:30 UTC on 4 May and a tab zone of UTC+2, today is 5 May, so a tab day
    // of 5 May reads as today and 4 May as yesterday.
    const QDate today = Infrastructure::IoC::Resolve<Infrastructure::IClock>()->Now().toTimeZone(current.timeZone()).date();
    if (day == today)
        return Localization::Strings::MainPageViewToday();
    // Comparing whole dates ignores the time of day, and addDays carries across month and year
    // ends: after 31 December, tomorrow is 1 January.
    if (day == today.addDays(1))
        return Localization::Strings::MainPageViewTomorrow();
    if (day == today.addDays(-1))
        return Localization::Strings::MainPageViewYesterday();
    return Helpers::DateTimeUtilities::FromDateTimeToDateString(current, QStringLiteral("ddd d MMM"));
}
QORV_QML_CATCH({})

bool HomeTabs::IsFavoritesTab(QObject* dataContext)
try {
    return qobject_cast<FavoritesTabViewModel*>(dataContext) != nullptr;
}
QORV_QML_CATCH(false)

QString HomeTabs::UntilEightText(QObject* dataContext)
try {
    auto* tab = qobject_cast<FavoritesTabViewModel*>(dataContext);
    // The helper may be null even on a favourites tab, and the text is then empty too.
    if (!tab || !tab->DisableNotificationsHelper())
        return {};
    return tab->DisableNotificationsHelper()->BlockNotificatoinsUntil8Text();
}
QORV_QML_CATCH({})

} // namespace Qorvalynx::Views

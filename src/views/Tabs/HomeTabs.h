#pragma once

#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace Qorvalynx::Views {

// The code of the home page's three list tabs (games, favourites, leagues) that needs their view
// models' C++ types: handing a tab's list control to its view model, turning a calendar choice into
// the games tab's new day, and the "until eight" muting choice's text. Each call checks the data context's
// type and does nothing (answering false) for another one.
class HomeTabs : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit HomeTabs(QObject* parent = nullptr) : QObject(parent) {}

    // The games tab's grouped list to a games tab view model.
    Q_INVOKABLE static bool HandOverGamesList(QObject* dataContext, QObject* list);
    // The favourites tab's list to a favourites tab view model.
    Q_INVOKABLE static bool HandOverFavoritesList(QObject* dataContext, QObject* list);
    // The leagues tab's grouped list to a leagues tab view model.
    Q_INVOKABLE static bool HandOverLeaguesList(QObject* dataContext, QObject* list);

    // Sets the games tab's day to the calendar day (at midnight, in the zone of the tab's current
    // day); the tab reloads when the day differs. False for another data context or an invalid day.
    Q_INVOKABLE static bool ChooseGamesDay(QObject* dataContext, int year, int month, int day);
    // The games tab's current day as { valid, year, month (1 to 12), day }, read in its own zone.
    Q_INVOKABLE static QVariantMap GamesDay(QObject* dataContext);
    // The games tab's day as the command bar shows it: "Today", "Tomorrow", "Yesterday" or the
    // short date; empty for another data context.
    Q_INVOKABLE static QString DayText(QObject* dataContext);

    Q_INVOKABLE static bool IsFavoritesTab(QObject* dataContext);

    // The "until eight" muting choice of the notifications flyout, from the helper of the
    // favourites tab (empty for another data context).
    Q_INVOKABLE static QString UntilEightText(QObject* dataContext);
};

} // namespace Qorvalynx::Views

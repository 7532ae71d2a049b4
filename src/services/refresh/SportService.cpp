/*
 * Keeps the chosen sport in memory and its slug in the settings container. The constructor
 * restores the sport from the slug; a change replaces the member, stores the new slug and then
 * raises the signal, in that order.
 */
#include "services/refresh/SportService.h"

#include "foundation/infrastructure/Exceptions.h"
#include "foundation/settings/ApplicationDataContainerExtensions.h"

namespace Qorvalynx::Services {

using API::Model::Sport;
using Settings::ApplicationDataContainerExtensions;

SportService::SportService(std::shared_ptr<Settings::IApplicationDataContainer> localSettings, QObject* parent)
    : ISportService(parent)
    , _localSettings(std::move(localSettings))
    , _selectedSportSlugDefault(Sport::Default()->Slug)
{
    if (!_localSettings)
        throw Infrastructure::ArgumentNullException(QStringLiteral("localSettings"));
    // The default slug also serves as the fallback when the key has not been stored yet.
    const QString slug = ApplicationDataContainerExtensions::LoadFromContainer<QString>(
        *_localSettings, SelectedSportSlugKeyName, _selectedSportSlugDefault);
    // A stored empty text is no slug at all: such a value cannot have come from a sport.
    _currentSport = Sport::FromSlug(slug.isEmpty() ? _selectedSportSlugDefault : slug);
}

void SportService::ChangeCurrentSport(std::shared_ptr<Sport> sport)
{
    if (!sport)
        throw Infrastructure::ArgumentNullException(QStringLiteral("sport"));
    // This compares the sports themselves, not the pointers, so another object for the same sport
    // causes no write and no signal.
    if (*sport == *_currentSport)
        return;
    // The member changes before the signal, so a handler that calls CurrentSport already gets the
    // new sport.
    auto oldSport = std::exchange(_currentSport, std::move(sport));
    ApplicationDataContainerExtensions::StoreToContainer(*_localSettings, SelectedSportSlugKeyName, _currentSport->Slug);
    RaiseOnSportChanged(std::move(oldSport), _currentSport);
}

QList<std::shared_ptr<Sport>> SportService::Sports() const
{
    return Sport::All();
}

void SportService::RaiseOnSportChanged(std::shared_ptr<Sport> oldSport, std::shared_ptr<Sport> newSport)
{
    // The arguments live on the stack, so a handler must copy the shared pointers it wants to keep
    // and must not be connected through a queued connection.
    SportChangedEventArgs args;
    args.OldSport = std::move(oldSport);
    args.NewSport = std::move(newSport);
    emit OnSportChanged(this, &args);
}

} // namespace Qorvalynx::Services

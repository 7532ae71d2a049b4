/*
 * Offers a season's texts and availability flags to views as bindable properties. Each value is a
 * private field with a getter, a setter and a change signal, tied together by its Q_PROPERTY line.
 * Initialize fills the fields from the record and UpdateCore from another item, both by way of the
 * setters.
 */
#pragma once

#include "api/model/Season.h"
#include "foundation/mvvm/ViewModel.h"

namespace Qorvalynx::ViewModels::Items {

// The item of one season of a competition (the league page's season picker, the standings and
// player statistics tabs). It mirrors the record.
class SeasonViewModel : public ModelWrapper<API::Model::Season>
{
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name WRITE SetName NOTIFY NameChanged)
    Q_PROPERTY(QString Slug READ Slug WRITE SetSlug NOTIFY SlugChanged)
    Q_PROPERTY(QString Year READ Year WRITE SetYear NOTIFY YearChanged)
    Q_PROPERTY(bool HasStandings READ HasStandings WRITE SetHasStandings NOTIFY HasStandingsChanged)
    Q_PROPERTY(bool HasTopPlayers READ HasTopPlayers WRITE SetHasTopPlayers NOTIFY HasTopPlayersChanged)
    Q_PROPERTY(bool HasEvents READ HasEvents WRITE SetHasEvents NOTIFY HasEventsChanged)
    Q_PROPERTY(bool HasTournamentInfo READ HasTournamentInfo WRITE SetHasTournamentInfo NOTIFY HasTournamentInfoChanged)
    Q_PROPERTY(bool HasCupTree READ HasCupTree WRITE SetHasCupTree NOTIFY HasCupTreeChanged)

public:
    using ModelWrapper::Initialize;
    using ModelWrapper::UpdateCore;
    using ModelWrapper::ModelWrapper;

    // The context is not used. Declaring this override would hide the base class's other overloads
    // of the name, which is why the using lines above bring them back.
    void Initialize(const ContextPtr& context) override;
    // The argument has the base type, so the item behind it is found by a cast.
    void UpdateCore(ModelWrapper<API::Model::Season>* other) override;

    QString Name() const { return _name; }
    // Every setter hands its field and signal to SetProperty; assigning a field directly would
    // leave bindings unaware of the change.
    void SetName(const QString& value) { SetProperty(_name, value, &SeasonViewModel::NameChanged); }
    QString Slug() const { return _slug; }
    void SetSlug(const QString& value) { SetProperty(_slug, value, &SeasonViewModel::SlugChanged); }
    // Kept as text, just as the record supplies it.
    QString Year() const { return _year; }
    void SetYear(const QString& value) { SetProperty(_year, value, &SeasonViewModel::YearChanged); }
    bool HasStandings() const { return _hasStandings; }
    void SetHasStandings(bool value) { SetProperty(_hasStandings, value, &SeasonViewModel::HasStandingsChanged); }
    bool HasTopPlayers() const { return _hasTopPlayers; }
    void SetHasTopPlayers(bool value) { SetProperty(_hasTopPlayers, value, &SeasonViewModel::HasTopPlayersChanged); }
    bool HasEvents() const { return _hasEvents; }
    void SetHasEvents(bool value) { SetProperty(_hasEvents, value, &SeasonViewModel::HasEventsChanged); }
    bool HasTournamentInfo() const { return _hasTournamentInfo; }
    void SetHasTournamentInfo(bool value) { SetProperty(_hasTournamentInfo, value, &SeasonViewModel::HasTournamentInfoChanged); }
    bool HasCupTree() const { return _hasCupTree; }
    void SetHasCupTree(bool value) { SetProperty(_hasCupTree, value, &SeasonViewModel::HasCupTreeChanged); }

signals:
    // The NOTIFY clauses above refer to these signals by name, so both must be renamed together.
    void NameChanged();
    void SlugChanged();
    void YearChanged();
    void HasStandingsChanged();
    void HasTopPlayersChanged();
    void HasEventsChanged();
    void HasTournamentInfoChanged();
    void HasCupTreeChanged();

private:
    QString _name;
    QString _slug;
    QString _year;
    // The flags start as false, so an item without a record offers nothing, because Initialize
    // returns before setting them.
    bool _hasStandings = false;
    bool _hasTopPlayers = false;
    bool _hasEvents = false;
    bool _hasTournamentInfo = false;
    bool _hasCupTree = false;
};

} // namespace Qorvalynx::ViewModels::Items

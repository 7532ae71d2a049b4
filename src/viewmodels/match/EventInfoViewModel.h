/*
 * Holds match facts as display-ready text, with separate Visibility values so that a view can drop
 * a row without testing its text. It wraps an Event through ModelWrapper: Initialize takes a
 * context, UpdateCore takes another wrapper of the same model type, and private helpers divide the
 * work into referee, venue with location, and plain text rows. The command for the referee's
 * country reaches QML as a plain QObject pointer.
 */
#pragma once

#include "api/model/CricketPlayer.h"
#include "api/model/Event.h"
#include "foundation/mvvm/RelayCommand.h"
#include "foundation/mvvm/ViewModel.h"
#include "foundation/mvvm/Visibility.h"

#include <memory>

namespace Qorvalynx::ViewModels::Items {

// The match-info block of the details tab: referee, venue and location, attendance and, for
// cricket, umpires, toss and the man of the match. Each row has its own visibility; HasEventInfo
// tells whether any row has data.
class EventInfoViewModel : public ModelWrapper<API::Model::Event>
{
    Q_OBJECT
    QORV_PROPERTY(QString, RefereeName)
    QORV_PROPERTY(QString, RefereeCountry)
    QORV_PROPERTY(QString, RefereeCountryFlag)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, RefereeVisibility)
    QORV_PROPERTY(QString, RefereeYellowCardsPerGame)
    QORV_PROPERTY(QString, RefereeRedCardsPerGame)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, RefereeAverageCardsVisibility)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, YellowCardVisibility)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, RedCardVisibility)
    QORV_PROPERTY(QString, Venue)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, VenueVisibility)
    QORV_PROPERTY(QString, Location)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, LocationVisibility)
    QORV_PROPERTY(QString, Attendance)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, AttendanceVisibility)
    QORV_PROPERTY(QString, Umpire1)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, Umpire1Visibility)
    QORV_PROPERTY(QString, Umpire2)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, Umpire2Visibility)
    QORV_PROPERTY(QString, TvUmpire)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, TvUmpireVisibility)
    QORV_PROPERTY(QString, TossWin)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, TossWinVisibility)
    QORV_PROPERTY(QString, TossDecision)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, TossDecisionVisibility)
    QORV_PROPERTY(std::shared_ptr<Qorvalynx::API::Model::CricketPlayer>, ManOfMatch)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, ManOfMatchVisibility)
    QORV_PROPERTY(bool, HasEventInfo)
    Q_PROPERTY(QString ManOfMatchName READ ManOfMatchName NOTIFY ManOfMatchChanged)
    Q_PROPERTY(QObject* ShowRefereeCountryInfo READ ShowRefereeCountryInfoObject NOTIFY ShowRefereeCountryInfoChanged)

public:
    using ModelWrapper::Initialize;
    using ModelWrapper::UpdateCore;

    explicit EventInfoViewModel(QObject* parent = nullptr);

    // An override hides base overloads of the same name, so the using declarations above are
    // needed to keep the other Initialize and UpdateCore forms callable on this class.
    void Initialize(const ContextPtr& context) override;
    void UpdateCore(ModelWrapper<API::Model::Event>* other) override;

    // Has no change signal of its own: the property is notified by ManOfMatchChanged, so the name
    // has to depend on ManOfMatch alone for bindings to stay current.
    QString ManOfMatchName() const;

    // A new command on every read; shows the referee's country as a transient message.
    std::shared_ptr<Infrastructure::ICommand> ShowRefereeCountryInfo();

signals:
    void ShowRefereeCountryInfoChanged();

private:
    void InitializeReferee(const API::Model::Event& event);
    void InitializeVenueAndLocation(const API::Model::Event& event);
    // The two setters come in as member pointers, so one helper can serve any row made of a text
    // and a visibility, such as Venue with VenueVisibility.
    void SetTextRow(const QString& text, void (EventInfoViewModel::*setText)(const QString&),
                    void (EventInfoViewModel::*setVisibility)(const Visibility&));
    // The raw pointer returned to QML carries no ownership, so the command needs another owner for
    // as long as QML uses it.
    QObject* ShowRefereeCountryInfoObject();

    // Shared ownership: a command stored here lives at least until the next one replaces it or
    // this object is destroyed.
    std::shared_ptr<Infrastructure::ICommand> _lastCountryCommand;
};

} // namespace Qorvalynx::ViewModels::Items


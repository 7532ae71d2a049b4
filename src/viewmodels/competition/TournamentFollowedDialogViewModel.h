#pragma once

#include "foundation/mvvm/PropertyChangedBase.h"

#include <QPointer>

namespace Qorvalynx::ViewModels::Items {
class TournamentViewModel;
}

namespace Qorvalynx::ViewModels::Dialogs {

// The confirmation shown after a competition was followed, with a switch that turns it off for
// good (stored at once in the local settings).
class TournamentFollowedDialogViewModel : public Qorvalynx::Infrastructure::PropertyChangedBase
{
    Q_OBJECT
    Q_PROPERTY(QObject* Tournament READ TournamentObject NOTIFY TournamentChanged)
    // The competition's name as its page is titled (its unique name, else its own), taken when it
    // was followed: the dialog does not depend on the item living on while it is open.
    Q_PROPERTY(QString TournamentName READ TournamentName NOTIFY TournamentChanged)
    Q_PROPERTY(bool DontShowAgainChecked READ DontShowAgainChecked WRITE SetDontShowAgainChecked)

public:
    static inline const QString ShowTournamentFollowMessageKey = QStringLiteral("ShowTournamentFollowMessage");

    struct ActivationParameter
    {
        Items::TournamentViewModel* Tournament = nullptr;
    };

    using PropertyChangedBase::PropertyChangedBase;

    Items::TournamentViewModel* Tournament() const { return _tournament; }
    void SetTournament(Items::TournamentViewModel* tournament);
    QString TournamentName() const { return _tournamentName; }

    bool DontShowAgainChecked() const;
    void SetDontShowAgainChecked(bool value);

    void SetActivationParameter(const ActivationParameter* parameter);

signals:
    void TournamentChanged();

private:
    QObject* TournamentObject() const;

    QPointer<Items::TournamentViewModel> _tournament;
    QString _tournamentName;
};

} // namespace Qorvalynx::ViewModels::Dialogs

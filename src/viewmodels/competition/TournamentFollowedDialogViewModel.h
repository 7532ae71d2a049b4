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

    bool DontShowAgainChecked() const;
    void SetDontShowAgainChecked(bool value);

    void SetActivationParameter(const ActivationParameter* parameter);

signals:
    void TournamentChanged();

private:
    QObject* TournamentObject() const;

    QPointer<Items::TournamentViewModel> _tournament;
};

} // namespace Qorvalynx::ViewModels::Dialogs

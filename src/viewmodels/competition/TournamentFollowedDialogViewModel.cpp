/*
 * Holds the followed competition and its title for the dialog, and passes the switch straight
 * through to the stored setting. The dialog keeps no copy of the switch.
 */
#include "viewmodels/competition/TournamentFollowedDialogViewModel.h"

#include "viewmodels/common/FollowedDialogSetting.h"
#include "viewmodels/common/TournamentViewModel.h"

namespace Qorvalynx::ViewModels::Dialogs {

void TournamentFollowedDialogViewModel::SetTournament(Items::TournamentViewModel* tournament)
{
    if (_tournament == tournament)
        return;
    _tournament = tournament;
    // The name the league's page is titled with: its unique name, else its own.
    _tournamentName = !tournament ? QString() : !tournament->UniqueName().isEmpty() ? tournament->UniqueName() : tournament->Name();
    // Raised after both fields are stored, so a listener that reads the name gets the new one.
    NotifyOfPropertyChange(QStringLiteral("Tournament"));
}

QObject* TournamentFollowedDialogViewModel::TournamentObject() const
{
    // The header only forward-declares the item's class; the conversion to QObject needs the full
    // type included here.
    return _tournament.data();
}

bool TournamentFollowedDialogViewModel::DontShowAgainChecked() const
{
    return FollowedDialogSetting::DontShowAgain(ShowTournamentFollowMessageKey);
}

void TournamentFollowedDialogViewModel::SetDontShowAgainChecked(bool value)
{
    FollowedDialogSetting::SetDontShowAgain(ShowTournamentFollowMessageKey, value);
}

void TournamentFollowedDialogViewModel::SetActivationParameter(const ActivationParameter* parameter)
{
    // A null parameter keeps the current competition, while a parameter whose Tournament is null
    // clears it.
    if (parameter)
        SetTournament(parameter->Tournament);
}

} // namespace Qorvalynx::ViewModels::Dialogs

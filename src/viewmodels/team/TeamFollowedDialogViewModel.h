#pragma once

#include "api/model/Team.h"
#include "foundation/mvvm/PropertyChangedBase.h"

#include <memory>

namespace Qorvalynx::ViewModels::Dialogs {

// The confirmation shown after a team was followed, with a switch that turns it off for good
// (stored at once in the local settings).
class TeamFollowedDialogViewModel : public Qorvalynx::Infrastructure::PropertyChangedBase
{
    Q_OBJECT
    Q_PROPERTY(QString TeamName READ TeamName NOTIFY TeamChanged)
    Q_PROPERTY(bool DontShowAgainChecked READ DontShowAgainChecked WRITE SetDontShowAgainChecked)

public:
    static inline const QString ShowTeamFollowMessageKey = QStringLiteral("ShowTeamFollowMessage");

    struct ActivationParameter
    {
        std::shared_ptr<API::Model::Team> Team;
    };

    using PropertyChangedBase::PropertyChangedBase;

    std::shared_ptr<API::Model::Team> Team() const { return _team; }
    // Setting a different team notifies "Team".
    void SetTeam(const std::shared_ptr<API::Model::Team>& value);
    QString TeamName() const { return _team ? _team->Name : QString(); }

    bool DontShowAgainChecked() const;
    void SetDontShowAgainChecked(bool value);

    void SetActivationParameter(const ActivationParameter* parameter);

signals:
    void TeamChanged();

private:
    std::shared_ptr<API::Model::Team> _team;
};

} // namespace Qorvalynx::ViewModels::Dialogs

#pragma once

#include "api/model/Player.h"
#include "foundation/mvvm/PropertyChangedBase.h"

#include <memory>

namespace Qorvalynx::ViewModels::Dialogs {

// The confirmation shown after a player was followed, with a switch that turns it off for good
// (stored at once in the local settings).
class PlayerFollowedDialogViewModel : public Qorvalynx::Infrastructure::PropertyChangedBase
{
    Q_OBJECT
    Q_PROPERTY(QString PlayerName READ PlayerName NOTIFY PlayerChanged)
    Q_PROPERTY(bool DontShowAgainChecked READ DontShowAgainChecked WRITE SetDontShowAgainChecked)

public:
    static inline const QString ShowPlayerFollowMessageKey = QStringLiteral("ShowPlayerFollowMessage");

    struct ActivationParameter
    {
        std::shared_ptr<API::Model::Player> Player;
    };

    using PropertyChangedBase::PropertyChangedBase;

    std::shared_ptr<API::Model::Player> Player() const { return _player; }
    // Setting a different player notifies "Player".
    void SetPlayer(const std::shared_ptr<API::Model::Player>& value);
    QString PlayerName() const { return _player ? _player->Name : QString(); }

    bool DontShowAgainChecked() const;
    void SetDontShowAgainChecked(bool value);

    void SetActivationParameter(const ActivationParameter* parameter);

signals:
    void PlayerChanged();

private:
    std::shared_ptr<API::Model::Player> _player;
};

} // namespace Qorvalynx::ViewModels::Dialogs

#pragma once

#include "api/model/Incident.h"
#include "api/model/Player.h"
#include "foundation/mvvm/BaseTabViewModel.h"
#include "foundation/mvvm/ViewModel.h"
#include "viewmodels/common/PlayerViewModel.h"

#include <QString>

#include <memory>

namespace Qorvalynx::ViewModels::Items {

// Base of the incident rows of the details tab: the time text (minute with added time, or a
// period mark) and the name of the player involved.
class IncidentViewModel : public ModelWrapper<API::Model::Incident>, public ISelectable
{
    Q_OBJECT
    QORV_PROPERTY(QString, Time)
    Q_PROPERTY(QString PlayerName READ PlayerName NOTIFY PlayerNameChanged)

public:
    using ModelWrapper::Initialize;
    using ModelWrapper::UpdateCore;

    static const QString DefaultImageUri;

    explicit IncidentViewModel(QObject* parent = nullptr);

    void Initialize(const ContextPtr& context) override;
    void UpdateCore(ModelWrapper<API::Model::Incident>* other) override;

    // The time text of an incident: "67'", "90'+3", "HT", "FT+", "-" or empty.
    static QString TimeText(const API::Model::Incident& incident);

    // The item of the player the row is about (the scorer, the booked player, the player coming
    // on), or none.
    virtual std::shared_ptr<PlayerViewModel> IncidentPlayer() const { return nullptr; }

    // A row opens its player when he is known (id above 0) and plays football or basketball.
    bool CanSelect() const override;
    Q_INVOKABLE void OnSelected() override;

    // The player's name, marked when he was on the bench; null without a player.
    QString PlayerName() const;

    // 1 home, 2 away, anything else neither.
    static bool IsHomeSide(int side) { return side == 1; }
    static bool IsAwaySide(int side) { return side == 2; }

signals:
    void PlayerNameChanged();

protected:
    // The player item of a record, on the side given by the side number (1 home, else away).
    std::shared_ptr<PlayerViewModel> CreatePlayerItem(const std::shared_ptr<API::Model::Player>& player, int side) const;
};

} // namespace Qorvalynx::ViewModels::Items

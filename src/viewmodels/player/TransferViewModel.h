/*
 * Turns one transfer record into ready-made display strings and two team items that the view can
 * bind to. Initialize takes the values from a model context, and UpdateCore takes them from
 * another wrapper of the same model type. The properties have no public setters, so outside code
 * can read the values but not change them one by one.
 */
#pragma once

#include "api/model/Transfer.h"
#include "foundation/mvvm/BaseTabViewModel.h"
#include "foundation/mvvm/Brush.h"
#include "foundation/mvvm/ViewModel.h"

namespace Qorvalynx::ViewModels::Items {

class TeamViewModel;

// One transfer of a player's history: date, fee, kind and the destination's name; selecting it
// opens the destination team.
class TransferViewModel : public ModelWrapper<API::Model::Transfer>, public ISelectable
{
    Q_OBJECT
    Q_PROPERTY(QObject* FromTeam READ FromTeamObject NOTIFY FromTeamChanged)
    Q_PROPERTY(QObject* ToTeam READ ToTeamObject NOTIFY ToTeamChanged)
    Q_PROPERTY(QString TransferDate READ TransferDate NOTIFY TransferDateChanged)
    Q_PROPERTY(QString TransferFee READ TransferFee NOTIFY TransferFeeChanged)
    Q_PROPERTY(QString TransferType READ TransferType NOTIFY TransferTypeChanged)
    Q_PROPERTY(QString TeamName READ TeamName NOTIFY TeamNameChanged)

public:
    using ModelWrapper::ModelWrapper;
    using ModelWrapper::Initialize;
    using ModelWrapper::UpdateCore;

    std::shared_ptr<TeamViewModel> FromTeam() const { return _fromTeam; }
    std::shared_ptr<TeamViewModel> ToTeam() const { return _toTeam; }
    QString TransferDate() const { return _transferDate; }
    QString TransferFee() const { return _transferFee; }
    QString TransferType() const { return _transferType; }
    QString TeamName() const { return _teamName; }

    // An override hides the base class's other overloads of the same name; the using-declarations
    // above keep those callable on this type.
    void Initialize(const ContextPtr& context) override;
    void UpdateCore(ModelWrapper<API::Model::Transfer>* other) override;

    // Together with OnSelected this fulfils ISelectable, which lets a list handle the row without
    // knowing its concrete type.
    bool CanSelect() const override;
    void OnSelected() override;

signals:
    void FromTeamChanged();
    void ToTeamChanged();
    void TransferDateChanged();
    void TransferFeeChanged();
    void TransferTypeChanged();
    void TeamNameChanged();

private:
    // Declared without a body because TeamViewModel is incomplete here and its conversion to
    // QObject* cannot be compiled yet.
    QObject* FromTeamObject() const;
    QObject* ToTeamObject() const;

    std::shared_ptr<TeamViewModel> _fromTeam;
    std::shared_ptr<TeamViewModel> _toTeam;
    QString _transferDate;
    QString _transferFee;
    QString _transferType;
    QString _teamName;
};

} // namespace Qorvalynx::ViewModels::Items

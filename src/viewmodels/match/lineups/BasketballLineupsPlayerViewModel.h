/*
 * Declares a bindable, selectable row over a lineup entry. Its values are kept as display strings,
 * an image address and brushes, each with a change signal, so that a view can bind to them without
 * touching the model. The model is still needed after Initialize(), because CanSelect() and
 * OnSelected() read it afresh.
 */
#pragma once

#include "api/model/LineupsPlayer.h"
#include "foundation/mvvm/BaseTabViewModel.h"
#include "foundation/mvvm/Brush.h"
#include "foundation/mvvm/ViewModel.h"

#include <QUrl>

namespace Qorvalynx::Infrastructure {
// Only declared here: shared_ptr members accept an incomplete type, and the full headers are
// included in the .cpp.
class IViewModelFactory;
}
namespace Qorvalynx::API {
class IDataService;
}

namespace Qorvalynx::ViewModels::Items {

// One player row of a basketball box score: name (red while on the court), shirt number, photo,
// position, points, assists and rebounds; the column its side is sorted by is highlighted.
class BasketballLineupsPlayerViewModel : public ModelWrapper<API::Model::LineupsPlayer>, public ISelectable
{
    Q_OBJECT
    Q_PROPERTY(QString PlayerName READ PlayerName NOTIFY PlayerNameChanged)
    Q_PROPERTY(Qorvalynx::ViewModels::Brush PlayerNameForeground READ PlayerNameForeground NOTIFY PlayerNameForegroundChanged)
    Q_PROPERTY(Qorvalynx::ViewModels::Brush PointsForeground READ PointsForeground NOTIFY PointsForegroundChanged)
    Q_PROPERTY(Qorvalynx::ViewModels::Brush AssistsForeground READ AssistsForeground NOTIFY AssistsForegroundChanged)
    Q_PROPERTY(Qorvalynx::ViewModels::Brush ReboundsForeground READ ReboundsForeground NOTIFY ReboundsForegroundChanged)
    QORV_PROPERTY(QString, ShirtNumber)
    QORV_PROPERTY(QString, PositionName)
    QORV_PROPERTY(QString, Points)
    QORV_PROPERTY(QString, Assists)
    QORV_PROPERTY(QString, Rebounds)
    QORV_PROPERTY(QUrl, PlayerImageUri)

public:
    explicit BasketballLineupsPlayerViewModel(QObject* parent = nullptr);

    QString PlayerName() const { return _playerName; }
    // SetProperty() is given the signal to raise; assigning the field directly would leave bound
    // views unaware of the change.
    void SetPlayerName(const QString& value) { SetProperty(_playerName, value, &BasketballLineupsPlayerViewModel::PlayerNameChanged); }
    Brush PlayerNameForeground() const { return _playerNameForeground; }
    void SetPlayerNameForeground(const Brush& value) { SetProperty(_playerNameForeground, value, &BasketballLineupsPlayerViewModel::PlayerNameForegroundChanged); }
    Brush PointsForeground() const { return _pointsForeground; }
    // Public, as are the setters for assists and rebounds, since nothing in the row records which
    // column its side is sorted by.
    void SetPointsForeground(const Brush& value) { SetProperty(_pointsForeground, value, &BasketballLineupsPlayerViewModel::PointsForegroundChanged); }
    Brush AssistsForeground() const { return _assistsForeground; }
    void SetAssistsForeground(const Brush& value) { SetProperty(_assistsForeground, value, &BasketballLineupsPlayerViewModel::AssistsForegroundChanged); }
    Brush ReboundsForeground() const { return _reboundsForeground; }
    void SetReboundsForeground(const Brush& value) { SetProperty(_reboundsForeground, value, &BasketballLineupsPlayerViewModel::ReboundsForegroundChanged); }

    using ModelWrapper::Initialize;
    using ModelWrapper::UpdateCore;
    void Initialize(const ContextPtr& context) override;
    void UpdateCore(ModelWrapper<API::Model::LineupsPlayer>* other) override;

    // Tells whether OnSelected() has a player with a positive Id to open; false without a model.
    bool CanSelect() const override;
    void OnSelected() override;

signals:
    void PlayerNameChanged();
    void PlayerNameForegroundChanged();
    void PointsForegroundChanged();
    void AssistsForegroundChanged();
    void ReboundsForegroundChanged();

private:
    std::shared_ptr<Infrastructure::IViewModelFactory> _viewModelFactory;
    std::shared_ptr<API::IDataService> _dataService;
    QString _playerName;
    // Not set by the constructor: it stays a default Brush until an entry with statistics or
    // another row supplies a colour.
    Brush _playerNameForeground;
    // This and the next two start with the same brush in the constructor, so no column stands out
    // at first.
    Brush _pointsForeground;
    Brush _assistsForeground;
    Brush _reboundsForeground;
};

} // namespace Qorvalynx::ViewModels::Items

#pragma once

#include "foundation/mvvm/ViewModel.h"

namespace Qorvalynx::ViewModels::Other::NotificationSettings {

// One notification switch of one sport. Its value lives in the local settings under the sport's
// slug followed by the kind name; every change registers the device again.
class NotificationSettingsItemViewModel : public Qorvalynx::ViewModels::ViewModel
{
    Q_OBJECT
    Q_PROPERTY(QString KeyName READ KeyName CONSTANT)
    Q_PROPERTY(bool DefaultValue READ DefaultValue CONSTANT)
    Q_PROPERTY(QString DisplayName READ DisplayName CONSTANT)
    Q_PROPERTY(bool Value READ Value WRITE SetValue NOTIFY ValueChanged)
    QORV_PROPERTY(bool, IsEnabled)

public:
    explicit NotificationSettingsItemViewModel(QObject* parent = nullptr) : ViewModel(parent) { SetIsEnabled(true); }
    NotificationSettingsItemViewModel(QString keyName, bool defaultValue, QString displayName, QObject* parent = nullptr);

    QString KeyName() const { return _keyName; }
    bool DefaultValue() const { return _defaultValue; }
    QString DisplayName() const { return _displayName; }

    // Read from the local settings on every read.
    bool Value() const;
    void SetValue(bool value);

    void Initialize(const std::shared_ptr<ViewModelContext>&) override {}
    void UpdateCore(ViewModel* other) override;

signals:
    void ValueChanged();

private:
    QString _keyName;
    bool _defaultValue = false;
    QString _displayName;
};

} // namespace Qorvalynx::ViewModels::Other::NotificationSettings

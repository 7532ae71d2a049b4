#pragma once

#include "api/model/EventOddsUnit.h"
#include "api/model/Status.h"
#include "foundation/mvvm/Brush.h"
#include "foundation/mvvm/RelayCommand.h"
#include "foundation/mvvm/ViewModel.h"
#include "foundation/mvvm/Visibility.h"

#include <QUrl>

namespace Qorvalynx::Settings {
class IApplicationSettings;
}

namespace Qorvalynx::ViewModels::Items {

using StatusPtr = std::shared_ptr<API::Model::Status>;

// One price of an odds line, written as the service delivers it in the user's odds format, with
// its movement arrow and a colour for in-play, winning and other prices.
class OddsChoiceViewModel : public ModelWrapper<API::Model::EventOddsUnit>
{
    Q_OBJECT
    QORV_PROPERTY(bool, IsLive)
    QORV_PROPERTY(Qorvalynx::ViewModels::Items::StatusPtr, Status)
    QORV_PROPERTY(QString, Text)
    QORV_PROPERTY(QUrl, ChangeImageUri)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, ChangeImageVisibility)
    QORV_PROPERTY(Qorvalynx::ViewModels::Brush, Foreground)
    Q_PROPERTY(QObject* SelectedCommand READ SelectedCommandObject CONSTANT)

public:
    static constexpr auto OddsChangeUpImageUri = "ms-appx:///Assets/Images/Icons/ic_app_bar_triangle_up_sg_c.png";
    static constexpr auto OddsChangeDownImageUri = "ms-appx:///Assets/Images/Icons/ic_app_bar_triangle_down_red1.png";

    explicit OddsChoiceViewModel(QObject* parent = nullptr);

    using ModelWrapper::Initialize;
    using ModelWrapper::UpdateCore;
    void Initialize(const ContextPtr& context) override;
    void UpdateCore(ModelWrapper<API::Model::EventOddsUnit>* other) override;

    // A new command on every read: opens the bet slip of the price; not executable without one.
    std::shared_ptr<Infrastructure::RelayCommand<>> SelectedCommand();

private:
    QObject* SelectedCommandObject() const { return _viewSelectedCommand.get(); }
    void OpenBetSlip();

    std::shared_ptr<Settings::IApplicationSettings> _applicationSettings;
    // The one the view binds to, for the item's whole life.
    std::shared_ptr<Infrastructure::RelayCommand<>> _viewSelectedCommand;
};

} // namespace Qorvalynx::ViewModels::Items

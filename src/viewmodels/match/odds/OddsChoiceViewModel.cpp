/*
 * Turns one odds unit into what the view shows: a price text in the chosen format, a movement
 * arrow and a text colour. Initialize derives these from the model, the application settings and
 * two values found in the context by type, while UpdateCore copies the finished results from
 * another item without deriving them again. The selection command leads to OpenBetSlip, which
 * navigates to the betting page with the unit's link.
 */
#include "viewmodels/match/odds/OddsChoiceViewModel.h"

#include "foundation/infrastructure/IoC.h"
#include "foundation/resources/Constants.h"
#include "foundation/settings/IApplicationSettings.h"
#include "services/navigation/INavigationService.h"
#include "viewmodels/common/BettingPageViewModel.h"

namespace Qorvalynx::ViewModels::Items {

using Infrastructure::IoC;
using Infrastructure::RelayCommand;
using Resources::Constants;
using Settings::EventOddsFormats;

OddsChoiceViewModel::OddsChoiceViewModel(QObject* parent) : ModelWrapper(parent)
{
    _applicationSettings = IoC::Resolve<Settings::IApplicationSettings>();
    // Built once and stored because the bound property is declared CONSTANT, whereas
    // SelectedCommand() makes a new object per call.
    _viewSelectedCommand = SelectedCommand();
}

void OddsChoiceViewModel::Initialize(const ContextPtr& context)
{
    // Both lookups go by type, so the context's bool is the in-play flag. A missing value or a
    // null context gives false and a null status.
    SetIsLive(context ? context->GetPropertyOfTypeOrDefault<bool>(false) : false);
    SetStatus(context ? context->GetPropertyOfTypeOrDefault<StatusPtr>(nullptr) : nullptr);

    // Without a model the text, arrow and colour keep their previous values; only the live flag
    // and status have been set by now.
    auto unit = Model();
    if (!unit)
        return;
    switch (_applicationSettings->OddsFormat()) {
    case EventOddsFormats::American:
        SetText(unit->AmericanValue);
        break;
    case EventOddsFormats::Fractional:
        SetText(unit->FractionalValue);
        break;
    default:
        SetText(unit->DecimalValue);
        break;
    }

    // The sign picks the arrow: a Change of -1 gives the down picture. Zero clears the picture as
    // well as hiding it, so no arrow from an earlier run remains.
    if (unit->Change != 0) {
        SetChangeImageUri(QUrl(QString::fromLatin1(unit->Change > 0 ? OddsChangeUpImageUri : OddsChangeDownImageUri)));
        SetChangeImageVisibility(Visibility::Visible);
    } else {
        SetChangeImageUri(QUrl());
        SetChangeImageVisibility(Visibility::Collapsed);
    }

    // In-play is tested first, so a live price stays orange even if the status equals Finished.
    // Statuses are compared by value, after the null check.
    const auto status = Status();
    if (IsLive())
        SetForeground(Constants::QorvalynxOrangeBrush());
    else if (status && *status == *API::Model::Status::Finished())
        SetForeground(unit->Winning ? Constants::QorvalynxBlackBrush() : Constants::QorvalynxBlack80Brush());
    else
        SetForeground(Constants::Bet365GreenBrush());
}

void OddsChoiceViewModel::UpdateCore(ModelWrapper<API::Model::EventOddsUnit>* other)
{
    auto* choice = qobject_cast<OddsChoiceViewModel*>(other);
    if (!choice)
        return;
    SetIsLive(choice->IsLive());
    SetStatus(choice->Status());
    SetForeground(choice->Foreground());
    SetChangeImageUri(choice->ChangeImageUri());
    SetChangeImageVisibility(choice->ChangeImageVisibility());
    SetText(choice->Text());
}

std::shared_ptr<RelayCommand<>> OddsChoiceViewModel::SelectedCommand()
{
    // The command can outlive this item. QPointer turns null when the item is destroyed, and both
    // lambdas test it before use.
    QPointer<OddsChoiceViewModel> self(this);
    return std::make_shared<RelayCommand<>>(
        [self] {
            if (self)
                self->OpenBetSlip();
        },
        [self] {
            auto unit = self ? self->Model() : nullptr;
            return unit && !unit->BetSlipLink.isNull();
        });
}

void OddsChoiceViewModel::OpenBetSlip()
{
    // The betting page opens the bet slip inside the application.
    auto unit = Model();
    if (!unit || unit->BetSlipLink.isNull())
        return;
    Pages::BettingPageViewModel::BettingPageNavigationParameter parameter;
    parameter.BettingSourceUri = QUrl(unit->BetSlipLink);
    IoC::Resolve<Services::INavigationService>()->Navigate<Pages::BettingPageViewModel>(QVariant::fromValue(parameter));
}

} // namespace Qorvalynx::ViewModels::Items

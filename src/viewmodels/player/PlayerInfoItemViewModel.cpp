/*
 * Turns one transfer record into the texts and team items a transfer row shows. Initialize fills
 * the fields straight from the context's model, and UpdateCore later copies them from another
 * instance through SetProperty, paired with their change signals. Selecting the row navigates to
 * the destination team, provided that team has a usable id.
 */
#include "viewmodels/player/TransferViewModel.h"

#include "api/model/Team.h"
#include "foundation/helpers/DateTimeUtilities.h"
#include "localization/LookupTables.h"
#include "localization/Strings.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/infrastructure/IoC.h"
#include "viewmodels/common/ItemServices.h"
#include "viewmodels/common/TeamViewModel.h"

#include <QLocale>

using namespace Qt::StringLiterals;
using Qorvalynx::Localization::StringResources;
using Qorvalynx::Localization::Strings;

namespace Qorvalynx::ViewModels::Items {

void TransferViewModel::Initialize(const ContextPtr& context)
{
    const auto& transfer = context->Model;
    if (!transfer)
        return;
    auto factory = Infrastructure::IoC::Resolve<Infrastructure::IViewModelFactory>();
    if (transfer->From)
        _fromTeam = factory->CreateViewModel<TeamViewModel>(std::make_shared<ModelWrapperContext<API::Model::Team>>(transfer->From));
    if (transfer->To)
        _toTeam = factory->CreateViewModel<TeamViewModel>(std::make_shared<ModelWrapperContext<API::Model::Team>>(transfer->To));
    // The destination's name passes through the same lookup table as the fee description below, so
    // entries of that table can replace it.
    if (transfer->To)
        _teamName = StringResources::LocalizedPlayerTransferStatuses().Get(transfer->To->Name);
    // Formatting from UTC keeps the month independent of the user's time zone: a timestamp of 1
    // July 00:00 UTC reads as July, where local time west of Greenwich would give June.
    _transferDate = QLocale().toString(Helpers::DateTimeUtilities::FromUnixTimeToUtcDateTime(transfer->TransferDateTimestamp),
                                       u"MMMM, yyyy"_s);
    _transferFee = StringResources::LocalizedPlayerTransferStatuses().Get(transfer->TransferFeeDescription);
    switch (transfer->TransferType()) {
    case API::Model::TransferType::Loan:
        _transferType = Strings::PlayerDetailsTransferLoan();
        break;
    case API::Model::TransferType::EndOfLoan:
        _transferType = Strings::PlayerDetailsTransferEndOfLoan();
        break;
    case API::Model::TransferType::EndOfCareer:
        _transferType = Strings::PlayerDetailsTransferEndOfCareer();
        break;
    // Any other transfer type gets an empty label, while the rest of the row stays filled.
    default:
        _transferType = u""_s;
        break;
    }
}

void TransferViewModel::UpdateCore(ModelWrapper<API::Model::Transfer>* other)
{
    // A wrapper of another type leaves the row as it is.
    auto* transfer = dynamic_cast<TransferViewModel*>(other);
    if (!transfer)
        return;
    SetProperty(_fromTeam, transfer->_fromTeam, &TransferViewModel::FromTeamChanged);
    SetProperty(_toTeam, transfer->_toTeam, &TransferViewModel::ToTeamChanged);
    SetProperty(_transferDate, transfer->_transferDate, &TransferViewModel::TransferDateChanged);
    SetProperty(_transferFee, transfer->_transferFee, &TransferViewModel::TransferFeeChanged);
    SetProperty(_transferType, transfer->_transferType, &TransferViewModel::TransferTypeChanged);
    SetProperty(_teamName, transfer->_teamName, &TransferViewModel::TeamNameChanged);
}

QObject* TransferViewModel::FromTeamObject() const
{
    return _fromTeam.get();
}

QObject* TransferViewModel::ToTeamObject() const
{
    return _toTeam.get();
}

bool TransferViewModel::CanSelect() const
{
    const auto transfer = Model();
    // A destination with id 0 still shows its name but cannot be opened.
    return transfer && transfer->To && transfer->To->Id > 0;
}

void TransferViewModel::OnSelected()
{
    // The check also protects the dereference of Model() below.
    if (CanSelect())
        ItemServices::NavigateTo(ItemServices::TeamDetailsPage, QVariant::fromValue(Model()->To));
}

} // namespace Qorvalynx::ViewModels::Items

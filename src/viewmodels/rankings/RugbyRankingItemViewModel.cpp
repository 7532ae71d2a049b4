/*
 * Prepares a rugby ranking row for display and opens its team. Initialize turns the model into
 * finished texts, arrow visibilities and an opacity, so the getters do no work. UpdateCore takes
 * those results from another row instead of computing them again, while selection reads the model
 * itself.
 */
#include "viewmodels/rankings/RugbyRankingItemViewModel.h"

#include "api/model/Team.h"
#include "viewmodels/common/ItemServices.h"
#include "viewmodels/common/ItemFormatting.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace Qorvalynx::ViewModels::Items {

void RugbyRankingItemViewModel::Initialize(const ContextPtr& context)
{
    const auto& row = context->Model;
    // Without a model the fields keep their defaults: empty texts, full opacity and no arrow.
    if (!row)
        return;
    _countryName = row->Country;
    _flagUri = ItemFormatting::FlagUri(row->Flag);
    _ranking = QString::number(row->Ranking) + u"."_s;
    _points = ItemFormatting::UpToTwoDecimals(row->Points);
    // A smaller number is a better rank: from 5 to 3 shows the up arrow, from 3 to 5 the down
    // arrow, and an unchanged rank neither.
    _rankUpImageVisibility = row->RankingPrevious > row->Ranking ? Visibility::Visible : Visibility::Collapsed;
    _rankDownImageVisibility = row->RankingPrevious < row->Ranking ? Visibility::Visible : Visibility::Collapsed;
    _opacity = row->Team ? 1.0 : 0.5;
}

void RugbyRankingItemViewModel::UpdateCore(ModelWrapper<API::Model::RugbyRankingItem>* other)
{
    auto* row = dynamic_cast<RugbyRankingItemViewModel*>(other);
    if (!row)
        return;
    // Each value goes through SetProperty with its change signal, whereas Initialize writes the
    // fields directly and emits nothing.
    SetProperty(_countryName, row->_countryName, &RugbyRankingItemViewModel::CountryNameChanged);
    SetProperty(_opacity, row->_opacity, &RugbyRankingItemViewModel::OpacityChanged);
    SetProperty(_flagUri, row->_flagUri, &RugbyRankingItemViewModel::FlagUriChanged);
    SetProperty(_ranking, row->_ranking, &RugbyRankingItemViewModel::RankingChanged);
    SetProperty(_points, row->_points, &RugbyRankingItemViewModel::PointsChanged);
    SetProperty(_rankUpImageVisibility, row->_rankUpImageVisibility, &RugbyRankingItemViewModel::RankUpImageVisibilityChanged);
    SetProperty(_rankDownImageVisibility, row->_rankDownImageVisibility, &RugbyRankingItemViewModel::RankDownImageVisibilityChanged);
}

bool RugbyRankingItemViewModel::CanSelect() const
{
    const auto row = Model();
    // A team needs an Id above 0 to be opened.
    return row && row->Team && row->Team->Id > 0;
}

void RugbyRankingItemViewModel::OnSelected()
{
    // The repeated test also guards the access to Model() and its Team below.
    if (CanSelect())
        ItemServices::NavigateTo(ItemServices::TeamDetailsPage, QVariant::fromValue(Model()->Team));
}

} // namespace Qorvalynx::ViewModels::Items

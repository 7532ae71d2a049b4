/*
 * Turns one rugby ranking row into display values and opens the team page when the row is
 * selected. Initialize formats the values from the model, and UpdateCore copies those finished
 * values from another row without formatting them again.
 */
#include "viewmodels/items/rankings/RugbyRankingItemViewModel.h"

#include "api/model/Team.h"
#include "viewmodels/items/ItemServices.h"
#include "viewmodels/items/ItemFormatting.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace Qorvalynx::ViewModels::Items {

void RugbyRankingItemViewModel::Initialize(const ContextPtr& context)
{
    const auto& row = context->Model;
    if (!row)
        return;
    _countryName = row->Country;
    _flagUri = ItemFormatting::FlagUri(row->Flag);
    _ranking = QString::number(row->Ranking) + u"."_s;
    _points = ItemFormatting::UpToTwoDecimals(row->Points);
    // A smaller number is a better place: from 5 to 3 gives 5 > 3, so the up arrow shows. With
    // equal ranks both tests fail and no arrow shows.
    _rankUpImageVisibility = row->RankingPrevious > row->Ranking ? Visibility::Visible : Visibility::Collapsed;
    _rankDownImageVisibility = row->RankingPrevious < row->Ranking ? Visibility::Visible : Visibility::Collapsed;
    // A row without a team is drawn at half opacity. CanSelect asks for more, namely a team whose
    // Id is positive.
    _opacity = row->Team ? 1.0 : 0.5;
}

void RugbyRankingItemViewModel::UpdateCore(ModelWrapper<API::Model::RugbyRankingItem>* other)
{
    auto* row = dynamic_cast<RugbyRankingItemViewModel*>(other);
    if (!row)
        return;
    SetProperty(_countryName, row->_countryName, u"CountryName"_s);
    SetProperty(_opacity, row->_opacity, u"Opacity"_s);
    SetProperty(_flagUri, row->_flagUri, u"FlagUri"_s);
    SetProperty(_ranking, row->_ranking, u"Ranking"_s);
    SetProperty(_points, row->_points, u"Points"_s);
    SetProperty(_rankUpImageVisibility, row->_rankUpImageVisibility, u"RankUpImageVisibility"_s);
    SetProperty(_rankDownImageVisibility, row->_rankDownImageVisibility, u"RankDownImageVisibility"_s);
}

bool RugbyRankingItemViewModel::CanSelect() const
{
    const auto row = Model();
    return row && row->Team && row->Team->Id > 0;
}

void RugbyRankingItemViewModel::OnSelected()
{
    if (CanSelect())
        ItemServices::NavigateTo(ItemServices::TeamDetailsPage, QVariant::fromValue(Model()->Team));
}

} // namespace Qorvalynx::ViewModels::Items

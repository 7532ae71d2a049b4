/*
 * Builds the single header text of a set from a localized title and an optional score, or copies
 * the finished text from another header.
 */
#include "viewmodels/match/PointByPointSetViewModel.h"

#include "api/model/PointByPointSetScore.h"
#include "localization/Strings.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::ViewModels::Items {

namespace {

// Sets 1 to 5 have titles of their own; any other number, such as 0 or 6, gets the general title
// without a number.
QString PointByPointSetTitle(int set)
{
    switch (set) {
    case 1:
        return Localization::Strings::DetailsViewTennisFirstSet();
    case 2:
        return Localization::Strings::DetailsViewTennisSecondSet();
    case 3:
        return Localization::Strings::DetailsViewTennisThirdSet();
    case 4:
        return Localization::Strings::DetailsViewTennisFourthSet();
    case 5:
        return Localization::Strings::DetailsViewTennisFifthSet();
    default:
        return Localization::Strings::DetailsViewTennisSet();
    }
}

} // namespace

PointByPointSetViewModel::PointByPointSetViewModel(QObject* parent) : ModelWrapper(parent)
{
}

void PointByPointSetViewModel::Initialize(const ContextPtr& context)
{
    const auto set = context ? context->Model : nullptr;
    if (!set)
        return;
    const QString scorePart
        = set->Score ? u" %1 - %2"_s.arg(set->Score->HomeScore).arg(set->Score->AwayScore) : u""_s;
    // The space before the score is part of the score text, so a header without a score has no
    // trailing space. A second set at 6 to 4 reads as its title followed by " 6 - 4".
    SetProperty(_headerText, QString(PointByPointSetTitle(set->Set) + scorePart), &PointByPointSetViewModel::HeaderTextChanged);
}

void PointByPointSetViewModel::UpdateCore(ModelWrapper<API::Model::PointByPointSet>* baseOther)
{
    // Another class or a null pointer leaves the header unchanged.
    if (auto* other = dynamic_cast<PointByPointSetViewModel*>(baseOther))
        SetProperty(_headerText, other->_headerText, &PointByPointSetViewModel::HeaderTextChanged);
}

} // namespace Qorvalynx::ViewModels::Items

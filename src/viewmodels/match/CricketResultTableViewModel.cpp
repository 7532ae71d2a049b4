/*
 * Fills the cricket score table from a match. Initialize reads up to two innings per side, decides
 * from the texts which innings are visible, and then marks the batting and bowling sides in the
 * innings in play. The order matters, since visibility is read back from the score properties and
 * the marks depend on that visibility. UpdateCore copies every resulting property from another
 * instance.
 */
#include "viewmodels/match/CricketResultTableViewModel.h"

#include "api/model/InningScore.h"
#include "api/model/Score.h"
#include "api/model/Team.h"
#include "foundation/resources/Constants.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::ViewModels::Items {

namespace {

// Returns a null string when the score, its innings or the entry is absent. Initialize relies on
// null, not on emptiness, to tell an innings that has no entry.
QString CricketInningText(const std::shared_ptr<API::Model::Score>& score, const QString& key)
{
    if (!score || !score->Innings)
        return QString();
    const auto* entry = score->Innings->Find(key);
    return entry && *entry ? (*entry)->ToString() : QString();
}

} // namespace

CricketResultTableViewModel::CricketResultTableViewModel(QObject* parent) : ModelWrapper(parent)
{
}

void CricketResultTableViewModel::Initialize(const ContextPtr& context)
{
    using Resources::Constants;
    const auto event = context ? context->Model : nullptr;
    if (!event)
        return;

    // Each side is handled separately, so one side's innings can be shown while the other has
    // none. A side without innings data keeps the texts it had.
    if (event->HomeScore && event->HomeScore->Innings) {
        SetFirstInningHomeScore(CricketInningText(event->HomeScore, u"inning1"_s));
        SetSecondInningHomeScore(CricketInningText(event->HomeScore, u"inning2"_s));
    }
    if (event->AwayScore && event->AwayScore->Innings) {
        SetFirstInningAwayScore(CricketInningText(event->AwayScore, u"inning1"_s));
        SetSecondInningAwayScore(CricketInningText(event->AwayScore, u"inning2"_s));
    }
    // One side with a text is enough to show the innings. If home has an "inning1" entry and away
    // has none, the first innings is visible and the away text stays null.
    const bool firstShown = !FirstInningHomeScore().isNull() || !FirstInningAwayScore().isNull();
    const bool secondShown = !SecondInningHomeScore().isNull() || !SecondInningAwayScore().isNull();
    SetFirstInningResultVisibility(firstShown ? Visibility::Visible : Visibility::Collapsed);
    SetSecondInningResultVisibility(secondShown ? Visibility::Visible : Visibility::Collapsed);

    // All eight indicators are cleared first, because the marking below only ever makes indicators
    // visible. Without this, a mark from an earlier call would remain after the sides changed.
    SetFirstInningHomeBattingIndicatorVisibility(Visibility::Collapsed);
    SetFirstInningAwayBattingIndicatorVisibility(Visibility::Collapsed);
    SetSecondInningHomeBattingIndicatorVisibility(Visibility::Collapsed);
    SetSecondInningAwayBattingIndicatorVisibility(Visibility::Collapsed);
    SetFirstInningHomeBowlingIndicatorVisibility(Visibility::Collapsed);
    SetFirstInningAwayBowlingIndicatorVisibility(Visibility::Collapsed);
    SetSecondInningHomeBowlingIndicatorVisibility(Visibility::Collapsed);
    SetSecondInningAwayBowlingIndicatorVisibility(Visibility::Collapsed);

    const auto& batting = event->CurrentBattingTeam;
    const bool homeBatting = batting && event->HomeTeam && batting->Id == event->HomeTeam->Id;
    // Home is tested first and excludes away, so at most one side counts as batting. With no
    // batting team both are false and no indicator is shown.
    const bool awayBatting = !homeBatting && batting && event->AwayTeam && batting->Id == event->AwayTeam->Id;

    // The marks go to the innings in play: the second once it is shown, else the first.
    auto mark = [&](auto setHomeBrush, auto setAwayBrush, auto setHomeBatting, auto setAwayBatting, auto setHomeBowling,
                    auto setAwayBowling) {
        // The batting side gets the red score and its batting mark, and the other side gets the
        // bowling mark. If the batting Id is 7 and home's Id is 7, home is red with the batting
        // mark while away is Black40 with the bowling mark.
        if (homeBatting) {
            (this->*setHomeBrush)(Constants::QorvalynxRed1Brush());
            (this->*setAwayBrush)(Constants::QorvalynxBlack40Brush());
            (this->*setHomeBatting)(Visibility::Visible);
            (this->*setAwayBowling)(Visibility::Visible);
        } else if (awayBatting) {
            (this->*setAwayBrush)(Constants::QorvalynxRed1Brush());
            (this->*setHomeBrush)(Constants::QorvalynxBlack40Brush());
            (this->*setAwayBatting)(Visibility::Visible);
            (this->*setHomeBowling)(Visibility::Visible);
        } else {
            (this->*setHomeBrush)(Constants::QorvalynxBlack40Brush());
            (this->*setAwayBrush)(Constants::QorvalynxBlack40Brush());
        }
    };
    using Self = CricketResultTableViewModel;
    // The setters passed in decide which innings is marked. Their order must follow the lambda's
    // parameters: brushes, batting, bowling, each with home before away. The setters in each pair
    // have the same type, so a swap would still compile.
    if (!secondShown) {
        mark(&Self::SetFirstInningHomeScoreBrush, &Self::SetFirstInningAwayScoreBrush,
             &Self::SetFirstInningHomeBattingIndicatorVisibility, &Self::SetFirstInningAwayBattingIndicatorVisibility,
             &Self::SetFirstInningHomeBowlingIndicatorVisibility, &Self::SetFirstInningAwayBowlingIndicatorVisibility);
    } else {
        // Once the second innings is shown, the first is over for marking purposes. Its scores are
        // reset to Black40 so that no red remains from when it was in play.
        SetFirstInningHomeScoreBrush(Constants::QorvalynxBlack40Brush());
        SetFirstInningAwayScoreBrush(Constants::QorvalynxBlack40Brush());
        mark(&Self::SetSecondInningHomeScoreBrush, &Self::SetSecondInningAwayScoreBrush,
             &Self::SetSecondInningHomeBattingIndicatorVisibility, &Self::SetSecondInningAwayBattingIndicatorVisibility,
             &Self::SetSecondInningHomeBowlingIndicatorVisibility, &Self::SetSecondInningAwayBowlingIndicatorVisibility);
    }

    SetNote(event->Note);
    SetNoteVisibility(event->Note.isEmpty() ? Visibility::Collapsed : Visibility::Visible);
}

void CricketResultTableViewModel::UpdateCore(ModelWrapper<API::Model::Event>* baseOther)
{
    // Does nothing for another kind of wrapper. Each property is copied by hand, so a property
    // added to the class must be added here too, or an updated table keeps its old value.
    auto* o = dynamic_cast<CricketResultTableViewModel*>(baseOther);
    if (!o)
        return;
    SetFirstInningResultVisibility(o->FirstInningResultVisibility());
    SetSecondInningResultVisibility(o->SecondInningResultVisibility());
    SetFirstInningHomeScore(o->FirstInningHomeScore());
    SetFirstInningAwayScore(o->FirstInningAwayScore());
    SetSecondInningHomeScore(o->SecondInningHomeScore());
    SetSecondInningAwayScore(o->SecondInningAwayScore());
    SetFirstInningHomeScoreBrush(o->FirstInningHomeScoreBrush());
    SetFirstInningAwayScoreBrush(o->FirstInningAwayScoreBrush());
    SetSecondInningHomeScoreBrush(o->SecondInningHomeScoreBrush());
    SetSecondInningAwayScoreBrush(o->SecondInningAwayScoreBrush());
    SetFirstInningHomeBattingIndicatorVisibility(o->FirstInningHomeBattingIndicatorVisibility());
    SetFirstInningAwayBattingIndicatorVisibility(o->FirstInningAwayBattingIndicatorVisibility());
    SetSecondInningHomeBattingIndicatorVisibility(o->SecondInningHomeBattingIndicatorVisibility());
    SetSecondInningAwayBattingIndicatorVisibility(o->SecondInningAwayBattingIndicatorVisibility());
    SetFirstInningHomeBowlingIndicatorVisibility(o->FirstInningHomeBowlingIndicatorVisibility());
    SetFirstInningAwayBowlingIndicatorVisibility(o->FirstInningAwayBowlingIndicatorVisibility());
    SetSecondInningHomeBowlingIndicatorVisibility(o->SecondInningHomeBowlingIndicatorVisibility());
    SetSecondInningAwayBowlingIndicatorVisibility(o->SecondInningAwayBowlingIndicatorVisibility());
    SetNote(o->Note());
    SetNoteVisibility(o->NoteVisibility());
}

} // namespace Qorvalynx::ViewModels::Items

/*
 * Builds the two cell rows of the baseball table from the scores of a match. Initialize turns each
 * inning into a text and a brush per side, pads the row up to the fixed number of innings and
 * appends hits and errors. UpdateCore takes over the finished rows of another instance. The list
 * getters wrap the same cells in QVariant for QML.
 */
#include "viewmodels/match/BaseballInningsTableViewModel.h"

#include "api/model/InningScore.h"
#include "api/model/Score.h"
#include "api/model/Status.h"
#include "foundation/resources/Constants.h"
#include "viewmodels/match/EventDisplayHelpers.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::ViewModels::Items {

namespace {

// Gives 0 for an inning without an entry. The caller must have checked that score.Innings is set,
// as Initialize does.
int BaseballRuns(const API::Model::Score& score, int inning)
{
    const auto* entry = score.Innings->Find(u"inning"_s + QString::number(inning));
    if (!entry || !*entry)
        return 0;
    return (*entry)->Run;
}

QVariantList BaseballCellsAsVariants(const QList<BaseballInningInfo>& cells)
{
    QVariantList list;
    for (const auto& cell : cells)
        list << QVariant::fromValue(cell);
    return list;
}

} // namespace

BaseballInningsTableViewModel::BaseballInningsTableViewModel(QObject* parent) : ModelWrapper(parent)
{
}

void BaseballInningsTableViewModel::Initialize(const ContextPtr& context)
{
    using Resources::Constants;
    const auto event = context ? context->Model : nullptr;
    // Without innings on both sides nothing is built, and the cells held so far stay as they are.
    if (!event || !event->HomeScore || !event->AwayScore || !event->HomeScore->Innings || !event->AwayScore->Innings)
        return;
    const auto& home = *event->HomeScore;
    const auto& away = *event->AwayScore;
    // The longer side sets the number of innings played. With 5 entries for away and 4 for home, n
    // is 5 and home's fifth inning counts as 0 runs.
    const int n = static_cast<int>(std::max(home.Innings->Size(), away.Innings->Size()));
    const bool live = EventDisplayHelpers::IsStatus(event->Status, API::Model::Status::InProgress());

    QList<InningInfo> homeCells, awayCells;
    for (int i = 1; i <= MaxNumberOfInnings; ++i) {
        if (i <= n) {
            const int homeRuns = BaseballRuns(home, i);
            const int awayRuns = BaseballRuns(away, i);
            Brush homeBrush = Constants::QorvalynxBlack80Brush();
            Brush awayBrush = Constants::QorvalynxBlack80Brush();
            // The last inning of a live match is red for both sides, whatever the runs. Otherwise
            // the side with more runs gets Black40: 3 to 1 changes home only, 2 to 2 changes both,
            // and 0 to 0 leaves both at Black80.
            if (live && i == n) {
                homeBrush = awayBrush = Constants::QorvalynxRed1Brush();
            } else if (homeRuns > awayRuns) {
                homeBrush = Constants::QorvalynxBlack40Brush();
            } else if (homeRuns < awayRuns) {
                awayBrush = Constants::QorvalynxBlack40Brush();
            } else if (homeRuns > 0) {
                homeBrush = awayBrush = Constants::QorvalynxBlack40Brush();
            }
            // A run value of -1 is shown as X and not as a number.
            auto text = [](int runs) { return runs == -1 ? u"X"_s : QString::number(runs); };
            homeCells << InningInfo { text(homeRuns), homeBrush };
            awayCells << InningInfo { text(awayRuns), awayBrush };
        } else {
            // Unplayed innings are blank, except that the last column shows a dash. After 9
            // innings column 10 reads "-"; after 5, columns 6 to 9 are empty and column 10 reads
            // "-".
            const QString blank = i == MaxNumberOfInnings ? u"-"_s : u""_s;
            homeCells << InningInfo { blank, Constants::QorvalynxBlack80Brush() };
            awayCells << InningInfo { blank, Constants::QorvalynxBlack80Brush() };
        }
    }
    // Hits and errors must come after the loop, because the cells carry no label and are told
    // apart by position only.
    homeCells << InningInfo { QString::number(home.Hits), Constants::QorvalynxBlack40Brush() }
              << InningInfo { QString::number(home.Errors), Constants::QorvalynxBlack40Brush() };
    awayCells << InningInfo { QString::number(away.Hits), Constants::QorvalynxBlack40Brush() }
              << InningInfo { QString::number(away.Errors), Constants::QorvalynxBlack40Brush() };

    SetProperty(_homeInningInfo, homeCells, &BaseballInningsTableViewModel::HomeInningInfoChanged);
    SetProperty(_awayInningInfo, awayCells, &BaseballInningsTableViewModel::AwayInningInfoChanged);
}

void BaseballInningsTableViewModel::UpdateCore(ModelWrapper<API::Model::Event>* baseOther)
{
    auto* other = dynamic_cast<BaseballInningsTableViewModel*>(baseOther);
    if (!other)
        return;
    SetProperty(_homeInningInfo, other->_homeInningInfo, &BaseballInningsTableViewModel::HomeInningInfoChanged);
    SetProperty(_awayInningInfo, other->_awayInningInfo, &BaseballInningsTableViewModel::AwayInningInfoChanged);
}

QVariantList BaseballInningsTableViewModel::HomeInningInfoList() const
{
    return BaseballCellsAsVariants(_homeInningInfo);
}

QVariantList BaseballInningsTableViewModel::AwayInningInfoList() const
{
    return BaseballCellsAsVariants(_awayInningInfo);
}

} // namespace Qorvalynx::ViewModels::Items

/*
 * Formats cricket scorecard rows as strings ready to show. Each Initialize() reads its model and
 * converts the numbers through the small helpers at the top; the batting and bowling rows also set
 * visibilities. Each UpdateCore() copies the finished values from another row of the same class,
 * so nothing is formatted twice. A null model ends Initialize() early, and a row of another class
 * ends UpdateCore() early.
 */
#include "viewmodels/match/innings/BattingLineRowViewModel.h"
#include "viewmodels/match/innings/BattingLineExtraInfoViewModel.h"
#include "viewmodels/match/innings/BowlingLineRowViewModel.h"
#include "viewmodels/match/innings/FallOfWicketRowViewModel.h"
#include "viewmodels/match/innings/PartnershipRowViewModel.h"

#include "api/model/CricketCatcher.h"
#include "api/model/CricketPlayer.h"

#include <QLocale>

#include <cmath>

namespace Qorvalynx::ViewModels::Items {

namespace {

// Independent of the locale and without group separators: 1234 stays "1234", unlike
// InningsFixed(), which follows the default locale.
QString InningsNumber(int value)
{
    return QString::number(value);
}

// A number with the culture's decimal mark and group separators, with the given decimals.
QString InningsFixed(double value, int decimals)
{
    return QLocale().toString(value, 'f', decimals);
}

// A number written as short as it reads back, with the culture's decimal mark.
QString InningsPlain(double value)
{
    // Whole overs lose their decimals: 20.0 becomes "20", while 3.2 stays "3.2" or, with a decimal
    // comma, "3,2".
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', QLocale::FloatingPointShortest);
}

// Overs as the scorer writes them, read as balls: 3.2 overs are 3 overs and 2 balls, 20 balls.
int InningsBalls(double overs)
{
    // The small addend catches a whole number stored a hair too low: 3.9999999999 counts as 4
    // overs, 24 balls; without it the floor would be 3 and the rounded rest 10, giving 28.
    const double whole = std::floor(overs + 1e-9);
    // The digit after the point is a ball count, not a tenth, and is rounded because 3.2 - 3 is
    // not exactly 0.2 in binary.
    return int(whole) * 6 + int(std::lround((overs - whole) * 10));
}

Visibility InningsVisibleWhen(bool value)
{
    return value ? Visibility::Visible : Visibility::Collapsed;
}

} // namespace

void BattingLineRowViewModel::Initialize(const ContextPtr& context)
{
    SetCurrentBatsmanMarkerVisibility(InningsVisibleWhen(context && context->GetPropertyOfTypeOrDefault<bool>(false)));
    auto batsman = Model();
    if (!batsman)
        return;
    SetBatsmanName(batsman->Name);
    SetRuns(InningsNumber(batsman->Score));
    SetBalls(InningsNumber(batsman->Balls));
    SetBoundries(InningsNumber(batsman->S4));
    SetSixers(InningsNumber(batsman->S6));
    // Runs per hundred balls: 45 off 30 gives 150.00. The cast keeps the division from being done
    // in integers, and no balls faced shows 0.00 instead of dividing by zero.
    SetStrikeRate(InningsFixed(batsman->Balls != 0 ? double(batsman->Score) / batsman->Balls * 100.0 : 0.0, 2));

    // These flags start from the people the model names and the switch below only narrows them, so
    // a name is read later only when its pointer is set.
    bool hasCatcher = batsman->WicketCatch != nullptr;
    bool hasBowler = batsman->WicketBowler != nullptr;
    bool showType = false;
    switch (batsman->WicketTypeId) {
    case CleanBowled:
    case LBW:
        hasCatcher = false;
        showType = true;
        break;
    // The catcher and bowler texts carry their own prefixes here, so the type name stays hidden.
    case CatchOut:
    case OutStumped:
    case CatchOutSub:
        break;
    // A run out is not credited to the bowler, so he is hidden even if the model names one.
    case RanOut:
    case RanOutSub:
        hasBowler = false;
        showType = true;
        break;
    // Any other code shows just the type name, even if the model names a catcher or bowler.
    default:
        hasCatcher = false;
        hasBowler = false;
        showType = true;
        break;
    }

    if (hasCatcher) {
        const QString prefix = batsman->WicketTypeId == CatchOutSub ? QStringLiteral("c(sub) ")
            : batsman->WicketTypeId == OutStumped                   ? QStringLiteral("st ")
                                                                    : QStringLiteral("c ");
        SetCatcher(prefix + batsman->WicketCatch->Name);
    }
    if (hasBowler)
        SetBowler(QStringLiteral("b ") + batsman->WicketBowler->Name);
    if (showType)
        SetWicketType(batsman->WicketTypeName);
    SetCatcherVisibility(InningsVisibleWhen(hasCatcher));
    SetBowlerVisibility(InningsVisibleWhen(hasBowler));
    SetWicketTypeVisibility(InningsVisibleWhen(showType));
}

void BattingLineRowViewModel::UpdateCore(ModelWrapper<API::Model::CricketBatsman>* other)
{
    auto* row = qobject_cast<BattingLineRowViewModel*>(other);
    if (!row)
        return;
    SetBatsmanName(row->BatsmanName());
    SetRuns(row->Runs());
    SetBalls(row->Balls());
    SetBoundries(row->Boundries());
    SetSixers(row->Sixers());
    SetStrikeRate(row->StrikeRate());
    SetCatcher(row->Catcher());
    SetBowler(row->Bowler());
    SetWicketType(row->WicketType());
    SetCatcherVisibility(row->CatcherVisibility());
    SetBowlerVisibility(row->BowlerVisibility());
    SetWicketTypeVisibility(row->WicketTypeVisibility());
    SetCurrentBatsmanMarkerVisibility(row->CurrentBatsmanMarkerVisibility());
}

void BattingLineExtraInfoViewModel::Initialize(const ContextPtr&)
{
    auto inning = Model();
    if (!inning)
        return;
    SetExtras(InningsNumber(inning->Extra));
    SetWides(InningsNumber(inning->Wide));
    SetNoball(InningsNumber(inning->NoBall));
    SetBye(InningsNumber(inning->Bye));
    SetLegBye(InningsNumber(inning->LegBye));
    SetPenalty(InningsNumber(inning->Penalty));
    // A declared innings of 250 for 7 in 90 overs reads "250/7d (90.0)"; the d appears only when
    // IsInningDeclare is exactly 1.
    SetTotal(InningsNumber(inning->Score) + u'/' + InningsNumber(inning->Wickets)
        + (inning->IsInningDeclare == 1 ? QStringLiteral("d") : QString()) + QStringLiteral(" (")
        + InningsFixed(inning->Overs, 1) + u')');
}

void BattingLineExtraInfoViewModel::UpdateCore(ModelWrapper<API::Model::CricketInning>* other)
{
    auto* row = qobject_cast<BattingLineExtraInfoViewModel*>(other);
    if (!row)
        return;
    SetExtras(row->Extras());
    SetWides(row->Wides());
    SetNoball(row->Noball());
    SetBye(row->Bye());
    SetLegBye(row->LegBye());
    SetPenalty(row->Penalty());
    SetTotal(row->Total());
}

void BowlingLineRowViewModel::Initialize(const ContextPtr& context)
{
    SetCurrentBowlerMarkerVisibility(InningsVisibleWhen(context && context->GetPropertyOfTypeOrDefault<bool>(false)));
    auto bowler = Model();
    if (!bowler)
        return;
    SetBowlerName(bowler->Name);
    SetOvers(InningsPlain(bowler->Over));
    SetMdns(InningsNumber(bowler->Maiden));
    SetRuns(InningsNumber(bowler->Run));
    SetWickets(InningsNumber(bowler->Wicket));
    SetNoballs(InningsNumber(bowler->NoBall));
    SetWides(InningsNumber(bowler->Wide));
    // Runs per over of six balls: 3.2 overs are 20 balls, not 3.2 overs.
    const int balls = InningsBalls(bowler->Over);
    // 25 runs in 3.2 overs give 25 * 6 / 20 = 7.50, where dividing by 3.2 would give 7.81. With no
    // balls bowled the rate is 0.00.
    SetEconomyRate(InningsFixed(balls > 0 ? bowler->Run * 6.0 / balls : 0.0, 2));
}

void BowlingLineRowViewModel::UpdateCore(ModelWrapper<API::Model::CricketBowler>* other)
{
    auto* row = qobject_cast<BowlingLineRowViewModel*>(other);
    if (!row)
        return;
    SetBowlerName(row->BowlerName());
    SetOvers(row->Overs());
    SetMdns(row->Mdns());
    SetRuns(row->Runs());
    SetWickets(row->Wickets());
    SetNoballs(row->Noballs());
    SetWides(row->Wides());
    SetEconomyRate(row->EconomyRate());
    SetCurrentBowlerMarkerVisibility(row->CurrentBowlerMarkerVisibility());
}

void FallOfWicketRowViewModel::Initialize(const ContextPtr& context)
{
    // The number is not in the model: CricketInningViewModel counts it and passes it in the
    // context, and 0 stands for none given.
    SetWicketNumber(InningsNumber(context ? context->GetPropertyOfTypeOrDefault<int>(0) : 0));
    auto batsman = Model();
    if (!batsman)
        return;
    SetBatsmanName(batsman->Name);
    SetScore(InningsNumber(batsman->FowScore));
    // FowOver is optional; without it the text is empty, not "0".
    SetOver(batsman->FowOver ? InningsPlain(*batsman->FowOver) : QString());
}

void FallOfWicketRowViewModel::UpdateCore(ModelWrapper<API::Model::CricketBatsman>* other)
{
    auto* row = qobject_cast<FallOfWicketRowViewModel*>(other);
    if (!row)
        return;
    SetWicketNumber(row->WicketNumber());
    SetBatsmanName(row->BatsmanName());
    SetScore(row->Score());
    SetOver(row->Over());
}

void PartnershipRowViewModel::Initialize(const ContextPtr&)
{
    auto partnership = Model();
    if (!partnership)
        return;
    SetId(InningsNumber(partnership->Id));
    // The pair's name needs both players; with one missing, Name keeps its earlier value.
    if (partnership->Player1 && partnership->Player2)
        SetName(partnership->Player1->Name + u'/' + partnership->Player2->Name);
    SetScore(InningsNumber(partnership->Score));
    SetBalls(InningsNumber(partnership->Balls));
}

// Id is copied as well, so after the update the row stands for the other row's partnership.
void PartnershipRowViewModel::UpdateCore(ModelWrapper<API::Model::CricketPartnership>* other)
{
    auto* row = qobject_cast<PartnershipRowViewModel*>(other);
    if (!row)
        return;
    SetId(row->Id());
    SetName(row->Name());
    SetScore(row->Score());
    SetBalls(row->Balls());
}

} // namespace Qorvalynx::ViewModels::Items

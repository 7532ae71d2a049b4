/*
 * Copies what the pitch view shows out of a line-ups view model and splits a pitch half into
 * player cells. SetDataContext swaps the PropertyChanged connection and calls UpdateVisuals, which
 * also runs on each notice with an empty name. UpdateVisuals first decides per half whether the
 * rows are taken again, then refreshes the texts and colors in any case. Cell placement is static
 * and uses none of this state.
 */
#include "InteractiveLineupsPresenter.h"

#include "api/model/EventLineups.h"
#include "api/model/TeamAverageRatings.h"
#include "foundation/infrastructure/QmlCallGuard.h"
#include "viewmodels/match/lineups/InteractiveLineupsPlayerViewModel.h"
#include "viewmodels/match/lineups/InteractiveLineupsViewModel.h"

namespace Qorvalynx::Views {

using ViewModels::Items::InteractiveLineupsViewModel;

namespace {

// The variants hold plain pointers and own nothing, so the player objects must be kept alive
// elsewhere while the rows are shown.
QVariantList PitchRowsToVariant(const InteractiveLineupsViewModel::Rows& rows)
{
    QVariantList list;
    for (const auto& row : rows) {
        QVariantList players;
        for (const auto& player : row)
            players.append(QVariant::fromValue<QObject*>(player.get()));
        list.append(QVariant(players));
    }
    return list;
}

} // namespace

InteractiveLineupsPresenter::InteractiveLineupsPresenter(QObject* parent) : QObject(parent) {}

QList<QRectF> InteractiveLineupsPresenter::PlaceCells(const QList<int>& playersPerRow, const QSizeF& area)
{
    QList<QRectF> cells;
    if (playersPerRow.isEmpty())
        return cells;
    // For rows of 1 and 4 players in an area 400 wide and 200 high, each row is 100 high: one cell
    // of width 400 at y 0, then four of width 100 at y 100.
    const qreal rowHeight = area.height() / playersPerRow.size();
    for (int row = 0; row < playersPerRow.size(); ++row) {
        const int players = playersPerRow[row];
        // An empty row yields no cell, and skipping it avoids a division by zero, but it still
        // takes its share of the height.
        if (players <= 0)
            continue;
        const qreal cellWidth = area.width() / players;
        for (int player = 0; player < players; ++player)
            cells.append(QRectF(player * cellWidth, row * rowHeight, cellWidth, rowHeight));
    }
    return cells;
}

QVariantList InteractiveLineupsPresenter::placeCells(const QVariantList& playersPerRow, qreal width, qreal height)
try {
    QList<int> sizes;
    // A value that is not a number converts to 0 and so counts as an empty row.
    for (const auto& size : playersPerRow)
        sizes.append(size.toInt());
    QVariantList cells;
    for (const auto& cell : PlaceCells(sizes, QSizeF(width, height)))
        cells.append(cell);
    return cells;
}
QORV_QML_CATCH({})

void InteractiveLineupsPresenter::SetDataContext(QObject* context)
{
    if (_dataContext == context)
        return;
    _dataContext = context;
    emit dataContextChanged();
    // The old item is disconnected whatever the new context is, so its notices no longer reach
    // this object.
    QObject::disconnect(_connection);
    _connection = {};
    if (auto* lineups = qobject_cast<InteractiveLineupsViewModel*>(context)) {
        _context = lineups;
        _connection = connect(lineups, &InteractiveLineupsViewModel::PropertyChanged, this,
            &InteractiveLineupsPresenter::OnPropertyChanged);
    }
    UpdateVisuals();
}

void InteractiveLineupsPresenter::OnPropertyChanged(const QString& propertyName)
{
    if (propertyName.isEmpty())
        UpdateVisuals();
}

void InteractiveLineupsPresenter::UpdateVisuals()
{
    if (!_context)
        return;
    // A half is rebuilt only when its formation text changes; an absent formation never equals the
    // shown text once that was set, so such a half is rebuilt on every full refresh.
    const QString homeFormation = _context->HomeTeamFormation();
    const QString awayFormation = _context->AwayTeamFormation();
    // QString treats null and empty as equal, so an empty formation would look unchanged at the
    // start; the zero build count forces that first build.
    const bool rebuildTop = homeFormation.isNull() || _homeTeamFormation != homeFormation || _topBuilds == 0;
    const bool rebuildBottom = awayFormation.isNull() || _awayTeamFormation != awayFormation || _bottomBuilds == 0;
    if (rebuildTop) {
        _topRows = PitchRowsToVariant(_context->TopHalfContent());
        // Raised before the signal, because topBuilds is announced through topRowsChanged too.
        ++_topBuilds;
        emit topRowsChanged();
    }
    if (rebuildBottom) {
        _bottomRows = PitchRowsToVariant(_context->BottomHalfContent());
        ++_bottomBuilds;
        emit bottomRowsChanged();
    }

    const auto model = _context->Model();
    const auto ratings = model ? model->TeamAverageRatings : nullptr;
    _homeTeamName = _context->HomeTeam() ? _context->HomeTeam()->Name() : QString();
    _homeTeamRatingColor = _context->HomeTeamRatingBackground().Color;
    _teamRatingVisible = _context->TeamRatingVisibility() == ViewModels::Visibility::Visible;
    _homeTeamRating = ratings ? ratings->HomeTeam : QString();
    // Stored only now, since the rebuild checks above need the previous text.
    _homeTeamFormation = homeFormation.isNull() ? QStringLiteral("") : homeFormation;
    _awayTeamName = _context->AwayTeam() ? _context->AwayTeam()->Name() : QString();
    _awayTeamRatingColor = _context->AwayTeamRatingBackground().Color;
    _awayTeamRating = ratings ? ratings->AwayTeam : QString();
    _awayTeamFormation = awayFormation.isNull() ? QStringLiteral("") : awayFormation;
    emit visualsChanged();
}

} // namespace Qorvalynx::Views

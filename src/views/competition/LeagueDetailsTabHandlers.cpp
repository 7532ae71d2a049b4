/*
 * Sizes the tiles of the information card: the handler casts its two arguments, passes the card's
 * entry count and the panel's width to TileWidth, and sets the result on the panel.
 */
#include "LeagueDetailsTabHandlers.h"

#include "controls/panels/WrapPanel.h"
#include "foundation/infrastructure/QmlCallGuard.h"
#include "viewmodels/competition/UniqueTournamentInfoViewModel.h"

#include <cmath>

namespace Qorvalynx::Views::Tabs {

int LeagueDetailsTabHandlers::TileWidth(qsizetype entryCount, double panelWidth)
{
    // NaN and infinity must stop here, since converting them to int is undefined behaviour.
    if (!std::isfinite(panelWidth) || panelWidth <= 0)
        return 0;
    const int width = static_cast<int>(panelWidth);
    if (entryCount == 1)
        return width;
    // Five entries in 301.7 pixels get 301 / 3 = 100 each, four get 150.
    if (entryCount > 2 && entryCount != 4)
        return width / 3;
    return width / 2;
}

bool LeagueDetailsTabHandlers::LeagueInfoListPanel_OnSizeChanged(QObject* sender, QObject* dataContext) const
try {
    auto* panel = qobject_cast<Controls::WrapPanel*>(sender);
    auto* card = qobject_cast<ViewModels::Items::LeagueDetails::UniqueTournamentInfoViewModel*>(dataContext);
    if (!panel || !card)
        return false;
    // A null list counts as zero entries, which still yields half the width.
    const auto entries = card->Items();
    const int width = TileWidth(entries ? static_cast<qsizetype>(entries->size()) : 0, panel->width());
    // The panel takes no width below one pixel; a panel too narrow for its tiles keeps its width.
    if (width <= 0)
        return false;
    panel->SetItemWidth(width);
    return true;
}
QORV_QML_CATCH(false)

} // namespace Qorvalynx::Views::Tabs

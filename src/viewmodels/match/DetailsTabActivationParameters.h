#pragma once

#include <QMetaType>
#include <QString>

namespace Qorvalynx::ViewModels::Tabs {

// Opens the event page on a match known only by its id (a launch argument, the first-leg link of
// the header, the player-statistics dialog). Known to the details tab as
// DetailsTabViewModel::ActivationParameters.
struct DetailsTabActivationParameters
{
    // The match id as decimal text.
    QString Id;
};

} // namespace Qorvalynx::ViewModels::Tabs

Q_DECLARE_METATYPE(Qorvalynx::ViewModels::Tabs::DetailsTabActivationParameters)

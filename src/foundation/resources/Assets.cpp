/*
 * Supplies the fixed addresses of a few icons and placeholder pictures as constant strings, with
 * no state and no loading of images.
 */
#include "foundation/resources/Assets.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::Resources {

// The _s literal gives a QString over static character data, so a call allocates nothing. Nothing
// here checks that the image exists; a renamed picture needs its path changed here too.
QString Assets::ExpanderArrowImageSource() { return u"ms-appx:///Assets/Images/Icons/expander_arrow.png"_s; }
QString Assets::TeamPlaceholderImage() { return u"ms-appx:///Assets/Images/Placeholders/team_placeholder.png"_s; }
QString Assets::TournamentPlaceholderImage() { return u"ms-appx:///Assets/Images/Placeholders/tournament_placeholder.png"_s; }
QString Assets::DefaultPlayerImageSource() { return u"ms-appx:///Assets/Images/Placeholders/player_placeholder.png"_s; }
QString Assets::man_one_black() { return u"ms-appx:///Assets/Images/Icons/man_one_black.png"_s; }
QString Assets::man_one_white() { return u"ms-appx:///Assets/Images/Icons/man_one_white.png"_s; }
QString Assets::ic_app_bar_delete_80() { return u"ms-appx:///Assets/Images/Icons/ic_app_bar_delete_80.png"_s; }
QString Assets::ic_app_bar_notification_mute_80() { return u"ms-appx:///Assets/Images/Icons/ic_app_bar_notification_mute_80.png"_s; }

} // namespace Qorvalynx::Resources

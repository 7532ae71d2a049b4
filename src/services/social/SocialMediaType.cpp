/*
 * Builds the four shared sign-in kinds; equality and hashing use only these texts, so no two may
 * be alike.
 */
#include "services/social/SocialMediaType.h"

namespace Qorvalynx::Services {

const SocialMediaType SocialMediaType::Facebook(QStringLiteral("facebook"));
const SocialMediaType SocialMediaType::GooglePlus(QStringLiteral("google"));
const SocialMediaType SocialMediaType::Twitter(QStringLiteral("twitter"));
const SocialMediaType SocialMediaType::Qorvalynx(QStringLiteral("qorv"));

} // namespace Qorvalynx::Services

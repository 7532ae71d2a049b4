/*
 * Checks how a sport is named and whether it can end in a draw when only its slug is known. The
 * name goes through a translator function that is set for the whole process, so the first test
 * removes its own translator again before it ends.
 */
#include "api/model/Sport.h"
#include "data/helpers/SportExtensions.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Qorvalynx::API::Model::Sport;
using Qorvalynx::Helpers::SportExtensions;

namespace {

TEST(SportExtensions, LocalizedNameFallsBackToTheFixedSportOfTheSlug)
{
    // Knows one name only. The null string it returns for others means "no entry", and the sport's
    // own name is used then.
    SportExtensions::SetSportNameTranslator([](const QString& name) {
        return name == Sport::Tennis()->Name() ? u"Tenis"_s : QString();
    });
    const Sport stored(u"tennis"_s, QString()); // as rebuilt from a stored team: slug only
    EXPECT_EQ(SportExtensions::GetLocalizedName(stored), u"Tenis"_s);
    // No entry in the table: the name itself.
    EXPECT_EQ(SportExtensions::GetLocalizedName(Sport(u"football"_s, QString())), Sport::Football()->Name());
    // Neither an empty sport nor an unknown slug leads to a fixed sport, so there is no name to
    // fall back on and the result is null.
    EXPECT_TRUE(SportExtensions::GetLocalizedName(Sport()).isNull());
    EXPECT_TRUE(SportExtensions::GetLocalizedName(Sport(u"kabaddi"_s, QString())).isNull());
    // An empty function switches translation off, which gives the untranslated name below.
    SportExtensions::SetSportNameTranslator({});
    EXPECT_EQ(SportExtensions::GetLocalizedName(stored), Sport::Tennis()->Name());
}

TEST(SportExtensions, CanBeDrawBySlug)
{
    // The sports are built without a name, so the slug alone decides; the unknown "kabaddi" counts
    // as having no draws.
    const std::pair<QString, bool> cases[] = {
        {u"football"_s, true},    {u"handball"_s, true},   {u"cricket"_s, true},  {u"rugby"_s, true},
        {u"futsal"_s, true},      {u"waterpolo"_s, true},  {u"aussie-rules"_s, true},
        {u"tennis"_s, false},     {u"basketball"_s, false}, {u"ice-hockey"_s, false}, {u"darts"_s, false},
        {u"kabaddi"_s, false},
    };
    for (const auto& [slug, expected] : cases)
        EXPECT_EQ(SportExtensions::CanBeDraw(Sport(slug, QString())), expected) << slug.toStdString();
}

} // namespace

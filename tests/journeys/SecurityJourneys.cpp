#include "Journey.h"

#include "common/FileModes.h"

#include <QDir>

using namespace Qt::StringLiterals;
using Json = nlohmann::json;

namespace Qorvalynx::Journeys {

class SecurityJourney : public Journey
{
protected:
    static QString Text(const Json& value) { return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString(); }

    // Where the program keeps its settings, database and analytics record.
    QString ProgramFolder() const { return DataFolder() + u"/data/Qorvalynx/Qorvalynx"_s; }
};

// What the program keeps is the person's own: while someone browses, its folder is readable by the
// owner only and so is every file in it (settings, database with its log files, analytics record);
// the next start reads them back.
TEST_F(SecurityJourney, WhatTheProgramKeepsIsReadableByItsOwnerOnly)
{
    DismissNotices();
    JOURNEY_WAIT_FOR(sport, u"Football"_s);
    const Json categories = ServiceGet(u"/list/categories/football/"_s + Today() + u"/0"_s);
    ASSERT_TRUE(categories.is_array() && !categories.empty());
    Click(ScrollTo(Text(categories[0]["name"])));
    const Json day = ServiceGet(u"/list/scheduled/football/"_s + QString::number(categories[0]["id"].get<int>()) + u'/' + Today());
    ASSERT_TRUE(day.is_object() && !day["tournaments"].empty());
    JOURNEY_WAIT_FOR(tournament, Text(day["tournaments"][0]["tournament"]["name"]));
    Settle();

    const QDir folder(ProgramFolder());
    ASSERT_TRUE(folder.exists()) << ProgramFolder().toStdString();
    EXPECT_EQ(Tests::FileMode(folder.path()), 0700);
    const QStringList files = folder.entryList(QDir::Files | QDir::Hidden);
    for (const char* kept : {"settings.sqlite", "qorvDB.sqlite"})
        EXPECT_TRUE(files.contains(QLatin1String(kept))) << kept << " in " << files.join(u", ").toStdString();
    for (const QString& file : files)
        EXPECT_EQ(Tests::FileMode(folder.filePath(file)), 0600) << file.toStdString();

    // A new start reads what the last one kept.
    Restart();
    DismissNotices();
    EXPECT_NE(WaitFor(u"Football"_s), nullptr);
    EXPECT_EQ(Tests::FileMode(folder.path()), 0700);
}

} // namespace Qorvalynx::Journeys

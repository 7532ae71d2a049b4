#include "Journey.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace Qorvalynx::Journeys {

namespace {

const QString NoticeTitle = u"Saved data could not be read"_s;

} // namespace

// The program starts on one of its files damaged (as a crash, a full disk or another program may
// leave it): Damaged() names the file and holds its bytes.
class DamagedFileJourney : public Journey
{
protected:
    virtual std::pair<QString, QByteArray> Damaged() const = 0;

    QString ProgramFolder() const { return DataFolder() + u"/data/Qorvalynx/Qorvalynx"_s; }

    void PrepareDataFolder() override
    {
        ASSERT_TRUE(QDir().mkpath(ProgramFolder()));
        const auto [name, bytes] = Damaged();
        QFile file(QDir(ProgramFolder()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << file.fileName().toStdString();
        file.write(bytes);
    }

    // The notice of a kept file, whose text starts so and names where the damaged file was kept;
    // both notices (this one and the sample service's greeting) are closed. Returns the text.
    QString AcceptDamagedFileNotice(const QString& start)
    {
        QQuickItem* text = WaitFor(start, Match::StartsWith);
        EXPECT_NE(text, nullptr) << VisibleTexts().join(u" | ").toStdString();
        EXPECT_NE(Find(NoticeTitle), nullptr) << VisibleTexts().join(u" | ").toStdString();
        const QString shown = text ? TextOf(text) : QString();
        for (int i = 0; i < 3 && (Find(NoticeTitle) || Find(ServiceGreeting())); ++i) {
            Click(u"OK"_s);
            Settle();
        }
        EXPECT_TRUE(WaitGone(NoticeTitle));
        // The greeting may come after the notice.
        DismissNotices();
        return shown;
    }

    QStringList Kept(const QString& pattern) const { return QDir(ProgramFolder()).entryList({pattern}, QDir::Files); }
    QString Listing() const { return QDir(ProgramFolder()).entryList(QDir::Files).join(u", "_s); }

    void ExpectTheHomePage()
    {
        for (const QString& shown : {u"Football"_s, u"Favourites"_s, u"Leagues"_s})
            EXPECT_NE(WaitFor(shown), nullptr) << shown.toStdString() << " in " << VisibleTexts().join(u" | ").toStdString();
    }
};

class DamagedDatabaseJourney : public DamagedFileJourney
{
protected:
    std::pair<QString, QByteArray> Damaged() const override
    {
        return {u"qorvDB.sqlite"_s, "this is not a database, whatever its name says\n"};
    }
};

class DamagedSettingsJourney : public DamagedFileJourney
{
protected:
    std::pair<QString, QByteArray> Damaged() const override
    {
        // The right header, then nothing SQLite can read.
        QByteArray bytes("SQLite format 3\0", 16);
        bytes.append(QByteArray(4096, '\xA5'));
        return {u"settings.sqlite"_s, bytes};
    }
};

// A database the program cannot open: the program says so once, keeps the damaged file under a
// dated name beside a new database, and the home page works as on a first start: its tabs, its
// menu and the day's matches, with the favourites read from the new database.
TEST_F(DamagedDatabaseJourney, TheFileIsKeptAsideTheNoticeTellsWhereAndTheHomePageWorks)
{
    const QString message = AcceptDamagedFileNotice(u"Your favourites and other saved choices could not be read"_s);
    const QStringList kept = Kept(u"qorvDB.damaged-*.sqlite"_s);
    ASSERT_EQ(kept.size(), 1) << Listing().toStdString();
    EXPECT_TRUE(message.contains(kept[0])) << message.toStdString();
    QFile keptFile(QDir(ProgramFolder()).filePath(kept[0]));
    ASSERT_TRUE(keptFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(keptFile.readAll(), Damaged().second);

    ExpectTheHomePage();
    // The side menu opens with its entries.
    Click(u"\u2630"_s);
    EXPECT_NE(WaitFor(u"Settings"_s), nullptr) << VisibleTexts().join(u" | ").toStdString();
    Click(u"\u2630"_s);
    QFile fresh(QDir(ProgramFolder()).filePath(u"qorvDB.sqlite"_s));
    ASSERT_TRUE(fresh.open(QIODevice::ReadOnly));
    EXPECT_TRUE(fresh.read(16).startsWith("SQLite format 3")) << "the new database";

    // The favourites tab reads the new database: nothing followed yet.
    Click(u"Favourites"_s);
    EXPECT_NE(WaitFor(u"You are not following anything yet"_s, Match::StartsWith), nullptr) << VisibleTexts().join(u" | ").toStdString();

    // Told once: the next start says nothing and keeps the one kept file.
    Restart();
    DismissNotices();
    EXPECT_NE(WaitFor(u"Football"_s), nullptr);
    EXPECT_EQ(Find(NoticeTitle), nullptr);
    EXPECT_EQ(Kept(u"qorvDB.damaged-*.sqlite"_s), kept);
}

// A settings file that cannot be read: the same, with the default settings.
TEST_F(DamagedSettingsJourney, TheFileIsKeptAsideAndTheDefaultsServe)
{
    const QString message = AcceptDamagedFileNotice(u"Your settings could not be read"_s);
    const QStringList kept = Kept(u"settings.damaged-*.sqlite"_s);
    ASSERT_EQ(kept.size(), 1) << Listing().toStdString();
    EXPECT_TRUE(message.contains(kept[0])) << message.toStdString();
    ExpectTheHomePage();
}

} // namespace Qorvalynx::Journeys

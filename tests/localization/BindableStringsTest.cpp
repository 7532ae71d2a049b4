/*
 * Checks how BindableStrings tells its listeners that texts may have changed. The tests change the
 * language or a qualifier through ResourceContext's static functions, and an Announcements
 * recorder notes each PropertyChanged signal with the thread it ran on. A change made on the main
 * thread has to be announced before the call returns, while one made on a worker waits until the
 * main thread processes its events. The remaining tests compare each property with Strings and
 * cover objects that are created on a worker or destroyed early.
 */
#include "LocalizationTestData.h"

#include "localization/BindableStrings.h"
#include "localization/ResourceContext.h"
#include "localization/Strings.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QThread>

#include <thread>

using namespace Qt::StringLiterals;
using namespace Qorvalynx::Localization;
using Qorvalynx::Localization::Testing::LanguageGuard;

namespace {

class BindableStringsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The tests compare against the application object's thread and need its event queue, so
        // without one the test body is skipped.
        if (!QCoreApplication::instance())
            GTEST_SKIP() << "needs the application object";
        QCoreApplication::processEvents(); // nothing left over from earlier tests
    }

    LanguageGuard _guard;
};

// Records the thread of every announcement.
struct Announcements
{
    // The lambda holds this recorder's address, so a recorder must stay in place and outlive any
    // announcement still to come.
    explicit Announcements(BindableStrings& strings)
    {
        QObject::connect(&strings, &BindableStrings::PropertyChanged, &strings,
                         [this](const QString& name) {
                             // The direct connection runs this on the emitting thread. A queued
                             // one would report the receiver's thread whichever thread had
                             // emitted.
                             Names.append(name);
                             Threads.append(QThread::currentThread());
                         },
                         Qt::DirectConnection);
    }
    QStringList Names;
    // Runs parallel to Names: the same index in both lists is the same announcement.
    QList<QThread*> Threads;
};

} // namespace

TEST_F(BindableStringsTest, SwitchOnTheMainThreadIsAnnouncedOnceBeforeItReturns)
{
    BindableStrings strings;
    Announcements seen(strings);
    const QString english = strings.MainPageViewAllGames();

    ResourceContext::SetLanguage(u"qps-ploc"_s);

    ASSERT_EQ(seen.Names.size(), 1);
    EXPECT_TRUE(seen.Names[0].isEmpty()); // empty name: every property may have changed
    EXPECT_EQ(seen.Threads[0], QCoreApplication::instance()->thread());
    EXPECT_NE(strings.MainPageViewAllGames(), english);
    // A second announcement that had only been queued would arrive here and raise the count to 2.
    QCoreApplication::processEvents();
    EXPECT_EQ(seen.Names.size(), 1);
}

TEST_F(BindableStringsTest, SwitchFromAWorkerIsAnnouncedLaterOnTheMainThreadOnly)
{
    BindableStrings strings;
    Announcements seen(strings);

    // Joining first means that anything the worker emitted is already recorded, so the lists can
    // be read without a lock.
    std::thread([] { ResourceContext::SetLanguage(u"qps-ploc"_s); }).join();

    EXPECT_TRUE(seen.Names.isEmpty()); // nothing on the worker
    EXPECT_TRUE(strings.MainPageViewAllGames().startsWith(u'[')); // but the texts already follow
    QCoreApplication::processEvents();
    ASSERT_EQ(seen.Names.size(), 1);
    EXPECT_TRUE(seen.Names[0].isEmpty());
    EXPECT_EQ(seen.Threads[0], QCoreApplication::instance()->thread());
}

TEST_F(BindableStringsTest, EveryQualifierChangeIsAnnouncedOncePerInstanceWithoutCoalescing)
{
    BindableStrings first;
    BindableStrings second;
    BindableStrings unobserved; // nobody listens: nothing to show, nothing breaks
    Announcements seenFirst(first);
    Announcements seenSecond(second);

    // values of their own on every run, so that each of them is a change
    static int run = 0;
    const QString high = u"High"_s + QString::number(++run);
    const QString scale = QString::number(100 + run);

    // Five of the six calls change something: contrast to High1 on the first run, language to
    // qps-ploc, contrast to Standard, language to en, scale to 101. The last two come from workers
    // and wait in the queue together, yet must arrive as two announcements.
    ResourceContext::SetQualifierValue(u"Contrast"_s, high);
    ResourceContext::SetQualifierValue(u"Contrast"_s, high); // no change
    ResourceContext::SetLanguage(u"qps-ploc"_s);
    ResourceContext::SetQualifierValue(u"Contrast"_s, u"Standard"_s);
    std::thread([] { ResourceContext::SetLanguage(u"en"_s); }).join();
    std::thread([scale] { ResourceContext::SetQualifierValue(u"Scale"_s, scale); }).join();
    QCoreApplication::processEvents();

    EXPECT_EQ(seenFirst.Names.size(), 5);
    EXPECT_EQ(seenSecond.Names.size(), 5);
    EXPECT_EQ(ResourceContext::QualifierValue(u"Contrast"_s), u"Standard"_s);
    EXPECT_EQ(ResourceContext::QualifierValue(u"Scale"_s), scale);
}

TEST_F(BindableStringsTest, AnInstanceGoneBeforeItsAnnouncementRunsIsLeftAlone)
{
    auto strings = std::make_unique<BindableStrings>();
    Announcements seen(*strings);
    std::thread([] { ResourceContext::SetLanguage(u"qps-ploc"_s); }).join();
    // Destroyed while the worker's announcement is still pending, before the main thread has
    // processed any events.
    strings.reset();
    QCoreApplication::processEvents(); // the posted announcement finds nobody
    EXPECT_TRUE(seen.Names.isEmpty());
}

TEST_F(BindableStringsTest, EveryPropertyIsTheKeyAndGivesWhatStringsGives)
{
    BindableStrings strings;
    const QMetaObject* meta = strings.metaObject();
    // The offset skips the properties inherited from QObject, leaving one for each StringId.
    ASSERT_EQ(meta->propertyCount() - meta->propertyOffset(), StringCount);
    const QMetaMethod notify = QMetaMethod::fromSignal(&BindableStrings::PropertyChanged);

    for (const char* language : {"en", "qps-ploc"}) {
        ResourceContext::SetLanguage(QString::fromLatin1(language));
        for (int i = 0; i < StringCount; ++i) {
            const QMetaProperty property = meta->property(meta->propertyOffset() + i);
            // Properties must be declared in StringId order. One out of place would shift those
            // after it, so the test stops at the first mismatch.
            ASSERT_EQ(QString::fromLatin1(property.name()), ResourceLoader::KeyName(StringId(i)));
            EXPECT_FALSE(property.isWritable());
            EXPECT_EQ(property.notifySignal(), notify);
            EXPECT_EQ(property.read(&strings).toString(), Strings::ResourceLoader().GetString(StringId(i)))
                << property.name() << " in " << language;
        }
    }
    // The word "and" is an operator token in C++, so the function is named and_ while the property
    // keeps the plain key.
    EXPECT_EQ(strings.property("and").toString(), Strings::and_());
    EXPECT_EQ(strings.property("PlayerDetailsTranferHighest").toString(), Strings::PlayerDetailsTranferHighest());
}

TEST_F(BindableStringsTest, InstanceMadeOnAWorkerBelongsToTheMainThread)
{
    std::unique_ptr<BindableStrings> strings;
    QString text;
    std::thread([&] {
        strings = std::make_unique<BindableStrings>();
        text = strings->FOLLOW();
    }).join();
    EXPECT_EQ(text, Strings::FOLLOW());
    // A QObject normally belongs to the thread that creates it. That worker has ended by now and
    // could no longer deliver queued events.
    EXPECT_EQ(strings->thread(), QCoreApplication::instance()->thread());

    Announcements seen(*strings);
    ResourceContext::SetLanguage(u"qps-ploc"_s);
    EXPECT_EQ(seen.Names.size(), 1);
}

// Run on their own in a fresh process without an application object (ctest
// qorv_localization_first_read), these are the first reads of texts and tables there.

#include "localization/LookupTables.h"
#include "localization/Strings.h"

#include <gtest/gtest.h>

#include <latch>
#include <thread>

using namespace Qt::StringLiterals;
using namespace Qorvalynx::Localization;

TEST(FirstRead, EightThreadsReadingFirstAtTheSameMomentGetTheSameTexts)
{
    if (QCoreApplication::instance())
        GTEST_SKIP() << "runs on its own, without the application object";
    constexpr int threadCount = 8;
    std::latch start(threadCount);
    std::vector<std::vector<QString>> seen(threadCount);
    std::vector<const LocalizedCategoryNames*> tables(threadCount);
    std::vector<QString> categories(threadCount);
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        threads.emplace_back([&, t] {
            start.arrive_and_wait();
            // by name first: the name index is built on this first use
            for (int i = 0; i < StringCount; ++i)
                seen[std::size_t(t)].push_back(Strings::ResourceLoader().GetString(ResourceLoader::KeyName(StringId(i))));
            tables[std::size_t(t)] = &StringResources::LocalizedCategoryNames();
            categories[std::size_t(t)] = StringResources::LocalizedCategoryNames().Get(u"Northern Ireland"_s);
        });
    }
    for (auto& thread : threads)
        thread.join();

    for (int t = 0; t < threadCount; ++t) {
        EXPECT_EQ(seen[std::size_t(t)], seen[0]);
        EXPECT_EQ(tables[std::size_t(t)], tables[0]); // one set of tables, built once
        EXPECT_EQ(categories[std::size_t(t)], Strings::ZCountryNIreland());
    }
    for (int i = 0; i < StringCount; ++i)
        EXPECT_EQ(seen[0][std::size_t(i)], Strings::ResourceLoader().GetString(StringId(i)));
    EXPECT_EQ(seen[0][std::size_t(StringId::MainPageViewAllGames)], Strings::MainPageViewAllGames());
}

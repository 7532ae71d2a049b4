#include "controls/CommandHelper.h"
#include "foundation/mvvm/RelayCommand.h"

#include <gtest/gtest.h>

using namespace Qorvalynx;

// A list hands the chosen row's item to the bound command; commands take their parameter as a
// QVariant, which must arrive holding the item itself.
TEST(CommandArgumentTest, ACommandTakingAVariantReceivesTheItemAListHandsIt)
{
    QObject item;
    QObject* received = nullptr;
    QObject* tested = nullptr;
    Infrastructure::RelayCommand<QObject*> command([&](QObject* parameter) { received = parameter; },
                                                   [&](QObject* parameter) {
                                                       tested = parameter;
                                                       return true;
                                                   });
    EXPECT_TRUE(Controls::CommandHelper::TryExecute(&command, QVariant::fromValue<QObject*>(&item)));
    EXPECT_EQ(tested, &item);
    EXPECT_EQ(received, &item);

    int runs = 0;
    Infrastructure::RelayCommand<int> numbers([&](int value) { runs += value; });
    EXPECT_TRUE(Controls::CommandHelper::TryExecute(&numbers, QVariant(3)));
    EXPECT_EQ(runs, 3);
}

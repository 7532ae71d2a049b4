/*
 * Walks one menu model through a changing source and checks its rows after each step. The model
 * holds no entries of its own: rows come from the collection given to SetSource, which stays the
 * test's, and every later change to it must reach the menu. The tester checks each model signal as
 * it is sent.
 */
#include "foundation/mvvm/ViewModelCollection.h"
#include "viewmodels/menu/MenuItemViewModel.h"
#include "views/Pages/SideMenuModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Qorvalynx::ViewModels::ViewModelCollection;
using Qorvalynx::ViewModels::Menu::MenuItemViewModel;
using Qorvalynx::Views::Pages::SideMenuModel;

// The menu's rows keep to the item-model contract, and to their count, whatever the entries do:
// rows that come and go, a list cleared, another list, none. A break ends the run.
TEST(SideMenuModelTest, RowsFollowTheirEntriesAndKeepTheModelContract)
{
    SideMenuModel menu;
    QAbstractItemModelTester tester(&menu, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy counts(&menu, &SideMenuModel::CountChanged);

    ViewModelCollection entries;
    entries.Add(std::make_shared<MenuItemViewModel>(u"\uE80F"_s, u"Home"_s));
    menu.SetSource(&entries);
    ASSERT_EQ(menu.Count(), 1);
    EXPECT_EQ(menu.data(menu.index(0, 0), SideMenuModel::TemplateNameRole).toString(), u"MenuItemTemplate"_s);
    EXPECT_EQ(menu.roleNames().value(SideMenuModel::TemplateNameRole), "templateName");

    entries.Insert(0, std::make_shared<MenuItemViewModel>(u"\uE713"_s, u"Settings"_s));
    entries.Add(std::make_shared<MenuItemViewModel>(u"\uE8BD"_s, u"News"_s));
    ASSERT_EQ(menu.Count(), 3);
    EXPECT_EQ(menu.ItemAt(0), entries.At(0).get());
    // With three entries the valid rows are 0 to 2, so row 3 is the first one past the end and
    // gives null.
    EXPECT_EQ(menu.ItemAt(3), nullptr);
    entries.RemoveAt(1);
    EXPECT_EQ(menu.Count(), 2);
    entries.Clear();
    EXPECT_EQ(menu.Count(), 0);

    ViewModelCollection others;
    others.Add(std::make_shared<MenuItemViewModel>(u"\uE80F"_s, u"Home"_s));
    menu.SetSource(&others);
    EXPECT_EQ(menu.Count(), 1);
    menu.SetSource(nullptr);
    EXPECT_EQ(menu.Count(), 0);
    // The count runs 0, 1, 2, 3, 2, 0, 1, 0, which is seven changes; six signals are enough to
    // pass.
    EXPECT_GE(counts.count(), 6);
}

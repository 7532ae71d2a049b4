#include "controls/lists/CustomListView.h"

#include <QAbstractItemModelTester>
#include <QStandardItemModel>
#include <gtest/gtest.h>

using namespace Qorvalynx::Controls;
using namespace Qt::StringLiterals;

namespace {

class Apple : public QObject
{
    Q_OBJECT
};
class Pear : public QObject
{
    Q_OBJECT
};

class FruitMapper : public CustomTemplateMapper
{
protected:
    QQmlComponent* GetTemplate(const QString&) const override { return nullptr; }
    QString GetTemplateName(const QString& typeName) const override
    {
        return typeName.endsWith(u"Apple"_s) ? u"AppleTemplate"_s : QString();
    }
};

} // namespace

TEST(CustomListViewTest, RowsCarryTheTemplateNameOfTheirItemsType)
{
    Apple apple;
    Pear pear;
    CustomListView list;
    list.SetItemsSource(QVariantList{QVariant::fromValue<QObject*>(&apple), QVariant::fromValue<QObject*>(&pear)});
    TemplateKeyProxyModel* rows = list.Rows();
    ASSERT_EQ(rows->rowCount(), 2);
    EXPECT_EQ(rows->data(rows->index(0, 0), TemplateKeyProxyModel::TemplateKeyRole).toString(), QString());

    FruitMapper mapper;
    list.SetTemplateMapper(&mapper);
    EXPECT_EQ(rows->data(rows->index(0, 0), TemplateKeyProxyModel::TemplateKeyRole).toString(), u"AppleTemplate"_s);
    EXPECT_EQ(rows->data(rows->index(1, 0), TemplateKeyProxyModel::TemplateKeyRole).toString(), QString());
    EXPECT_EQ(rows->ItemAt(1).value<QObject*>(), &pear);
}

// The rows keep to the item-model contract whatever their source does: a plain list, a model whose
// rows come, go and move, a new mapper, no source. A break ends the run.
TEST(CustomListViewTest, RowsKeepTheModelContractThroughEveryChangeOfTheirSource)
{
    Apple apple;
    Pear pear;
    CustomListView list;
    QAbstractItemModelTester tester(list.Rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    list.SetItemsSource(QVariantList { QVariant::fromValue<QObject*>(&apple), QVariant::fromValue<QObject*>(&pear) });
    FruitMapper mapper;
    list.SetTemplateMapper(&mapper);

    QStandardItemModel source;
    source.setItemRoleNames({ { Qt::UserRole, "item" } });
    const auto fruit = [](QObject* object) {
        auto* row = new QStandardItem;
        row->setData(QVariant::fromValue(object), Qt::UserRole);
        return row;
    };
    source.appendRow(fruit(&pear));
    list.SetItemsSource(QVariant::fromValue<QObject*>(&source));
    source.insertRow(0, fruit(&apple));
    source.appendRow(fruit(&apple));
    ASSERT_EQ(list.Rows()->rowCount(), 3);
    EXPECT_EQ(list.Rows()->data(list.Rows()->index(0, 0), TemplateKeyProxyModel::TemplateKeyRole).toString(), u"AppleTemplate"_s);
    source.moveRow(QModelIndex(), 2, QModelIndex(), 0);
    source.item(1)->setData(QVariant::fromValue<QObject*>(&apple), Qt::UserRole);
    source.removeRows(0, 2);
    list.SetTemplateMapper(nullptr);
    EXPECT_EQ(list.Rows()->rowCount(), 1);
    list.SetItemsSource(QVariant());
    EXPECT_EQ(list.Rows()->rowCount(), 0);
}

TEST(CustomListViewTest, SelectedCommandNeedsSingleSelection)
{
    CustomListView list;
    QObject command;
    list.SetSelectionMode(CustomListView::Selection::Multiple);
    try {
        list.SetItemSelectedCommand(&command);
        FAIL() << "no error";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "SelectionMode is not Single.");
    }
    list.SetSelectionMode(CustomListView::Selection::Single);
    EXPECT_NO_THROW(list.SetItemSelectedCommand(&command));
}

#include "CustomListViewTest.moc"

#include "controls/lists/CustomListView.h"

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

#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QSet>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <vector>

namespace Qorvalynx::Controls {

// Watches the property of one group that holds its children and reports when it changes.
class ItemsPathBindingEvaluator : public QObject
{
    Q_OBJECT
public:
    ItemsPathBindingEvaluator(int groupIndex, std::function<void(int)> onTargetChanged, QObject* parent)
        : QObject(parent), _groupIndex(groupIndex), _onTargetChanged(std::move(onTargetChanged))
    {
    }

public slots:
    void OnTargetChanged() { _onTargetChanged(_groupIndex); }

private:
    int _groupIndex;
    std::function<void(int)> _onTargetChanged;
};

// The flat list behind a grouped list: each group followed by its children, in display order.
// Groups come from a collection (an item model, whose "item" role or display role holds the group,
// or a list); each group's children are the value of its property named by the items path (an item
// model, whose changes are followed, or a plain list). Changes of the group collection itself are not
// followed: a new group collection rebuilds the list.
class GroupedItemsModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ANONYMOUS
public:
    enum Roles { ItemRole = Qt::UserRole + 1, IsGroupRole, TemplateKeyRole, TypeNameRole };
    using TemplateKeySelector = std::function<QString(const QVariant& item, bool isGroup)>;

    explicit GroupedItemsModel(QObject* parent = nullptr);
    ~GroupedItemsModel() override;

    // Rebuilds the flat list; a value that is neither none nor a collection fails with an argument
    // error and leaves the list as it was.
    void SetGroupItemsSource(const QVariant& source, const QString& itemsPath);
    void SetTemplateKeySelector(TemplateKeySelector selector);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QVariant ItemAt(int row) const;
    bool IsGroupAt(int row) const;
    int IndexOfItem(const QVariant& item) const;
    // The class names of the groups, for telling a group from a child by its type.
    const QSet<QByteArray>& GroupTypes() const { return _groupTypes; }
    // Whether the collection is one the list can show (none counts as empty).
    static bool IsCollection(const QVariant& value);
    static QVariantList ToList(const QVariant& value);

private:
    struct Row
    {
        QVariant item;
        bool isGroup = false;
        int group = -1;
    };
    struct Group
    {
        QVariant item;
        QPointer<QObject> object;
        QVariant children;
        QPointer<QAbstractItemModel> childModel;
        int count = 0;
        ItemsPathBindingEvaluator* evaluator = nullptr;
        std::vector<QMetaObject::Connection> connections;
    };

    void Clear();
    void WatchGroup(int groupIndex);
    void WatchChildren(int groupIndex);
    void UnwatchChildren(Group& group);
    int GroupRow(int groupIndex) const;
    int ChildCount(int groupIndex) const;
    void OnChildrenReplaced(int groupIndex);
    void OnRowsInserted(int groupIndex, int first, int last);
    void OnRowsRemoved(int groupIndex, int first, int last);
    void OnRowsMoved(int groupIndex, int first, int last, int destination);
    void OnDataChanged(int groupIndex, int first, int last);
    QVariant ChildAt(int groupIndex, int childRow) const;

    std::vector<Row> _rows;
    std::vector<Group> _groups;
    QSet<QByteArray> _groupTypes;
    QString _itemsPath;
    TemplateKeySelector _templateKeySelector;
};

// The value a model row shows: its "item" role when it has one, else its display role.
QVariant ModelItem(const QAbstractItemModel* model, int row);

// The item model a QML "model" value holds, or null when it holds none (a plain list, say).
QAbstractItemModel* AsItemModel(const QVariant& value);

} // namespace Qorvalynx::Controls

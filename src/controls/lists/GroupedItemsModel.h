#pragma once

#include "foundation/infrastructure/QmlCallGuard.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QSet>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <vector>

namespace Qorvalynx::Controls {

// Watches the property of one group that holds its children and reports when it changes.
class ItemsPathBindingEvaluator : public QObject
{
    Q_OBJECT
public:
    ItemsPathBindingEvaluator(std::function<void()> onTargetChanged, QObject* parent)
        : QObject(parent), _onTargetChanged(std::move(onTargetChanged))
    {
    }

public slots:
    void OnTargetChanged() { try { _onTargetChanged(); } QORV_QML_CATCH() }

private:
    std::function<void()> _onTargetChanged;
};

// The flat list behind a grouped list: each group followed by its children, in display order.
// Groups come from a collection (an item model, whose "item" role or display role holds the group,
// or a list); each group's children are the value of its property named by the items path (an item
// model, whose changes are followed, or a plain list). An item model of groups is followed too:
// groups inserted, removed or moved there insert, remove or move their header and rows here (a
// reset of it rebuilds the list); a new group collection rebuilds the list.
class GroupedItemsModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ANONYMOUS
public:
    enum Roles { ItemRole = Qt::UserRole + 1, IsGroupRole, TypeNameRole };

    explicit GroupedItemsModel(QObject* parent = nullptr);
    ~GroupedItemsModel() override;

    // Rebuilds the flat list; a value that is neither none nor a collection fails with an argument
    // error and leaves the list as it was.
    void SetGroupItemsSource(const QVariant& source, const QString& itemsPath);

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
    struct Group;
    struct Row
    {
        QVariant item;
        bool isGroup = false;
    };
    struct Group
    {
        QVariant item;
        QPointer<QObject> object;
        QVariant children;
        QPointer<QAbstractItemModel> childModel;
        int count = 0;
        std::unique_ptr<ItemsPathBindingEvaluator> evaluator;
        QMetaObject::Connection pathConnection;
        std::vector<QMetaObject::Connection> connections;
    };

    void Clear();
    std::unique_ptr<Group> MakeGroup(const QVariant& item);
    void WatchGroup(Group& group);
    void WatchChildren(Group& group);
    void UnwatchChildren(Group& group);
    void Unwatch(Group& group);
    void WatchSource(QAbstractItemModel* source);
    void UnwatchSource();
    void UpdateGroupTypes();
    int IndexOfGroup(const Group* group) const;
    int GroupRow(int groupIndex) const;
    int RowsOfGroups(int first, int last) const;
    void InsertGroups(int first, int last);
    void RemoveGroups(int first, int last);
    void MoveGroups(int first, int last, int destination);
    void ReplaceChangedGroups(int first, int last);
    void RebuildFromSource();
    void OnChildrenReplaced(Group* group);
    void OnRowsInserted(Group* group, int first, int last);
    void OnRowsRemoved(Group* group, int first, int last);
    void OnRowsMoved(Group* group, int first, int last, int destination);
    void OnDataChanged(Group* group, int first, int last);
    QVariant ChildAt(const Group& group, int childRow) const;

    std::vector<Row> _rows;
    std::vector<std::unique_ptr<Group>> _groups;
    QPointer<QAbstractItemModel> _sourceModel;
    std::vector<QMetaObject::Connection> _sourceConnections;
    QSet<QByteArray> _groupTypes;
    QString _itemsPath;
};

// The value a model row shows: its "item" role when it has one, else its display role.
QVariant ModelItem(const QAbstractItemModel* model, int row);

// The item model a QML "model" value holds, or null when it holds none (a plain list, say).
QAbstractItemModel* AsItemModel(const QVariant& value);

} // namespace Qorvalynx::Controls

#pragma once

#include "foundation/infrastructure/QmlCallGuard.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace Qorvalynx::Controls {

// How a list tells its rows apart: a function from a row's item to the kind of row, a value of
// the list's own enumeration (0 is "no template").
using RowKindFunction = int (*)(const QObject* item);

// A row-kind function as a value that markup hands to a list.
class RowKindSelector : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
public:
    explicit RowKindSelector(RowKindFunction function, QObject* parent = nullptr) : QObject(parent), _function(function) {}

    RowKindFunction Function() const { return _function; }
    // The kind of one item, for markup that decides outside a list.
    Q_INVOKABLE int KindOf(QObject* item) const noexcept { return _function && item ? _function(item) : 0; }

private:
    RowKindFunction _function;
};

// The rows of a list (an item model with an "item" role, or its display role) with one more role,
// "rowKind": the kind of each row's item, from the list's row-kind function (0 for every row
// without one). A ListView picks the row's delegate with a DelegateChooser on that role.
//
// A list builds a row's delegate once. The merging list (ViewModelCollection) puts a new row in the
// place of one whose new values call for another template (an event that went live), so that row
// arrives here as a new row with its kind. When the source reports a row changed instead (another
// item at that row, say), its kind is asked again here, and a row whose item or kind differs is
// taken out and put back, so that the chooser builds the right delegate; other changes pass on as
// they are.
class RowKindModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* source READ Source WRITE SetSource NOTIFY SourceChanged)
    Q_PROPERTY(Qorvalynx::Controls::RowKindSelector* rowKindOf READ RowKindOf WRITE SetRowKindOf NOTIFY RowKindOfChanged)
    Q_PROPERTY(int count READ Count NOTIFY CountChanged)
public:
    static constexpr int RowKindRole = Qt::UserRole + 2000;
    static constexpr int ItemRole = Qt::UserRole + 2001;

    explicit RowKindModel(QObject* parent = nullptr);
    ~RowKindModel() override;

    QObject* Source() const { return _source; }
    // A source that is no item model counts as none.
    void SetSource(QObject* source);
    RowKindSelector* RowKindOf() const { return _selector; }
    void SetRowKindOf(RowKindSelector* selector);
    // The same for C++ callers that hold the function itself.
    void SetRowKindFunction(RowKindFunction function);
    int Count() const { return static_cast<int>(_rows.size()); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The item of a row (its "item" role), or an invalid value.
    Q_INVOKABLE QVariant ItemAt(int row) const;
    Q_INVOKABLE int RowKindAt(int row) const;

signals:
    void SourceChanged();
    void RowKindOfChanged();
    void CountChanged();

private:
    struct Row
    {
        QVariant Item;
        QObject* Object = nullptr;
        int Kind = 0;
    };

    Row ReadRow(int sourceRow) const;
    int KindOf(const QObject* item) const;
    void OnSourceRowsChanged(int first, int last, const QList<int>& roles);
    void ReplaceRow(int index, Row row);
    void Rebuild();
    int SourceItemRole() const;

    QPointer<QObject> _source;
    QPointer<QAbstractItemModel> _model;
    QPointer<RowKindSelector> _selector;
    RowKindFunction _function = nullptr;
    int _itemRole = -1;
    std::vector<Row> _rows;
    QList<QMetaObject::Connection> _modelConnections;
};

} // namespace Qorvalynx::Controls

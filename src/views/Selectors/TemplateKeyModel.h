#pragma once

#include "DataTemplateSelector.h"

#include <QAbstractListModel>
#include <QHash>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace Qorvalynx::Views::Selectors {

// The rows of a list model (a ViewModelCollection, or any model with an "item" role) with one more
// role, "templateKey": the name of the row's template from a template selector. A ListView picks
// its delegate with a DelegateChooser on that role:
//
//   ListView {
//       reuseItems: true
//       model: TemplateKeyModel {
//           source: vm.Items
//           selector: LeagueMatchesTabTemplateSelector { eventTemplateSelector: EventTemplateSelector {} }
//       }
//       delegate: DelegateChooser {
//           role: "templateKey"
//           DelegateChoice { roleValue: "EventTemplate"; EventTemplate { width: ListView.view.width; item: model.item } }
//           ...
//
// When a row's item changes so that it needs another template (a match that finishes moves from
// the general to the football row), the row is taken out and put back, so that the list builds it
// with the new template; other changes keep the row as it is.
class TemplateKeyModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant source READ Source WRITE SetSource NOTIFY sourceChanged)
    Q_PROPERTY(Qorvalynx::Views::Selectors::DataTemplateSelector* selector READ Selector WRITE SetSelector NOTIFY selectorChanged)
    Q_PROPERTY(int count READ Count NOTIFY countChanged)
public:
    static constexpr int TemplateKeyRole = Qt::UserRole + 2000;
    static constexpr int ItemRole = Qt::UserRole + 2001;

    explicit TemplateKeyModel(QObject* parent = nullptr);

    QVariant Source() const { return _source; }
    void SetSource(const QVariant& source);
    DataTemplateSelector* Selector() const { return _selector; }
    void SetSelector(DataTemplateSelector* selector);
    int Count() const { return static_cast<int>(_rows.size()); }

    Q_INVOKABLE QObject* ItemAt(int row) const;
    Q_INVOKABLE QString TemplateKeyAt(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void sourceChanged();
    void selectorChanged();
    void countChanged();

private slots:
    void OnSelectorChanged() { Rebuild(); }

private:
    struct Row
    {
        QPointer<QObject> Item;
        QString Key;
    };

    void Rebuild();
    Row MakeRow(int sourceRow);
    void OnItemChanged(QObject* item);
    int SourceItemRole() const;

    QVariant _source;
    QPointer<QAbstractItemModel> _model;
    QPointer<DataTemplateSelector> _selector;
    std::vector<Row> _rows;
    // The template each item had when last asked.
    QHash<QObject*, QString> _keyOf;
    QList<QMetaObject::Connection> _modelConnections;
};

} // namespace Qorvalynx::Views::Selectors

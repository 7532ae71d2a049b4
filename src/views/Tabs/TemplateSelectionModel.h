#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace Qorvalynx::Views {

// A list's rows (a ViewModelCollection, or any model with an "item" role) with one more role,
// "templateName": the name of the row's template, asked of a template selector (a
// DataTemplateSelector, or any object with an invokable SelectTemplateKey(QVariant) -> QString)
// for the row's item. A ListView picks its delegate with a DelegateChooser on that role:
//
//   ListView {
//       reuseItems: true
//       model: TemplateSelectionModel {
//           source: vm.Items
//           selector: LeagueMatchesTabTemplateSelector { eventTemplateSelector: EventTemplateSelector {} }
//       }
//       delegate: DelegateChooser {
//           role: "templateName"
//           DelegateChoice { roleValue: "EventTemplate"; EventTemplate { width: ListView.view.width; item: model.item } }
//           ...
//
// A list builds a row's delegate once, so when a row's item changes such that it needs another
// template (a match that finishes moves from the general to the football row), the row is taken out
// and put back with its new name; other changes keep the row as it is. A change of the selector (or
// of one of its properties, such as a nested selector set later) names every row again.
class TemplateSelectionModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* source READ Source WRITE SetSource NOTIFY SourceChanged)
    Q_PROPERTY(QObject* selector READ Selector WRITE SetSelector NOTIFY SelectorChanged)
    Q_PROPERTY(int count READ Count NOTIFY CountChanged)
public:
    static constexpr int TemplateNameRole = Qt::UserRole + 2000;

    explicit TemplateSelectionModel(QObject* parent = nullptr);
    ~TemplateSelectionModel() override;

    QObject* Source() const { return _source; }
    // A source that is no item model counts as none.
    void SetSource(QObject* source);
    QObject* Selector() const { return _selector; }
    void SetSelector(QObject* selector);
    int Count() const { return static_cast<int>(_rows.size()); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The item of a row (its "item" role), or an invalid value.
    Q_INVOKABLE QVariant ItemAt(int row) const;
    Q_INVOKABLE QString TemplateNameAt(int row) const;

signals:
    void SourceChanged();
    void SelectorChanged();
    void CountChanged();

private slots:
    void Rebuild();

private:
    struct Row
    {
        QVariant Item;
        QPointer<QObject> Object;
        QString Name;
    };
    // An item shown in one or more rows, followed for changes that call for another template.
    struct Watched
    {
        QMetaObject::Connection Connection;
        int Rows = 0;
        QString Name;
    };

    Row ReadRow(int sourceRow) const;
    QString SelectTemplateName(const QVariant& item) const;
    void Watch(const Row& row);
    void Unwatch(const Row& row);
    void UnwatchAll();
    void OnSourceRowsChanged(int first, int last);
    void OnItemChanged(QObject* item);
    // Takes the row out and puts it back as `row`, so that the list builds it anew.
    void ReplaceRow(int index, Row row);
    int SourceItemRole() const;

    QPointer<QObject> _source;
    QPointer<QAbstractItemModel> _model;
    QPointer<QObject> _selector;
    int _itemRole = -1;
    std::vector<Row> _rows;
    QHash<QObject*, Watched> _watched;
    QList<QMetaObject::Connection> _modelConnections;
    QList<QMetaObject::Connection> _selectorConnections;
};

} // namespace Qorvalynx::Views

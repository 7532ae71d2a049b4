#pragma once

#include <QIdentityProxyModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace Qorvalynx::Views {

// A flat list's rows with the name of each row's template (role "templateName"), asked of a
// template selector (any object with an invokable SelectTemplateKey(QVariant) -> QString) for the
// row's item (role "item"). A list's DelegateChooser picks the delegate on that role. The names
// are asked again when the selector changes and for rows whose data changes.
class TemplateSelectionModel : public QIdentityProxyModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* source READ Source WRITE SetSource NOTIFY SourceChanged)
    Q_PROPERTY(QObject* selector READ Selector WRITE SetSelector NOTIFY SelectorChanged)
    Q_PROPERTY(int count READ Count NOTIFY CountChanged)
public:
    static constexpr int TemplateNameRole = Qt::UserRole + 2000;

    explicit TemplateSelectionModel(QObject* parent = nullptr);

    QObject* Source() const { return _source; }
    // A source that is no item model counts as none.
    void SetSource(QObject* source);
    QObject* Selector() const { return _selector; }
    void SetSelector(QObject* selector);
    int Count() const { return rowCount(); }

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The item of a row (its "item" role), or an invalid value.
    Q_INVOKABLE QVariant ItemAt(int row) const;
    Q_INVOKABLE QString TemplateNameAt(int row) const;

signals:
    void SourceChanged();
    void SelectorChanged();
    void CountChanged();

private:
    int ItemRole() const;

    QPointer<QObject> _source;
    QPointer<QObject> _selector;
};

} // namespace Qorvalynx::Views

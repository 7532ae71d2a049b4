#pragma once

#include <QIdentityProxyModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace Qorvalynx::Views {

// The rows of a list model with the template name a template selector gives each row's item, as
// the role "templateKey" for a DelegateChooser. Follows the rows of the source as they come and go;
// a row keeps the name it got until the row itself changes (a selector is asked when a row is
// prepared, not again when the item's properties change).
class TemplateSelectorRows : public QIdentityProxyModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* source READ Source WRITE SetSource NOTIFY SourceChanged)
    Q_PROPERTY(QObject* selector READ Selector WRITE SetSelector NOTIFY SelectorChanged)
    Q_PROPERTY(int count READ Count NOTIFY CountChanged)
public:
    static constexpr int TemplateKeyRole = Qt::UserRole + 2000;

    explicit TemplateSelectorRows(QObject* parent = nullptr);

    QObject* Source() const { return sourceModel(); }
    // Any list model; another object (or none) shows no rows.
    void SetSource(QObject* source);
    QObject* Selector() const { return _selector; }
    // An object with an invokable SelectTemplateKey(QVariant) -> QString.
    void SetSelector(QObject* selector);
    int Count() const { return rowCount(); }

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The item of a row (the source's "item" role), or nothing.
    Q_INVOKABLE QVariant itemAt(int row) const;

signals:
    void SourceChanged();
    void SelectorChanged();
    void CountChanged();

private:
    QPointer<QObject> _selector;
};

} // namespace Qorvalynx::Views

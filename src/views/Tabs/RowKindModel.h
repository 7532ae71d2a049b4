#pragma once

#include <QIdentityProxyModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace Qorvalynx::Views {

// The rows of a list of item view models with one more role, "rowKind": the item's type name, a
// dot and the name of its kind (the enumeration held by kindProperty, "Type" unless told), for
// lists whose rows of one type take different templates by kind ("FormulaSessionDriverViewModel.Race").
// An item without that property has its type name alone.
class RowKindModel : public QIdentityProxyModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* source READ Source WRITE SetSource NOTIFY SourceChanged)
    Q_PROPERTY(QString kindProperty READ KindProperty WRITE SetKindProperty NOTIFY KindPropertyChanged)
public:
    static constexpr int RowKindRole = Qt::UserRole + 2000;

    using QIdentityProxyModel::QIdentityProxyModel;

    QObject* Source() const { return sourceModel(); }
    void SetSource(QObject* source);
    QString KindProperty() const { return _kindProperty; }
    void SetKindProperty(const QString& name);

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The kind of one item, as the role gives it.
    static QString RowKindOf(const QObject* item, const QString& kindProperty);

signals:
    void SourceChanged();
    void KindPropertyChanged();

private:
    QString _kindProperty = QStringLiteral("Type");
};

} // namespace Qorvalynx::Views

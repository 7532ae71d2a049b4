#pragma once

#include <QIdentityProxyModel>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace Qorvalynx::Views::Selectors {
class DataTemplateSelector;
}

namespace Qorvalynx::Views::Tabs {

// The rows of a list with the name of each row's template as the selector answers for its item
// (role "templateName"): lists whose template depends on more than the item's type (a match row by
// sport and status) choose their delegate on it.
class SelectedTemplateRows : public QIdentityProxyModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant source READ Source WRITE SetSource NOTIFY SourceChanged)
    Q_PROPERTY(Qorvalynx::Views::Selectors::DataTemplateSelector* selector READ Selector WRITE SetSelector NOTIFY SelectorChanged)
public:
    static constexpr int TemplateNameRole = Qt::UserRole + 1100;

    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant Source() const { return _source; }
    // A list model; anything else leaves the rows empty.
    void SetSource(const QVariant& source);
    Selectors::DataTemplateSelector* Selector() const { return _selector; }
    void SetSelector(Selectors::DataTemplateSelector* selector);

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void SourceChanged();
    void SelectorChanged();

private:
    void AnnounceTemplateNames();

    QVariant _source;
    QPointer<Selectors::DataTemplateSelector> _selector;
};

} // namespace Qorvalynx::Views::Tabs

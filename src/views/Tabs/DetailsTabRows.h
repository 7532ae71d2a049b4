#pragma once

#include <QIdentityProxyModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace Qorvalynx::Views {

// The rows of the details tab's list with the name of each row's template ("templateName"),
// asked of the tab's template selector (any object with an invokable SelectTemplate(item)). The
// name is asked when a row is read, so a row that is prepared again gets a fresh choice; rows
// merged in place keep their template until then.
class DetailsTabRows : public QIdentityProxyModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* model READ Model WRITE SetModel NOTIFY ModelChanged)
    Q_PROPERTY(QObject* selector READ Selector WRITE SetSelector NOTIFY SelectorChanged)
public:
    static constexpr int TemplateNameRole = Qt::UserRole + 500;

    using QIdentityProxyModel::QIdentityProxyModel;

    QObject* Model() const { return sourceModel(); }
    void SetModel(QObject* model);
    QObject* Selector() const { return _selector; }
    void SetSelector(QObject* selector);

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void ModelChanged();
    void SelectorChanged();

private:
    QString TemplateNameAt(const QModelIndex& index) const;

    QPointer<QObject> _selector;
};

// The floating chat button of the details tab: it slides away while the list scrolls down and
// comes back when it scrolls up. The reference offset follows the list only in steps of more than
// 19 pixels, so small movements do not make the button flicker.
class ChatButtonScrollTracker : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hidden READ Hidden NOTIFY HiddenChanged)
    Q_PROPERTY(double previousOffset READ PreviousOffset NOTIFY PreviousOffsetChanged)
public:
    static constexpr double ReferenceStep = 19.0;

    using QObject::QObject;

    bool Hidden() const { return _hidden; }
    double PreviousOffset() const { return _previousOffset; }

    // A change of the list's vertical offset.
    Q_INVOKABLE void OnViewChanging(double verticalOffset);

signals:
    // The button starts sliding out (hidden) or back in.
    void HiddenChanged();
    void PreviousOffsetChanged();

private:
    bool _hidden = false;
    double _previousOffset = 0;
};

} // namespace Qorvalynx::Views

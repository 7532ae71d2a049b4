#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace Qorvalynx::Controls {

// The object behind "Accessible.role" in markup (Qt's accessible attached object), made when asked
// to; null when the item has none and none is to be made.
QObject* AccessibleAttachedOf(QQuickItem* item, bool create);

// What an item shows in words, for a screen reader: the texts of its shown text items in the order
// they were declared, joined (as AccessibleText.of in markup). A lone glyph or mark says nothing.
QString ShownText(const QQuickItem* item, const QString& separator = QStringLiteral(", "));

// Gives a list row that carries no accessible role of its own the list item role, and keeps its
// accessible name what the row shows: the name is read again once the row's item (`Follow`) has
// announced a change and the row's bindings have followed it.
class RowAccessibleName : public QObject
{
    Q_OBJECT
public:
    explicit RowAccessibleName(QQuickItem* row);

    // Reads the name again after every change notification of the source (null: none).
    void Follow(QObject* source);

public slots:
    void ScheduleUpdate();

private slots:
    void Update();

private:
    QPointer<QQuickItem> _row;
    QPointer<QObject> _source;
    QList<QMetaObject::Connection> _connections;
    bool _pending = false;
};

// Runs the receiver's slot (a normalized signature, "OnPress()") when assistive technology acts on
// the item with its press action; false when the item has no accessible object to act on.
bool ConnectPressAction(QQuickItem* item, QObject* receiver, const char* slot);

// What the project's controls share to answer assistive technology: the press and toggle actions
// of a screen reader, switch access or voice control do what a click does.
class AccessibleActions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit AccessibleActions(QObject* parent = nullptr) : QObject(parent) {}

    // Clicks a Qt Quick Controls button as the pointer does (a checkable one changes its check, a
    // checked exclusive one stays checked, then "toggled" and "clicked" are raised). Qt's own
    // accessible press action does not click such a button.
    Q_INVOKABLE void Click(QObject* control);
};

// The accessible press action of an item (its parent unless set otherwise), as a signal: a
// clickable area that is not a button answers the action as it answers a click.
class PressAction : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* target READ Target WRITE SetTarget NOTIFY TargetChanged)
public:
    explicit PressAction(QObject* parent = nullptr);

    QQuickItem* Target() const { return _target; }
    void SetTarget(QQuickItem* target);

    void classBegin() override {}
    void componentComplete() override;

signals:
    void TargetChanged();
    void triggered();

private slots:
    void OnPress();

private:
    void Link();

    QPointer<QQuickItem> _target;
    QPointer<QObject> _linked;
    bool _targetSet = false;
};

// The rows of a list view answer their accessible press action as a tap on them does: every row
// the view makes (its delegates) that carries an accessible role raises rowPressed with its index.
class RowPressActions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* view READ View WRITE SetView NOTIFY ViewChanged)
public:
    explicit RowPressActions(QObject* parent = nullptr) : QObject(parent) {}

    QQuickItem* View() const { return _view; }
    void SetView(QQuickItem* view);

signals:
    void ViewChanged();
    void rowPressed(int row);

private:
    void ScheduleLinkRows();
    void LinkRows();
    void Press(QQuickItem* row);

    QPointer<QQuickItem> _view;
    QPointer<QQuickItem> _content;
    bool _linkPending = false;
};

} // namespace Qorvalynx::Controls

#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QHash>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

namespace Qorvalynx::Controls {

// The object behind "Accessible.role" in markup (Qt's accessible attached object), made when asked
// to; null when the item has none and none is to be made.
QObject* AccessibleAttachedOf(QQuickItem* item, bool create);

// What an item shows in words, for a screen reader: the texts of its shown text items in the order
// they were declared, joined (as AccessibleText.of in markup). A lone glyph or mark says nothing.
QString ShownText(const QQuickItem* item, const QString& separator = QStringLiteral(", "));

// Is the role one that names a control a person acts on, or a row, whose name says what it shows?
bool IsNamingRole(int role);

// Marks the texts shown inside the item as said by it (a row or control that names them), so that
// a screen reader does not read them a second time.
void MarkTextsSaid(QQuickItem* item);

// A list row to assistive technology. One that carries no accessible role of its own
// (`nameRow`) gets the list item role, and its accessible name stays what the row shows: the name
// is read again once the row's item (`Follow`) has announced a change and the row's bindings have
// followed it. Every row's texts are said through the row, and a row the list does not show (kept
// for reuse, taking no room, or scrolled out of the list's view) is off the accessible tree with
// all it holds, until it shows again.
class RowAccessibleName : public QObject
{
    Q_OBJECT
public:
    explicit RowAccessibleName(QQuickItem* row, bool nameRow = true);
    ~RowAccessibleName() override;

    // Is the row on the accessible tree (shown by its list)?
    bool IsShown() const { return _shown; }

    // Reads the name again after every change notification of the source (null: none).
    void Follow(QObject* source);

public slots:
    void ScheduleUpdate();

    void UpdateShown();

private slots:
    void Update();
    void OnPooled();
    void OnReused();

private:
    void Watch();
    void SetShown(bool shown);

    QPointer<QQuickItem> _row;
    QPointer<QQuickItem> _view;
    QPointer<QObject> _source;
    QList<QMetaObject::Connection> _connections;
    // What the row took off the tree while hidden (it and the accessible items inside it), to put
    // back when it shows again.
    QList<QPointer<QObject>> _hidden;
    bool _nameRow = true;
    bool _pending = false;
    bool _pooled = false;
    bool _shown = true;
};

// Says a message to assistive technology as it appears (a toast, a band over a list, a dialog's
// message): the item, an alert named by the text, is shown to the accessibility bridge, which a
// screen reader reads out. Every announcement is kept (the last ones) with its text.
void Announce(QQuickItem* item, const QString& text);
// The texts announced in this run, oldest first (at most the last 50).
QStringList Announcements();

// An item that says a message while it shows (its parent unless set otherwise): an alert to
// assistive technology, named by `text`, announced each time it comes into view with a text and
// each time its text changes while it shows. The texts inside it are said through it.
class AccessibleAlert : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* target READ Target WRITE SetTarget NOTIFY TargetChanged)
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY TextChanged)
    Q_PROPERTY(bool shown READ Shown WRITE SetShown NOTIFY ShownChanged)
public:
    explicit AccessibleAlert(QObject* parent = nullptr) : QObject(parent) {}

    QQuickItem* Target() const { return _target; }
    void SetTarget(QQuickItem* target);
    QString Text() const { return _text; }
    void SetText(const QString& text);
    bool Shown() const { return _shown; }
    void SetShown(bool shown);

    void classBegin() override {}
    void componentComplete() override;

signals:
    void TargetChanged();
    void TextChanged();
    void ShownChanged();

private:
    void Apply(bool announce);

    QPointer<QQuickItem> _target;
    QString _text;
    bool _shown = true;
    bool _complete = false;
};

// Keeps what a screen reader finds on a window's accessible tree to what the window paints: an
// accessible item that shows nothing (hidden, see-through, of no size, outside its window or
// outside the clip of a list or of what holds it, or in a list row the list does not show) is
// off the tree until it shows again. Made for a window the first time assistive technology
// reads its tree (nothing runs while none does); it looks again shortly after each frame.
class AccessibleTreeKeeper : public QObject
{
    Q_OBJECT
public:
    explicit AccessibleTreeKeeper(QQuickWindow* window);

    // Starts keeping every window whose tree is read from now on (once per process).
    static void Install();
    // Looks at the window at once (the keeper does so by itself after each frame).
    static void Refresh(QQuickWindow* window);

private:
    void Schedule();
    void Sweep();

    QPointer<QQuickWindow> _window;
    QHash<QObject*, QPointer<QObject>> _hidden;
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

    // Does a control or a list row around the item (the item itself included) name what it shows?
    // A text there is said through it, not again on its own.
    Q_INVOKABLE bool IsSaidAbove(QQuickItem* item) const;
    // Does the text say something (a letter or a digit), unlike a glyph or a dash?
    Q_INVOKABLE bool SaysSomething(const QString& text) const;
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

#include "AccessibilityCheck.h"
#include "Journey.h"

#include "controls/AccessibleActions.h"
#include "controls/CustomContentDialog.h"
#include "controls/Toast.h"

#include <QAccessible>
#include <QMetaMethod>
#include <QQuickItem>
#include <QQuickWindow>

#include <QSet>

#include <functional>

using namespace Qt::StringLiterals;

namespace Qorvalynx::Journeys {

namespace {

// QObject::isSignalConnected is for the object's own class; the check asks it of any object. (A
// pointer to the inherited member, named through a derived class, may be used on any QObject.)
struct SignalConnections : QObject
{
    static bool Has(const QObject* object, const char* name)
    {
        constexpr auto isConnected = &SignalConnections::isSignalConnected;
        const QMetaObject* meta = object->metaObject();
        for (int i = 0; i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() == QMetaMethod::Signal && method.name() == name && (object->*isConnected)(method))
                return true;
        }
        return false;
    }
};

// The attached object behind "Accessible.*" in markup, when the item has one.
QObject* AccessibleAttached(const QQuickItem* item)
{
    for (QObject* child : item->children())
        if (child->inherits("QQuickAccessibleAttached"))
            return child;
    return nullptr;
}

QAccessible::Role RoleOf(QQuickItem* item)
{
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(item);
    return node ? node->role() : QAccessible::NoRole;
}

QString AccessibleName(QQuickItem* item)
{
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(item);
    return node ? node->text(QAccessible::Name).trimmed() : QString();
}

bool HasRole(QAccessible::Role role)
{
    return role != QAccessible::NoRole && role != QAccessible::Client;
}

bool IsText(const QQuickItem* item)
{
    return item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
}

// The row of a scrolling list that holds the item (the list's delegate), or null outside a list.
QQuickItem* RowOf(QQuickItem* item)
{
    return Journey::RowOf(item);
}

bool IsFlickableContent(QQuickItem* item)
{
    QQuickItem* parent = item->parentItem();
    return parent && parent->inherits("QQuickFlickable") && parent->property("contentItem").value<QQuickItem*>() == item;
}

QRectF SceneRect(const QQuickItem* item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

class Reader
{
public:
    Reader(QQuickWindow* window, const AccessibilityOptions& options) : _window(window), _options(options) {}

    QStringList Read()
    {
        QQuickItem* root = TopDialogLayer();
        Walk(root ? root : _window->contentItem());
        if (_options.Texts) {
            CheckTree(root);
            CheckTextsSaid(root ? root : _window->contentItem());
            CheckToast();
        }
        return _findings;
    }

private:
    // The layer of the open dialog drawn on top, or null.
    QQuickItem* TopDialogLayer() const
    {
        QQuickItem* top = nullptr;
        for (QQuickItem* layer : _window->contentItem()->childItems()) {
            const auto* dialog = qobject_cast<Controls::CustomContentDialog*>(layer->property("dialog").value<QObject*>());
            if (layer->isVisible() && dialog && dialog->IsOpen() && (!top || layer->z() >= top->z()))
                top = layer;
        }
        return top;
    }

    bool IsShown(const QQuickItem* item) const
    {
        if (!item->isVisible() || item->width() <= 0 || item->height() <= 0 || InPool(item))
            return false;
        qreal opacity = 1;
        for (const QQuickItem* i = item; i; i = i->parentItem())
            opacity *= i->opacity();
        if (opacity < 0.05)
            return false;
        QRectF shown = SceneRect(item) & QRectF(QPointF(0, 0), QSizeF(_window->size()));
        for (const QQuickItem* parent = item->parentItem(); parent && !shown.isEmpty(); parent = parent->parentItem())
            if (parent->clip() || parent->inherits("QQuickFlickable"))
                shown &= SceneRect(parent);
        return shown.width() >= 1 && shown.height() >= 1;
    }

    // A list keeps the rows it may use again in a pool, visible but not drawn: a row there stands
    // for no element of the list (the list's element at the row's place is another row).
    static bool InPool(const QQuickItem* item)
    {
        QQuickItem* row = RowOf(const_cast<QQuickItem*>(item));
        QQuickItem* list = row ? row->parentItem()->parentItem() : nullptr;
        if (!list || list->metaObject()->indexOfMethod("itemAtIndex(int)") < 0
            || list->property("headerItem").value<QQuickItem*>() == row || list->property("footerItem").value<QQuickItem*>() == row)
            return false;
        int index = -1;
        const QPointF center = row->position() + QPointF(row->width() / 2, row->height() / 2);
        QMetaObject::invokeMethod(list, "indexAt", Q_RETURN_ARG(int, index), Q_ARG(qreal, center.x()), Q_ARG(qreal, center.y()));
        QQuickItem* shown = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, shown), Q_ARG(int, index));
        return shown != row;
    }

    QStringList TextsIn(QQuickItem* item) const
    {
        QStringList texts;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* i) {
            if (!i->isVisible())
                return;
            const QString text = IsText(i) ? i->property("text").toString().trimmed() : QString();
            if (!text.isEmpty() && IsShown(i))
                texts << text;
            for (QQuickItem* child : i->childItems())
                walk(child);
        };
        walk(item);
        return texts;
    }

    // A row of a list that scrolls, shown, with text (its header and footer are blocks whose
    // controls are read one by one; a spacer or a picture alone has nothing to say).
    bool IsRow(QQuickItem* item) const
    {
        if (RowOf(item) != item || !IsShown(item) || item->height() < 8)
            return false;
        QQuickItem* list = item->parentItem()->parentItem();
        if (list->property("headerItem").value<QQuickItem*>() == item || list->property("footerItem").value<QQuickItem*>() == item)
            return false;
        return item->height() < list->height() * 0.5 && item->width() > item->height() && !TextsIn(item).isEmpty();
    }

    static bool IsControl(const QQuickItem* item)
    {
        return item->inherits("QQuickAbstractButton") || item->inherits("QQuickComboBox")
               || (item->inherits("QQuickTextInput") && !item->property("readOnly").toBool() && item->parentItem()
                   && !item->parentItem()->inherits("QQuickSpinBox"));
    }

    // The item answers a click or a tap of its own (a MouseArea with a click handler, or a
    // TapHandler on it): the item whose click it is.
    static QQuickItem* ClickableArea(QQuickItem* item)
    {
        if (item->inherits("QQuickMouseArea")) {
            for (const char* signal : {"clicked", "pressed", "released", "doubleClicked", "pressAndHold"})
                if (SignalConnections::Has(item, signal))
                    return item;
        }
        for (QObject* child : item->children())
            if (child->inherits("QQuickTapHandler") && child->property("enabled").toBool())
                for (const char* signal : {"tapped", "singleTapped", "doubleTapped", "longPressed"})
                    if (SignalConnections::Has(child, signal))
                        return item;
        return nullptr;
    }

    // What stands for a clickable area in the accessible tree: the area or an item around it of
    // much its size that has a role; null when none has.
    static QQuickItem* AreaNode(QQuickItem* area)
    {
        const QRectF own = SceneRect(area);
        int levels = 0;
        for (QQuickItem* item = area; item && levels < 4; item = item->parentItem(), ++levels) {
            const QRectF around = SceneRect(item);
            if (item != area && own.width() * own.height() < 0.5 * around.width() * around.height())
                break;
            if (HasRole(RoleOf(item)))
                return item;
        }
        return nullptr;
    }

    QString Describe(QQuickItem* item) const
    {
        const QRectF at = SceneRect(item);
        const QString objectName = item->objectName().isEmpty() ? QString() : u" \""_s + item->objectName() + u'"';
        return QString::fromLatin1(item->metaObject()->className()) + objectName + u" showing \""_s
               + TextsIn(item).join(u' ').left(120) + u"\" at %1,%2"_s.arg(int(at.x())).arg(int(at.y()));
    }

    void CheckNamed(QQuickItem* item, const QString& what)
    {
        const QAccessible::Role role = RoleOf(item);
        const QString name = AccessibleName(item);
        if (!HasRole(role) || name.isEmpty())
            _findings << what + u" without a role and a name: "_s + Describe(item) + u" (role 0x"_s
                             + QString::number(int(role), 16) + u", name \""_s + name + u"\")"_s;
    }

    // The texts a row shows that its name and description leave out (what a control inside the row
    // shows is that control's to say). Compared on letters and digits alone: "67'" is said
    // "minute 67".
    QStringList UnsaidTexts(QQuickItem* row) const
    {
        const auto letters = [](const QString& text) {
            QString kept;
            for (const QChar c : text)
                if (c.isLetterOrNumber())
                    kept += c.toLower();
            return kept;
        };
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(row);
        const QString name = letters(AccessibleName(row) + (node ? node->text(QAccessible::Description) : QString()));
        QStringList unsaid;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (!item->isVisible() || (item != row && (IsControl(item) || IsActionRole(RoleOf(item)))))
                return;
            const QString text = IsText(item) ? item->property("text").toString().trimmed() : QString();
            const QString said = letters(text);
            if (!said.isEmpty() && IsShown(item) && !name.contains(said))
                unsaid << text;
            for (QQuickItem* child : item->childItems())
                walk(child);
        };
        walk(row);
        return unsaid;
    }

    void CheckRowSaysAll(QQuickItem* row)
    {
        if (!_options.RowContent || !HasRole(RoleOf(row)) || AccessibleName(row).isEmpty())
            return;
        const QStringList unsaid = UnsaidTexts(row);
        if (!unsaid.isEmpty())
            _findings << u"row \""_s + AccessibleName(row) + u"\" does not say \""_s + unsaid.join(u"\", \""_s) + u"\": "_s + Describe(row);
    }

    void CheckAction(QQuickItem* item, const QString& what)
    {
        if (!_options.Actions || !IsActionRole(RoleOf(item)))
            return;
        if (!AnswersAccessibleAction(item) && !IsMarkedNotActionable(item))
            _findings << what + u" \""_s + AccessibleName(item) + u"\" does not answer its accessible action: "_s + Describe(item);
    }

    void Walk(QQuickItem* item)
    {
        // A disabled item and all it holds are out of reach.
        if (!item->isVisible() || !item->isEnabled())
            return;
        if (IsControl(item) || (AccessibleAttached(item) && IsActionRole(RoleOf(item)) && RowOf(item) != item)) {
            if (IsShown(item)) {
                CheckNamed(item, u"control"_s);
                CheckAction(item, u"control"_s);
            }
        } else if (IsRow(item)) {
            CheckNamed(item, u"row"_s);
            CheckRowSaysAll(item);
            CheckAction(item, u"row"_s);
        } else if (QQuickItem* area = ClickableArea(item); area && IsShown(area) && !IsRowsOwnClick(area) && !IsFlickableContent(area)
                                                            && !InsideControl(area) && !IsBackdrop(area)) {
            if (QQuickItem* node = AreaNode(area)) {
                CheckNamed(node, u"clickable area"_s);
                CheckAction(node, u"clickable area"_s);
            } else {
                CheckNamed(area, u"clickable area"_s);
            }
        }
        for (QQuickItem* child : item->childItems())
            Walk(child);
    }

    // A row takes a click over most of it as its own (the row is named and acts); a smaller area
    // inside a row (a crest, a button of its own) is a control of its own.
    static bool IsRowsOwnClick(QQuickItem* area)
    {
        QQuickItem* row = RowOf(area);
        if (!row)
            return false;
        const QRectF own = SceneRect(area);
        const QRectF whole = SceneRect(row);
        return row == area || own.width() * own.height() >= 0.5 * whole.width() * whole.height();
    }

    // Inside a control, the control is what a person uses (its parts are not controls of their own).
    static bool InsideControl(QQuickItem* item)
    {
        for (QQuickItem* parent = item->parentItem(); parent; parent = parent->parentItem())
            if (IsControl(parent))
                return true;
        return false;
    }

    // An area over most of the window takes presses that dismiss what lies over the page: it is no
    // control.
    bool IsBackdrop(QQuickItem* area) const
    {
        const QRectF shown = SceneRect(area) & QRectF(QPointF(0, 0), QSizeF(_window->size()));
        return shown.width() * shown.height() >= 0.4 * _window->width() * _window->height();
    }

    static QString Letters(const QString& text)
    {
        QString kept;
        for (const QChar c : text)
            if (c.isLetterOrNumber())
                kept += c.toLower();
        return kept;
    }

    // Roles a screen reader reads out by name: such an object without a name is an empty stop.
    static bool NeedsName(QAccessible::Role role)
    {
        return IsActionRole(role) || role == QAccessible::StaticText || role == QAccessible::Heading
               || role == QAccessible::AlertMessage || role == QAccessible::Link || role == QAccessible::ComboBox
               || role == QAccessible::EditableText || role == QAccessible::Dialog;
    }

    // What is on the tree and showing to assistive technology is painted and named (a row the list
    // keeps for reuse, folded away or scrolled out is not on it). Under an open dialog only the
    // dialog is read.
    void CheckTree(QQuickItem* root)
    {
        _onTree.clear();
        for (const AccessibleNode& entry : AccessibleTree(_window)) {
            if (!entry.item)
                continue;
            _onTree.insert(entry.item);
            if (!entry.showing || (root && entry.item != root && !root->isAncestorOf(entry.item)))
                continue;
            const QAccessible::Role role = entry.node->role();
            if (!NeedsName(role))
                continue;
            const QString name = entry.node->text(QAccessible::Name).trimmed();
            const QString what = u"object of role 0x"_s + QString::number(int(role), 16) + u" \""_s + name + u'"';
            if (name.isEmpty())
                _findings << u"unnamed "_s + what + u" on the accessible tree: "_s + Describe(entry.item);
            else if (!IsShown(entry.item))
                _findings << u"unpainted "_s + what + u" on the accessible tree: "_s + Describe(entry.item);
        }
    }

    // An item on the tree that names the text in full: the text itself, or the control, row or
    // alert around it.
    bool IsSaid(QQuickItem* text, const QString& letters) const
    {
        for (QQuickItem* item = text; item; item = item->parentItem()) {
            if (!_onTree.contains(item))
                continue;
            QAccessibleInterface* node = QAccessible::queryAccessibleInterface(item);
            if (!node)
                continue;
            const QString said = Letters(node->text(QAccessible::Name) + u' ' + node->text(QAccessible::Description) + u' '
                                         + node->text(QAccessible::Value));
            if (said.contains(letters))
                return true;
        }
        return false;
    }

    // Every text a person reads (a letter or digit in it) is on the tree.
    void CheckTextsSaid(QQuickItem* root)
    {
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (!item->isVisible())
                return;
            if (IsText(item) && !item->inherits("QQuickTextInput") && IsShown(item)) {
                const QString text = item->property("text").toString().trimmed();
                const QString letters = Letters(text);
                if (!letters.isEmpty() && !IsSaid(item, letters))
                    _findings << u"text \""_s + text.left(80) + u"\" is not on the accessible tree: "_s + Describe(item);
            }
            for (QQuickItem* child : item->childItems())
                walk(child);
        };
        walk(root);
    }

    // A toast shown is an alert named by its text, and was announced.
    void CheckToast()
    {
        QQuickItem* popup = Controls::Toast::IsCurrentOpen() ? Controls::Toast::CurrentPopup() : nullptr;
        if (!popup || popup->window() != _window)
            return;
        const QString text = popup->property("text").toString();
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(popup);
        if (!node || node->role() != QAccessible::AlertMessage || node->text(QAccessible::Name) != text || !_onTree.contains(popup))
            _findings << u"toast \""_s + text + u"\" is not an alert named by its text on the accessible tree"_s;
        if (!Controls::Announcements().contains(text))
            _findings << u"toast \""_s + text + u"\" was not announced"_s;
    }

    QQuickWindow* _window;
    QSet<QQuickItem*> _onTree;
    AccessibilityOptions _options;
    QStringList _findings;
};

} // namespace

QList<AccessibleNode> AccessibleTree(QQuickWindow* window)
{
    QList<AccessibleNode> nodes;
    std::function<void(QAccessibleInterface*, int)> walk = [&](QAccessibleInterface* node, int depth) {
        if (!node || !node->isValid() || depth > 80)
            return;
        const QAccessible::State state = node->state();
        nodes.append({node, qobject_cast<QQuickItem*>(node->object()), !state.invisible && !state.offscreen});
        for (int i = 0; i < node->childCount(); ++i)
            walk(node->child(i), depth + 1);
    };
    walk(QAccessible::queryAccessibleInterface(window), 0);
    return nodes;
}

QStringList CheckAccessibility(QQuickWindow* window, const AccessibilityOptions& options)
{
    if (!window || !window->contentItem())
        return {};
    // The tree as it stands now, what the window paints being what is on it.
    AccessibleTree(window);
    Controls::AccessibleTreeKeeper::Refresh(window);
    return Reader(window, options).Read();
}

} // namespace Qorvalynx::Journeys

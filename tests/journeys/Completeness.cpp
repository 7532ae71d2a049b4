#include "Completeness.h"

#include "Legibility.h"

#include <QColor>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <climits>
#include <functional>

using namespace Qt::StringLiterals;

namespace Qorvalynx::Journeys {

namespace {

// A panel smaller than this either way is a line, a dot or a mark, not a box that should hold something.
constexpr qreal MinPanelWidth = 24;
constexpr qreal MinPanelHeight = 16;

bool HasText(const QQuickItem* item) { return IsTextItem(item) && !item->property("text").toString().trimmed().isEmpty(); }

bool IsPictureControl(const QQuickItem* item) { return item->inherits("Qorvalynx::Controls::PlaceholderImageBase"); }

// VisibleRect without the lists' viewports: where the item is, scrolled out of view or not.
QRectF PlacedRect(const QQuickItem* item, const QRectF& window)
{
    QRectF rect = SceneRect(item);
    for (const QQuickItem* parent = item->parentItem(); parent; parent = parent->parentItem()) {
        if (parent->inherits("QQuickFlickable"))
            return rect;
        if (parent->clip())
            rect &= SceneRect(parent);
    }
    return rect & window;
}

QString PathOf(const QQuickItem* item)
{
    QStringList names;
    for (const QQuickItem* i = item->parentItem(); i; i = i->parentItem())
        if (!i->objectName().isEmpty())
            names.prepend(i->objectName());
    names << (item->objectName().isEmpty() ? QString::fromLatin1(item->metaObject()->className()) : item->objectName());
    return names.join(u'/');
}

// 0 none, 1 ready, 2 loading, 3 failed: an Image's status, or that of the brush a shape fills with.
int PictureStatus(const QQuickItem* item)
{
    if (item->inherits("QQuickImage"))
        return item->property("source").toUrl().isEmpty() ? 0 : item->property("status").toInt();
    if (const QObject* brush = item->property("fill").value<QObject*>())
        return brush->property("imageSource").toUrl().isEmpty() ? 0 : brush->property("status").toInt();
    return 0;
}

QColor FillOf(const QQuickItem* rectangle) { return rectangle->property("color").value<QColor>(); }

qreal BorderWidth(const QQuickItem* rectangle)
{
    const QObject* border = rectangle->property("border").value<QObject*>();
    return border ? border->property("width").toReal() : 0;
}

// Is the item (or what holds it) the background, indicator, handle or content of a control: the
// box of a check box, the track of a switch, the frame of a field, a drawn glyph? Those are the
// control's own look.
bool IsPartOfControl(const QQuickItem* item)
{
    for (const QQuickItem* part = item; part && part->parentItem(); part = part->parentItem()) {
        const QQuickItem* control = part->parentItem();
        if (!control->inherits("QQuickControl") && !control->inherits("QQuickTextField") && !control->inherits("QQuickTextArea"))
            continue;
        for (const char* role : {"background", "indicator", "handle", "contentItem"})
            if (control->property(role).value<QQuickItem*>() == part)
                return true;
    }
    return false;
}

// One of a row of bars: a rectangle beside at least two others of its parent's of the same width,
// each at its own place across (the columns of a bar chart). A bar is a mark, not a box to fill.
bool IsBarOfChart(const QQuickItem* item)
{
    const QQuickItem* parent = item->parentItem();
    if (!parent)
        return false;
    QList<qreal> columns;
    for (const QQuickItem* sibling : parent->childItems())
        if (sibling->isVisible() && sibling->inherits("QQuickRectangle") && qAbs(sibling->width() - item->width()) < 0.5
            && std::none_of(columns.cbegin(), columns.cend(), [&](qreal x) { return qAbs(x - sibling->x()) < 0.5; }))
            columns << sibling->x();
    return columns.size() >= 3;
}

struct Painted
{
    QQuickItem* Item;
    int Order;
    QRectF Visible;
    QRectF Placed;
};

} // namespace

QString CompletenessFinding::Describe() const
{
    const QString where = u"(%1,%2 %3x%4)"_s.arg(Where.x()).arg(Where.y()).arg(Where.width()).arg(Where.height());
    switch (What) {
    case Kind::EmptyPanel:
        return u"empty panel: %1 %2"_s.arg(Item, where);
    case Kind::EmptyTable:
        return u"table without values: %1 \"%2\" %3"_s.arg(Item, Text, where);
    case Kind::MissingPicture:
        return u"neither picture nor placeholder: %1 %2"_s.arg(Item, where);
    case Kind::ControlOverText:
        return u"control over a text: %1 over \"%2\" %3"_s.arg(Item, Text, where);
    }
    return {};
}

QList<CompletenessFinding> CheckCompleteness(QQuickWindow* window)
{
    QList<CompletenessFinding> findings;
    if (!window || !window->contentItem())
        return findings;
    const QRectF windowRect(0, 0, window->width(), window->height());
    const QList<QQuickItem*> order = ItemsInPaintOrder(window->contentItem());

    QList<Painted> items;
    for (const PaintedItem& painted : PaintedItems(order, windowRect)) {
        const QRectF placed = PlacedRect(painted.Item, windowRect);
        if (placed.isEmpty())
            continue;
        items << Painted{painted.Item, painted.Order, painted.Visible, placed};
    }
    const auto isOpaqueRectangle = [](const QQuickItem* item) {
        return item->inherits("QQuickRectangle") && FillOf(item).alphaF() * EffectiveOpacity(item) >= 0.3;
    };
    // Is the area hidden by an opaque rectangle painted after `order` (a dialog's layer, a panel
    // that slid over), other than `except`'s own?
    const auto hiddenAfter = [&](int after, const QRectF& area, const QQuickItem* except, int before = INT_MAX) {
        return std::any_of(items.cbegin(), items.cend(), [&](const Painted& p) {
            return p.Order > after && p.Order < before && isOpaqueRectangle(p.Item) && p.Visible.contains(area)
                   && !(except && (except == p.Item || except->isAncestorOf(p.Item) || p.Item->isAncestorOf(except)));
        });
    };

    // Panels: a filled rectangle a person sees, with no text, picture or drawing over it.
    QList<const QQuickItem*> emptyPanels;
    for (const Painted& panel : items) {
        if (!isOpaqueRectangle(panel.Item) || panel.Visible.width() < MinPanelWidth || panel.Visible.height() < MinPanelHeight
            || IsPartOfControl(panel.Item) || IsBarOfChart(panel.Item))
            continue;
        if (std::any_of(emptyPanels.cbegin(), emptyPanels.cend(), [&](const QQuickItem* outer) { return outer->isAncestorOf(panel.Item); }))
            continue;
        if (hiddenAfter(panel.Order, panel.Visible, panel.Item))
            continue;
        const qreal panelArea = panel.Placed.width() * panel.Placed.height();
        const bool holdsSomething = std::any_of(items.cbegin(), items.cend(), [&](const Painted& p) {
            if (p.Order <= panel.Order || !p.Placed.intersects(panel.Placed))
                return false;
            const QRectF meet = p.Placed & panel.Placed;
            if (meet.width() < 1 || meet.height() < 1)
                return false;
            QQuickItem* item = p.Item;
            if (IsTextItem(item))
                return HasText(item);
            if (item->inherits("QQuickRectangle"))
                // A mark, a bar or a frame inside: something drawn, smaller than the panel and unlike it.
                return meet.width() * meet.height() < panelArea / 2 && FillOf(item) != FillOf(panel.Item)
                       && (FillOf(item).alpha() > 0 || BorderWidth(item) > 0);
            if (item->inherits("QQuickImage") || item->property("fill").value<QObject*>())
                return PictureStatus(item) == 1;
            // Shapes, charts, anything else that paints.
            return item->flags().testFlag(QQuickItem::ItemHasContents) && !IsPictureControl(item);
        });
        if (holdsSomething)
            continue;
        emptyPanels << panel.Item;
        findings << CompletenessFinding{CompletenessFinding::Kind::EmptyPanel, PathOf(panel.Item), {}, panel.Visible};
    }

    // Pictures: a picture control shows its picture or its placeholder; a plain picture has loaded.
    for (const Painted& picture : items) {
        if (picture.Visible.width() < 4 || picture.Visible.height() < 4 || hiddenAfter(picture.Order, picture.Visible, picture.Item))
            continue;
        if (IsPictureControl(picture.Item)) {
            bool shows = false;
            bool loading = false;
            for (const Painted& part : items)
                if (picture.Item->isAncestorOf(part.Item)) {
                    const int status = PictureStatus(part.Item);
                    shows = shows || status == 1;
                    loading = loading || status == 2;
                }
            // Still on its way: the next look tells.
            if (!shows && !loading)
                findings << CompletenessFinding{CompletenessFinding::Kind::MissingPicture, PathOf(picture.Item), {}, picture.Visible};
            continue;
        }
        if (picture.Item->inherits("QQuickImage") && PictureStatus(picture.Item) == 3) {
            bool inControl = false;
            for (const QQuickItem* parent = picture.Item->parentItem(); parent && !inControl; parent = parent->parentItem())
                inControl = IsPictureControl(parent);
            if (!inControl)
                findings << CompletenessFinding{CompletenessFinding::Kind::MissingPicture, PathOf(picture.Item), {}, picture.Visible};
        }
    }

    // Tables: a column of rows, each a label and its cells, where no data row has any value.
    for (QQuickItem* table : order) {
        if (!table->inherits("QQuickColumn") && !table->inherits("QQuickColumnLayout") && !table->inherits("QQuickGrid"))
            continue;
        if (EffectiveOpacity(table) < 0.05 || VisibleRect(table, windowRect).isEmpty())
            continue;
        int columns = 0;
        int dataRows = 0;
        bool anyValue = false;
        QStringList labels;
        for (QQuickItem* row : table->childItems()) {
            if (!row->isVisible() || !(row->inherits("QQuickRow") || row->inherits("QQuickRowLayout")))
                continue;
            // The row's cells, shown or not: a cell hidden for want of a value is a cell of the table still.
            int cells = 0;
            std::function<void(QQuickItem*)> countCells = [&](QQuickItem* item) {
                cells += IsTextItem(item) ? 1 : 0;
                for (QQuickItem* child : item->childItems())
                    countCells(child);
            };
            countCells(row);
            QList<QQuickItem*> texts;
            for (QQuickItem* item : order)
                if (IsTextItem(item) && row->isAncestorOf(item))
                    texts << item;
            if (texts.isEmpty())
                continue;
            std::stable_sort(texts.begin(), texts.end(), [](const QQuickItem* a, const QQuickItem* b) {
                return a->mapToScene(QPointF()).x() < b->mapToScene(QPointF()).x();
            });
            columns = std::max(columns, cells - 1);
            if (!HasText(texts.constFirst()))
                continue; // a heading row
            ++dataRows;
            labels << texts.constFirst()->property("text").toString();
            for (qsizetype i = 1; i < texts.size(); ++i)
                anyValue = anyValue || HasText(texts[i]);
        }
        if (dataRows >= 2 && columns >= 1 && !anyValue)
            findings << CompletenessFinding{CompletenessFinding::Kind::EmptyTable, PathOf(table), labels.join(u", "), VisibleRect(table, windowRect)};
    }

    // Controls: a control that paints over a text of the page. A list that could scroll the text
    // out from under it does not excuse it: the list at rest, wherever it stands, shows its rows
    // whole. A control that slides away while a list scrolls down (its own translation) is looked at
    // where it comes back to: the slightest scroll up brings it there.
    for (int at = 0; at < order.size(); ++at) {
        QQuickItem* control = order[at];
        if (!control->inherits("QQuickAbstractButton") || EffectiveOpacity(control) < 0.3 || !control->parentItem())
            continue;
        const QRectF resting = control->parentItem()->mapRectToScene(QRectF(control->position(), control->size()));
        const QPointF slide = resting.topLeft() - SceneRect(control).topLeft();
        const auto placed = [&](const QQuickItem* item) {
            QRectF rect = SceneRect(item).translated(slide) & windowRect;
            for (const QQuickItem* parent = control->parentItem(); parent && !rect.isEmpty(); parent = parent->parentItem())
                if (parent->clip() || parent->inherits("QQuickFlickable"))
                    rect &= SceneRect(parent);
            return rect;
        };
        const QRectF shown = placed(control);
        if (shown.width() < 1 || shown.height() < 1 || hiddenAfter(at, shown, control))
            continue;
        // What of it paints: its own rectangles, texts, pictures and drawings (its background
        // first, under the control itself).
        QList<QRectF> paints;
        int first = at;
        for (int i = 0; i < order.size(); ++i) {
            const QQuickItem* part = order[i];
            if (part != control && !control->isAncestorOf(part))
                continue;
            first = std::min(first, i);
            if (!part->flags().testFlag(QQuickItem::ItemHasContents) || EffectiveOpacity(part) < 0.05)
                continue;
            if (part->inherits("QQuickRectangle") && FillOf(part).alpha() == 0)
                continue;
            if (IsTextItem(part) && !HasText(part))
                continue;
            paints << placed(part);
        }
        for (const Painted& text : items) {
            if (text.Order >= first || !HasText(text.Item) || control->isAncestorOf(text.Item) || text.Item->isAncestorOf(control))
                continue;
            const QRectF meet = text.Visible & shown;
            if (meet.width() <= 2 || meet.height() <= 2)
                continue;
            if (std::none_of(paints.cbegin(), paints.cend(), [&](const QRectF& paint) {
                    const QRectF over = paint & meet;
                    return over.width() > 2 && over.height() > 2;
                }))
                continue;
            if (hiddenAfter(text.Order, meet, text.Item, first))
                continue;
            findings << CompletenessFinding{CompletenessFinding::Kind::ControlOverText, PathOf(control), text.Item->property("text").toString(), meet};
        }
    }
    return findings;
}

namespace {

struct Excuse
{
    // The screens it applies to (a pattern over the tour's screen names) and what it excuses.
    const char* Screens;
    CompletenessFinding::Kind What;
    // A pattern over the item's path.
    const char* Item;
    const char* Reason;
};

using Kind = CompletenessFinding::Kind;

// What looks like a fault but is drawn so on purpose: an area a screen asks to leave empty, with
// the reason. None at present: a floating button over a list is a fault wherever the list is
// scrolled, the bars of a chart are marks.
const QList<Excuse> Intended = {};

bool Excused(const Excuse& excuse, const CompletenessFinding& finding, const QString& screen)
{
    return excuse.What == finding.What && QRegularExpression(QString::fromLatin1(excuse.Screens)).match(screen).hasMatch()
           && QRegularExpression(QString::fromLatin1(excuse.Item)).match(finding.Item).hasMatch();
}

} // namespace

QList<CompletenessFinding> UnexcusedFindings(const QList<CompletenessFinding>& findings, const QString& screen)
{
    QList<CompletenessFinding> faults;
    for (const CompletenessFinding& finding : findings) {
        const auto excused = [&](const Excuse& excuse) { return Excused(excuse, finding, screen); };
        if (std::none_of(Intended.cbegin(), Intended.cend(), excused))
            faults << finding;
    }
    return faults;
}

} // namespace Qorvalynx::Journeys

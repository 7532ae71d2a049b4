#include "Legibility.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace Qorvalynx::Journeys {

namespace {

bool IsFlickable(const QQuickItem* item) { return item->inherits("QQuickFlickable"); }

void PaintOrder(QQuickItem* item, QList<QQuickItem*>& order)
{
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    QList<QQuickItem*> children = item->childItems();
    std::stable_sort(children.begin(), children.end(), [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
    for (QQuickItem* child : children)
        if (child->z() < 0)
            PaintOrder(child, order);
    order << item;
    for (QQuickItem* child : children)
        if (child->z() >= 0)
            PaintOrder(child, order);
}

// Where the item's text is laid out, in its own coordinates: the content box placed by the
// alignment inside the padded item.
QRectF PaintedRect(const QQuickItem* item)
{
    const qreal left = item->property("leftPadding").toReal();
    const qreal right = item->property("rightPadding").toReal();
    const qreal top = item->property("topPadding").toReal();
    const qreal bottom = item->property("bottomPadding").toReal();
    const qreal width = item->property("contentWidth").toReal();
    const qreal height = item->property("contentHeight").toReal();
    const qreal availableWidth = item->width() - left - right;
    const qreal availableHeight = item->height() - top - bottom;
    int horizontal = item->property("effectiveHorizontalAlignment").isValid() ? item->property("effectiveHorizontalAlignment").toInt()
                                                                              : item->property("horizontalAlignment").toInt();
    const int vertical = item->property("verticalAlignment").toInt();
    qreal x = left;
    if (horizontal & Qt::AlignHCenter)
        x += (availableWidth - width) / 2;
    else if (horizontal & Qt::AlignRight)
        x += availableWidth - width;
    qreal y = top;
    if (vertical & Qt::AlignVCenter)
        y += (availableHeight - height) / 2;
    else if (vertical & Qt::AlignBottom)
        y += availableHeight - height;
    return QRectF(x, y, width, height);
}

double Channel(double c)
{
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

QColor Blend(const QColor& over, double alpha, const QColor& under)
{
    return QColor::fromRgbF(float(over.redF() * alpha + under.redF() * (1 - alpha)), float(over.greenF() * alpha + under.greenF() * (1 - alpha)),
                            float(over.blueF() * alpha + under.blueF() * (1 - alpha)));
}

// The colour most of the area shows (to 4 bits a channel), averaged over the pixels of that bin.
QColor DominantColour(const QImage& image, const QRect& area)
{
    QHash<int, int> counts;
    QHash<int, std::array<qint64, 3>> sums;
    const QRect bounded = area & image.rect();
    for (int y = bounded.top(); y <= bounded.bottom(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = bounded.left(); x <= bounded.right(); ++x) {
            const QRgb p = line[x];
            const int bin = ((qRed(p) >> 4) << 8) | ((qGreen(p) >> 4) << 4) | (qBlue(p) >> 4);
            ++counts[bin];
            auto& sum = sums[bin];
            sum[0] += qRed(p);
            sum[1] += qGreen(p);
            sum[2] += qBlue(p);
        }
    }
    int best = -1;
    int bestCount = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > bestCount) {
            bestCount = it.value();
            best = it.key();
        }
    if (best < 0)
        return {};
    const auto& sum = sums[best];
    return QColor(int(sum[0] / bestCount), int(sum[1] / bestCount), int(sum[2] / bestCount));
}

struct ShownText
{
    QQuickItem* Item = nullptr;
    int Order = 0;
    QString Text;
    // The laid-out text, within the list viewport it scrolls in (if any).
    QRectF Painted;
    // The laid-out text wherever it is, in the viewport or scrolled out of it.
    QRectF LaidOut;
    // What of it shows: inside every clipping ancestor, flickables included, and the window.
    QRectF Visible;
    // What of it survives the clipping that is not scrolling: ancestors up to the nearest list, and the window.
    QRectF Kept;
    // Laid out wider or taller than the item, which clips it, and not a field one types in (that scrolls).
    bool CutBySelf = false;
    // A text of a disabled item (the choice a drop-down shows): looked at for cutting off only, its
    // dimmed colour is the look of a disabled control.
    bool Enabled = true;
};

bool IsLarge(const QFont& font)
{
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / 96.0;
    return points >= 18 - 0.01 || (font.bold() && points >= 14 - 0.01);
}

} // namespace

bool IsTextItem(const QQuickItem* item)
{
    return item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
}

QRectF SceneRect(const QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); }

QRectF VisibleRect(const QQuickItem* item, const QRectF& window)
{
    QRectF rect = SceneRect(item) & window;
    for (const QQuickItem* parent = item->parentItem(); parent && !rect.isEmpty(); parent = parent->parentItem())
        if (parent->clip() || IsFlickable(parent))
            rect &= SceneRect(parent);
    return rect;
}

QList<QQuickItem*> ItemsInPaintOrder(QQuickItem* root)
{
    QList<QQuickItem*> order;
    if (root)
        PaintOrder(root, order);
    return order;
}

qreal EffectiveOpacity(const QQuickItem* item)
{
    qreal opacity = 1;
    for (const QQuickItem* i = item; i; i = i->parentItem())
        opacity *= i->opacity();
    return opacity;
}

QList<PaintedItem> PaintedItems(const QList<QQuickItem*>& order, const QRectF& window)
{
    QList<PaintedItem> painted;
    for (int i = 0; i < order.size(); ++i) {
        QQuickItem* item = order[i];
        const qreal opacity = EffectiveOpacity(item);
        if (opacity < 0.05 || item->width() <= 0 || item->height() <= 0)
            continue;
        painted << PaintedItem{item, i, opacity, VisibleRect(item, window)};
    }
    return painted;
}

double RelativeLuminance(const QColor& colour)
{
    return 0.2126 * Channel(colour.redF()) + 0.7152 * Channel(colour.greenF()) + 0.0722 * Channel(colour.blueF());
}

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QString LegibilityFinding::Describe() const
{
    const QString where = u"(%1,%2 %3x%4)"_s.arg(Where.x()).arg(Where.y()).arg(Where.width()).arg(Where.height());
    switch (What) {
    case Kind::Contrast:
        return u"contrast %1:1 < %2:1 for \"%3\" %4 (%5 on %6)"_s.arg(Ratio, 0, 'f', 2).arg(Needed).arg(Text, where,
                                                                                                   Foreground.name(), Background.name());
    case Kind::Clipped:
        return u"clipped: \"%1\" %2"_s.arg(Text, where);
    case Kind::Overlap:
        return u"overlap: \"%1\" and \"%2\" %3"_s.arg(Text, Other, where);
    }
    return {};
}

QList<LegibilityFinding> CheckLegibility(QQuickWindow* window)
{
    QList<LegibilityFinding> findings;
    if (!window || !window->contentItem())
        return findings;
    const QImage image = window->grabWindow().convertToFormat(QImage::Format_RGB32);
    const qreal scale = image.width() / qMax<qreal>(1, window->width());
    const QRectF windowRect(0, 0, window->width(), window->height());

    const QList<QQuickItem*> order = ItemsInPaintOrder(window->contentItem());

    // What lies over what is painted earlier: any filled rectangle that is mostly opaque (panels,
    // headers that stay in place, the dimming layer of a modal dialog).
    struct Cover
    {
        int Order;
        QQuickItem* Item;
        QRectF Rect;
    };
    QList<Cover> covers;
    QList<ShownText> texts;
    // Each item as painted: `clipped` is what of it shows.
    for (const auto& [item, i, opacity, clipped] : PaintedItems(order, windowRect)) {
        if (clipped.isEmpty())
            continue;
        if (item->inherits("QQuickRectangle")) {
            const QColor colour = item->property("color").value<QColor>();
            if (colour.alphaF() * opacity >= 0.3)
                covers << Cover{i, item, clipped};
            continue;
        }
        if (!IsTextItem(item))
            continue;
        const QString text = item->property("text").toString();
        if (text.trimmed().isEmpty())
            continue;
        ShownText shown;
        shown.Item = item;
        shown.Order = i;
        shown.Text = text;
        shown.Enabled = item->isEnabled();
        QRectF painted = item->mapRectToScene(PaintedRect(item));
        if (item->clip()) {
            const QRectF own = SceneRect(item);
            // A field one can type in scrolls its text under the cursor.
            const bool typing = shown.Enabled && (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"))
                                && !item->property("readOnly").toBool();
            shown.CutBySelf = !typing
                              && (painted.left() < own.left() - 1.5 || painted.right() > own.right() + 1.5
                                  || painted.top() < own.top() - 2.5 || painted.bottom() > own.bottom() + 2.5);
            painted &= own;
        }
        shown.LaidOut = painted;
        QRectF kept = painted & windowRect;
        for (QQuickItem* parent = item->parentItem(); parent; parent = parent->parentItem()) {
            if (IsFlickable(parent)) {
                // Rows scrolled partly out of a list's viewport are scrolled, not cut off.
                painted &= SceneRect(parent);
                kept &= SceneRect(parent);
                break;
            }
            if (parent->clip())
                kept &= SceneRect(parent);
        }
        shown.Painted = painted;
        shown.Kept = kept;
        shown.Visible = kept & clipped;
        if (shown.Visible.width() < 1 || shown.Visible.height() < 1)
            continue;
        texts << shown;
    }

    const auto isCovered = [&](const ShownText& text) {
        const QPointF centre = text.Visible.center();
        for (const Cover& cover : covers) {
            if (cover.Order <= text.Order || !cover.Rect.contains(centre))
                continue;
            if (cover.Item->isAncestorOf(text.Item))
                continue;
            return true;
        }
        return false;
    };
    // A panel above that hides a band of a text (a drop-down over the edge of a tab's label): what
    // is measured is the part that shows.
    const auto uncoveredPart = [&](const ShownText& text) {
        QRectF visible = text.Visible;
        for (const Cover& cover : covers) {
            if (cover.Order <= text.Order || cover.Item->isAncestorOf(text.Item) || !cover.Rect.intersects(visible))
                continue;
            if (cover.Rect.left() <= visible.left() && cover.Rect.right() >= visible.right()) {
                if (cover.Rect.top() <= visible.top())
                    visible.setTop(std::min(visible.bottom(), cover.Rect.bottom()));
                else if (cover.Rect.bottom() >= visible.bottom())
                    visible.setBottom(std::max(visible.top(), cover.Rect.top()));
            } else if (cover.Rect.top() <= visible.top() && cover.Rect.bottom() >= visible.bottom()) {
                if (cover.Rect.left() <= visible.left())
                    visible.setLeft(std::min(visible.right(), cover.Rect.right()));
                else if (cover.Rect.right() >= visible.right())
                    visible.setRight(std::max(visible.left(), cover.Rect.left()));
            }
        }
        return visible;
    };
    QList<ShownText> seen;
    for (ShownText text : texts) {
        if (isCovered(text))
            continue;
        text.Visible = uncoveredPart(text);
        if (text.Visible.width() >= 1 && text.Visible.height() >= 1)
            seen << text;
    }

    for (const ShownText& text : seen) {
        QQuickItem* item = text.Item;
        // Cut off: less of it is kept than is laid out (by more than a pixel's rounding).
        const bool truncated = item->property("truncated").toBool() && item->property("elide").toInt() == 0;
        if (truncated || text.CutBySelf || text.Kept.width() < text.Painted.width() - 1.5
            || text.Kept.height() < text.Painted.height() - 2.5) {
            LegibilityFinding finding;
            finding.What = LegibilityFinding::Kind::Clipped;
            finding.Text = text.Text;
            finding.Where = text.Painted;
            findings << finding;
        }
        if (!text.Enabled)
            continue;

        // Contrast of the text's colour, as painted, against what most of its box shows. A text
        // mostly scrolled out of its list shows too little of its box to tell (the glyphs may be
        // most of it); it is measured where it scrolls into view.
        if (text.Painted.height() < text.LaidOut.height() * 0.6)
            continue;
        QColor colour = item->property("color").value<QColor>();
        const double alpha = colour.alphaF() * EffectiveOpacity(item);
        const QRect pixels = QRectF(text.Visible.x() * scale, text.Visible.y() * scale, text.Visible.width() * scale,
                                    text.Visible.height() * scale)
                                 .toAlignedRect();
        QColor background = DominantColour(image, pixels);
        // An outlined text is read against its outline, whatever lies behind.
        if (item->property("style").toInt() == 1 && item->property("styleColor").value<QColor>().alpha() == 255)
            background = item->property("styleColor").value<QColor>();
        if (!background.isValid())
            continue;
        const QColor foreground = Blend(colour, alpha, background);
        const double ratio = ContrastRatio(foreground, background);
        const double needed = IsLarge(item->property("font").value<QFont>()) ? 3.0 : 4.5;
        if (ratio < needed) {
            LegibilityFinding finding;
            finding.What = LegibilityFinding::Kind::Contrast;
            finding.Text = text.Text;
            finding.Where = text.Visible;
            finding.Ratio = ratio;
            finding.Needed = needed;
            finding.Foreground = foreground;
            finding.Background = background;
            findings << finding;
        }
    }

    // Texts over one another: their laid-out boxes meet by more than the slack of line spacing.
    for (qsizetype a = 0; a < seen.size(); ++a)
        for (qsizetype b = a + 1; b < seen.size(); ++b) {
            if (!seen[a].Enabled || !seen[b].Enabled)
                continue;
            const QRectF meet = seen[a].Visible & seen[b].Visible;
            if (meet.width() <= 2 || meet.height() <= 0.3 * std::min(seen[a].Visible.height(), seen[b].Visible.height()))
                continue;
            // A panel painted between the two (a drop-down over a strip) hides the earlier one there.
            const int first = std::min(seen[a].Order, seen[b].Order);
            const int second = std::max(seen[a].Order, seen[b].Order);
            const bool between = std::any_of(covers.cbegin(), covers.cend(), [&](const Cover& cover) {
                return cover.Order > first && cover.Order < second && cover.Rect.contains(meet.center());
            });
            if (between)
                continue;
            LegibilityFinding finding;
            finding.What = LegibilityFinding::Kind::Overlap;
            finding.Text = seen[a].Text;
            finding.Other = seen[b].Text;
            finding.Where = meet;
            findings << finding;
        }
    return findings;
}

} // namespace Qorvalynx::Journeys

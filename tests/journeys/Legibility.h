// Can a person read what the window shows? Measured on the rendered window: every visible text
// against the pixels behind it (the contrast ratio of WCAG 2.1: 4.5:1, or 3:1 for large text of
// 18 pt, or 14 pt bold, and more), and no text cut off by what clips it or lying over another.
#pragma once

#include <QColor>
#include <QList>
#include <QRectF>
#include <QString>

class QQuickItem;
class QQuickWindow;

namespace Qorvalynx::Journeys {

struct LegibilityFinding
{
    enum class Kind { Contrast, Clipped, Overlap };
    Kind What = Kind::Contrast;
    QString Text;
    // The other text of an overlap.
    QString Other;
    // Where the text is painted, in window coordinates.
    QRectF Where;
    // The measured and the needed contrast ratio (contrast findings).
    double Ratio = 0;
    double Needed = 0;
    QColor Foreground;
    QColor Background;

    QString Describe() const;
};

// The contrast ratio of two opaque colours as WCAG 2.1 defines it (1 to 21).
double ContrastRatio(const QColor& a, const QColor& b);

// The relative luminance of an opaque colour (WCAG 2.1).
double RelativeLuminance(const QColor& colour);

// The shown items under the root in the order the scene graph paints them: children below zero
// under their parent, the rest above it, each group by z and then in stacking order.
QList<QQuickItem*> ItemsInPaintOrder(QQuickItem* root);
// The item's opacity times its ancestors'.
qreal EffectiveOpacity(const QQuickItem* item);

// A text, a text field or a text area.
bool IsTextItem(const QQuickItem* item);
// The item's bounds in window coordinates.
QRectF SceneRect(const QQuickItem* item);
// The part of the item that is painted: inside every clipping ancestor, lists' viewports and the window.
QRectF VisibleRect(const QQuickItem* item, const QRectF& window);

// An item of the paint order that paints anything, with its index in that order, its effective
// opacity and what of it shows (VisibleRect, possibly empty).
struct PaintedItem
{
    QQuickItem* Item = nullptr;
    int Order = 0;
    qreal Opacity = 1;
    QRectF Visible;
};
// The items of the paint order that are not (nearly) transparent and not of zero size.
QList<PaintedItem> PaintedItems(const QList<QQuickItem*>& order, const QRectF& window);

// Renders the window and checks every text a person sees in it. Texts under a modal layer or an
// opaque item painted above them are not seen and not checked; nor are texts of disabled controls.
QList<LegibilityFinding> CheckLegibility(QQuickWindow* window);

} // namespace Qorvalynx::Journeys

/*
 * Stores a Thickness in an item's four anchor margins and reads it back from them, so no separate
 * copy is kept.
 */
#include "controls/helpers/ElementMargin.h"

#include <QQuickItem>

namespace Qorvalynx::Controls {

namespace {

QObject* Anchors(const QQuickItem* item)
{
    // The type behind anchors is not public in Qt Quick, so it is reached by property name and
    // handled as a plain QObject. Null here makes Set do nothing and Get return a default
    // Thickness.
    return item ? item->property("anchors").value<QObject*>() : nullptr;
}

} // namespace

void ElementMargin::Set(QQuickItem* item, const Helpers::Thickness& margin)
{
    QObject* anchors = Anchors(item);
    if (!anchors)
        return;
    anchors->setProperty("leftMargin", margin.Left);
    anchors->setProperty("topMargin", margin.Top);
    anchors->setProperty("rightMargin", margin.Right);
    anchors->setProperty("bottomMargin", margin.Bottom);
}

Helpers::Thickness ElementMargin::Get(const QQuickItem* item)
{
    QObject* anchors = Anchors(item);
    if (!anchors)
        return {};
    return {anchors->property("leftMargin").toDouble(), anchors->property("topMargin").toDouble(),
            anchors->property("rightMargin").toDouble(), anchors->property("bottomMargin").toDouble()};
}

} // namespace Qorvalynx::Controls

/*
 * Turns an attached boolean into QQuickItem's own clip flag. GetToBounds and SetToBounds give C++
 * code the same attached object that markup uses, so both see one value.
 */
#include "controls/helpers/Clip.h"

#include <QQmlEngine>

namespace Qorvalynx::Controls {

ClipAttached::ClipAttached(QObject* owner) : QObject(owner), _item(qobject_cast<QQuickItem*>(owner))
{
}

void ClipAttached::SetToBounds(bool toBounds)
{
    if (_toBounds == toBounds)
        return;
    _toBounds = toBounds;
    // An item's own clip is its bounding rectangle, which follows its size.
    if (_item)
        _item->setClip(toBounds);
    emit toBoundsChanged();
}

bool Clip::GetToBounds(QObject* element)
{
    // Passing false avoids creating an attached object just to read it; an element without one
    // reports false.
    auto* attached = qobject_cast<ClipAttached*>(qmlAttachedPropertiesObject<Clip>(element, false));
    return attached && attached->ToBounds();
}

void Clip::SetToBounds(QObject* element, bool toBounds)
{
    if (auto* attached = qobject_cast<ClipAttached*>(qmlAttachedPropertiesObject<Clip>(element, true)))
        attached->SetToBounds(toBounds);
}

} // namespace Qorvalynx::Controls

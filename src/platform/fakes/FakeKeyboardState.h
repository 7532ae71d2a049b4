/*
 * Keeps the held keys as a set of integer key codes that IsKeyDown looks up.
 */
#pragma once

#include "foundation/helpers/VirtualKey.h"

#include <QSet>

namespace Qorvalynx::Platform {

// Keys the test holds by hand.
class FakeKeyboardState final : public Helpers::IKeyboardState
{
public:
    bool IsKeyDown(Helpers::VirtualKey key) const override { return Held.contains(static_cast<qint32>(key)); }
    // Pressing a held key again changes nothing, so a single Release lifts it.
    void Press(Helpers::VirtualKey key) { Held.insert(static_cast<qint32>(key)); }
    void Release(Helpers::VirtualKey key) { Held.remove(static_cast<qint32>(key)); }

    QSet<qint32> Held;
};

} // namespace Qorvalynx::Platform

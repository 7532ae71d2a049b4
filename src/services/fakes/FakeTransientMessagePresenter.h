#pragma once

#include "services/messages/ITransientMessagePresenter.h"

#include <QList>
#include <QPair>

namespace Qorvalynx::Services::Fakes {

// Records the transient messages shown (text, duration in ms).
class FakeTransientMessagePresenter final : public ITransientMessagePresenter
{
public:
    void Show(const QString& text, int durationMs) override { Shown.append({text, durationMs}); }
    QList<QPair<QString, int>> Shown;
};

} // namespace Qorvalynx::Services::Fakes

#pragma once

#include "services/messages/ITransientMessagePresenter.h"

#include <QList>
#include <QPair>

namespace Qorvalynx::Services::Fakes {

// Records the transient messages shown (text, duration in ms) and the palette key of each one's
// background (empty for the default box).
class FakeTransientMessagePresenter final : public ITransientMessagePresenter
{
public:
    void Show(const QString& text, int durationMs) override
    {
        Shown.append({text, durationMs});
        Backgrounds.append(QString());
    }
    void ShowWarning(const QString& text, const ViewModels::Brush& background, int durationMs) override
    {
        Shown.append({text, durationMs});
        Backgrounds.append(background.Key);
    }
    QList<QPair<QString, int>> Shown;
    QList<QString> Backgrounds;
};

} // namespace Qorvalynx::Services::Fakes

/*
 * Keeps the status bar's state in public fields: showing and hiding switch the visibility, and
 * progress value and text are stored as given. These four calls share one counter, while presence
 * queries have their own.
 */
#pragma once

#include "platform/IStatusBar.h"

#include <QStringList>
#include <optional>

namespace Qorvalynx::Platform {

// A status bar that keeps what it would show.
class FakeStatusBar final : public IStatusBar
{
public:
    explicit FakeStatusBar(bool present = true) : _present(present) { }

    bool IsPresent() const override
    {
        ++PresenceQueries;
        return _present;
    }
    QCoro::Task<> ShowProgressIndicatorAsync() override
    {
        Visible = true;
        ++Calls;
        co_return;
    }
    QCoro::Task<> HideProgressIndicatorAsync() override
    {
        Visible = false;
        ++Calls;
        co_return;
    }
    void SetProgressValue(double value) override
    {
        ProgressValue = value;
        ++Calls;
    }
    void SetProgressText(const QString& text) override
    {
        Text = text;
        ++Calls;
    }

    bool Visible = false;
    // Empty until the first SetProgressValue, so a value never set differs from 0.
    std::optional<double> ProgressValue;
    QString Text;
    int Calls = 0;
    mutable int PresenceQueries = 0;

private:
    bool _present;
};

} // namespace Qorvalynx::Platform

#pragma once

#include <QString>

#include <functional>

namespace Qorvalynx::Services {

// The seam through which view models show a transient message (the controls' Toast) and close
// the one that is showing. The controls layer installs the actions; until then both do nothing.
class TransientMessageHooks
{
public:
    TransientMessageHooks() = delete;

    static void SetCloseCurrent(std::function<void()> closeCurrent);
    // Closes the transient message that is showing, if any.
    static void CloseCurrent();

    // The default display time of a transient message.
    static constexpr int DefaultDurationMs = 3000;
    static void SetShow(std::function<void(const QString& text, int durationMs)> show);
    // Shows the text for the given time, replacing the message that is showing.
    static void Show(const QString& text, int durationMs = DefaultDurationMs);
};

} // namespace Qorvalynx::Services

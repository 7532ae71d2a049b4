#pragma once

#include <QString>
#include <qcoro/qcorotask.h>

class QObject;

namespace Qorvalynx::Services {

// Shares a status post (title, text and, when asked, a picture of what is on screen) through the
// platform's share pane. Used on the UI thread.
class IShareService
{
public:
    virtual ~IShareService() = default;

    // Starts the share without the caller waiting; with a screenshot, the window's current content
    // goes along as a picture. A failure goes to the exception logger.
    virtual void ShareStatus(QString title, QString text, bool withScreenshot) = 0;
    // Shares with a picture of the element (a visual item of the view layer); completes once the
    // package has been handed to the share pane and fails when the picture cannot be made.
    virtual QCoro::Task<> ShareStatus(QString title, QString text, QObject* element) = 0;
};

} // namespace Qorvalynx::Services

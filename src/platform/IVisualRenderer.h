#pragma once

#include <QString>
#include <qcoro/qcorotask.h>

class QObject;

namespace Qorvalynx::Platform {

// Renders what the user sees into a PNG file. Called on the UI thread.
class IVisualRenderer
{
public:
    virtual ~IVisualRenderer() = default;

    // Renders the element (a visual item of the view layer), or the window's current content when
    // the element is null, into the file as a PNG picture, replacing the file. Fails (the task
    // raises) when nothing can be rendered or the file cannot be written.
    virtual QCoro::Task<> SaveVisualElementToFileAsync(QObject* element, QString filePath) = 0;
};

} // namespace Qorvalynx::Platform

#pragma once

#include "platform/IVisualRenderer.h"

#include <QPointer>
#include <QQuickItem>

namespace Qorvalynx::Views {

// Renders Qt Quick items with grabToImage; the window's content is the root item given here
// (the page host, so the whole visible page).
class QuickVisualRenderer final : public Platform::IVisualRenderer
{
public:
    explicit QuickVisualRenderer(QQuickItem* windowContent);

    QCoro::Task<> SaveVisualElementToFileAsync(QObject* element, QString filePath) override;

private:
    QPointer<QQuickItem> _windowContent;
};

} // namespace Qorvalynx::Views

/*
 * Stands in for a share pane by way of the clipboard. Handlers subscribe under a token; a share
 * request, run later from the event loop, lets them fill one package in turn and copies the
 * result. All handlers write to the same package, so a later one can replace what an earlier one
 * set.
 */
#include "foundation/async/TaskExtensions.h"
#include "platform/desktop/DesktopDataTransferManager.h"

#include "foundation/infrastructure/ExceptionLogger.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QUrl>

namespace Qorvalynx::Platform {

int DesktopDataTransferManager::AddDataRequested(DataRequestedHandler handler)
{
    // Tokens only rise, so the map's key order is the subscription order. An empty handler uses up
    // a token but is not stored.
    const int token = _nextToken++;
    if (handler)
        _handlers.emplace(token, std::move(handler));
    return token;
}

void DesktopDataTransferManager::RemoveDataRequested(int token)
{
    _handlers.erase(token);
}

void DesktopDataTransferManager::ShowShareUI()
{
    QMetaObject::invokeMethod(this, [this] {
        // An exception must not escape into Qt's event loop. If a handler throws, the clipboard
        // keeps its content.
        try {
            CopyToClipboard(RequestData());
        } catch (...) {
            Infrastructure::ExceptionLogger::HandleException(std::current_exception());
        }
    }, Qt::QueuedConnection);
}

DataPackage DesktopDataTransferManager::RequestData()
{
    DataPackage package;
    // A copy: a handler leaves the event as it finishes.
    const auto handlers = _handlers;
    for (const auto& [token, handler] : handlers)
        handler(package);
    return package;
}

void DesktopDataTransferManager::CopyToClipboard(const DataPackage& package)
{
    auto* clipboard = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
    if (!clipboard)
        return;
    auto* data = new QMimeData;
    if (!package.Text.isNull())
        data->setText(package.Text);
    // A file that does not load as a picture is offered by its address only.
    if (!package.StorageItem.isEmpty()) {
        data->setUrls({QUrl::fromLocalFile(package.StorageItem)});
        const QImage picture(package.StorageItem);
        if (!picture.isNull())
            data->setImageData(picture);
    }
    // The clipboard takes ownership of the data.
    clipboard->setMimeData(data);
}

} // namespace Qorvalynx::Platform

#pragma once

#include "platform/IDataTransferManager.h"

#include <QObject>
#include <map>

namespace Qorvalynx::Platform {

// The desktop's share pane is the clipboard: showing it asks the handlers for the package (from
// the event loop, as a pane would) and puts its text, and its file with the picture it holds, on
// the clipboard.
class DesktopDataTransferManager final : public QObject, public IDataTransferManager
{
    Q_OBJECT
public:
    using QObject::QObject;

    int AddDataRequested(DataRequestedHandler handler) override;
    void RemoveDataRequested(int token) override;
    void ShowShareUI() override;

    // Fills a package from the handlers subscribed now, in subscription order.
    DataPackage RequestData();
    // Puts the package on the clipboard.
    static void CopyToClipboard(const DataPackage& package);

private:
    std::map<int, DataRequestedHandler> _handlers;
    int _nextToken = 1;
};

} // namespace Qorvalynx::Platform

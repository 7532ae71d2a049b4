#pragma once

#include <QString>
#include <functional>

namespace Qorvalynx::Platform {

// What one share hands to the receiving application.
struct DataPackage
{
    QString Title;
    QString Description;
    // The plain-text content; null when none was set.
    QString Text;
    // The path of the one file shared with the text; empty when none.
    QString StorageItem;
};

// The share facility of the current view: ShowShareUI opens the platform's share pane, which then
// asks the data-requested handlers to fill its package. Used on the UI thread; handlers run there.
class IDataTransferManager
{
public:
    using DataRequestedHandler = std::function<void(DataPackage& package)>;

    virtual ~IDataTransferManager() = default;

    // Subscribes a handler; returns the token that removes it again.
    virtual int AddDataRequested(DataRequestedHandler handler) = 0;
    virtual void RemoveDataRequested(int token) = 0;
    virtual void ShowShareUI() = 0;
};

} // namespace Qorvalynx::Platform

#pragma once

#include "platform/IDataTransferManager.h"

#include <map>

namespace Qorvalynx::Platform {

// A share pane that opens only on paper: the test asks for the package with RequestData.
class FakeDataTransferManager final : public IDataTransferManager
{
public:
    int AddDataRequested(DataRequestedHandler handler) override
    {
        const int token = _nextToken++;
        _handlers.emplace(token, std::move(handler));
        ++AddCount;
        return token;
    }
    void RemoveDataRequested(int token) override { _handlers.erase(token); }
    void ShowShareUI() override { ++ShowCount; }

    // Asks every subscribed handler to fill one package, as the pane does once it is open.
    DataPackage RequestData()
    {
        DataPackage package;
        const auto handlers = _handlers;
        for (const auto& [token, handler] : handlers)
            handler(package);
        return package;
    }
    int HandlerCount() const { return static_cast<int>(_handlers.size()); }

    int ShowCount = 0;
    int AddCount = 0;

private:
    std::map<int, DataRequestedHandler> _handlers;
    int _nextToken = 1;
};

} // namespace Qorvalynx::Platform

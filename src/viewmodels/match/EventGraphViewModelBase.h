#pragma once

#include "foundation/async/CancellationToken.h"
#include "foundation/mvvm/Brush.h"
#include "foundation/mvvm/ViewModel.h"
#include "viewmodels/ViewModelObjectProperty.h"
#include "viewmodels/match/EventDetailsHeaderViewModel.h"

#include <QCoro/QCoroTask>

#include <memory>

namespace Qorvalynx::API {
class IDataService;
}

namespace Qorvalynx::ViewModels::Items {

// What the live-form and score-graph items share: the captions around the chart taken from the
// event header, and the token source that lets a newer load make an older one drop its answer.
class EventGraphViewModelBase : public Qorvalynx::ViewModels::ViewModel
{
    Q_OBJECT
    QORV_PROPERTY(bool, IsLive)
    QORV_PROPERTY(bool, IsFinished)
    QORV_OBJECT_PROPERTY(Qorvalynx::ViewModels::Items::TeamViewModel, HomeTeam)
    QORV_OBJECT_PROPERTY(Qorvalynx::ViewModels::Items::TeamViewModel, AwayTeam)
    QORV_PROPERTY(QString, LiveFormStartTime)
    QORV_PROPERTY(QString, LiveFormEndStatus)
    QORV_PROPERTY(Qorvalynx::ViewModels::Brush, LiveFormStatusForeground)

public:
    using ViewModel::Update;

    explicit EventGraphViewModelBase(QObject* parent = nullptr);

    // Loads the points; a newer call supersedes a running one.
    virtual QCoro::Task<> Update() = 0;

    QString EventId() const { return _eventId; }

protected:
    // The captions of the header in the context (stored by type); returns the header.
    std::shared_ptr<EventDetailsHeaderViewModel> InitializeCaptions(const std::shared_ptr<ViewModelContext>& context);
    void TakeOverCaptions(EventGraphViewModelBase& other);
    // Cancels the running load and gives the new one its token.
    Async::CancellationToken BeginLoad();

    std::shared_ptr<API::IDataService> _dataService;
    QString _eventId;

private:
    std::shared_ptr<Async::CancellationTokenSource> _updateCancellationTokenSource;
};

} // namespace Qorvalynx::ViewModels::Items

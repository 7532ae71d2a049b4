#pragma once

#include "api/model/LiveFormItem.h"
#include "api/model/ScoreGraphPoint.h"
#include "foundation/async/CancellationToken.h"
#include "foundation/mvvm/Brush.h"
#include "foundation/mvvm/RelayCommand.h"
#include "foundation/mvvm/ViewModel.h"
#include "viewmodels/ViewModelObjectProperty.h"
#include "viewmodels/items/event/EventDetailsHeaderViewModel.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QVariantList>

#include <memory>
#include <optional>

namespace Qorvalynx::API {
class IDataService;
}

namespace Qorvalynx::ViewModels::Items {

// What the live-form and score-graph items share: the captions around the chart taken from the
// event header, and the token source that lets a newer load make an older one drop its answer.
class EventGraphViewModelBase : public ViewModel
{
    Q_OBJECT
    QORV_PROPERTY(bool, IsLive)
    QORV_PROPERTY(bool, IsFinished)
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

// The live-form graph: momentum over the minutes of a match.
class LiveFormViewModel : public EventGraphViewModelBase
{
    Q_OBJECT
    QORV_OBJECT_PROPERTY(Qorvalynx::ViewModels::Items::EventDetailsHeaderViewModel, EventHeader)
    QORV_PROPERTY(bool, IsLiveOrInterrupted)
    Q_PROPERTY(QVariantList LiveFormPoints READ LiveFormPoints NOTIFY DataUpdated)
    Q_PROPERTY(QObject* ShowGraphInfoCommand READ ShowGraphInfoCommandObject NOTIFY ShowGraphInfoCommandChanged)

public:
    using EventGraphViewModelBase::Update;

    explicit LiveFormViewModel(QObject* parent = nullptr);

    void Initialize(const std::shared_ptr<ViewModelContext>& context) override;
    void UpdateCore(ViewModel* other) override;
    QCoro::Task<> Update() override;

    const std::optional<QList<std::shared_ptr<API::Model::LiveFormItem>>>& LiveFormItems() const { return _liveFormItems; }
    // The points as (minute, value) pairs, for the chart.
    QVariantList LiveFormPoints() const;

    // Shows the explanation dialog without waiting for it to close.
    void ShowGraphInfo();
    // A new command on every read.
    std::shared_ptr<Infrastructure::ICommand> ShowGraphInfoCommand();

signals:
    // Raised after new points were stored.
    void DataUpdated();
    void ShowGraphInfoCommandChanged();

private:
    QObject* ShowGraphInfoCommandObject();

    std::optional<QList<std::shared_ptr<API::Model::LiveFormItem>>> _liveFormItems;
    std::shared_ptr<Infrastructure::ICommand> _lastShowGraphInfoCommand;
};

// The score graph: the score difference over the minutes (positive for the home side).
class ScoreGraphViewModel : public EventGraphViewModelBase
{
    Q_OBJECT
    QORV_PROPERTY(QString, CurrentMinute)
    QORV_PROPERTY(int, Quantum)
    Q_PROPERTY(QVariantList ScoreGraphPointList READ ScoreGraphPointList NOTIFY DataUpdated)
    Q_PROPERTY(QVariant MaxStreak READ MaxStreakValue NOTIFY DataUpdated)
    Q_PROPERTY(QVariant BalanceStreak READ BalanceStreakValue NOTIFY DataUpdated)

public:
    using EventGraphViewModelBase::Update;

    explicit ScoreGraphViewModel(QObject* parent = nullptr);

    void Initialize(const std::shared_ptr<ViewModelContext>& context) override;
    void UpdateCore(ViewModel* other) override;
    QCoro::Task<> Update() override;

    const std::optional<QList<std::shared_ptr<API::Model::ScoreGraphPoint>>>& ScoreGraphPoints() const
    {
        return _scoreGraphPoints;
    }
    std::optional<int> MaxStreak() const { return _maxStreak; }
    std::optional<int> BalanceStreak() const { return _balanceStreak; }
    QVariantList ScoreGraphPointList() const;

signals:
    // Raised after new points were stored.
    void DataUpdated();

private:
    QVariant MaxStreakValue() const { return _maxStreak ? QVariant(*_maxStreak) : QVariant(); }
    QVariant BalanceStreakValue() const { return _balanceStreak ? QVariant(*_balanceStreak) : QVariant(); }

    std::optional<QList<std::shared_ptr<API::Model::ScoreGraphPoint>>> _scoreGraphPoints;
    std::optional<int> _maxStreak;
    std::optional<int> _balanceStreak;
};

} // namespace Qorvalynx::ViewModels::Items

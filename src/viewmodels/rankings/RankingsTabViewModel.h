#pragma once

#include "foundation/async/TaskCompletionSource.h"
#include "foundation/infrastructure/IHandle.h"
#include "foundation/mvvm/ItemsTabViewModel.h"
#include "foundation/mvvm/contexts/ContextEnums.h"

namespace Qorvalynx::ViewModels::Tabs {

// The one tab of a rankings page: it waits for the ranking type its page publishes (only the first
// counts), then loads that ranking once, on its first activation: a last-updated line, a column
// header where the sport has one, and the rows in the service's order. It never refreshes.
class RankingsTabViewModel : public Qorvalynx::ViewModels::ItemsTabViewModel, public Infrastructure::IHandle<Contexts::RankingsType>
{
    Q_OBJECT

public:
    using RankingsType = Contexts::RankingsType;

    RankingsTabViewModel();
    ~RankingsTabViewModel() override;

    // Null: the page's PageHeader is the title.
    QString Header() const override { return {}; }

    std::optional<RankingsType> Type() const { return _rankingsType; }

    void Handle(const RankingsType& type) override;

    // Waits for the type, then loads it into Items.
    QCoro::Task<> LoadRankingsAsync();
    // The list of one ranking; null when the service gave nothing.
    virtual QCoro::Task<std::shared_ptr<ViewModelCollection>> LoadRankingsAsync(RankingsType type) = 0;

    // "Last updated" + " " + the time formatted "MMM dd" + ", " + the short time; null for 0 or less.
    static QString LastUpdatedText(qint64 lastUpdate);

protected:
    void OnActivate() override;
    void OnRetry() override;
    void OnClose() override;

    // The last-updated line of rows updated at lastUpdate (none for 0 or less).
    static ViewModelCollection::Item LastUpdatedLine(qint64 lastUpdate);

private:
    void Unsubscribe();

    std::optional<RankingsType> _rankingsType;
    Async::TaskCompletionSource<RankingsType> _waitForMessage;
};

// ATP and WTA.
class TennisRankingsTabViewModel : public Qorvalynx::ViewModels::Tabs::RankingsTabViewModel
{
    Q_OBJECT
public:
    using RankingsTabViewModel::LoadRankingsAsync;
    QCoro::Task<std::shared_ptr<ViewModelCollection>> LoadRankingsAsync(RankingsType type) override;
};

// FIFA and UEFA.
class FootballRankingsTabViewModel : public Qorvalynx::ViewModels::Tabs::RankingsTabViewModel
{
    Q_OBJECT
public:
    using RankingsTabViewModel::LoadRankingsAsync;
    QCoro::Task<std::shared_ptr<ViewModelCollection>> LoadRankingsAsync(RankingsType type) override;
};

// Rugby league and rugby union.
class RugbyRankingsTabViewModel : public Qorvalynx::ViewModels::Tabs::RankingsTabViewModel
{
    Q_OBJECT
public:
    using RankingsTabViewModel::LoadRankingsAsync;
    QCoro::Task<std::shared_ptr<ViewModelCollection>> LoadRankingsAsync(RankingsType type) override;
};

} // namespace Qorvalynx::ViewModels::Tabs

#pragma once

#include <QCoro/QCoroTask>
#include <QPointer>

namespace Qorvalynx::ViewModels::Tabs {

// Runs a tab's load through its RunTaskAsync and marks the tab loaded once the load ended, unless
// the tab is gone by then. The tab and the load travel as parameters, so the coroutine keeps its
// own copies while it waits.
template<typename TTab>
QCoro::Task<> RunFirstLoad(QPointer<TTab> tab, QCoro::Task<> (TTab::*load)())
{
    if (!tab)
        co_return;
    TTab* target = tab.data();
    auto task = target->RunTaskAsync([target, load] { return (target->*load)(); });
    co_await task;
    if (tab)
        tab->SetIsLoaded(true);
}

} // namespace Qorvalynx::ViewModels::Tabs

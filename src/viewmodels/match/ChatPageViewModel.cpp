/*
 * Keeps the first race published to the chat page: the constructor subscribes, and the first
 * message, closing or destruction ends the subscription.
 */
#include "viewmodels/match/ChatPageViewModel.h"

#include "foundation/infrastructure/IEventAggregator.h"
#include "foundation/infrastructure/IoC.h"

namespace Qorvalynx::ViewModels::Pages {

namespace {
void UnsubscribeChatPage(Infrastructure::IHandle<>* page)
{
    Infrastructure::IoC::Resolve<Infrastructure::IEventAggregator>()->Unsubscribe(page);
}
} // namespace

ChatPageViewModel::ChatPageViewModel()
{
    Infrastructure::IoC::Resolve<Infrastructure::IEventAggregator>()->Subscribe(static_cast<Infrastructure::IHandle<>*>(this));
}

ChatPageViewModel::~ChatPageViewModel()
{
    UnsubscribeChatPage(this);
}

void ChatPageViewModel::Handle(const std::shared_ptr<API::Model::FormulaRace>& race)
{
    // Unsubscribing before the race is stored makes this a one-time delivery, so a race published
    // later for another page cannot replace it.
    UnsubscribeChatPage(this);
    _race = race;
}

void ChatPageViewModel::OnClose()
{
    BasePageViewModel::OnClose();
    UnsubscribeChatPage(this);
}

} // namespace Qorvalynx::ViewModels::Pages

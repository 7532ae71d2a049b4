/*
 * Checks the media tab against faked data and share services: which match it loads for, what a
 * reload does to rows already shown, and which text it shares. Each test passes an event to
 * Handle() first, then runs a load or the share command and reads the tab or the fakes.
 */
#include "EventTabsFixture.h"

#include "api/model/EventHighlight.h"
#include "api/model/EventHighlightList.h"
#include "viewmodels/match/MediaTabViewModel.h"

using namespace Qt::StringLiterals;
using namespace Qorvalynx::API::Model;
using Qorvalynx::Async::WaitFor;
using Qorvalynx::ViewModels::Tabs::MediaTabViewModel;

namespace {

std::shared_ptr<EventHighlightList> Highlights(int count)
{
    auto list = std::make_shared<EventHighlightList>();
    for (int i = 0; i < count; ++i) {
        auto highlight = std::make_shared<EventHighlight>();
        highlight->Id = i + 1;
        highlight->Title = u"Goal"_s;
        list->append(highlight);
    }
    return list;
}

class MediaTabTest : public EventTabsTesting::EventTabsFixture
{
};

} // namespace

TEST_F(MediaTabTest, RefreshKeepsTheShownRowsAndAFailureKeepsTheList)
{
    MediaTabViewModel tab;
    // The first event handled stays the tab's match: after 8 and then 9, the request still carries
    // 8.
    tab.Handle(MakeEvent(8));
    tab.Handle(MakeEvent(9));
    data->GetEventHighlightsAsyncValue = Highlights(0);
    WaitFor(tab.LoadMediaAsync());
    ASSERT_NE(tab.Items(), nullptr);
    EXPECT_EQ(tab.Items()->Count(), 0);
    EXPECT_EQ(data->Calls.last().second, QStringList { u"8"_s });

    data->GetEventHighlightsAsyncValue = Highlights(2);
    WaitFor(tab.LoadMediaAsync());
    ASSERT_EQ(tab.Items()->Count(), 2);
    auto first = tab.Items()->At(0);
    WaitFor(tab.LoadMediaAsync());
    EXPECT_EQ(tab.Items()->At(0), first);

    // Null stands for a failed request; unlike the empty list above, it must leave both rows in
    // place.
    data->GetEventHighlightsAsyncValue = nullptr;
    WaitFor(tab.LoadMediaAsync());
    EXPECT_EQ(tab.Items()->Count(), 2);
}

TEST_F(MediaTabTest, SharingLinksTheMatchPageOrTheSiteRoot)
{
    MediaTabViewModel tab;
    auto event = MakeEvent(8);
    tab.Handle(event);
    tab.ShareCommand()->Execute();
    // Set after Handle() took the event, so the tab has to read WebUrl when the command runs.
    event->WebUrl = u"/match/home-away/8"_s;
    tab.ShareCommand()->Execute();
    ASSERT_EQ(share->shared.size(), 2u);
    EXPECT_EQ(share->shared[0].title, u"qorvalynx.example"_s);
    EXPECT_EQ(share->shared[0].text, u"http://www.qorvalynx.example/ MEDIA\n"_s + event->ToString() + u"\nhttp://www.qorvalynx.example/"_s);
    EXPECT_TRUE(share->shared[0].text.endsWith(u"\nhttp://www.qorvalynx.example/"_s));
    EXPECT_TRUE(share->shared[1].text.endsWith(u"\nhttp://www.qorvalynx.example/match/home-away/8"_s));
    EXPECT_TRUE(share->shared[1].withScreenshot);
}

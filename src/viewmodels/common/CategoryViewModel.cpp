/*
 * Fills a category row from its model and passes favourites messages on to the rows grouped under
 * it. A category handles such a message by forwarding it to its own group, so it travels down
 * level by level. Count texts are prepared here, so the view only joins them.
 */
#include "viewmodels/common/CategoryViewModel.h"

#include "localization/LookupTables.h"
#include "viewmodels/common/ItemServices.h"

#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

namespace Qorvalynx::ViewModels::Items {

void ForwardFavoritesMessage(ViewModelCollection* group, const Helpers::FavoritesHelper::FavoritesChangedMessage& message)
{
    if (!group)
        return;
    // The lambda may run later than this call, when the group could already be gone; the guard
    // then reads as null.
    QPointer<ViewModelCollection> guarded(group);
    // The list is read on its own thread; the items are handed the message on the thread pool.
    QMetaObject::invokeMethod(group, [guarded, message] {
        if (!guarded || guarded->Count() == 0)
            return;
        ViewModelCollection::Items snapshot = guarded->ItemList();
        // Nobody waits for the result, so Handle runs on a pool thread at some time after this
        // function has returned.
        [[maybe_unused]] auto running = QtConcurrent::run([snapshot = std::move(snapshot), message] {
            for (const auto& item : snapshot) {
                if (auto* handler = dynamic_cast<Infrastructure::IHandle<Helpers::FavoritesHelper::FavoritesChangedMessage>*>(item.get()))
                    handler->Handle(message);
            }
        });
    });
}

void CategoryViewModel::Initialize(const ContextPtr&)
{
    const auto category = Model();
    if (!category)
        return;
    SetName(Localization::StringResources::LocalizedCategoryNames().Get(category->Name));
    const bool hasEvents = category->TotalEvents > 0;
    // Live events count only when the total is above zero.
    const bool hasLive = hasEvents && category->LiveEvents > 0;
    SetHasNumberOfLiveEvents(hasLive);
    if (hasLive)
        SetNumberOfLiveEvents(QString::number(category->LiveEvents));
    SetHasNumberOfTotalEvents(hasEvents);
    // With 3 live of 12 the two texts are "3" and " / 12"; with none live the total is plain "12".
    if (hasEvents)
        SetNumberOfTotalEvents(hasLive ? QStringLiteral(" / ") + QString::number(category->TotalEvents)
                                       : QString::number(category->TotalEvents));
    SetHasVideos(category->TotalVideos > 0 || category->TotalStreamVideos > 0);
    SetHasEventPlayerStatistics(category->TotalEventPlayerStatistics > 0);
    SetFlagUri(ItemServices::FlagUri(category->Flag));
}

void CategoryViewModel::UpdateCore(ModelWrapper<API::Model::Category>* other)
{
    // Expansion, loading state and group items are not copied, so a refresh leaves an opened
    // category as it was.
    auto* item = dynamic_cast<CategoryViewModel*>(other);
    if (!item)
        return;
    SetName(item->Name());
    SetHasNumberOfLiveEvents(item->HasNumberOfLiveEvents());
    SetNumberOfLiveEvents(item->NumberOfLiveEvents());
    SetHasNumberOfTotalEvents(item->HasNumberOfTotalEvents());
    SetNumberOfTotalEvents(item->NumberOfTotalEvents());
    SetHasVideos(item->HasVideos());
    SetHasEventPlayerStatistics(item->HasEventPlayerStatistics());
    SetFlagUri(item->FlagUri());
}

} // namespace Qorvalynx::ViewModels::Items

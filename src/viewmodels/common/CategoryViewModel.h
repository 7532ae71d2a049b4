/*
 * Declares the category row and the expandable behaviour it shares with other rows through a
 * macro. The macro supplies the getters and setters for the expanded and loading flags, the child
 * collection and the favourites handler, which forwards to that collection. The flags are stored
 * by property name, so the strings in the macro must match the declared properties. Its text ends
 * in a private section, so a class using it must open a new access section before declaring public
 * members.
 */
#pragma once

#include "api/model/Category.h"
#include "data/favorites/FavoritesHelper.h"
#include "foundation/infrastructure/IHandle.h"
#include "foundation/mvvm/BaseTabViewModel.h"
#include "foundation/mvvm/ItemCapabilities.h"
#include "foundation/mvvm/ViewModel.h"
#include "foundation/mvvm/ViewModelCollection.h"

namespace Qorvalynx::ViewModels::Items {

// Hands a favourites message to the items of a group that handle it, on the thread pool, over a
// snapshot of the group taken on the group's own thread (the owning list may change it meanwhile).
void ForwardFavoritesMessage(ViewModelCollection* group, const Helpers::FavoritesHelper::FavoritesChangedMessage& message);

// The expandable parts shared by the category and pinned-leagues items.
#define QORV_EXPANDABLE_ITEM_MEMBERS                                                                  \
public:                                                                                               \
    bool IsExpanded() const override { return GetPropertyValue<bool>(QStringLiteral("IsExpanded")); } \
    void SetIsExpanded(const bool& value) override { SetPropertyValue<bool>(value, QStringLiteral("IsExpanded")); } \
    bool IsLoading() const override { return GetPropertyValue<bool>(QStringLiteral("IsLoading")); }   \
    void SetIsLoading(const bool& value) override { SetPropertyValue<bool>(value, QStringLiteral("IsLoading")); } \
    ViewModelCollection* GroupItems() const override { return _groupItems; }                          \
    bool CanSelect() const override { return true; }                                                  \
    void OnSelected() override {}                                                                     \
    void Handle(const Helpers::FavoritesHelper::FavoritesChangedMessage& message) override            \
    {                                                                                                 \
        ForwardFavoritesMessage(_groupItems, message);                                                \
    }                                                                                                 \
                                                                                                      \
private:                                                                                              \
    ViewModelCollection* _groupItems = new ViewModelCollection(this);

// A country or other category of competitions: expandable, with its live and total counts.
class CategoryViewModel : public ModelWrapper<API::Model::Category>,
                          public IExpandableItem,
                          public ISelectable,
                          public Infrastructure::IHandle<Helpers::FavoritesHelper::FavoritesChangedMessage>
{
    Q_OBJECT
    QORV_PROPERTY(QString, Name)
    QORV_PROPERTY(bool, HasNumberOfLiveEvents)
    QORV_PROPERTY(QString, NumberOfLiveEvents)
    QORV_PROPERTY(bool, HasNumberOfTotalEvents)
    QORV_PROPERTY(QString, NumberOfTotalEvents)
    QORV_PROPERTY(bool, HasVideos)
    QORV_PROPERTY(bool, HasEventPlayerStatistics)
    QORV_PROPERTY(QString, FlagUri)
    Q_PROPERTY(bool IsExpanded READ IsExpanded WRITE SetIsExpanded NOTIFY IsExpandedChanged)
    Q_PROPERTY(bool IsLoading READ IsLoading WRITE SetIsLoading NOTIFY IsLoadingChanged)
    Q_PROPERTY(QObject* GroupItems READ GroupItems CONSTANT)
    QORV_EXPANDABLE_ITEM_MEMBERS

public:
    using ModelWrapper::Initialize;
    using ModelWrapper::UpdateCore;
    using ModelWrapper::ModelWrapper;

    // Works from the model alone and ignores the context argument; without a model the properties
    // stay as they were. The using declaration above keeps the base overloads visible, which this
    // override would otherwise hide.
    void Initialize(const ContextPtr& context) override;
    // Takes over the display values of another category row, and does nothing when the argument is
    // of a different type.
    void UpdateCore(ModelWrapper<API::Model::Category>* other) override;

signals:
    // Named by the NOTIFY clause of IsExpanded. The shared macro brings the accessors but no
    // signals, so a class that declares these properties has to declare the signals as well.
    void IsExpandedChanged();
    // The same holds for IsLoading: removing this signal would break the property declaration,
    // since moc checks that the NOTIFY signal exists.
    void IsLoadingChanged();
};

} // namespace Qorvalynx::ViewModels::Items

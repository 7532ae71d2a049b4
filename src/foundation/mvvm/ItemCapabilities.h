#pragma once

#include "foundation/mvvm/RelayCommand.h"

namespace Qorvalynx::ViewModels {

class ViewModelCollection;

// An item that opens into a group of rows below it (a category, the pinned leagues, a group of
// matches). The owning list fills GroupItems and sets the two flags.
class IExpandableItem
{
public:
    virtual ~IExpandableItem() = default;
    virtual bool IsExpanded() const = 0;
    virtual void SetIsExpanded(const bool& value) = 0;
    virtual bool IsLoading() const = 0;
    virtual void SetIsLoading(const bool& value) = 0;
    virtual ViewModelCollection* GroupItems() const = 0;
};

// An item the user can follow (a team, a competition, a player).
class IFollowable
{
public:
    virtual ~IFollowable() = default;
    virtual bool IsFollowing() const = 0;
    virtual void SetIsFollowing(const bool& value) = 0;
    virtual Infrastructure::ICommand* FollowCommand() const = 0;
    virtual Infrastructure::ICommand* UnfollowCommand() const = 0;
};

// An item the user can pin to the top of the lists (a competition).
class IPinnable
{
public:
    virtual ~IPinnable() = default;
    virtual bool IsPinned() const = 0;
    virtual Infrastructure::ICommand* PinCommand() const = 0;
    virtual Infrastructure::ICommand* UnpinCommand() const = 0;
};

} // namespace Qorvalynx::ViewModels

/*
 * Holds the following state and both commands and forwards them to a button that exists only once
 * the template is applied. Setters store the value first and forward it if the button is there;
 * OnApplyTemplate and OnLoaded bring a new button up to date with what was set before.
 */
#include "views/common/FollowView.h"
#include "views/common/FollowButton.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::Views {

FollowView::FollowView(QQuickItem* parent) : Controls::TemplatedControl(parent) {}

QUrl FollowView::DefaultTemplateUrl() const
{
    return QUrl(u"qrc:/Qorvalynx/Views/common/FollowViewTemplate.qml"_s);
}

void FollowView::SetIsFollowing(bool value)
{
    if (_isFollowing == value)
        return;
    _isFollowing = value;
    emit IsFollowingChanged();
    UpdateText();
    if (_followButton)
        _followButton->SetIsFollowing(value);
}

void FollowView::SetFollowCommand(QObject* command)
{
    if (_followCommand == command)
        return;
    _followCommand = command;
    emit CommandsChanged();
    if (_followButton)
        _followButton->SetFollowCommand(command);
}

void FollowView::SetUnfollowCommand(QObject* command)
{
    if (_unfollowCommand == command)
        return;
    _unfollowCommand = command;
    emit CommandsChanged();
    if (_followButton)
        _followButton->SetUnfollowCommand(command);
}

void FollowView::UpdateText()
{
    // Without the text part the call does nothing; OnLoaded repeats it once the view is shown.
    if (_textBlock)
        _textBlock->setProperty("text", _isFollowing ? _followingText : _followText);
}

void FollowView::OnApplyTemplate()
{
    _textBlock = GetTemplateChild(TextBlockPartName, "QQuickText");
    _followButton = GetTemplateChildAs<FollowButton>(FollowButtonPartName);
    if (_followButton)
        _followButton->SetIsFollowing(_isFollowing);
    // If the view is already in a window, the scene change has passed and will not deliver the
    // caption and commands to the new parts, so it is done here. Otherwise itemChange does it
    // later.
    if (window())
        OnLoaded();
}

void FollowView::itemChange(ItemChange change, const ItemChangeData& data)
{
    Controls::TemplatedControl::itemChange(change, data);
    if (change == ItemSceneChange && data.window)
        OnLoaded();
}

void FollowView::OnLoaded()
{
    UpdateText();
    if (_followButton) {
        _followButton->SetFollowCommand(_followCommand);
        _followButton->SetUnfollowCommand(_unfollowCommand);
    }
}

} // namespace Qorvalynx::Views

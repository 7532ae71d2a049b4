/*
 * Keeps the button's caption, colours, border and mark in step with the following state and picks
 * the command a click runs. SetIsFollowing is the route by which the look changes: it stores the
 * state, announces it and then recomputes the look. Entering a window triggers the optional
 * one-time fade.
 */
#include "views/common/FollowButton.h"

#include "controls/CommandHelper.h"
#include "foundation/resources/Constants.h"
#include "localization/Strings.h"

#include <QCoreApplication>
#include <QPropertyAnimation>

using namespace Qt::StringLiterals;

namespace Qorvalynx::Views {

namespace {

QString DefaultFollowStatus()
{
    // Looked up once, for the first button, and reused by later ones. A change of state asks for
    // the caption afresh.
    static const QString text = Localization::Strings::FOLLOW();
    return text;
}

} // namespace

// Sets the look of the not-following state by hand, since SetIsFollowing(false) on a new button
// returns early and would not compute it.
FollowButton::FollowButton(QQuickItem* parent)
    : Controls::ButtonBase(parent),
      _status(DefaultFollowStatus()),
      _background(Resources::Constants::QorvalynxWhiteBrush().Color),
      _foreground(Resources::Constants::QorvalynxBlue16Brush().Color)
{
}

QUrl FollowButton::DefaultTemplateUrl() const
{
    return QUrl(u"qrc:/Qorvalynx/Views/common/FollowButtonTemplate.qml"_s);
}

void FollowButton::SetIsFollowing(bool value)
{
    if (_isFollowing == value)
        return;
    _isFollowing = value;
    emit IsFollowingChanged();
    OnIsFollowingChanged();
}

void FollowButton::SetFollowCommand(QObject* command)
{
    if (_followCommand == command)
        return;
    _followCommand = command;
    emit CommandsChanged();
}

void FollowButton::SetUnfollowCommand(QObject* command)
{
    if (_unfollowCommand == command)
        return;
    _unfollowCommand = command;
    emit CommandsChanged();
}

void FollowButton::SetStatus(const QString& status)
{
    if (_status == status)
        return;
    _status = status;
    emit StatusChanged();
}

// Replaces a status set from outside with the standard caption. StatusChanged fires midway, before
// the foreground, margin and mark are updated; LookChanged comes last, when all of them agree.
void FollowButton::OnIsFollowingChanged()
{
    const auto& blue = Resources::Constants::QorvalynxBlue16Brush().Color;
    const auto& white = Resources::Constants::QorvalynxWhiteBrush().Color;
    _background = _isFollowing ? blue : white;
    _borderThickness = _isFollowing ? 0.0 : 1.0;
    SetStatus(_isFollowing ? Localization::Strings::FOLLOWING() : Localization::Strings::FOLLOW());
    _foreground = _isFollowing ? white : blue;
    _textRightMargin = _isFollowing ? 0.0 : 6.0;
    _imageVisible = _isFollowing;
    emit LookChanged();
}

void FollowButton::OnClick()
{
    Controls::CommandHelper::TryExecute(_isFollowing ? _unfollowCommand : _followCommand, QVariant());
}

void FollowButton::itemChange(ItemChange change, const ItemChangeData& data)
{
    Controls::ButtonBase::itemChange(change, data);
    // The scene change is also reported when the item leaves its window, with a null window, and
    // that must not count as being shown.
    if (change == ItemSceneChange && data.window)
        OnLoaded();
}

void FollowButton::OnLoaded()
{
    if (_firstTimeLoaded && _fadeInOnLoaded)
        FadeIn();
    // Cleared even when no fade ran, so turning fadeInOnLoaded on after the first showing has no
    // effect on later ones.
    _firstTimeLoaded = false;
}

void FollowButton::FadeIn()
{
    auto* fade = new QPropertyAnimation(this, "opacity", this);
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    fade->setDuration(static_cast<int>(FadeInDuration.count()));
    // The animation deletes itself at its end; as a child of the button it also goes if the button
    // is destroyed sooner.
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace Qorvalynx::Views

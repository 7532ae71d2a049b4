#pragma once

#include "controls/TemplatedControl.h"

#include <QPointer>

namespace Qorvalynx::Views {

class FollowButton;

// A caption beside a follow button. The caption is the following text while following, else the
// follow text; the state and the two commands are passed on to the inner button. The caption is
// refreshed by a change of isFollowing and whenever the view is shown, not by a change of the
// texts alone. Parts: "TextBlock" (a Text) and "FollowButton".
class FollowView : public Qorvalynx::Controls::TemplatedControl
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isFollowing READ IsFollowing WRITE SetIsFollowing NOTIFY IsFollowingChanged)
    Q_PROPERTY(QString followText MEMBER _followText NOTIFY TextsChanged)
    Q_PROPERTY(QString followingText MEMBER _followingText NOTIFY TextsChanged)
    Q_PROPERTY(QObject* followCommand READ FollowCommand WRITE SetFollowCommand NOTIFY CommandsChanged)
    Q_PROPERTY(QObject* unfollowCommand READ UnfollowCommand WRITE SetUnfollowCommand NOTIFY CommandsChanged)
public:
    static inline const QString TextBlockPartName = QStringLiteral("TextBlock");
    static inline const QString FollowButtonPartName = QStringLiteral("FollowButton");

    explicit FollowView(QQuickItem* parent = nullptr);

    bool IsFollowing() const { return _isFollowing; }
    void SetIsFollowing(bool value);
    QObject* FollowCommand() const { return _followCommand; }
    void SetFollowCommand(QObject* command);
    QObject* UnfollowCommand() const { return _unfollowCommand; }
    void SetUnfollowCommand(QObject* command);

    void UpdateText();
    FollowButton* InnerButton() const { return _followButton; }
    QQuickItem* TextBlockPart() const { return _textBlock; }

signals:
    void IsFollowingChanged();
    void TextsChanged();
    void CommandsChanged();

protected:
    QUrl DefaultTemplateUrl() const override;
    void OnApplyTemplate() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void OnLoaded();

    bool _isFollowing = false;
    QString _followText;
    QString _followingText;
    QPointer<QObject> _followCommand;
    QPointer<QObject> _unfollowCommand;
    QPointer<QQuickItem> _textBlock;
    QPointer<FollowButton> _followButton;
};

} // namespace Qorvalynx::Views

#pragma once

#include "controls/buttons/ButtonBase.h"

#include <QColor>
#include <QPointer>

namespace Qorvalynx::Views {

// A push button that says "follow" or "following" and, when pressed, runs the unfollow command
// while following and the follow command otherwise (asked and run with no parameter). It never
// changes IsFollowing itself: the bound value does, and drives the look (colours, border, caption
// and the followed mark). With fadeInOnLoaded it fades in the first time it is shown.
class FollowButton : public Qorvalynx::Controls::ButtonBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isFollowing READ IsFollowing WRITE SetIsFollowing NOTIFY IsFollowingChanged)
    Q_PROPERTY(bool fadeInOnLoaded MEMBER _fadeInOnLoaded NOTIFY FadeInOnLoadedChanged)
    Q_PROPERTY(QObject* followCommand READ FollowCommand WRITE SetFollowCommand NOTIFY CommandsChanged)
    Q_PROPERTY(QObject* unfollowCommand READ UnfollowCommand WRITE SetUnfollowCommand NOTIFY CommandsChanged)
    Q_PROPERTY(QString status READ Status WRITE SetStatus NOTIFY StatusChanged)
    Q_PROPERTY(QColor background READ Background NOTIFY LookChanged)
    Q_PROPERTY(QColor foreground READ Foreground NOTIFY LookChanged)
    Q_PROPERTY(double borderThickness READ BorderThickness NOTIFY LookChanged)
    Q_PROPERTY(double textLeftMargin READ TextLeftMargin NOTIFY LookChanged)
    Q_PROPERTY(double textRightMargin READ TextRightMargin NOTIFY LookChanged)
    Q_PROPERTY(bool imageVisible READ ImageVisible NOTIFY LookChanged)
public:
    static constexpr std::chrono::milliseconds FadeInDuration{700};

    explicit FollowButton(QQuickItem* parent = nullptr);

    bool IsFollowing() const { return _isFollowing; }
    void SetIsFollowing(bool value);
    QObject* FollowCommand() const { return _followCommand; }
    void SetFollowCommand(QObject* command);
    QObject* UnfollowCommand() const { return _unfollowCommand; }
    void SetUnfollowCommand(QObject* command);
    QString Status() const { return _status; }
    void SetStatus(const QString& status);

    QColor Background() const { return _background; }
    QColor Foreground() const { return _foreground; }
    double BorderThickness() const { return _borderThickness; }
    double TextLeftMargin() const { return 6.0; }
    double TextRightMargin() const { return _textRightMargin; }
    bool ImageVisible() const { return _imageVisible; }

    void FadeIn();

signals:
    void IsFollowingChanged();
    void FadeInOnLoadedChanged();
    void CommandsChanged();
    void StatusChanged();
    void LookChanged();

protected:
    QUrl DefaultTemplateUrl() const override;
    void OnClick() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void OnIsFollowingChanged();
    void OnLoaded();

    bool _isFollowing = false;
    bool _fadeInOnLoaded = false;
    bool _firstTimeLoaded = true;
    QPointer<QObject> _followCommand;
    QPointer<QObject> _unfollowCommand;
    QString _status;
    QColor _background;
    QColor _foreground;
    double _borderThickness = 1.0;
    double _textRightMargin = 6.0;
    bool _imageVisible = false;
};

} // namespace Qorvalynx::Views

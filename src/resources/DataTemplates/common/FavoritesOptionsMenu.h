#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace Qorvalynx::ViewModels::Items {
class EventViewModel;
}

namespace Qorvalynx::Resources {

// One tappable row of the favourites options flyout: a text, a picture (with an optional
// placeholder that also stands in when the picture fails) and the command a tap runs.
class FavoritesOptionRow : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString text READ Text CONSTANT)
    Q_PROPERTY(QUrl imageSource READ ImageSource CONSTANT)
    Q_PROPERTY(QUrl placeholderSource READ PlaceholderSource CONSTANT)
    Q_PROPERTY(bool hasPlaceholder READ HasPlaceholder CONSTANT)
    Q_PROPERTY(bool animate READ Animate CONSTANT)
    Q_PROPERTY(QObject* command READ Command CONSTANT)
public:
    FavoritesOptionRow(QString text, QUrl image, QUrl placeholder, QObject* command, bool animate, QObject* parent);

    QString Text() const { return _text; }
    QUrl ImageSource() const { return _image; }
    QUrl PlaceholderSource() const { return _placeholder; }
    bool HasPlaceholder() const { return !_placeholder.isEmpty(); }
    bool Animate() const { return _animate; }
    QObject* Command() const { return _command; }

private:
    QString _text;
    QUrl _image;
    QUrl _placeholder;
    QPointer<QObject> _command;
    bool _animate;
};

// The content of the favourites options flyout of an event row, decided when it is built: what
// the match is followed through (its home team, its away team, its league) with a heading and one
// row per followed side or league that opens its page; or, for a match followed by itself, a row
// that removes it from the favourites. Then, in both cases, a row that mutes the match. Every row
// asks the flyout to close (closeRequested) before it acts.
class FavoritesOptionsMenu : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString heading READ Heading CONSTANT)
    Q_PROPERTY(bool hasHeading READ HasHeading CONSTANT)
    Q_PROPERTY(QList<QObject*> entries READ Entries CONSTANT)
    Q_PROPERTY(QObject* muteEntry READ MuteEntry CONSTANT)
public:
    // Null when the row is not an event row.
    static FavoritesOptionsMenu* Create(QObject* eventRow, QObject* parent);

    QString Heading() const { return _heading; }
    bool HasHeading() const { return !_heading.isEmpty(); }
    // The rows above the separator, in order.
    QList<QObject*> Entries() const;
    QObject* MuteEntry() const { return _muteEntry; }
    const QList<FavoritesOptionRow*>& EntryRows() const { return _entries; }

signals:
    void closeRequested();

private:
    explicit FavoritesOptionsMenu(QObject* parent) : QObject(parent) {}
    // A command that first closes the flyout, then acts.
    QObject* MakeCommand(std::function<void()> action);

    QString _heading;
    QList<FavoritesOptionRow*> _entries;
    FavoritesOptionRow* _muteEntry = nullptr;
    // The team and league items the rows open; kept for the flyout's life.
    QList<std::shared_ptr<QObject>> _items;
    QPointer<ViewModels::Items::EventViewModel> _event;
};

// The code of the event row templates: the favourites button's second state opens the options
// flyout left of the button.
class EventTemplates : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    static inline const QString FlyoutUrl =
        QStringLiteral("qrc:/Qorvalynx/Resources/DataTemplates/common/FavoritesOptionsFlyout.qml");

    // The flyout's content for the event row (owned by the flyout), or null when the row is not an
    // event row.
    Q_INVOKABLE static QObject* CreateFavoritesOptionsMenu(QObject* flyout, QObject* eventRow);
    // Opens the flyout for a tap on a row's favourites button in its second state and returns it;
    // does nothing (null) when the sender is not a three-state button or the row is not an event
    // row.
    Q_INVOKABLE QObject* FavoritesButton_OnState2Tap(QObject* sender, QObject* eventRow);
    // Opens the flyout of the event row left of the target (any visual item on screen, such as the
    // match page's command-bar button) and returns it; null when the target is not on screen or the
    // row is not an event row.
    Q_INVOKABLE QObject* OpenFavoritesOptions(QObject* target, QObject* eventRow);

    // What a screen reader says for an event row, in the catalogue's words: each side with its
    // score (or the two sides when nothing is scored yet), then the status texts, a running clock
    // as its minute ("Rovers 2, United 1, minute 67"). Empty parts are left out.
    // A side's red cards follow its name: `homeRedCards` and `awayRedCards` are "" for none, "1" for
    // one card, else the count the row shows ("x3"). `outcome` is the result mark a team's match row
    // shows ("W", "D", "L"), said last; "" for none.
    Q_INVOKABLE static QString AccessibleRowName(const QString& homeName, const QString& homeScore, const QString& awayName,
                                                 const QString& awayScore, const QString& upperStatus, const QString& lowerStatus,
                                                 const QString& homeRedCards = {}, const QString& awayRedCards = {},
                                                 const QString& outcome = {});
};

} // namespace Qorvalynx::Resources

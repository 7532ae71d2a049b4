/*
 * Prepares a highlight row and carries out its selection. Initialize picks the badge from the
 * media type, works out the age text and asks the repository whether the item was already watched.
 * Selecting a news item opens it at once, while other kinds wait for the user to accept a
 * disclaimer; both ways end in OpenAndMarkAsWatched, which updates the row and records the item.
 * UpdateCore copies finished values, so it needs no second repository lookup.
 */
#include "viewmodels/common/EventHighlightViewModel.h"

#include "data/repositories/IUnitOfWork.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/helpers/Launchers.h"
#include "foundation/infrastructure/IClock.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/resources/Constants.h"
#include "localization/Strings.h"
#include "services/dialogs/IDialogService.h"

#include <QPointer>

#include <cmath>

using namespace Qt::StringLiterals;

namespace Qorvalynx::ViewModels::Items {

using Infrastructure::IoC;
using Localization::Strings;
using Resources::Constants;

namespace {

// Empty text becomes a default QUrl, which is not valid; that is how CanSelect and OnSelectedAsync
// recognise a highlight without an address.
QUrl HighlightAddress(const QString& text)
{
    return text.isEmpty() ? QUrl() : QUrl(text);
}

// "now", "n minutes ago", "n hours ago", "n days ago" for an age in seconds.
QString HighlightAgeText(qint64 ageSeconds)
{
    // The sign is dropped, so a timestamp slightly ahead of the clock still gives a positive age.
    const double hours = std::abs(double(ageSeconds) / 3600.0);
    if (hours == 0)
        return Strings::HighlightsNow();
    if (hours < 1) {
        // Fractions are cut off, not rounded: 150 seconds are 2.5 minutes and read as 2 minutes.
        const qint64 minutes = qint64(hours * 60);
        return (minutes == 1 ? Strings::HighlightsMinuteAgo() : Strings::HighlightsMinutesAgo()).arg(minutes);
    }
    // For example, 5400 seconds are 1.5 hours and use the singular text with 1; 90000 seconds are
    // 25 hours and fall through to 1 day.
    if (hours < 24) {
        const qint64 whole = qint64(hours);
        return (whole == 1 ? Strings::HighlightsHourAgo() : Strings::HighlightsHoursAgo()).arg(whole);
    }
    const qint64 days = qint64(hours / 24);
    return (days == 1 ? Strings::HighlightsDayAgo() : Strings::HighlightsDaysAgo()).arg(days);
}

} // namespace

EventHighlightViewModel::EventHighlightViewModel(QObject* parent)
    : ModelWrapper(parent)
{
    // These four start out collapsed, so a row without a model shows no badge and no watched text.
    for (const auto* name : {"WatchedTextVisibility", "PlayImageVisibility", "QorvalynxNewsImageVisibility", "Bet365ImageVisibility"})
        SetPropertyValue<Visibility>(Visibility::Collapsed, QString::fromLatin1(name));
}

void EventHighlightViewModel::Initialize(const ContextPtr&)
{
    const auto highlight = Model();
    if (!highlight)
        return;
    SetTitle(highlight->Title);
    SetSubtitle(highlight->Subtitle);
    SetUrl(HighlightAddress(highlight->Url));

    // This kind has its own badge and leaves the thumbnail unset.
    if (highlight->MediaType == Bet365MediaType) {
        SetPlayImageVisibility(Visibility::Collapsed);
        SetQorvalynxNewsImageVisibility(Visibility::Collapsed);
        SetBet365ImageVisibility(Visibility::Visible);
    } else {
        const QUrl thumbnail = HighlightAddress(highlight->ThumbnailUrl);
        SetThumbnailUrl(thumbnail);
        SetBet365ImageVisibility(Visibility::Collapsed);
        const int kind = highlight->MediaType;
        SetPlayImageVisibility(kind == VideoMediaType || kind == NewsVideoMediaType ? Visibility::Visible : Visibility::Collapsed);
        // The news image stands in for a missing picture, so a news item with a thumbnail does not
        // show it.
        SetQorvalynxNewsImageVisibility(kind == NewsMediaType && thumbnail.isEmpty() ? Visibility::Visible : Visibility::Collapsed);
    }

    // A mobile stream shows a fixed text in place of its age.
    if (highlight->IsMobileStream) {
        SetInfo(Strings::HighlightsBet365Info());
    } else {
        const QDateTime now = IoC::Resolve<Infrastructure::IClock>()->UtcNow();
        SetInfo(HighlightAgeText(now.toSecsSinceEpoch() - highlight->CreatedAtTimestamp));
    }

    // One lookup decides both brushes and the watched text, so they cannot disagree.
    const bool watched = IoC::Resolve<Repositories::IUnitOfWork>()->WatchedVideosRepository()->Exists(highlight);
    const Brush& foreground = watched ? Constants::QorvalynxBlack80Brush() : Constants::QorvalynxBlack40Brush();
    SetTitleForeground(foreground);
    SetSubtitleForeground(foreground);
    SetWatchedTextVisibility(watched ? Visibility::Visible : Visibility::Collapsed);
}

void EventHighlightViewModel::UpdateCore(ModelWrapper<API::Model::EventHighlight>* other)
{
    auto* item = dynamic_cast<EventHighlightViewModel*>(other);
    if (!item)
        return;
    SetTitle(item->Title());
    SetSubtitle(item->Subtitle());
    SetThumbnailUrl(item->ThumbnailUrl());
    SetUrl(item->Url());
    SetInfo(item->Info());
    SetTitleForeground(item->TitleForeground());
    SetSubtitleForeground(item->SubtitleForeground());
    SetWatchedTextVisibility(item->WatchedTextVisibility());
    SetPlayImageVisibility(item->PlayImageVisibility());
    SetQorvalynxNewsImageVisibility(item->QorvalynxNewsImageVisibility());
    SetBet365ImageVisibility(item->Bet365ImageVisibility());
}

// The selection interface is synchronous, so the coroutine is started here and runs on without
// being awaited.
void EventHighlightViewModel::OnSelected()
{
    Async::Detach(OnSelectedAsync());
}

QCoro::Task<> EventHighlightViewModel::OnSelectedAsync()
{
    const auto highlight = Model();
    if (!Url().isValid() || !highlight)
        co_return;
    // News needs no disclaimer and is opened directly.
    if (highlight->MediaType == NewsMediaType || highlight->MediaType == NewsVideoMediaType) {
        OpenAndMarkAsWatched();
        co_return;
    }
    const QString message = u"%1\n\n%2\n"_s.arg(Strings::DisclaimerMessageVideoDisclaimerSubheader1(),
        highlight->IsMobileStream ? Strings::HighlightsStreamDisclaimer() : Strings::HighlightsVideoDisclaimer());
    // The row may be deleted while the dialog is open, so the callback goes through a guarded
    // pointer and not through this.
    QPointer<EventHighlightViewModel> self(this);
    auto dialogs = IoC::Resolve<Services::IDialogService>();
    auto shown = dialogs->ShowMessageDialog(Strings::HighlightsDisclaimerHeader(), message, Strings::ButtonContinueText(),
        [self] {
            if (self)
                self->OpenAndMarkAsWatched();
        },
        Strings::ButtonCancelText(), [] {});
    // Nothing after this point touches the row, which may no longer exist when the dialog is
    // closed. Cancelling opens nothing and records nothing.
    co_await std::move(shown);
}

void EventHighlightViewModel::OpenAndMarkAsWatched()
{
    // Opening is started and not awaited; the launcher's failure is not reported.
    Async::Detach(Helpers::Launchers::LaunchUriAsync(Url()));
    // The row is changed by hand to the look Initialize gives a watched item, so it is right
    // without being rebuilt.
    SetSubtitleForeground(Constants::QorvalynxBlack80Brush());
    SetTitleForeground(Constants::QorvalynxBlack80Brush());
    SetWatchedTextVisibility(Visibility::Visible);
    if (const auto highlight = Model())
        IoC::Resolve<Repositories::IUnitOfWork>()->WatchedVideosRepository()->Add({highlight});
}

} // namespace Qorvalynx::ViewModels::Items

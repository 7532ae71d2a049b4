/*
 * Shows the time left until a date, or an alternative text when the date has passed or is invalid.
 * Changes of date, text or template and the timer's ticks all lead to UpdateCountdown, which
 * formats through CountdownText and passes the result to the template's text part and the stored
 * text. The timer is started when the item enters a window and stopped when it leaves.
 */
#include "views/common/CountdownTextBlock.h"

#include "foundation/infrastructure/IClock.h"
#include "foundation/infrastructure/ITimer.h"
#include "foundation/infrastructure/IoC.h"
#include "localization/Strings.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace Qorvalynx::Views {

CountdownTextBlock::CountdownTextBlock(QQuickItem* parent)
    : Controls::TemplatedControl(parent),
      _clock(Infrastructure::IoC::Resolve<Infrastructure::IClock>()),
      _timer(Infrastructure::IoC::Resolve<Infrastructure::ITimerFactory>()->CreateTimer())
{
    _timer->SetInterval(TickInterval);
}

CountdownTextBlock::~CountdownTextBlock() = default;

QUrl CountdownTextBlock::DefaultTemplateUrl() const
{
    return QUrl(u"qrc:/Qorvalynx/Views/common/CountdownTextBlockTemplate.qml"_s);
}

void CountdownTextBlock::SetDate(const QDateTime& date)
{
    // Validity is compared too, so a change between a valid and an invalid date is not missed.
    if (_date == date && _date.isValid() == date.isValid())
        return;
    _date = date;
    emit DateChanged();
    UpdateCountdown();
}

void CountdownTextBlock::SetAlternativeText(const QString& text)
{
    if (_alternativeText == text)
        return;
    _alternativeText = text;
    emit AlternativeTextChanged();
    UpdateCountdown();
}

QString CountdownTextBlock::CountdownText(const QDateTime& date, const QDateTime& now, const QString& alternativeText)
{
    // A date equal to now still counts as ahead and gives 00:00:00.
    if (!date.isValid() || date < now)
        return alternativeText;
    const qint64 milliseconds = std::llabs(now.msecsTo(date));
    constexpr qint64 Hour = 3600 * 1000;
    if (milliseconds <= 24 * Hour) {
        // Whole seconds only. Exactly a day ahead reads 24:00:00 rather than wrapping to 00:00:00.
        const qint64 seconds = milliseconds / 1000;
        // For example, 3725 seconds give 01:02:05.
        return u"%1:%2:%3"_s.arg(seconds / 3600, 2, 10, QLatin1Char('0'))
            .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
            .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    }
    // Counts calendar days, not spans of 24 hours: Monday 23:00 to Wednesday 01:00 is 26 hours but
    // counts as 2 days.
    const qint64 days = std::llabs(now.date().daysTo(date.date()));
    return days == 1 ? Localization::Strings::EventGameStartCountdownDay().arg(days)
                     : Localization::Strings::EventGameStartCountdownDays().arg(days);
}

void CountdownTextBlock::UpdateCountdown()
{
    const QDateTime now = _clock ? _clock->Now() : QDateTime::currentDateTime();
    // Converted because the day count depends on the calendar date, which differs between time
    // zones.
    const QString text = CountdownText(_date.isValid() ? _date.toLocalTime() : _date, now, _alternativeText);
    // Written even when the text is unchanged, because a newly applied template part has not
    // received it yet.
    if (_textBlock)
        _textBlock->setProperty("text", text);
    if (_text != text) {
        _text = text;
        emit TextChanged();
    }
}

bool CountdownTextBlock::IsTicking() const
{
    return _timer->IsActive();
}

void CountdownTextBlock::OnApplyTemplate()
{
    _textBlock = GetTemplateChild(TextBlockPartName, "QQuickText");
    UpdateCountdown();
}

void CountdownTextBlock::itemChange(ItemChange change, const ItemChangeData& data)
{
    Controls::TemplatedControl::itemChange(change, data);
    if (change == ItemSceneChange) {
        if (data.window)
            OnLoaded();
        else
            OnUnloaded();
    }
}

void CountdownTextBlock::OnLoaded()
{
    // Refreshes at once, so no stale text stands until the first tick.
    UpdateCountdown();
    _timer->SetTickHandler([this] { UpdateCountdown(); });
    _timer->Start();
}

void CountdownTextBlock::OnUnloaded()
{
    // The handler captures this, so it is dropped when the item leaves its window.
    _timer->SetTickHandler({});
    _timer->Stop();
}

} // namespace Qorvalynx::Views

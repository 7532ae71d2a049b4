#pragma once

#include "controls/TemplatedControl.h"

#include <QDateTime>
#include <QPointer>

#include <memory>

namespace Qorvalynx::Infrastructure {
class IClock;
class ITimer;
}

namespace Qorvalynx::Views {

// The time left until a match starts, updated every second while the control is shown: hours,
// minutes and seconds when the start is a day away or less, else the number of calendar days. An
// unset or past start shows the alternative text. Part: "TextBlock" (a Text). The clock and the
// timer come from the service container.
class CountdownTextBlock : public Qorvalynx::Controls::TemplatedControl
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QDateTime date READ Date WRITE SetDate NOTIFY DateChanged)
    Q_PROPERTY(QString alternativeText READ AlternativeText WRITE SetAlternativeText NOTIFY AlternativeTextChanged)
    Q_PROPERTY(QString text READ Text NOTIFY TextChanged)
public:
    static constexpr std::chrono::seconds TickInterval{1};
    static inline const QString TextBlockPartName = QStringLiteral("TextBlock");

    explicit CountdownTextBlock(QQuickItem* parent = nullptr);
    ~CountdownTextBlock() override;

    QDateTime Date() const { return _date; }
    void SetDate(const QDateTime& date);
    QString AlternativeText() const { return _alternativeText; }
    void SetAlternativeText(const QString& text);
    // What the control shows now.
    QString Text() const { return _text; }

    void UpdateCountdown();
    bool IsTicking() const;

    // The text for a start time seen at a moment (both local times).
    static QString CountdownText(const QDateTime& date, const QDateTime& now, const QString& alternativeText);

signals:
    void DateChanged();
    void AlternativeTextChanged();
    void TextChanged();

protected:
    QUrl DefaultTemplateUrl() const override;
    void OnApplyTemplate() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void OnLoaded();
    void OnUnloaded();

    QDateTime _date;
    QString _alternativeText;
    QString _text;
    std::shared_ptr<Infrastructure::IClock> _clock;
    std::unique_ptr<Infrastructure::ITimer> _timer;
    QPointer<QQuickItem> _textBlock;
};

} // namespace Qorvalynx::Views

/*
 * Formats a day, a match count and an optional extra word into the texts of a day header.
 * CreateContext packs the three raw values by type and Initialize turns them into display strings.
 * Only those strings are kept, so UpdateCore copies finished text and formats nothing again.
 */
#include "viewmodels/home/FavoritesDateInfoHeaderViewModel.h"

#include "localization/Strings.h"

#include <QLocale>

namespace Qorvalynx::ViewModels::Other::Favorites {

FavoritesDateInfoHeaderViewModel::FavoritesDateInfoHeaderViewModel(QObject* parent) : ViewModel(parent)
{
}

std::shared_ptr<ViewModelContext> FavoritesDateInfoHeaderViewModel::CreateContext(const QString& additionalText,
                                                                                  const QDateTime& day, int count)
{
    auto context = std::make_shared<ViewModelContext>();
    context->WithPropertyOfType<QString>(additionalText);
    context->WithPropertyOfType<QDateTime>(day);
    context->WithPropertyOfType<int>(count);
    return context;
}

void FavoritesDateInfoHeaderViewModel::SetAdditionalText(const QString& value)
{
    // The key must match the one the AdditionalText getter reads.
    SetPropertyValue<QString>(value, QStringLiteral("AdditionalText"));
}

Visibility FavoritesDateInfoHeaderViewModel::AdditionalTextVisibility() const
{
    // Trimming makes text of blanks alone count as empty, so it collapses like a null string.
    return AdditionalText().trimmed().isEmpty() ? Visibility::Collapsed : Visibility::Visible;
}

void FavoritesDateInfoHeaderViewModel::Initialize(const std::shared_ptr<ViewModelContext>& context)
{
    if (!context)
        return;
    SetAdditionalText(context->GetPropertyOfTypeOrDefault<QString>(QString()));
    const QDateTime day = context->GetPropertyOfTypeOrDefault<QDateTime>(QDateTime());
    // Equals and HashCode use this text, so changing the format also changes which headers count
    // as the same day. The dd part pads the day, turning 5 into 05.
    SetDateString(QLocale().toString(day.date(), QStringLiteral("ddd, MMMM dd")));
    // A context without a count is shown as 0 matches.
    SetNumberOfEventsString(Localization::Strings::Number_of_events().arg(context->GetPropertyOfTypeOrDefault<int>(0)));
}

void FavoritesDateInfoHeaderViewModel::UpdateCore(ViewModel* other)
{
    // Null or a different row type fails the cast and leaves this header unchanged.
    auto* header = dynamic_cast<FavoritesDateInfoHeaderViewModel*>(other);
    if (!header)
        return;
    SetAdditionalText(header->AdditionalText());
    SetDateString(header->DateString());
    SetNumberOfEventsString(header->NumberOfEventsString());
}

} // namespace Qorvalynx::ViewModels::Other::Favorites

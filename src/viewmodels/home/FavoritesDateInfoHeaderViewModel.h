#pragma once

#include "foundation/mvvm/ViewModel.h"
#include "foundation/mvvm/Visibility.h"

#include <QDateTime>

namespace Qorvalynx::ViewModels::Other::Favorites {

// The header of one day of the followed matches: the day, how many matches it has and a word such
// as "Today". Headers of the same day are the same header when lists are merged.
class FavoritesDateInfoHeaderViewModel : public Qorvalynx::ViewModels::ViewModel
{
    Q_OBJECT
    Q_PROPERTY(QString AdditionalText READ AdditionalText WRITE SetAdditionalText NOTIFY AdditionalTextChanged)
    Q_PROPERTY(Qorvalynx::ViewModels::Visibility AdditionalTextVisibility READ AdditionalTextVisibility NOTIFY AdditionalTextChanged)
    QORV_PROPERTY(QString, DateString)
    QORV_PROPERTY(QString, NumberOfEventsString)

public:
    explicit FavoritesDateInfoHeaderViewModel(QObject* parent = nullptr);

    // The context: a QString (the additional text, may be null), a QDateTime (the day) and an int
    // (the number of matches), each by its type.
    static std::shared_ptr<ViewModelContext> CreateContext(const QString& additionalText, const QDateTime& day, int count);

    QString AdditionalText() const { return GetPropertyValue<QString>(QStringLiteral("AdditionalText")); }
    void SetAdditionalText(const QString& value);
    Visibility AdditionalTextVisibility() const;

    void Initialize(const std::shared_ptr<ViewModelContext>& context) override;
    void UpdateCore(ViewModel* other) override;

    // Equal when the day texts are equal.
    bool Equals(const FavoritesDateInfoHeaderViewModel& other) const { return DateString() == other.DateString(); }
    size_t HashCode() const { return qHash(DateString()); }

signals:
    void AdditionalTextChanged();
};

} // namespace Qorvalynx::ViewModels::Other::Favorites

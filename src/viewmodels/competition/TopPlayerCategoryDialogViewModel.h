#pragma once

#include "foundation/mvvm/PropertyChangedBase.h"
#include "foundation/mvvm/ViewModelCollection.h"

#include <QPointer>

namespace Qorvalynx::ViewModels::Items::TopStats {
class TopPlayerCategoryViewModel;
}

namespace Qorvalynx::ViewModels::Dialogs {

// The dialog with every player of one top-players statistic.
class TopPlayerCategoryDialogViewModel : public Qorvalynx::Infrastructure::PropertyChangedBase
{
    Q_OBJECT
    Q_PROPERTY(QObject* Items READ ItemsObject NOTIFY ItemsChanged)
    Q_PROPERTY(QString CategoryName READ CategoryName NOTIFY CategoryNameChanged)
    Q_PROPERTY(bool IsLoaded READ IsLoaded NOTIFY IsLoadedChanged)

public:
    struct ActivationParameter
    {
        Items::TopStats::TopPlayerCategoryViewModel* Category = nullptr;
    };

    // The name of the dialog's view.
    static constexpr const char* ViewName = "TopPlayerCategoryDialogView";

    using PropertyChangedBase::PropertyChangedBase;

    // Loads the category's players at once; none does nothing.
    void SetActivationParameter(const std::optional<ActivationParameter>& parameter);

    // Builds the dialog's view model for the category and opens the dialog without waiting for it.
    static void Show(Items::TopStats::TopPlayerCategoryViewModel* category);

    Items::TopStats::TopPlayerCategoryViewModel* Category() const { return _category.data(); }
    std::shared_ptr<ViewModelCollection> Items() const { return _items; }
    QString CategoryName() const { return _categoryName; }
    bool IsLoaded() const { return _isLoaded; }

signals:
    void ItemsChanged();
    void CategoryNameChanged();
    void IsLoadedChanged();

private:
    QObject* ItemsObject() const { return _items.get(); }

    QPointer<Items::TopStats::TopPlayerCategoryViewModel> _category;
    std::shared_ptr<ViewModelCollection> _items;
    QString _categoryName;
    bool _isLoaded = false;
};

} // namespace Qorvalynx::ViewModels::Dialogs

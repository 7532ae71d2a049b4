#pragma once

#include "foundation/mvvm/ViewModel.h"
#include "foundation/mvvm/Visibility.h"

namespace Qorvalynx::ViewModels::Items {

// An information line of a list: a text and, when wanted, the info symbol before it. Built from an
// InfoItemViewModelContext; other items derive from it (the standings colour legend).
class InfoItemViewModel : public ViewModel
{
    Q_OBJECT
    QORV_PROPERTY(QString, Text)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, InfoImageVisibility)

public:
    using ViewModel::ViewModel;

    void Initialize(const std::shared_ptr<ViewModelContext>& context) override;
    void UpdateCore(ViewModel* other) override;
};

// The last-updated line of the ranking lists; its text is set by the list.
class LastUpdatedViewModel : public ViewModel
{
    Q_OBJECT
    QORV_PROPERTY(QString, Text)

public:
    using ViewModel::ViewModel;

    void Initialize(const std::shared_ptr<ViewModelContext>&) override {}
    void UpdateCore(ViewModel*) override {}
};

// A filler row with no content; any two are equal.
class EmptyItemViewModel : public ViewModel
{
    Q_OBJECT

public:
    using ViewModel::ViewModel;

    void Initialize(const std::shared_ptr<ViewModelContext>&) override {}
    void UpdateCore(ViewModel*) override {}

    bool Equals(const QObject* other) const { return qobject_cast<const EmptyItemViewModel*>(other) != nullptr; }
};

} // namespace Qorvalynx::ViewModels::Items

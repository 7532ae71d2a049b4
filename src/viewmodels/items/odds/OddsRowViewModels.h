#pragma once

#include "foundation/mvvm/ViewModel.h"
#include "foundation/mvvm/Visibility.h"
#include "viewmodels/items/odds/OddsChoiceViewModel.h"

#include <QList>
#include <QStringList>

#include <vector>

namespace Qorvalynx::ViewModels::Items {

// The header of one market: its localized name, with a separator line above all but the first.
class OddsCategoryHeaderViewModel : public ViewModel
{
    Q_OBJECT
    QORV_PROPERTY(QString, HeaderText)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, DividerVisibility)

public:
    using ViewModel::ViewModel;

    // The header text is the QString stored in the context by type.
    void Initialize(const std::shared_ptr<ViewModelContext>& context) override;
    void UpdateCore(ViewModel* other) override;
};

// The localized choice names above the prices of a market.
class OddsChoicesHeaderViewModel : public ViewModel
{
    Q_OBJECT
    QORV_PROPERTY(bool, IsHandicapHeader)
    QORV_PROPERTY(QStringList, Choices)

public:
    class OddsChoicesHeaderViewModelContext : public ViewModelContext
    {
    public:
        bool IsHandicapHeader = false;
        QStringList Choices;
    };

    using ViewModel::ViewModel;

    void Initialize(const std::shared_ptr<ViewModelContext>& context) override;
    void UpdateCore(ViewModel* other) override;
};

// One line of a market: its handicap and its prices.
class OddsChoicesViewModel : public ViewModel
{
    Q_OBJECT
    QORV_PROPERTY(QString, Handicap)
    Q_PROPERTY(QList<QObject*> Choices READ ChoiceObjects NOTIFY ChoicesChanged)

public:
    using ChoiceList = std::vector<std::shared_ptr<OddsChoiceViewModel>>;

    class OddsChoicesViewModelContext : public ViewModelContext
    {
    public:
        QString Handicap;
        ChoiceList Choices;
    };

    using ViewModel::ViewModel;

    const ChoiceList& Choices() const { return _choices; }
    void SetChoices(const ChoiceList& choices);

    void Initialize(const std::shared_ptr<ViewModelContext>& context) override;
    void UpdateCore(ViewModel* other) override;

signals:
    void ChoicesChanged();

private:
    QList<QObject*> ChoiceObjects() const;

    ChoiceList _choices;
};

} // namespace Qorvalynx::ViewModels::Items

#pragma once

#include "foundation/mvvm/BaseTabViewModel.h"
#include "foundation/mvvm/ViewModel.h"

#include <optional>

namespace Qorvalynx::ViewModels::Items {

// The entry of the season tab that opens the drivers' or the teams' standings of a season. Selecting
// it opens the standings page with this item as its subject.
class FormulaStandingsItemViewModel : public Qorvalynx::ViewModels::ViewModel,
                                      public ISelectable,
                                      public std::enable_shared_from_this<FormulaStandingsItemViewModel>
{
    Q_OBJECT
    Q_PROPERTY(FormulaStandingsType Type READ Type NOTIFY TypeChanged)
    QORV_PROPERTY(QString, Title)
    Q_PROPERTY(QVariant FormulaStandingsSeason READ FormulaStandingsSeasonValue NOTIFY FormulaStandingsSeasonChanged)

public:
    enum class FormulaStandingsType
    {
        Drivers = 0,
        Teams = 1,
    };
    Q_ENUM(FormulaStandingsType)

    // The context name of the season year (an optional integer).
    static inline const QString SeasonPropertyName = QStringLiteral("FormulaStandingsSeason");

    using ViewModel::ViewModel;

    FormulaStandingsType Type() const { return _type; }
    std::optional<int> FormulaStandingsSeason() const { return _season; }

    void Initialize(const std::shared_ptr<ViewModelContext>& context) override;
    void UpdateCore(ViewModel* other) override;

    bool CanSelect() const override { return true; }
    void OnSelected() override;

signals:
    void TypeChanged();
    void FormulaStandingsSeasonChanged();

private:
    QVariant FormulaStandingsSeasonValue() const { return _season ? QVariant(*_season) : QVariant(); }

    FormulaStandingsType _type = FormulaStandingsType::Drivers;
    std::optional<int> _season;
};

} // namespace Qorvalynx::ViewModels::Items

Q_DECLARE_METATYPE(std::shared_ptr<Qorvalynx::ViewModels::Items::FormulaStandingsItemViewModel>)

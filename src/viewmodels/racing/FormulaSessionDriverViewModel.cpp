/*
 * Turns one driver's session result into the strings, flag address and colours that a results row
 * displays. Initialize fills the fields once from the context's model, and UpdateCore later copies
 * them from a freshly built row, announcing changes so that bound views follow. The brush helpers
 * keep the fallback from a column's own colour to the row's colour consistent, because a change of
 * the row colour also has to be announced for the columns that borrow it.
 */
#include "viewmodels/racing/FormulaSessionDriverViewModel.h"

#include "api/model/FormulaDriver.h"
#include "api/model/FormulaTeam.h"
#include "foundation/resources/Constants.h"
#include "localization/Strings.h"
#include "viewmodels/common/ItemActions.h"
#include "viewmodels/common/ItemFormatting.h"

using namespace Qt::StringLiterals;
using Qorvalynx::Localization::Strings;
using Qorvalynx::Resources::Constants;

namespace Qorvalynx::ViewModels::Items {

void FormulaSessionDriverViewModel::Initialize(const ContextPtr& context)
{
    // The type has to be read first, since the choice of name and the retirement test below depend
    // on it. It is also set when the model is null, while the other fields then keep their
    // defaults.
    _type = context->GetPropertyOfType<FormulaSessionDriverType>();
    const auto& result = context->Model;
    if (!result)
        return;
    const auto& driver = result->Driver;
    // Race rows use the full name and the other types use the short one. Without a driver the name
    // is left untouched.
    if (driver)
        _driverName = _type == FormulaSessionDriverType::Race ? driver->Name : driver->ShortName;
    _teamName = result->Team ? result->Team->Name : QString();
    _time = result->Duration;
    _gap = result->Gap;
    _laps = QString::number(result->Laps);
    _driverFlagUri = driver ? ItemFormatting::FlagUri(driver->Flag) : QString();

    // Qualifying looks at the rank alone: a ranked result with the time "Retired" still shows its
    // position there, while in practice or a race the same result counts as retired.
    const bool retired = _type == FormulaSessionDriverType::Qualification
        ? !result->Rank.has_value()
        : (_time == u"Retired"_s || !result->Rank.has_value());
    if (retired) {
        _position = Strings::FormulaRaceResultsViewRetired();
        _foregroundBrush = Constants::QorvalynxBlack80Brush();
    } else {
        // Dereferencing the rank is valid here because both forms of the test above treat a
        // missing rank as retired. Rank 3 gives the position "3".
        _position = QString::number(*result->Rank);
        _foregroundBrush = Constants::QorvalynxBlackBrush();
    }
    _grid = QString::number(result->Grid);
    _pits = QString::number(result->Pits);
}

// Copies displayed state from the other row, including values that Initialize does not set. The
// other row therefore needs its qualifying times and own colours before this call, or its empty
// ones replace those held here.
void FormulaSessionDriverViewModel::UpdateCore(ModelWrapper<API::Model::FormulaSessionDriver>* other)
{
    auto* row = dynamic_cast<FormulaSessionDriverViewModel*>(other);
    if (!row)
        return;
    SetProperty(_type, row->_type, &FormulaSessionDriverViewModel::TypeChanged);
    // The row colour goes first, so that a column whose own colour is cleared by the calls below
    // already reads the new row colour when its change is announced.
    SetForegroundBrush(row->_foregroundBrush);
    SetOwnBrush(_timeForegroundBrush, row->_timeForegroundBrush, u"TimeForegroundBrush"_s);
    SetOwnBrush(_q1ForegroundBrush, row->_q1ForegroundBrush, u"Q1ForegroundBrush"_s);
    SetOwnBrush(_q2ForegroundBrush, row->_q2ForegroundBrush, u"Q2ForegroundBrush"_s);
    SetOwnBrush(_q3ForegroundBrush, row->_q3ForegroundBrush, u"Q3ForegroundBrush"_s);
    SetProperty(_position, row->_position, &FormulaSessionDriverViewModel::PositionChanged);
    SetProperty(_driverName, row->_driverName, &FormulaSessionDriverViewModel::DriverNameChanged);
    SetProperty(_teamName, row->_teamName, &FormulaSessionDriverViewModel::TeamNameChanged);
    SetProperty(_time, row->_time, &FormulaSessionDriverViewModel::TimeChanged);
    SetProperty(_gap, row->_gap, &FormulaSessionDriverViewModel::GapChanged);
    SetProperty(_laps, row->_laps, &FormulaSessionDriverViewModel::LapsChanged);
    SetProperty(_grid, row->_grid, &FormulaSessionDriverViewModel::GridChanged);
    SetProperty(_pits, row->_pits, &FormulaSessionDriverViewModel::PitsChanged);
    SetProperty(_driverFlagUri, row->_driverFlagUri, &FormulaSessionDriverViewModel::DriverFlagUriChanged);
    SetQ1(row->_q1);
    SetQ2(row->_q2);
    SetQ3(row->_q3);
}

void FormulaSessionDriverViewModel::OnSelected()
{
    // A missing model, a missing driver or an empty name results in no message.
    const auto result = Model();
    if (result && result->Driver && !result->Driver->Name.isEmpty())
        ItemActions::ShowMessage(result->Driver->Name);
}

// Stores a column's own colour, or clears it when the argument is empty. The comparison is between
// optionals, so going from no colour to one equal to the row colour still counts as a change.
void FormulaSessionDriverViewModel::SetOwnBrush(std::optional<Brush>& storage, const std::optional<Brush>& brush, const QString& name)
{
    if (storage == brush)
        return;
    storage = brush;
    NotifyOfPropertyChange(name);
}

void FormulaSessionDriverViewModel::SetForegroundBrush(const Brush& brush)
{
    if (_foregroundBrush == brush)
        return;
    _foregroundBrush = brush;
    NotifyOfPropertyChange(u"ForegroundBrush"_s);
    // The colours that read this one back change with it.
    if (!_timeForegroundBrush)
        NotifyOfPropertyChange(u"TimeForegroundBrush"_s);
    // A column with its own colour is skipped, as its visible colour does not depend on the row
    // colour.
    if (!_q1ForegroundBrush)
        NotifyOfPropertyChange(u"Q1ForegroundBrush"_s);
    if (!_q2ForegroundBrush)
        NotifyOfPropertyChange(u"Q2ForegroundBrush"_s);
    if (!_q3ForegroundBrush)
        NotifyOfPropertyChange(u"Q3ForegroundBrush"_s);
}

} // namespace Qorvalynx::ViewModels::Items

/*
 * Declares the bindable row for one driver in a session, with its text ready for display and a set
 * of colours that can fall back to one another. Initialize derives the basic columns from the
 * model, after which the public setters add the qualifying times and column colours. UpdateCore
 * then moves the whole displayed state from one row to another, so an existing row can be
 * refreshed in place. The session type steers both the derivation of the text and whether the row
 * can be selected.
 */
#pragma once

#include "api/model/FormulaSessionDriver.h"
#include "foundation/mvvm/BaseTabViewModel.h"
#include "foundation/mvvm/Brush.h"
#include "foundation/mvvm/ViewModel.h"

#include <optional>

namespace Qorvalynx::ViewModels::Items {

// One driver's row in a session's results (practice, qualifying or race). Position and colour come
// from the result's rank; a result without one (or a practice or race time of "Retired") shows the
// retired text dimmed. The qualifying times Q1 to Q3 and their colours are set by the results tab,
// which merges the three qualifying sessions; each Q colour and the time colour read back the row's
// colour while they have none of their own.
class FormulaSessionDriverViewModel : public ModelWrapper<API::Model::FormulaSessionDriver>, public ISelectable
{
    Q_OBJECT
    Q_PROPERTY(FormulaSessionDriverType Type READ Type NOTIFY TypeChanged)
    Q_PROPERTY(QString Position READ Position NOTIFY PositionChanged)
    Q_PROPERTY(QString DriverName READ DriverName NOTIFY DriverNameChanged)
    Q_PROPERTY(QString TeamName READ TeamName NOTIFY TeamNameChanged)
    Q_PROPERTY(QString DriverFlagUri READ DriverFlagUri NOTIFY DriverFlagUriChanged)
    Q_PROPERTY(QString Time READ Time NOTIFY TimeChanged)
    Q_PROPERTY(QString Gap READ Gap NOTIFY GapChanged)
    Q_PROPERTY(QString Laps READ Laps NOTIFY LapsChanged)
    Q_PROPERTY(QString Grid READ Grid NOTIFY GridChanged)
    Q_PROPERTY(QString Pits READ Pits NOTIFY PitsChanged)
    Q_PROPERTY(QString Q1 READ Q1 NOTIFY Q1Changed)
    Q_PROPERTY(QString Q2 READ Q2 NOTIFY Q2Changed)
    Q_PROPERTY(QString Q3 READ Q3 NOTIFY Q3Changed)
    Q_PROPERTY(Qorvalynx::ViewModels::Brush ForegroundBrush READ ForegroundBrush NOTIFY ForegroundBrushChanged)
    Q_PROPERTY(Qorvalynx::ViewModels::Brush TimeForegroundBrush READ TimeForegroundBrush NOTIFY TimeForegroundBrushChanged)
    Q_PROPERTY(Qorvalynx::ViewModels::Brush Q1ForegroundBrush READ Q1ForegroundBrush NOTIFY Q1ForegroundBrushChanged)
    Q_PROPERTY(Qorvalynx::ViewModels::Brush Q2ForegroundBrush READ Q2ForegroundBrush NOTIFY Q2ForegroundBrushChanged)
    Q_PROPERTY(Qorvalynx::ViewModels::Brush Q3ForegroundBrush READ Q3ForegroundBrush NOTIFY Q3ForegroundBrushChanged)

public:
    // Decides which driver name is shown, how retirement is detected and whether the row reacts to
    // selection. Q_ENUM below makes the values known to Qt's meta-object system.
    enum class FormulaSessionDriverType
    {
        Practice = 0,
        Qualification = 1,
        Race = 2,
    };
    Q_ENUM(FormulaSessionDriverType)

    using ModelWrapper::ModelWrapper;
    using ModelWrapper::Initialize;
    using ModelWrapper::UpdateCore;

    FormulaSessionDriverType Type() const { return _type; }
    QString Position() const { return _position; }
    QString DriverName() const { return _driverName; }
    QString TeamName() const { return _teamName; }
    QString DriverFlagUri() const { return _driverFlagUri; }
    QString Time() const { return _time; }
    QString Gap() const { return _gap; }
    QString Laps() const { return _laps; }
    QString Grid() const { return _grid; }
    QString Pits() const { return _pits; }
    QString Q1() const { return _q1; }
    QString Q2() const { return _q2; }
    QString Q3() const { return _q3; }
    Brush ForegroundBrush() const { return _foregroundBrush; }
    // The fallback is worked out at each read, so nothing is copied when the row colour changes.
    // With a dimmed row and no time colour this returns the dimmed brush; once a time colour is
    // set, the row colour no longer matters to it.
    Brush TimeForegroundBrush() const { return _timeForegroundBrush.value_or(_foregroundBrush); }
    Brush Q1ForegroundBrush() const { return _q1ForegroundBrush.value_or(_foregroundBrush); }
    Brush Q2ForegroundBrush() const { return _q2ForegroundBrush.value_or(_foregroundBrush); }
    Brush Q3ForegroundBrush() const { return _q3ForegroundBrush.value_or(_foregroundBrush); }

    // The qualifying times come only through these setters and UpdateCore; Initialize leaves them
    // empty.
    void SetQ1(const QString& value) { SetProperty(_q1, value, &FormulaSessionDriverViewModel::Q1Changed); }
    void SetQ2(const QString& value) { SetProperty(_q2, value, &FormulaSessionDriverViewModel::Q2Changed); }
    void SetQ3(const QString& value) { SetProperty(_q3, value, &FormulaSessionDriverViewModel::Q3Changed); }
    // These setters take a plain brush and so can only give a column its own colour. Returning to
    // the row colour happens through UpdateCore, which can copy an empty optional. The text passed
    // along has to match the property's name, as it identifies the property in the change
    // notification.
    void SetTimeForegroundBrush(const Brush& brush) { SetOwnBrush(_timeForegroundBrush, brush, QStringLiteral("TimeForegroundBrush")); }
    void SetQ1ForegroundBrush(const Brush& brush) { SetOwnBrush(_q1ForegroundBrush, brush, QStringLiteral("Q1ForegroundBrush")); }
    void SetQ2ForegroundBrush(const Brush& brush) { SetOwnBrush(_q2ForegroundBrush, brush, QStringLiteral("Q2ForegroundBrush")); }
    void SetQ3ForegroundBrush(const Brush& brush) { SetOwnBrush(_q3ForegroundBrush, brush, QStringLiteral("Q3ForegroundBrush")); }

    // Assigns the fields directly without emitting their change signals.
    void Initialize(const ContextPtr& context) override;
    // Does nothing if the other item is not a driver row.
    void UpdateCore(ModelWrapper<API::Model::FormulaSessionDriver>* other) override;

    // Practice and qualifying rows show the driver's full name in a transient message.
    bool CanSelect() const override { return _type != FormulaSessionDriverType::Race; }
    // Does not check the session type itself; CanSelect is what excludes race rows.
    void OnSelected() override;

signals:
    void TypeChanged();
    void PositionChanged();
    void DriverNameChanged();
    void TeamNameChanged();
    void DriverFlagUriChanged();
    void TimeChanged();
    void GapChanged();
    void LapsChanged();
    void GridChanged();
    void PitsChanged();
    void Q1Changed();
    void Q2Changed();
    void Q3Changed();
    // The brush signals are not passed to SetProperty like the ones above. Brush changes are
    // announced by property name instead, through SetOwnBrush and SetForegroundBrush.
    void ForegroundBrushChanged();
    void TimeForegroundBrushChanged();
    void Q1ForegroundBrushChanged();
    void Q2ForegroundBrushChanged();
    void Q3ForegroundBrushChanged();

private:
    // Shared by the column colour setters and UpdateCore. The storage argument is a reference to
    // one of the optional brush fields below, and the name must belong to the same column.
    void SetOwnBrush(std::optional<Brush>& storage, const std::optional<Brush>& brush, const QString& name);
    // Use this instead of assigning the field once the row is bound, because it also announces the
    // columns that currently borrow the row colour.
    void SetForegroundBrush(const Brush& brush);

    // Until Initialize runs, a row counts as practice and is therefore selectable.
    FormulaSessionDriverType _type = FormulaSessionDriverType::Practice;
    // Holds either the rank as digits or the localized retired text, so it is for display and not
    // for sorting.
    QString _position;
    QString _driverName;
    QString _teamName;
    QString _driverFlagUri;
    QString _time;
    QString _gap;
    QString _laps;
    QString _grid;
    QString _pits;
    QString _q1;
    QString _q2;
    QString _q3;
    Brush _foregroundBrush;
    // Empty means that the column follows the row colour, which differs from holding a brush that
    // happens to equal it.
    std::optional<Brush> _timeForegroundBrush;
    std::optional<Brush> _q1ForegroundBrush;
    std::optional<Brush> _q2ForegroundBrush;
    std::optional<Brush> _q3ForegroundBrush;
};

} // namespace Qorvalynx::ViewModels::Items

/*
 * Stores the texts and marker brushes of one statistics row and announces their changes to the
 * view. Initialize and UpdateCore are the overridden entry points for filling the row, and the
 * setters pass through SetProperty with the signal of their property. Code that changes a value
 * should use the setter, since a direct assignment to the field raises no signal.
 */
#pragma once

#include "api/model/EventStatisticsItem.h"
#include "foundation/mvvm/Brush.h"
#include "foundation/mvvm/ViewModel.h"

namespace Qorvalynx::ViewModels::Items {

// One statistic of a match: the home value, the localized name, the away value, and a marker on
// the side that did better (green home, blue away).
class EventStatisticsItemViewModel : public ModelWrapper<API::Model::EventStatisticsItem>
{
    Q_OBJECT
    Q_PROPERTY(QString HomeValue READ HomeValue NOTIFY HomeValueChanged)
    Q_PROPERTY(QString AwayValue READ AwayValue NOTIFY AwayValueChanged)
    Q_PROPERTY(QString Description READ Description NOTIFY DescriptionChanged)
    Q_PROPERTY(Qorvalynx::ViewModels::Brush HomeMarkerBackground READ HomeMarkerBackground NOTIFY HomeMarkerBackgroundChanged)
    Q_PROPERTY(Qorvalynx::ViewModels::Brush AwayMarkerBackground READ AwayMarkerBackground NOTIFY AwayMarkerBackgroundChanged)

public:
    using ModelWrapper::ModelWrapper;
    using ModelWrapper::Initialize;
    using ModelWrapper::UpdateCore;

    // The values are held as text, so this class offers them for display and not for arithmetic.
    // Getters return copies.
    QString HomeValue() const { return _homeValue; }
    // Field and signal must belong to the same property; pairing a field with another property's
    // signal would compile, but bindings on this one would miss the change.
    void SetHomeValue(const QString& value) { SetProperty(_homeValue, value, &EventStatisticsItemViewModel::HomeValueChanged); }
    QString AwayValue() const { return _awayValue; }
    void SetAwayValue(const QString& value) { SetProperty(_awayValue, value, &EventStatisticsItemViewModel::AwayValueChanged); }
    QString Description() const { return _description; }
    void SetDescription(const QString& value) { SetProperty(_description, value, &EventStatisticsItemViewModel::DescriptionChanged); }
    // The two sides have independent brushes, so setting one marker does not reset the other;
    // moving the mark to the other side takes two calls.
    Brush HomeMarkerBackground() const { return _homeMarkerBackground; }
    void SetHomeMarkerBackground(const Brush& value) { SetProperty(_homeMarkerBackground, value, &EventStatisticsItemViewModel::HomeMarkerBackgroundChanged); }
    Brush AwayMarkerBackground() const { return _awayMarkerBackground; }
    void SetAwayMarkerBackground(const Brush& value) { SetProperty(_awayMarkerBackground, value, &EventStatisticsItemViewModel::AwayMarkerBackgroundChanged); }

    // The using declarations above keep the inherited overloads visible beside these overrides.
    void Initialize(const ContextPtr& context) override;
    void UpdateCore(ModelWrapper<API::Model::EventStatisticsItem>* other) override;

signals:
    // These names are repeated in the NOTIFY clauses and in the setters, so a rename has to cover
    // all three places.
    void HomeValueChanged();
    void AwayValueChanged();
    void DescriptionChanged();
    void HomeMarkerBackgroundChanged();
    void AwayMarkerBackgroundChanged();

private:
    QString _homeValue;
    QString _awayValue;
    QString _description;
    // Both brushes start default-constructed, before either side has been given a marker colour.
    Brush _homeMarkerBackground;
    Brush _awayMarkerBackground;
};

} // namespace Qorvalynx::ViewModels::Items

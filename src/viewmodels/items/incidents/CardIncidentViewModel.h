/*
 * Holds a booking as ready-made texts, a picture address and side flags that a view can bind to.
 * Initialize takes the incident from a context, while UpdateCore takes another incident item. Code
 * that knows only the base class reaches the player through IncidentPlayer.
 */
#pragma once

#include "viewmodels/ViewModelObjectProperty.h"
#include "viewmodels/items/incidents/IncidentViewModel.h"

namespace Qorvalynx::ViewModels::Items {

// A booking: the player (or the card's name), the reason and the card's picture.
class CardIncidentViewModel : public IncidentViewModel
{
    Q_OBJECT
    QORV_OBJECT_PROPERTY(Qorvalynx::ViewModels::Items::PlayerViewModel, Player)
    QORV_PROPERTY(QString, MainText)
    QORV_PROPERTY(QString, SubText)
    QORV_PROPERTY(QString, ImageUri)
    QORV_PROPERTY(bool, IsHomeIncident)
    QORV_PROPERTY(bool, IsAwayIncident)

public:
    using IncidentViewModel::Initialize;
    using IncidentViewModel::UpdateCore;

    static const QString YellowCardIncidentImageUri;
    static const QString YellowRedCardIncidentImageUri;
    static const QString RedCardIncidentImageUri;

    explicit CardIncidentViewModel(QObject* parent = nullptr) : IncidentViewModel(parent) {}

    void Initialize(const ContextPtr& context) override;
    // The argument may wrap any incident, so booking values can be read only after a cast.
    void UpdateCore(ModelWrapper<API::Model::Incident>* other) override;

    std::shared_ptr<PlayerViewModel> IncidentPlayer() const override { return Player(); }
};

} // namespace Qorvalynx::ViewModels::Items

#pragma once

#include "foundation/mvvm/PropertyChangedBase.h"

namespace Qorvalynx::ViewModels::Items {

// The explanation of the live-form graph, shown with the two teams' logos.
class LiveFormInfoDialogViewModel : public Qorvalynx::Infrastructure::PropertyChangedBase
{
    Q_OBJECT
    QORV_PROPERTY(QString, HomeTeamImageUri)
    QORV_PROPERTY(QString, AwayTeamImageUri)

public:
    LiveFormInfoDialogViewModel(const QString& homeTeamImageUri, const QString& awayTeamImageUri,
                                QObject* parent = nullptr)
        : PropertyChangedBase(parent)
    {
        SetHomeTeamImageUri(homeTeamImageUri);
        SetAwayTeamImageUri(awayTeamImageUri);
    }
};

} // namespace Qorvalynx::ViewModels::Items

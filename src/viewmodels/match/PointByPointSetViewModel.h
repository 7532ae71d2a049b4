#pragma once

#include "foundation/mvvm/Brush.h"
#include "foundation/mvvm/ViewModel.h"
#include "foundation/mvvm/ViewModelCollection.h"
#include "foundation/mvvm/Visibility.h"
#include "api/model/PointByPointSet.h"

namespace Qorvalynx::ViewModels::Items {

// The header row of one set of a tennis match: its title and, when known, its score.
class PointByPointSetViewModel : public ModelWrapper<API::Model::PointByPointSet>
{
    Q_OBJECT
    Q_PROPERTY(QString HeaderText READ HeaderText NOTIFY HeaderTextChanged)

public:
    using ModelWrapper::Initialize;
    using ModelWrapper::UpdateCore;

    explicit PointByPointSetViewModel(QObject* parent = nullptr);

    void Initialize(const ContextPtr& context) override;
    void UpdateCore(ModelWrapper<API::Model::PointByPointSet>* other) override;

    QString HeaderText() const { return _headerText; }

signals:
    void HeaderTextChanged();

private:
    QString _headerText;
};

} // namespace Qorvalynx::ViewModels::Items

/*
 * Holds the caption and divider state of a header row that supplies its own localized caption, so
 * a context can change only the divider.
 */
#pragma once

#include "api/model/Sport.h"
#include "foundation/mvvm/ViewModel.h"
#include "foundation/mvvm/Visibility.h"

#include <memory>

namespace Qorvalynx::ViewModels::Other::FavoritesEditor {

// The "suggestions" header between the followed items and the suggested ones.
class FavoritesEditorCategoryHeaderViewModel : public Qorvalynx::ViewModels::ViewModel
{
    Q_OBJECT
    QORV_PROPERTY(QString, Text)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, DividerVisibility)

public:
    explicit FavoritesEditorCategoryHeaderViewModel(QObject* parent = nullptr) : ViewModel(parent) {}

    // A null context is valid here, because the caption does not depend on it.
    void Initialize(const std::shared_ptr<ViewModelContext>& context) override;
    void UpdateCore(ViewModel* other) override;
};

} // namespace Qorvalynx::ViewModels::Other::FavoritesEditor

/*
 * Carries the session type that selects a column header, as a small view model with no model
 * behind it. Initialize takes the type from the creation context, and UpdateCore copies it from
 * another header.
 */
#pragma once

#include "foundation/mvvm/ViewModel.h"

namespace Qorvalynx::ViewModels::Items {

// The column header above the driver rows of one session's results; its Type chooses the header.
class FormulaSessionDriverHeaderViewModel : public Qorvalynx::ViewModels::ViewModel
{
    Q_OBJECT
    Q_PROPERTY(FormulaSessionDriverHeaderType Type READ Type CONSTANT)

public:
    // The numbers match those of the driver row's own type enum, but the two are separate C++
    // types, so a context has to supply this one for the header.
    enum class FormulaSessionDriverHeaderType
    {
        Practice = 0,
        Qualifications = 1,
        Race = 2,
    };
    Q_ENUM(FormulaSessionDriverHeaderType)

    using ViewModel::ViewModel;

    FormulaSessionDriverHeaderType Type() const { return _type; }
    void SetType(FormulaSessionDriverHeaderType type) { _type = type; }

    void Initialize(const std::shared_ptr<ViewModelContext>& context) override
    {
        _type = context->GetPropertyOfType<FormulaSessionDriverHeaderType>();
    }

    // An item of another class fails the cast and leaves the current type in place.
    void UpdateCore(ViewModel* other) override
    {
        if (auto* header = dynamic_cast<FormulaSessionDriverHeaderViewModel*>(other))
            _type = header->Type();
    }

private:
    FormulaSessionDriverHeaderType _type = FormulaSessionDriverHeaderType::Practice;
};

} // namespace Qorvalynx::ViewModels::Items

/*
 * Fills and updates the three row kinds of the odds list: market header, choice names and price
 * line. Initialize takes values from the context, and UpdateCore takes them from another row,
 * doing nothing when that row is of a different kind.
 */
#include "viewmodels/match/odds/OddsCategoryHeaderViewModel.h"
#include "viewmodels/match/odds/OddsChoicesHeaderViewModel.h"
#include "viewmodels/match/odds/OddsChoicesViewModel.h"

namespace Qorvalynx::ViewModels::Items {

void OddsCategoryHeaderViewModel::Initialize(const std::shared_ptr<ViewModelContext>& context)
{
    // The text is looked up by type, so a context without a QString, or no context at all, sets an
    // empty header.
    SetHeaderText(context ? context->GetPropertyOfTypeOrDefault<QString>(QString()) : QString());
}

void OddsCategoryHeaderViewModel::UpdateCore(ViewModel* other)
{
    auto* header = qobject_cast<OddsCategoryHeaderViewModel*>(other);
    if (!header)
        return;
    SetHeaderText(header->HeaderText());
    SetDividerVisibility(header->DividerVisibility());
}

void OddsChoicesHeaderViewModel::Initialize(const std::shared_ptr<ViewModelContext>& context)
{
    // A null context or one of another type fails the cast and leaves the current values in place.
    if (auto typed = std::dynamic_pointer_cast<OddsChoicesHeaderViewModelContext>(context)) {
        SetIsHandicapHeader(typed->IsHandicapHeader);
        SetChoices(typed->Choices);
    }
}

void OddsChoicesHeaderViewModel::UpdateCore(ViewModel* other)
{
    auto* header = qobject_cast<OddsChoicesHeaderViewModel*>(other);
    if (!header)
        return;
    SetIsHandicapHeader(header->IsHandicapHeader());
    SetChoices(header->Choices());
}

void OddsChoicesViewModel::SetChoices(const ChoiceList& choices)
{
    // Comparing the vectors compares the shared pointers, not the prices. The same items in the
    // same order end here; newly created items with equal prices still count as a change.
    if (choices == _choices)
        return;
    _choices = choices;
    NotifyOfPropertyChange(QStringLiteral("Choices"));
}

QList<QObject*> OddsChoicesViewModel::ChoiceObjects() const
{
    QList<QObject*> objects;
    objects.reserve(static_cast<qsizetype>(_choices.size()));
    for (const auto& choice : _choices)
        objects.append(choice.get());
    return objects;
}

void OddsChoicesViewModel::Initialize(const std::shared_ptr<ViewModelContext>& context)
{
    if (auto typed = std::dynamic_pointer_cast<OddsChoicesViewModelContext>(context)) {
        SetHandicap(typed->Handicap);
        SetChoices(typed->Choices);
    }
}

void OddsChoicesViewModel::UpdateCore(ViewModel* other)
{
    auto* line = qobject_cast<OddsChoicesViewModel*>(other);
    if (!line)
        return;
    SetHandicap(line->Handicap());
    // This copies pointers, so afterwards both lines refer to the same price items.
    SetChoices(line->Choices());
}

} // namespace Qorvalynx::ViewModels::Items

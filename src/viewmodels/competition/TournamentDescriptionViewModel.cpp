/*
 * Builds the text of one footnote from its model and an optional team name in the context. Without
 * a model the description stays unset.
 */
#include "viewmodels/competition/TournamentDescriptionViewModel.h"

#include "viewmodels/common/Translations.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::ViewModels::Items::Standings {

void TournamentDescriptionViewModel::Initialize(const ContextPtr& context)
{
    const auto description = context ? context->Model : nullptr;
    if (!description)
        return;
    const QString translated = TranslationFor(description->DescriptionTranslations);
    // Only a null translation falls back to the model's own text; an empty, non-null one is kept.
    QString text = !translated.isNull() ? translated : description->Description;
    const QString teamName = context->GetPropertyOfTypeOrDefault<QString>(QString());
    // " Team A " and "Minus 3 points" give "Team A - Minus 3 points"; a blank name adds no prefix.
    if (!teamName.trimmed().isEmpty())
        text = teamName.trimmed() % u" - "_s % text;
    SetDescription(text);
}

void TournamentDescriptionViewModel::UpdateCore(ModelWrapper<API::Model::TournamentDescription>* other)
{
    // The other item's text already holds the prefix, so it is copied as it is.
    if (auto* description = dynamic_cast<TournamentDescriptionViewModel*>(other))
        SetDescription(description->Description());
}

} // namespace Qorvalynx::ViewModels::Items::Standings

/*
 * Fills the promotion's id, name and colour index from its record, or copies them from another
 * view model of the same type.
 */
#include "viewmodels/competition/PromotionViewModel.h"

#include "localization/LookupTables.h"
#include "viewmodels/common/Translations.h"

namespace Qorvalynx::ViewModels::Items::Standings {

void PromotionViewModel::Initialize(const ContextPtr& context)
{
    const auto promotion = context ? context->Model : nullptr;
    if (!promotion)
        return;
    SetId(QString::number(promotion->Id));
    const QString translated = TranslationFor(promotion->NameTranslations);
    // Only a null translation falls back to the lookup by the record's own name; a translation
    // that is empty but not null is used as it is.
    SetName(!translated.isNull() ? translated
                                 : Localization::StringResources::LocalizedPromotionNames().Get(promotion->Name));
    SetPromotionColorIndex(promotion->PromotionColorIndex);
}

void PromotionViewModel::UpdateCore(ModelWrapper<API::Model::Promotion>* other)
{
    auto* promotion = dynamic_cast<PromotionViewModel*>(other);
    if (!promotion)
        return;
    SetId(promotion->Id());
    SetName(promotion->Name());
    SetPromotionColorIndex(promotion->PromotionColorIndex());
}

} // namespace Qorvalynx::ViewModels::Items::Standings

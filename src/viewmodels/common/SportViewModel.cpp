/*
 * Turns a sport's record into the texts and image address of its row. Initialize works them out
 * from the record, while UpdateCore takes over another item's finished values. Equals and Hash
 * both rest on the slug, so equal items hash alike.
 */
#include "viewmodels/common/SportViewModel.h"

#include "data/helpers/SportExtensions.h"
#include "localization/Strings.h"

#include <QHashFunctions>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace Qorvalynx::ViewModels::Items {

void SportViewModel::Initialize(const ContextPtr&)
{
    const auto sport = Model();
    if (!sport)
        return;
    SetName(Helpers::SportExtensions::GetLocalizedName(*sport));
    // The slug names a package image: only a plain file name is used.
    static const QRegularExpression plainName(u"^[A-Za-z0-9_-]+$"_s);
    if (plainName.match(sport->Slug).hasMatch()) {
        // The replacement changes the string in place, hence the copy: "ice-hockey" leads to
        // ice_hockey.png and the record keeps its slug.
        QString name = sport->Slug;
        SetSportImageUri(u"ms-appx:///Assets/Images/Sport/"_s + name.replace(u'-', u'_') + u".png"_s);
    }
    const bool formula = *sport == *API::Model::Sport::Formula();
    SetHasEvents(sport->Total > 0);
    SetHasLiveEvents(sport->Live > 0);
    // With 3 of 12 events live the texts are "3" and "/12"; with none live the total is plain
    // "12". Formula gets no total, and a word instead of its live count.
    if (HasEvents() && !formula)
        SetTotalEvents(HasLiveEvents() ? u"/"_s + QString::number(sport->Total) : QString::number(sport->Total));
    if (HasLiveEvents())
        SetLiveEvents(formula ? Localization::Strings::MainPageViewLive() : QString::number(sport->Live));
}

void SportViewModel::UpdateCore(ModelWrapper<API::Model::Sport>* other)
{
    auto* item = dynamic_cast<SportViewModel*>(other);
    if (!item)
        return;
    SetSportImageUri(item->SportImageUri());
    SetHasEvents(item->HasEvents());
    SetHasLiveEvents(item->HasLiveEvents());
    SetLiveEvents(item->LiveEvents());
    SetTotalEvents(item->TotalEvents());
}

bool SportViewModel::Equals(const QObject* other) const
{
    if (other == this)
        return true;
    const auto* item = qobject_cast<const SportViewModel*>(other);
    // Two separate items without a record are unequal although both hash to 0, which hashing
    // permits.
    if (!item || !item->Model() || !Model())
        return false;
    return item->Model()->Slug == Model()->Slug;
}

size_t SportViewModel::Hash() const
{
    return Model() ? qHash(Model()->Slug) : 0;
}

} // namespace Qorvalynx::ViewModels::Items

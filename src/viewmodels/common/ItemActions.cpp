/*
 * Carries out what items ask for outside their own state, without keeping any itself. Dialogs go
 * to the dialog hook, short messages to a registered presenter or the message hook, and
 * competition ids become image addresses through a logo table.
 */
#include "viewmodels/common/ItemActions.h"

#include "foundation/infrastructure/IoC.h"
#include "foundation/services/ContentDialogHooks.h"
#include "foundation/services/TransientMessageHooks.h"
#include "viewmodels/common/TournamentViewModel.h"
#include "services/messages/ITransientMessagePresenter.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::ViewModels::Items {

void ItemActions::ShowDialog(const QString& viewName, std::shared_ptr<QObject> viewModel)
{
    Services::ContentDialogHooks::Show(viewName, std::move(viewModel));
}

void ItemActions::ShowMessage(const QString& text)
{
    // The presenter of the container when there is one, else the view layer's hook.
    if (Infrastructure::IoC::IsRegistered<Services::ITransientMessagePresenter>())
        Infrastructure::IoC::Resolve<Services::ITransientMessagePresenter>()->Show(text);
    else
        Services::TransientMessageHooks::Show(text);
}

QString ItemActions::UniqueTournamentImageUri(int uniqueTournamentId)
{
    // Keys are ids in decimal text, so id 17 is looked up as "17"; the value is a file name
    // without its extension.
    const auto& logos = TournamentViewModel::TournamentLogosUniqueDict();
    const auto it = logos.constFind(QString::number(uniqueTournamentId));
    if (it == logos.constEnd())
        return TournamentViewModel::GenericTournamentImageUri;
    return u"ms-appx:///Assets/Images/Tournament/%1.png"_s.arg(it.value());
}

} // namespace Qorvalynx::ViewModels::Items

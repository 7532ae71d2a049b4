/*
 * Puts together the title and text for sharing a competition and passes them to the share service,
 * which Share resolves on each call, so nothing is kept here between calls and IShareService must
 * be registered by then.
 */
#include "viewmodels/competition/CompetitionShareText.h"

#include "foundation/infrastructure/IoC.h"
#include "services/sharing/IShareService.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::ViewModels::Pages {

QString CompetitionShareText::Title()
{
    return u"Qorvalynx"_s;
}

QString CompetitionShareText::WebAddress()
{
    return u"https://www.qorvalynx.example"_s;
}

QString CompetitionShareText::Text(const QString& subject)
{
    if (subject.isEmpty())
        return WebAddress();
    return WebAddress() % u'\n' % subject;
}

void CompetitionShareText::Share(const QString& subject)
{
    Infrastructure::IoC::Resolve<Services::IShareService>()->ShareStatus(Title(), Text(subject), true);
}

} // namespace Qorvalynx::ViewModels::Pages

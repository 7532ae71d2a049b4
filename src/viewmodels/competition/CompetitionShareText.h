#pragma once

#include <QString>

namespace Qorvalynx::ViewModels::Pages {

// The texts that the competition, team and standings screens share: the product's web-site name as
// the title, and the product's web address, a line break and the subject as the text.
struct CompetitionShareText
{
    CompetitionShareText() = delete;

    static QString Title();
    static QString WebAddress();
    // The web address, a line break and the subject; the address alone when the subject is empty.
    static QString Text(const QString& subject);
    // Hands title and text to the share service, with a picture of the current view.
    static void Share(const QString& subject);
};

} // namespace Qorvalynx::ViewModels::Pages

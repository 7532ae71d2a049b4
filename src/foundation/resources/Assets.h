#pragma once

#include <QString>

namespace Qorvalynx::Resources {

// The package images that code and templates name, as package addresses ("ms-appx:///Assets/...";
// the views map the scheme onto their resources).
class Assets
{
public:
    Assets() = delete;

    static QString ExpanderArrowImageSource();
    static QString TeamPlaceholderImage();
    static QString TournamentPlaceholderImage();
    static QString DefaultPlayerImageSource();
    static QString man_one_black();
    static QString man_one_white();
    static QString ic_app_bar_delete_80();
    static QString ic_app_bar_notification_mute_80();
};

// The menu glyphs: one character each of the icon font the menu uses.
class MDL2Glyphs
{
public:
    MDL2Glyphs() = delete;

    static QString Account() { return QString(QChar(0xE8FA)); }
    static QString Feedback() { return QString(QChar(0xEB7E)); }
    static QString Settings() { return QString(QChar(0xE713)); }
    static QString AppNews() { return QString(QChar(0xE206)); }
    static QString RateAndReview() { return QString(QChar(0xE734)); }
    static QString Search() { return QString(QChar(0xE094)); }
};

} // namespace Qorvalynx::Resources

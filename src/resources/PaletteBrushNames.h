#pragma once

// The names of the palette brushes, in palette order, for declaring one member per brush:
// QORV_PALETTE_BRUSHES(X) expands X(Name) for each. The colours live in the palette table
// (foundation/resources/Constants).
#define QORV_PALETTE_BRUSHES(X)                                                                    \
    X(QorvalynxTitleBarWhiteBrush) X(QorvalynxGreenABrush) X(QorvalynxGreenBBrush)                  \
    X(QorvalynxGreenCBrush) X(QorvalynxGreenDBrush) X(QorvalynxGreenEBrush) X(QorvalynxGreen3Brush) \
    X(QorvalynxGreen4Brush) X(QorvalynxGreen5Brush) X(QorvalynxGreen7Brush)                         \
    X(QorvalynxGreen1360PercentBrush) X(QorvalynxGreen21Brush) X(QorvalynxGreen22Brush)             \
    X(QorvalynxBlueABrush) X(QorvalynxBlueBBrush) X(QorvalynxBlueCBrush) X(QorvalynxBlueDBrush)     \
    X(QorvalynxBlueD60PercentBrush) X(QorvalynxBlueEBrush) X(QorvalynxBlue3Brush)                   \
    X(QorvalynxBlue4Brush) X(QorvalynxBlue5Brush) X(QorvalynxBlue15Brush) X(QorvalynxBlue16Brush)   \
    X(QorvalynxBlackBrush) X(QorvalynxBlack40Brush) X(QorvalynxBlack80Brush)                        \
    X(QorvalynxBlackB0Brush) X(QorvalynxBlackD0Brush) X(QorvalynxBlackE0Brush)                      \
    X(QorvalynxBlackF0Brush) X(QorvalynxWhiteBrush) X(QorvalynxGray0Brush) X(QorvalynxGray1Brush)   \
    X(QorvalynxGray2Brush) X(QorvalynxGray3Brush) X(QorvalynxGoldBrush)                             \
    X(QorvalynxGold20PercentBrush) X(QorvalynxOrangeBrush) X(QorvalynxRed1Brush)                    \
    X(QorvalynxRed2Brush) X(QorvalynxD1Brush) X(QorvalynxD2Brush) X(QorvalynxD3Brush)               \
    X(Bet365GreenBrush) X(PlayerRatingNotAvailableBrush) X(PlayerRating110Brush)                    \
    X(PlayerRating160Brush) X(PlayerRating165Brush) X(PlayerRating170Brush)                         \
    X(PlayerRating180Brush) X(PlayerRating190Brush) X(PlayerRatingNotAvailable2Brush)               \
    X(PlayerRating210Brush) X(PlayerRating260Brush) X(PlayerRating265Brush)                         \
    X(PlayerRating270Brush) X(PlayerRating280Brush) X(PlayerRating290Brush)                         \
    X(QorvalynxTransparentBrush) X(QorvalynxPageBackground) X(GoogleRedBrush)                       \
    X(FacebookBlueBrush) X(TwitterBlueBrush) X(FacebookPressedBrush) X(GooglePressedBrush)          \
    X(TwitterPressedBrush)

// The named package images, in order: QORV_PACKAGE_IMAGES(X) expands X(Name) for each. The
// addresses live in foundation/resources/Assets.
#define QORV_PACKAGE_IMAGES(X)                                                                     \
    X(ExpanderArrowImageSource) X(TeamPlaceholderImage) X(TournamentPlaceholderImage)               \
    X(DefaultPlayerImageSource) X(man_one_black) X(man_one_white) X(ic_app_bar_delete_80)           \
    X(ic_app_bar_notification_mute_80)

// One read-only colour property per palette brush, read from the palette table.
#define QORV_PALETTE_COLOR_MEMBER(Name)                                                            \
    Q_PROPERTY(QColor Name READ Name CONSTANT)                                                     \
public:                                                                                            \
    static QColor Name() { return ::Qorvalynx::Resources::Constants::Name().Color; }

// One read-only address property per package image, as the resources read it ("qrc:/Assets/...").
#define QORV_PACKAGE_IMAGE_MEMBER(Name)                                                            \
    Q_PROPERTY(QUrl Name READ Name CONSTANT)                                                       \
public:                                                                                            \
    static QUrl Name()                                                                             \
    {                                                                                              \
        return ::Qorvalynx::Resources::PackageUri::Resolve(QUrl(::Qorvalynx::Resources::Assets::Name())); \
    }

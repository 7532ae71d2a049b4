/*
 * Builds the shared text fonts and style maps anew on each call, keeping no state, so a caller
 * that changes its copy affects nobody else.
 */
#include "TemplateStyles.h"

#include "foundation/resources/Constants.h"

namespace Qorvalynx::Resources {

QFont TemplateStyles::MediumTextBlockStyle()
{
    QFont font;
    font.setWeight(QFont::Medium);
    font.setPixelSize(14);
    return font;
}

QFont TemplateStyles::RegularTextBlockStyle()
{
    QFont font;
    font.setWeight(QFont::Normal);
    font.setPixelSize(16);
    return font;
}

QVariantMap TemplateStyles::NoPaddingFlyoutPresenterStyle()
{
    // The keys are the names markup reads, so renaming one leaves its bindings undefined. The
    // colours are the brushes' Color, not the brushes.
    return {
        {QStringLiteral("padding"), 0},
        {QStringLiteral("background"), QVariant::fromValue(Constants::QorvalynxWhiteBrush().Color)},
        {QStringLiteral("borderColor"), QVariant::fromValue(Constants::QorvalynxBlack40Brush().Color)},
        {QStringLiteral("borderWidth"), 1},
    };
}

QVariantMap TemplateStyles::NoPaddingCustomButtonStyle()
{
    return {
        {QStringLiteral("padding"), 0},
        {QStringLiteral("cornerRadius"), 0},
    };
}

} // namespace Qorvalynx::Resources

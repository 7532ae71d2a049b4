#pragma once

#include "foundation/infrastructure/QmlCallGuard.h"
#include "foundation/resources/Constants.h"
#include "resources/PaletteBrushNames.h"

#include <QColor>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace Qorvalynx::Resources {

// The palette for markup (Constants.QorvalynxGreenCBrush): one colour per palette brush, read from
// the palette table that code uses, and the standings promotion colours.
class PaletteResource : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Constants)
    QML_SINGLETON
    QORV_PALETTE_BRUSHES(QORV_PALETTE_COLOR_MEMBER)
public:
    explicit PaletteResource(QObject* parent = nullptr) : QObject(parent) {}

    // The colour of promotion zone 1 to 8; null for any other index.
    Q_INVOKABLE static QVariant GetPromotionBrush(int promotionIndex)
    {
        try {
            const auto brush = Constants::GetPromotionBrush(promotionIndex);
            return brush ? QVariant(brush->Color) : QVariant::fromValue(nullptr);
        }
        QORV_QML_CATCH({})
    }
};

} // namespace Qorvalynx::Resources

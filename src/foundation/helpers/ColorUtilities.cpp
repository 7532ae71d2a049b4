/*
 * Turns colour texts and packed integers into QColor values and tests colours for whiteness and
 * brightness. FromHex checks the length before it reads three pairs through ReadHexPair, so each
 * pair lies within the text. Unusable input ends in an exception, not in a default colour.
 */
#include "foundation/helpers/ColorUtilities.h"

#include "foundation/infrastructure/Exceptions.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::Helpers {

namespace {

// Trimming comes first, so "F " reads as 15, not as 240.
int ReadHexPair(const QString& hex, qsizetype position)
{
    const QString pair = hex.mid(position, 2).trimmed();
    bool ok = false;
    const int value = pair.toInt(&ok, 16);
    // toInt accepts a sign and a "0x" prefix; a pair may hold only hexadecimal digits.
    bool digitsOnly = !pair.isEmpty();
    for (const QChar c : pair)
        digitsOnly = digitsOnly && c.isLetterOrNumber() && c.unicode() < 128 && c != u'x' && c != u'X';
    if (!ok || !digitsOnly)
        throw Infrastructure::FormatException(u"Could not find any recognizable digits."_s);
    return value;
}

} // namespace

QColor ColorUtilities::FromHex(const QString& hex)
{
    if (hex.size() < 7)
        throw Infrastructure::ArgumentOutOfRangeException(u"hex"_s);
    const int r = ReadHexPair(hex, 1);
    const int g = ReadHexPair(hex, 3);
    const int b = ReadHexPair(hex, 5);
    return QColor(r, g, b, 255);
}

QColor ColorUtilities::ToColor(quint32 argb)
{
    // fromRgba keeps the alpha byte, which the QColor constructor taking a QRgb ignores:
    // 0x80FF0000 stays half transparent.
    return QColor::fromRgba(argb);
}

bool ColorUtilities::IsColorWhite(const QColor& color)
{
    const QRgb rgba = color.rgba();
    return qRed(rgba) == 255 && qGreen(rgba) == 255 && qBlue(rgba) == 255;
}

bool ColorUtilities::IsColorBright(const QColor& color)
{
    const QRgb rgba = color.rgba();
    // Pure yellow has a darkness of 0.114 and counts as bright; pure green has 0.413 and does not.
    const double darkness = 1.0 - (0.299 * qRed(rgba) + 0.587 * qGreen(rgba) + 0.114 * qBlue(rgba)) / 255.0;
    return darkness < 0.3;
}

} // namespace Qorvalynx::Helpers

/*
 * Exposes the menu glyphs to QML as constant properties of a singleton, each read through a static
 * getter that passes on the character defined in C++, so markup and C++ share one definition.
 */
#pragma once

#include "foundation/resources/Assets.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace Qorvalynx::Resources {

// The menu glyphs for markup (MDL2Glyphs.Search): one character each of the menu's icon font.
class GlyphsResource : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(MDL2Glyphs)
    QML_SINGLETON
    Q_PROPERTY(QString Account READ Account CONSTANT)
    Q_PROPERTY(QString Feedback READ Feedback CONSTANT)
    Q_PROPERTY(QString Settings READ Settings CONSTANT)
    Q_PROPERTY(QString AppNews READ AppNews CONSTANT)
    Q_PROPERTY(QString RateAndReview READ RateAndReview CONSTANT)
    Q_PROPERTY(QString Search READ Search CONSTANT)
public:
    // The default parent lets the QML engine create the singleton without arguments.
    explicit GlyphsResource(QObject* parent = nullptr) : QObject(parent) {}

    // Inside C++, MDL2Glyphs is the source of the characters, while in markup the same name means
    // this class.
    static QString Account() { return MDL2Glyphs::Account(); }
    static QString Feedback() { return MDL2Glyphs::Feedback(); }
    static QString Settings() { return MDL2Glyphs::Settings(); }
    static QString AppNews() { return MDL2Glyphs::AppNews(); }
    static QString RateAndReview() { return MDL2Glyphs::RateAndReview(); }
    static QString Search() { return MDL2Glyphs::Search(); }
};

} // namespace Qorvalynx::Resources

// A service whose texts carry markup (a picture, bold, an entity, a link appended to every name,
// title, message and button): the program takes the whole tour without crashing, every text item
// on every screen shows its text as plain text, and the markup shows literally where a name shows.
#include "ScreenTour.h"

#include <QQuickWindow>
#include <QSet>

#include <iostream>

using namespace Qt::StringLiterals;
using Json = nlohmann::json;

namespace Qorvalynx::Journeys {

namespace {

// Whether a text item is a Qt Quick Controls control's own default label: a button's icon label,
// or the label a check box, radio button or switch shows as its content. The project's button
// types replace these with plain-text labels; until every use has moved to them they are listed,
// not failed, here (the source test holds the uses that remain).
bool IsDefaultControlLabel(const QQuickItem* text)
{
    const QQuickItem* parent = text->parentItem();
    if (!parent)
        return false;
    if (parent->inherits("QQuickIconLabel"))
        return true;
    return parent->inherits("QQuickControl") && parent->property("contentItem").value<QQuickItem*>() == text;
}

// Text items allowed to read markup, each with its reason.
QString AllowedMarkupReason(const QQuickItem* text)
{
    // A text field's hint: the program's own words from the catalogue (placeholderText), never the
    // service's, drawn by the field's own look.
    if (text->inherits("QQuickPlaceholderText"))
        return u"a text field's hint, from the catalogue"_s;
    return {};
}

QString Describe(const QQuickItem* item)
{
    QStringList chain;
    for (const QQuickItem* i = item; i && chain.size() < 4; i = i->parentItem()) {
        const QString name = i->objectName();
        chain << QString::fromLatin1(i->metaObject()->className()) + (name.isEmpty() ? QString() : u'#' + name);
    }
    return chain.join(u" < "_s);
}

} // namespace

class MarkupJourney : public TourJourney
{
protected:
    void PrepareDataFolder() override
    {
        SampleService::FaultSettings markup;
        markup.Modes = {SampleService::FaultMode::Markup};
        Service().SetFaults(markup);
    }

    // Every text item in the window, shown or not (one that is hidden now may show later).
    void EachText(const std::function<void(QQuickItem*)>& visit) const
    {
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (item->inherits("QQuickText"))
                visit(item);
            for (QQuickItem* child : item->childItems())
                walk(child);
        };
        walk(Window()->contentItem());
    }
};

TEST_F(MarkupJourney, EveryScreenShowsTheServicesMarkupAsPlainText)
{
    const QString suffix = SampleService::MarkupSuffix();
    // The sides of the matches in play, as the service names them (the markup included).
    QSet<QString> sides;
    for (const QString& sport : {u"football"_s, u"tennis"_s, u"basketball"_s, u"cricket"_s})
        for (const Json& event : EventsOf(ServiceGet(u"/list/live/"_s + sport)))
            for (const char* side : {"homeTeam", "awayTeam"})
                sides << JsonText(event[side]["name"]);
    ASSERT_FALSE(sides.isEmpty());
    ASSERT_TRUE(sides.constBegin()->endsWith(suffix)) << "the service's markup mode is off";

    QStringList rich;
    QSet<QString> seenRich;
    QStringList defaultLabels;
    QString sideShown;
    qsizetype markedTexts = 0;
    Tour([&](const QString& screen) {
        EachText([&](QQuickItem* text) {
            const QString shown = TextOf(text);
            if (shown.endsWith(suffix) && IsShown(text)) {
                ++markedTexts;
                if (sideShown.isEmpty() && sides.contains(shown))
                    sideShown = screen + u": "_s + shown;
            }
            if (text->property("textFormat").toInt() == Qt::PlainText)
                return;
            if (!AllowedMarkupReason(text).isEmpty())
                return;
            const QString where = Describe(text);
            if (IsDefaultControlLabel(text)) {
                // The label of a bare Qt Quick Control.
                if (!defaultLabels.contains(where))
                    defaultLabels << where;
                return;
            }
            if (seenRich.contains(where))
                return;
            seenRich.insert(where);
            rich << screen + u": "_s + where + u" \""_s + shown.left(80) + u'"';
        });
    });
    EXPECT_GT(Visited().size(), 30);
    EXPECT_TRUE(Missed().isEmpty()) << "not reached: " << Missed().join(u", ").toStdString();
    EXPECT_TRUE(rich.isEmpty()) << rich.size() << " text items not plain text:\n" << rich.join(u'\n').toStdString();
    // The name of a side as the service sent it, markup and all, where the side shows.
    EXPECT_FALSE(sideShown.isEmpty()) << "no side of a match shows its name with the markup";
    EXPECT_GT(markedTexts, 100);
    // Every control of the views is one of the project's own, whose labels are plain text.
    EXPECT_TRUE(defaultLabels.isEmpty()) << "controls showing their text through their default label: "
                                         << defaultLabels.size() << "\n  " << defaultLabels.join(u"\n  "_s).toStdString();
}

} // namespace Qorvalynx::Journeys

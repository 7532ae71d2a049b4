// Every screen, walked by the tour: pictures of each for a person to look at (the gallery, made by
// scripts/screens), every text legible and every screen complete (no empty panel or table, no
// missing picture, no control over a text) at the default and at a narrow window, and every text
// of the catalogue in the pseudo-language; the checks look at each screen down to its end.
#include "Completeness.h"
#include "Legibility.h"
#include "ScreenTour.h"

#include "localization/ResourceContext.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSet>

using namespace Qt::StringLiterals;

namespace Qorvalynx::Journeys {

namespace {

QString ScreenFileName(int index, const QString& screen)
{
    return u"%1-%2.png"_s.arg(index, 2, 10, QChar(u'0')).arg(screen);
}

} // namespace

// The gallery: one picture per screen at the default window size and at the narrow one, into the
// folder QORV_GALLERY_DIR names (scripts/screens sets it); skipped without one.
class Gallery : public TourJourney
{
protected:
    void Render(const QString& subfolder, std::optional<QSize> size)
    {
        const QString root = qEnvironmentVariable("QORV_GALLERY_DIR");
        if (root.isEmpty())
            GTEST_SKIP() << "QORV_GALLERY_DIR names no folder (scripts/screens sets it)";
        QDir folder(root);
        ASSERT_TRUE(folder.mkpath(subfolder));
        ASSERT_TRUE(folder.cd(subfolder));
        for (const QString& old : folder.entryList({u"*.png"_s}, QDir::Files))
            folder.remove(old);
        if (size)
            ResizeWindow(*size);
        int index = 0;
        Tour([&](const QString& screen) {
            const QImage image = Window()->grabWindow();
            EXPECT_TRUE(image.save(folder.filePath(ScreenFileName(++index, screen)))) << screen.toStdString();
        });
        std::cout << "gallery: " << index << " screens in " << qPrintable(folder.path()) << std::endl;
        EXPECT_TRUE(Missed().isEmpty()) << "not reached: " << Missed().join(u", ").toStdString();
    }
};

TEST_F(Gallery, DefaultWindow) { Render(u"default"_s, std::nullopt); }
TEST_F(Gallery, NarrowWindow) { Render(u"narrow"_s, NarrowSize()); }

// Every text the tour shows can be read: contrast against what is behind it, nothing cut off,
// nothing on top of another; and every screen shows what it holds: no panel or table left empty,
// no picture missing, no control over a text. At both window sizes, each screen to its end.
class LegibilityJourney : public TourJourney
{
protected:
    void CheckEveryScreen(const QString& sizeName)
    {
        QStringList problems;
        Tour([&](const QString& screen) {
            QStringList found;
            for (const auto& finding : CheckLegibility(Window()))
                found << finding.Describe();
            // The screen's name without the screenful ("match-details@2" is "match-details"). What
            // is excused is told, not failed.
            const auto completeness = CheckCompleteness(Window());
            const auto faults = UnexcusedFindings(completeness, screen.section(u'@', 0, 0));
            for (const auto& finding : completeness)
                if (!faults.contains(finding))
                    std::cout << "excused: " << qPrintable(screen) << ": " << qPrintable(finding.Describe()) << std::endl;
            for (const auto& finding : faults)
                found << finding.Describe();
            if (found.isEmpty())
                return;
            SaveScreenshot(u"legibility-"_s + sizeName + u'-' + screen);
            for (const QString& finding : found)
                problems << screen + u": "_s + finding;
        }, Reach::WholeScreen);
        EXPECT_GT(Visited().size(), 30);
        EXPECT_TRUE(Missed().isEmpty()) << "not reached: " << Missed().join(u", ").toStdString();
        EXPECT_TRUE(problems.isEmpty()) << problems.size() << " findings:\n" << problems.join(u"\n").toStdString();
    }
};

TEST_F(LegibilityJourney, EveryScreenAtTheDefaultSize)
{
    CheckEveryScreen(u"default"_s);
}

TEST_F(LegibilityJourney, EveryScreenInANarrowWindow)
{
    ResizeWindow(NarrowSize());
    CheckEveryScreen(u"narrow"_s);
}

// In the pseudo-language every text of the catalogue is marked ("[Šéţţíñĝš ····]"); a text that
// shows without the marks is either the service's (its words are in what the service sent) or an
// English literal that escaped the catalogue. The texts of lookup tables are made once per
// process, so this journey runs in a process of its own (QORV_JOURNEY_LANGUAGE=qps-ploc, as CTest
// runs it); without that it is skipped.
class PseudoLanguageJourney : public TourJourney
{
protected:
    void SetUp() override
    {
        if (qEnvironmentVariable("QORV_JOURNEY_LANGUAGE") != u"qps-ploc"_s)
            GTEST_SKIP() << "runs in a process of its own with QORV_JOURNEY_LANGUAGE=qps-ploc";
        Localization::ResourceContext::SetLanguage(u"qps-ploc"_s);
        TourJourney::SetUp();
        // Every word the service sends from here on, including the first replies of a new start.
        Service().SetReplyObserver([this](const QByteArray& body) { Learn(body); });
        Restart();
    }
    void TearDown() override
    {
        TourJourney::TearDown();
        Localization::ResourceContext::SetLanguage(u"en"_s);
    }

    // The words of what the service sent: the string values of a JSON reply (its keys are no
    // text anybody sees), the texts and attribute values of a feed.
    void Learn(const QByteArray& body)
    {
        const auto json = nlohmann::json::parse(body.constData(), body.constData() + body.size(), nullptr, false);
        if (json.is_discarded()) {
            static const QRegularExpression cdata(u"<!\\[CDATA\\[|\\]\\]>"_s);
            static const QRegularExpression tag(u"<[^>]*>"_s);
            QString text = QString::fromUtf8(body);
            text.replace(cdata, u" "_s).replace(tag, u" "_s);
            LearnWords(text);
            return;
        }
        std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& value) {
            if (value.is_string())
                LearnWords(QString::fromStdString(value.get<std::string>()));
            else if (value.is_structured())
                for (const auto& child : value)
                    walk(child);
        };
        walk(json);
    }
    void LearnWords(const QString& text)
    {
        static const QRegularExpression word(u"\\p{L}+"_s);
        for (auto it = word.globalMatch(text); it.hasNext();)
            _serviceWords.insert(it.next().captured().toLower());
    }

    // Words that are nobody's to translate: the program's name, the sign-in providers, the name of
    // the leagues tab's fixed competition entry (shown before the service has named it), and the
    // names of days and months the locale writes.
    void LearnFixedWords()
    {
        for (const QString& name : {u"Qorvalynx"_s, u"Facebook"_s, u"Google"_s, u"Twitter"_s, u"Euro"_s})
            _serviceWords.insert(name.toLower());
        const QLocale locale;
        for (int i = 1; i <= 12; ++i)
            for (auto format : {QLocale::LongFormat, QLocale::ShortFormat, QLocale::NarrowFormat})
                LearnWords(locale.monthName(i, format) + u' ' + locale.standaloneMonthName(i, format));
        for (int i = 1; i <= 7; ++i)
            for (auto format : {QLocale::LongFormat, QLocale::ShortFormat, QLocale::NarrowFormat})
                LearnWords(locale.dayName(i, format) + u' ' + locale.standaloneDayName(i, format));
        LearnWords(locale.amText() + u' ' + locale.pmText());
        // The translators of the about page: names, and their languages as each language names itself.
        QFile credits(u":/Config/TranslationCredits.xml"_s);
        if (credits.open(QIODevice::ReadOnly))
            Learn(credits.readAll());
    }

    // The words of a shown text outside the pseudo-language's marked parts that the service never sent.
    QStringList UnmarkedWords(const QString& text) const
    {
        static const QRegularExpression marked(u"\\[[^\\[\\]]*·+\\]"_s);
        static const QRegularExpression word(u"\\p{L}+"_s);
        QString rest = text;
        // A marked text may hold marked texts (a catalogue format with a catalogue text put in it):
        // innermost first, until none is left.
        for (QString before; before != rest;) {
            before = rest;
            rest.replace(marked, u" "_s);
        }
        // Addresses are no words of any language.
        static const QRegularExpression address(u"\\b(https?|mailto):\\S+"_s);
        rest.replace(address, u" "_s);
        QStringList words;
        for (auto it = word.globalMatch(rest); it.hasNext();) {
            const QString w = it.next().captured();
            // A lone letter is a mark ("x2" cards), not a word.
            if (w.size() > 1 && !_serviceWords.contains(w.toLower()))
                words << w;
        }
        return words;
    }

    // The texts shown, the texts of fields and their placeholders, and the accessible names of
    // what is shown (what a screen reader says). What the tour types into a field is the
    // service's words.
    QStringList ShownLabels() const
    {
        QStringList texts;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (!item || !item->isVisible())
                return;
            if (IsShown(item)) {
                for (const QString& text : {TextOf(item), NameOf(item), item->property("placeholderText").toString()})
                    if (!text.isEmpty())
                        texts << text;
            }
            for (QQuickItem* child : item->childItems())
                walk(child);
        };
        walk(Window()->contentItem());
        return texts;
    }

    QSet<QString> _serviceWords;
};

TEST_F(PseudoLanguageJourney, EveryCatalogueTextShowsInThePseudoLanguage)
{
    LearnFixedWords();
    QStringList escaped;
    QSet<QString> seen;
    Tour([&](const QString& screen) {
        for (const QString& text : ShownLabels()) {
            const QStringList words = UnmarkedWords(text);
            if (words.isEmpty() || seen.contains(text))
                continue;
            seen.insert(text);
            escaped << screen + u": \""_s + text + u"\" ("_s + words.join(u' ') + u')';
        }
    }, Reach::WholeScreen);
    EXPECT_GT(Visited().size(), 30);
    EXPECT_TRUE(Missed().isEmpty()) << "not reached: " << Missed().join(u", ").toStdString();
    EXPECT_TRUE(escaped.isEmpty()) << escaped.size() << " texts without the marks:\n" << escaped.join(u"\n").toStdString();
}

} // namespace Qorvalynx::Journeys

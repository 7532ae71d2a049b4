/*
 * Checks that picture addresses used by the program lead to pictures built into its Qt resources.
 * One test scans the source tree as text, another takes addresses from the sport models and the
 * tournament list, and both pass each address to one helper that resolves it and tries to decode
 * the picture. The last test pins down how a missing flag is resolved, first by a direct call and
 * then through a QML engine with the URL interceptor installed.
 */
#include "api/model/Sport.h"
#include "foundation/resources/PackageUri.h"
#include "viewmodels/common/SportViewModel.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include "controls/images/PackageUrlInterceptor.h"

#include <memory>

using namespace Qt::StringLiterals;
using Qorvalynx::Resources::PackageUri;

namespace {

// The ".." parts stay in the path as written, and the directory iterator's paths begin with this
// same text, so cutting off its length leaves the path below src, starting with a slash.
QString SourceFolder() { return QStringLiteral(QORV_TEST_DATA_DIR "/../../src"); }

// The packaged file a package address reads, or a note of what is wrong with it.
QString PackagedPictureProblem(const QString& address)
{
    const QUrl resolved = PackageUri::Resolve(QUrl(address));
    if (resolved.scheme() != u"qrc"_s)
        return u"not a package address"_s;
    // QImage opens a resource by its colon path, not by its URL: qrc:/Assets/Images/a.png is read
    // as :/Assets/Images/a.png. The image is null both for a missing file and for one that cannot
    // be decoded.
    if (QImage(u':' + resolved.path()).isNull())
        return u"no packaged picture"_s;
    return {};
}

// Every picture address with a fixed file name that code and markup name, with where it is named.
QMap<QString, QString> FixedAddressesNamedInSources()
{
    static const QRegularExpression address(uR"((?:ms-appx:///|qrc:/)Assets/Images/[^"\s]+\.(?:png|svg))"_s);
    QMap<QString, QString> found;
    QDirIterator files(SourceFolder(), {u"*.cpp"_s, u"*.h"_s, u"*.qml"_s}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (const auto& match : address.globalMatch(text)) {
            // Match 0 is the whole address. A % or { marks a pattern filled in at run time, such
            // as Flags/%1.png, which names no single file. An address named in several files keeps
            // one entry, with the file read last.
            const QString named = match.captured(0);
            if (!named.contains(u'%') && !named.contains(u'{'))
                found.insert(named, path.mid(SourceFolder().size()));
        }
    }
    return found;
}

} // namespace

TEST(PackagePicturesTest, EveryFixedPictureAddressNamedInTheSourcesIsPackaged)
{
    const auto named = FixedAddressesNamedInSources();
    // The scan must see the sources: the placeholders, incidents, line-ups and rankings badges.
    ASSERT_GE(named.size(), 60);
    ASSERT_TRUE(named.contains(u"ms-appx:///Assets/Images/Flags/atp.png"_s));
    for (auto it = named.cbegin(); it != named.cend(); ++it) {
        const QString problem = PackagedPictureProblem(it.key());
        EXPECT_TRUE(problem.isEmpty()) << it.key().toStdString() << " (" << it.value().toStdString() << "): " << problem.toStdString();
    }
}

TEST(PackagePicturesTest, EverySportAndEveryListedCompetitionLogoHasAPicture)
{
    const auto sports = Qorvalynx::API::Model::Sport::All();
    ASSERT_EQ(sports.size(), 17);
    for (const auto& sport : sports) {
        Qorvalynx::ViewModels::Items::SportViewModel item;
        item.SetModel(sport);
        item.Initialize(std::make_shared<Qorvalynx::ViewModels::ModelWrapperContext<Qorvalynx::API::Model::Sport>>(sport));
        EXPECT_EQ(PackagedPictureProblem(item.SportImageUri()), QString()) << sport->Slug.toStdString();
    }

    QFile list(SourceFolder() + u"/viewmodels/common/TournamentIcons.xml"_s);
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&list);
    int logos = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"tournament"_s)
            continue;
        // Trimming keeps spaces and line breaks around the name in the XML out of the file name
        // built from it.
        const QString name = xml.readElementText().trimmed();
        ++logos;
        EXPECT_EQ(PackagedPictureProblem(u"ms-appx:///Assets/Images/Tournament/"_s + name + u".png"_s), QString()) << name.toStdString();
    }
    // Without this count, a list with no tournament element would pass with nothing checked.
    EXPECT_GT(logos, 0);
}

TEST(PackagePicturesTest, AFlagThePackageLacksReadsTheFlagPlaceholderWithoutAWarning)
{
    const QUrl placeholder(u"qrc:/Assets/Images/Placeholders/flag_placeholder.png"_s);
    // The missing flag is asked for in both address forms, and the https address must come back
    // unchanged.
    const std::pair<const char*, QUrl> cases[] = {
        {"ms-appx:///Assets/Images/Flags/atlantis.png", placeholder},
        {"qrc:/Assets/Images/Flags/atlantis.png", placeholder},
        {"ms-appx:///Assets/Images/Flags/atp.png", QUrl(u"qrc:/Assets/Images/Flags/atp.png"_s)},
        // Only flags fall back: any other missing picture stays a fault to be seen.
        {"ms-appx:///Assets/Images/Sport/curling.png", QUrl(u"qrc:/Assets/Images/Sport/curling.png"_s)},
        {"https://images.example/flags/atlantis.png", QUrl(u"https://images.example/flags/atlantis.png"_s)},
    };
    for (const auto& [address, expected] : cases)
        EXPECT_EQ(PackageUri::Resolve(QUrl(QString::fromLatin1(address))), expected) << address;

    // Markup that names the missing flag shows the placeholder and logs nothing.
    QQmlEngine engine;
    // The interceptor has to be in place before the component loads, because the markup below
    // names its picture by an ms-appx address.
    Qorvalynx::Controls::PackageUrlInterceptor::Install(&engine);
    QStringList warnings;
    QObject::connect(&engine, &QQmlEngine::warnings, [&](const QList<QQmlError>& list) {
        for (const auto& warning : list)
            warnings << warning.toString();
    });
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nImage { source: 'ms-appx:///Assets/Images/Flags/atlantis.png' }", QUrl(u"qrc:/FlagScene.qml"_s));
    std::unique_ptr<QObject> image(component.create());
    ASSERT_TRUE(image) << component.errorString().toStdString();
    // No event loop runs between create() and these checks, so the picture must have finished
    // loading during creation.
    EXPECT_EQ(image->property("status").toInt(), 1); // Image.Ready
    EXPECT_EQ(image->property("sourceSize").toSize(), QSize(64, 48));
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n').toStdString();
}

/*
 * Checks how picture controls move between placeholder, picture and error look, and which
 * addresses may be read at all. The fixture writes small files and builds a control from markup;
 * tests then set addresses and watch the opacity of the parts, some at once and some through the
 * event loop. Plain image controls are fed local files, while round ones get inline data because
 * their brush refuses files. Further tests exercise the fades, the address rules and the brush
 * without a scene, and the last ones cover controls created in code or outliving their engine.
 */
#include "HelpersFixture.h"

#include "controls/images/CustomImage.h"
#include "controls/images/CustomRoundImage.h"
#include "controls/images/ImageBrush.h"
#include "foundation/resources/PackageUri.h"
#include "controls/images/PackageUrlInterceptor.h"

#include <QBuffer>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Qorvalynx::Controls;

namespace {

// Small pictures on disk: a valid one, another valid one and a file that is not a picture.
struct ImagesFixture : HelpersFixture
{
    // Deletes the directory with the fixture, so the addresses below are good only during a test.
    QTemporaryDir folder;
    QUrl picture;
    QUrl otherPicture;
    QUrl brokenPicture;
    QUrl placeholder;

    ImagesFixture()
    {
        picture = Write("picture.png", Qt::red);
        otherPicture = Write("other.png", Qt::blue);
        placeholder = Write("placeholder.png", Qt::gray);
        // Carries a picture's suffix but no picture data. The text reaches the disk at the latest
        // when the file object closes at the end of this constructor, before a test can load it.
        QFile broken(folder.filePath(QStringLiteral("broken.png")));
        broken.open(QIODevice::WriteOnly);
        broken.write("not a picture");
        brokenPicture = QUrl::fromLocalFile(broken.fileName());
    }

    // The same picture inline: a round picture reads no file of this machine.
    static QUrl Inline(Qt::GlobalColor color)
    {
        QImage image(4, 4, QImage::Format_ARGB32);
        image.fill(color);
        // Encoded in memory, so the picture travels inside the address itself.
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return QUrl(QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64()));
    }

    QUrl Write(const char* name, Qt::GlobalColor color)
    {
        QImage image(4, 4, QImage::Format_ARGB32);
        image.fill(color);
        const QString path = folder.filePath(QString::fromLatin1(name));
        // The format follows from the suffix of the name, so names need one that Qt can write.
        image.save(path);
        return QUrl::fromLocalFile(path);
    }

    template<typename T>
    T* BuildImage(const char* type, const QByteArray& properties = {})
    {
        // The var property on the outer item exists for Find, which cannot see ids. Type and
        // properties are pasted in as markup text, so the properties must be valid there,
        // separated by semicolons.
        Build("Item { property var image: theImage\n" + QByteArray(type) + " { id: theImage; width: 32; height: 32; "
              + properties + " } }");
        return Find<T>("image");
    }
};

bool WaitForOpacity(QQuickItem* item, double opacity)
{
    // qFuzzyCompare compares relative to the size of its operands and is useless against 0. Adding
    // 1 to both sides makes an expected opacity of 0.0 work like one of 1.0.
    return QTest::qWaitFor([&] { return qFuzzyCompare(item->opacity() + 1.0, opacity + 1.0); }, 2000);
}

} // namespace

TEST(PackageUriTest, PackageAddressesReadTheResources)
{
    // Only the scheme changes and the path is kept; an ordinary web address comes back as it was.
    EXPECT_EQ(Qorvalynx::Resources::PackageUri::Resolve(QUrl(QStringLiteral("ms-appx:///Assets/Images/Flags/a_b.png"))),
              QUrl(QStringLiteral("qrc:/Assets/Images/Flags/a_b.png")));
    const QUrl remote(QStringLiteral("https://images.example/team/1.png"));
    EXPECT_EQ(Qorvalynx::Resources::PackageUri::Resolve(remote), remote);
}

TEST_F(ImagesFixture, AnAddressSetBeforeTheTemplateLoadsAndFadesInOverThePlaceholder)
{
    auto* image = BuildImage<CustomImage>("CustomImage", "placeholderImageSource: '" + placeholder.toString().toUtf8()
                                                            + "'; uriSource: '" + picture.toString().toUtf8() + "'");
    ASSERT_TRUE(image && image->ImagePart());
    // Attached after the scene is built, so the wait below succeeds only if the picture opens
    // later from the event loop, not during creation.
    QSignalSpy opened(image, &CustomImage::imageOpened);
    EXPECT_EQ(image->ImagePart()->property("source").toUrl(), picture);
    EXPECT_EQ(image->PlaceholderImagePart()->property("source").toUrl(), placeholder);
    ASSERT_TRUE(opened.wait(2000));
    EXPECT_TRUE(WaitForOpacity(image->ImagePart(), 1.0));
    EXPECT_DOUBLE_EQ(image->PlaceholderImagePart()->opacity(), 0.0);

    // The same address again changes nothing; a new one starts again from the placeholder.
    image->SetUriSource(picture);
    EXPECT_DOUBLE_EQ(image->ImagePart()->opacity(), 1.0);
    image->SetUriSource(otherPicture);
    // Read without running the event loop: going back to the placeholder happens inside
    // SetUriSource, not as a fade.
    EXPECT_DOUBLE_EQ(image->ImagePart()->opacity(), 0.0);
    EXPECT_DOUBLE_EQ(image->PlaceholderImagePart()->opacity(), 1.0);
    EXPECT_TRUE(opened.wait(2000));
}

TEST_F(ImagesFixture, ANullAddressShowsThePlaceholderAndDetachesFromThePicture)
{
    auto* image = BuildImage<CustomImage>("CustomImage", "animate: false; uriSource: '" + picture.toString().toUtf8() + "'");
    ASSERT_TRUE(image);
    ASSERT_TRUE(QTest::qWaitFor([&] { return image->ImagePart()->opacity() == 1.0; }, 2000));
    EXPECT_DOUBLE_EQ(image->PlaceholderImagePart()->opacity(), 0.0) << "without animation the swap is immediate";

    // Clearing has to drop the connection to the picture as well, so that nothing from the former
    // one can change the look afterwards.
    image->SetUriSource(QUrl());
    EXPECT_TRUE(image->ImagePart()->property("source").toUrl().isEmpty());
    EXPECT_DOUBLE_EQ(image->ImagePart()->opacity(), 0.0);
    EXPECT_DOUBLE_EQ(image->PlaceholderImagePart()->opacity(), 1.0);
    EXPECT_FALSE(image->IsListeningToPicture());
}

TEST_F(ImagesFixture, AnExplicitPictureWinsOverTheAddress)
{
    auto* image = BuildImage<CustomImage>("CustomImage", "animate: false");
    ASSERT_TRUE(image);
    // The explicit picture is set first and the address second, so the result shows a precedence
    // and not merely that the last call wins.
    image->SetImageSource(picture);
    image->SetUriSource(otherPicture);
    EXPECT_EQ(image->ImagePart()->property("source").toUrl(), picture);

    // Clearing the explicit picture does not fall back to the address set above; the placeholder
    // appears instead.
    image->SetImageSource(QUrl());
    EXPECT_TRUE(image->ImagePart()->property("source").toUrl().isEmpty());
    EXPECT_DOUBLE_EQ(image->PlaceholderImagePart()->opacity(), 1.0);
}

TEST_F(ImagesFixture, AFailureShowsTheErrorPictureAndTintsTheBackground)
{
    auto* image = BuildImage<CustomImage>("CustomImage", "background: 'white'; errorBackground: 'red'; errorImageSource: '"
                                                            + placeholder.toString().toUtf8() + "'");
    ASSERT_TRUE(image);
    // Set only after the build, so the failure happens to a control whose parts and error colours
    // are already in place.
    image->SetUriSource(brokenPicture);
    EXPECT_TRUE(WaitForOpacity(image->ErrorImagePart(), 1.0));
    EXPECT_DOUBLE_EQ(image->PlaceholderImagePart()->opacity(), 0.0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return image->Background() == QColor(Qt::red); }, 2000));
}

TEST_F(ImagesFixture, AFailureWithoutAnErrorPictureKeepsThePlaceholder)
{
    auto* image = BuildImage<CustomImage>("CustomImage");
    ASSERT_TRUE(image);
    image->SetUriSource(brokenPicture);
    ASSERT_TRUE(QTest::qWaitFor([&] { return image->ImagePart()->property("status").toInt() == 3; }, 2000));
    // The expectation is that nothing changes, and there is no signal for that, so a late reaction
    // to the failure gets a moment to show itself.
    QTest::qWait(50);
    EXPECT_DOUBLE_EQ(image->PlaceholderImagePart()->opacity(), 1.0);
    EXPECT_DOUBLE_EQ(image->ImagePart()->opacity(), 0.0);
}

TEST_F(ImagesFixture, ARoundPictureFadesInAndAFailureRestoresThePlaceholderAtOnce)
{
    auto* image = BuildImage<CustomRoundImage>("CustomRoundImage", "stroke: 'black'; strokeThickness: 2");
    ASSERT_TRUE(image && image->ImagePart() && image->ImageBrushPart());
    // These locals hide the fixture members of the same names on purpose: those are local files,
    // which the round picture would refuse.
    const QUrl picture = Inline(Qt::red);
    const QUrl brokenPicture(QStringLiteral("data:image/png;base64,bm90IGEgcGljdHVyZQ=="));
    image->SetUriSource(picture);
    // Inline data is decoded during the call, so the status is final without any waiting.
    EXPECT_EQ(image->ImageBrushPart()->CurrentStatus(), ImageBrush::Ready);
    QPropertyAnimation* fadeIn = image->Storyboards().FadeInStoryboard(image->ImagePart());
    ASSERT_TRUE(fadeIn);
    EXPECT_EQ(fadeIn->duration(), 500);
    EXPECT_TRUE(WaitForOpacity(image->ImagePart(), 1.0));
    EXPECT_EQ(image->ImagePart()->property("stroke").value<QColor>(), QColor(Qt::black));

    // The same address again is handed to the picture without going back to the placeholder.
    image->SetUriSource(picture);
    EXPECT_DOUBLE_EQ(image->ImagePart()->opacity(), 1.0);
    EXPECT_TRUE(image->IsListeningToPicture());

    image->SetUriSource(brokenPicture);
    EXPECT_EQ(image->ImageBrushPart()->CurrentStatus(), ImageBrush::Error);
    // No event loop runs between the failure and these checks, so the placeholder is back at once,
    // and the fade must not go on and raise the opacity again.
    EXPECT_DOUBLE_EQ(image->ImagePart()->opacity(), 0.0);
    EXPECT_DOUBLE_EQ(image->PlaceholderImagePart()->opacity(), 1.0);
    EXPECT_FALSE(fadeIn->state() == QAbstractAnimation::Running);
}

TEST(FadeStoryboardsTest, AFadeAskedForAgainRestartsFromTheCurrentOpacity)
{
    QObject owner;
    QQuickItem part;
    part.setOpacity(0.0);
    FadeStoryboards fades(&owner, std::chrono::milliseconds(500));
    fades.FadeIn(&part, true);
    QPropertyAnimation* fadeIn = fades.FadeInStoryboard(&part);
    ASSERT_TRUE(fadeIn);
    // Moves the animation by hand, so the test does not depend on timing. 250 of 500 ms is the
    // middle, and the bounds of 0.2 and 0.8 leave room for an easing curve.
    fadeIn->setCurrentTime(250);
    const double halfway = part.opacity();
    ASSERT_GT(halfway, 0.2);
    ASSERT_LT(halfway, 0.8);

    fades.FadeIn(&part, true);
    EXPECT_EQ(fades.FadeInStoryboard(&part), fadeIn) << "one fade per part and direction";
    // The restarted fade begins at time 0 but takes the present opacity as its start; beginning
    // from 0.0 again would make the part flicker.
    EXPECT_EQ(fadeIn->currentTime(), 0);
    EXPECT_DOUBLE_EQ(part.opacity(), halfway);
    fadeIn->setCurrentTime(500);
    EXPECT_DOUBLE_EQ(part.opacity(), 1.0);

    // Without animation the end value is there when the call returns.
    fades.FadeOut(&part, false);
    EXPECT_DOUBLE_EQ(part.opacity(), 0.0);
}

TEST(PackageUrlInterceptorTest, MarkupReadsPackageAddressesFromTheResources)
{
    QQmlEngine engine;
    PackageUrlInterceptor::Install(&engine);
    EXPECT_EQ(engine.interceptUrl(QUrl(QStringLiteral("ms-appx:///A/b.png")), QQmlAbstractUrlInterceptor::UrlString),
              QUrl(QStringLiteral("qrc:/A/b.png")));
}

TEST(PictureAddressTest, OnlyWebPackageAndSmallInlinePicturesAreRead)
{
    using Qorvalynx::Resources::PackageUri;
    QQmlEngine engine;
    PackageUrlInterceptor::Install(&engine);
    // The payload alone already has the permitted length, so the prefix takes the whole address
    // over the limit.
    const QString bigInline = QStringLiteral("data:image/png;base64,") + QString(PackageUri::MaxDataPictureLength, u'A');
    const struct
    {
        const char* address;
        bool read;
    } cases[] = {
        {"https://images.example/team/1.png", true},
        {"http://127.0.0.1:18480/api/v1/team/1/image", true},
        {"ms-appx:///Assets/Images/Sport/tennis.png", true},
        {"qrc:/Assets/Images/Sport/tennis.png", true},
        {"data:image/png;base64,iVBORw0KGgo=", true},
        {"file:///dev/stdin", false},
        {"file:///etc/passwd", false},
        {"/etc/passwd", false},
        {"team/1.png", false},
        {"ftp://images.example/1.png", false},
        {"https:///no-host.png", false},
        {"javascript:alert(1)", false},
    };
    // Each address goes through both ways in, the direct check and the engine's interceptor, which
    // have to agree. An empty result means refused: local files, relative paths, a web address
    // without a host and other schemes.
    for (const auto& [address, read] : cases) {
        const QUrl url(QString::fromLatin1(address));
        EXPECT_EQ(!PackageUri::ForPicture(url).isEmpty(), read) << address;
        EXPECT_EQ(!engine.interceptUrl(url, QQmlAbstractUrlInterceptor::UrlString).isEmpty(), read) << address;
    }
    EXPECT_TRUE(PackageUri::ForPicture(QUrl(bigInline)).isEmpty());
    // Markup files themselves are read from wherever the program or a test keeps them.
    EXPECT_EQ(engine.interceptUrl(QUrl(QStringLiteral("file:///t/View.qml")), QQmlAbstractUrlInterceptor::QmlFile),
              QUrl(QStringLiteral("file:///t/View.qml")));
}

TEST_F(ImagesFixture, ARoundPictureNeverReadsALocalFile)
{
    ImageBrush brush;
    // The file is a valid picture, so the error comes from the kind of address and not from the
    // content.
    brush.SetImageSource(picture);
    EXPECT_EQ(brush.CurrentStatus(), ImageBrush::Error);
    EXPECT_TRUE(brush.Picture().isNull());
    // An error is not final: the same brush takes the next acceptable address.
    brush.SetImageSource(Inline(Qt::blue));
    EXPECT_EQ(brush.CurrentStatus(), ImageBrush::Ready);
}

TEST(ImageBrushTest, ANetworkPictureFromADeadHostFailsAndALoadCanBeAbandoned)
{
    ImageBrush brush;
    QSignalSpy failed(&brush, &ImageBrush::imageFailed);
    // Nothing listens on port 1 of the loopback address: the connection is refused.
    brush.SetImageSource(QUrl(QStringLiteral("http://127.0.0.1:1/team.png")));
    // A network load, unlike inline data, is still under way when the call returns; the outcome
    // arrives through the event loop.
    EXPECT_EQ(brush.CurrentStatus(), ImageBrush::Loading);
    ASSERT_TRUE(failed.wait(5000));
    EXPECT_EQ(brush.CurrentStatus(), ImageBrush::Error);
    EXPECT_TRUE(brush.Picture().isNull());

    auto abandoned = std::make_unique<ImageBrush>();
    abandoned->SetImageSource(QUrl(QStringLiteral("http://127.0.0.1:1/player.png")));
    // Destroyed while its request is pending. The wait afterwards lets the refusal arrive, which
    // must not reach the deleted brush.
    abandoned.reset();
    QTest::qWait(50);

    brush.SetImageSource(QUrl(QStringLiteral("ftp://example.invalid/x.png")));
    // Refused within the call, without passing through Loading.
    EXPECT_EQ(brush.CurrentStatus(), ImageBrush::Error) << "addresses of other kinds are not read";
}

TEST_F(ImagesFixture, AnImageMadeInCodeBuildsItsLookWhenPlacedInAScene)
{
    QQuickItem* scene = Build("Item { width: 100; height: 100 }");
    ASSERT_TRUE(scene);
    auto* image = new CustomImage;
    // Set before the control has any parts, so the values must be kept and applied once the look
    // is built.
    image->SetAnimate(false);
    image->SetUriSource(picture);
    image->setSize(QSizeF(32, 32));
    // The object parent makes the scene delete the image; the item parent on the next line places
    // it visually. The parts are expected right after both, without an event loop.
    image->setParent(scene);
    image->setParentItem(scene);
    ASSERT_TRUE(image->ImagePart());
    EXPECT_EQ(image->ImagePart()->property("source").toUrl(), picture);
    EXPECT_TRUE(QTest::qWaitFor([&] { return image->ImagePart()->opacity() == 1.0; }, 2000));
}

namespace {

// A message handler is a plain function pointer and cannot capture anything, so the messages are
// collected in a static list.
QStringList& CapturedImageWarnings()
{
    static QStringList warnings;
    return warnings;
}

void CaptureImageWarning(QtMsgType, const QMessageLogContext&, const QString& message)
{
    CapturedImageWarnings() << message;
}

} // namespace

TEST_F(ImagesFixture, AnImageThatOutlivesItsEngineIsTornDownQuietly)
{
    // Rows of a list are often deleted later than the engine that made them goes (the end of a
    // view, of a test): the look then has no markup data left and must be left alone.
    auto ownEngine = std::make_unique<QQmlEngine>();
    ownEngine->addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(ownEngine.get());
    component.setData("import QtQuick\nimport Qorvalynx.Controls\nItem { CustomImage { width: 32; height: 32; "
                      "placeholderImageSource: '" + placeholder.toString().toUtf8() + "' } }",
                      QUrl(QStringLiteral("qrc:/OwnScene.qml")));
    std::unique_ptr<QObject> scene(component.create());
    ASSERT_TRUE(scene) << component.errorString().toStdString();
    // Reverses the usual order on purpose: the engine goes first while the scene still holds the
    // image.
    ownEngine.reset();

    CapturedImageWarnings().clear();
    // Installed only around the teardown, so that messages from building the scene do not count,
    // and put back before the expectation reports anything.
    QtMessageHandler previous = qInstallMessageHandler(CaptureImageWarning);
    scene.reset();
    qInstallMessageHandler(previous);
    EXPECT_TRUE(CapturedImageWarnings().isEmpty()) << CapturedImageWarnings().join(u'\n').toStdString();
}

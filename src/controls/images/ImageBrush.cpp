/*
 * Turns an address into a decoded picture and reports the outcome through signals. A new source
 * cancels the running reply, clears the old picture and picks a route by the address's scheme:
 * package and inline pictures are decoded within the call, web pictures when their reply finishes.
 * Those routes meet in Finish(), which sets the picture and the final status; an empty source ends
 * earlier, with status Null.
 */
#include "controls/images/ImageBrush.h"
#include "foundation/http/BoundedNetworkAccessManager.h"
#include "foundation/resources/PackageUri.h"

#include <QFileInfo>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlEngine>

namespace Qorvalynx::Controls {

ImageBrush::ImageBrush(QObject* parent) : QObject(parent) {}

ImageBrush::~ImageBrush()
{
    // abort() emits finished at once, so the handler is disconnected first; otherwise it would
    // call Finish() on an object under destruction.
    if (_reply) {
        _reply->disconnect(this);
        _reply->abort();
        _reply->deleteLater();
    }
}

void ImageBrush::SetImageSource(const QUrl& source)
{
    if (_source == source)
        return;
    _source = source;
    emit ImageSourceChanged();
    Load();
}

void ImageBrush::SetStretchMode(int stretch)
{
    if (_stretch == stretch)
        return;
    _stretch = stretch;
    emit StretchChanged();
    // The image is the same, but shapes repaint on this signal and have to place it anew.
    emit PictureChanged();
}

QNetworkAccessManager* ImageBrush::Network()
{
    // An object without a QML engine falls back to a manager of its own, made on first use and
    // then reused.
    if (QQmlEngine* engine = qmlEngine(this))
        return engine->networkAccessManager();
    if (!_ownNetwork)
        _ownNetwork = Infrastructure::BoundedNetworkAccessManagerFactory().create(this);
    return _ownNetwork;
}

QImage ImageBrush::DataPicture(const QUrl& url)
{
    // "data:[<media type>][;base64],<content>"
    const QString text = url.path(QUrl::FullyEncoded);
    // For "data:image/png;base64,AAAA" the path is "image/png;base64,AAAA", split into the header
    // "image/png;base64" and the content "AAAA". Without a comma the result is a null image, which
    // Finish() reports as a failure.
    const qsizetype comma = text.indexOf(u',');
    if (comma < 0)
        return {};
    const QByteArray content = text.mid(comma + 1).toLatin1();
    // Percent escapes are undone before Base64 is decoded, because characters of its alphabet may
    // be escaped, such as "%2B" for "+".
    const QByteArray bytes = text.left(comma).endsWith(QLatin1String(";base64"), Qt::CaseInsensitive)
                                 ? QByteArray::fromBase64(QByteArray::fromPercentEncoding(content))
                                 : QByteArray::fromPercentEncoding(content);
    QImage image;
    image.loadFromData(bytes);
    return image;
}

QImage ImageBrush::PackagePicture(const QString& path)
{
    // The package's pictures are named by their format: only that format's reader is asked, where
    // guessing would load every image plugin there is to ask each whether it reads the file.
    QImageReader named(path, QFileInfo(path).suffix().toLower().toLatin1());
    named.setAutoDetectImageFormat(false);
    QImage image = named.read();
    // A file whose content does not match its suffix still gets a second try, with the format
    // detected from the content.
    if (image.isNull()) {
        QImageReader guessed(path);
        image = guessed.read();
    }
    return image;
}

void ImageBrush::Load()
{
    if (_reply) {
        // Disconnected before abort(), or the old reply's finished signal would end the new load
        // with an error.
        _reply->disconnect(this);
        _reply->abort();
        _reply->deleteLater();
    }
    _image = QImage();
    emit PictureChanged();
    if (_source.isEmpty()) {
        _status = Null;
        emit StatusChanged();
        return;
    }
    // Only a picture of the web, of the package or inline: never a file of this machine.
    const QUrl url = Resources::PackageUri::ForPicture(_source);
    if (url.scheme() == QLatin1String("qrc")) {
        // "qrc:/a/b.png" becomes ":/a/b.png", the form in which Qt's file classes open resources.
        Finish(PackagePicture(QLatin1Char(':') + url.path()));
        return;
    }
    if (url.scheme() == QLatin1String("data")) {
        Finish(DataPicture(url));
        return;
    }
    if (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")) {
        Finish(QImage());
        return;
    }
    _status = Loading;
    emit StatusChanged();
    QNetworkReply* reply = Network()->get(QNetworkRequest(url));
    _reply = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        QImage image;
        if (reply->error() == QNetworkReply::NoError)
            image.loadFromData(reply->readAll());
        Finish(image);
    });
}

void ImageBrush::Finish(const QImage& image)
{
    // Picture and status are both stored before the first signal, so a handler reads a matching
    // pair.
    _image = image;
    _status = image.isNull() ? Error : Ready;
    emit PictureChanged();
    emit StatusChanged();
    if (image.isNull())
        emit imageFailed();
    else
        emit imageOpened();
}

} // namespace Qorvalynx::Controls

#include "controls/images/ImageBrush.h"
#include "foundation/http/BoundedNetworkAccessManager.h"
#include "foundation/resources/PackageUri.h"

#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlEngine>

namespace Qorvalynx::Controls {

ImageBrush::ImageBrush(QObject* parent) : QObject(parent) {}

ImageBrush::~ImageBrush()
{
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
    emit PictureChanged();
}

QNetworkAccessManager* ImageBrush::Network()
{
    if (QQmlEngine* engine = qmlEngine(this))
        return engine->networkAccessManager();
    if (!_ownNetwork)
        _ownNetwork = Infrastructure::BoundedNetworkAccessManagerFactory().create(this);
    return _ownNetwork;
}

void ImageBrush::Load()
{
    if (_reply) {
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
    const QUrl url = Resources::PackageUri::Resolve(_source);
    if (url.scheme() == QLatin1String("qrc") || url.isLocalFile()) {
        const QString path = url.isLocalFile() ? url.toLocalFile() : QLatin1Char(':') + url.path();
        QImageReader reader(path);
        Finish(reader.read());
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

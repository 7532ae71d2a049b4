#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QNetworkAccessManager;
class QNetworkReply;

namespace Qorvalynx::Controls {

// How a picture fills the area it is painted into.
class Stretch : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Stretch is an enumeration.")
public:
    enum Value { None, Fill, Uniform, UniformToFill };
    Q_ENUM(Value)
};

// A picture loaded from an address, for painting into a shape (see Ellipse). Package and local
// addresses load at once; network addresses load through the engine's network access (a failed
// reply or undecodable data counts as a failure). Raises imageOpened or imageFailed for each load.
class ImageBrush : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl imageSource READ ImageSource WRITE SetImageSource NOTIFY ImageSourceChanged)
    Q_PROPERTY(int stretch READ StretchMode WRITE SetStretchMode NOTIFY StretchChanged)
    Q_PROPERTY(Status status READ CurrentStatus NOTIFY StatusChanged)
public:
    enum Status { Null, Ready, Loading, Error };
    Q_ENUM(Status)

    explicit ImageBrush(QObject* parent = nullptr);
    ~ImageBrush() override;

    QUrl ImageSource() const { return _source; }
    void SetImageSource(const QUrl& source);
    int StretchMode() const { return _stretch; }
    void SetStretchMode(int stretch);
    Status CurrentStatus() const { return _status; }
    const QImage& Picture() const { return _image; }

signals:
    void ImageSourceChanged();
    void StretchChanged();
    void StatusChanged();
    void PictureChanged();
    void imageOpened();
    void imageFailed();

private:
    void Load();
    static QImage DataPicture(const QUrl& url);
    static QImage PackagePicture(const QString& path);
    void Finish(const QImage& image);
    QNetworkAccessManager* Network();

    QUrl _source;
    int _stretch = Stretch::Uniform;
    Status _status = Null;
    QImage _image;
    QPointer<QNetworkReply> _reply;
    QPointer<QNetworkAccessManager> _ownNetwork;
};

} // namespace Qorvalynx::Controls

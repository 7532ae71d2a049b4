/*
 * Drives the loading of a picture into a part that derived controls supply through virtual
 * functions. A changed source first drops the subscription to the part's status, then returns to
 * the placeholder where needed and writes the new source into the part. The outcome comes back
 * through the part's status signal or, if none was raised, from a direct read of the status, and
 * ends in OnImageOpened() or OnImageFailed().
 */
#include "controls/images/PlaceholderImageBase.h"
#include "foundation/resources/PackageUri.h"

#include <QMetaProperty>

namespace Qorvalynx::Controls {

namespace {

constexpr int PictureReady = 1;
constexpr int PictureFailed = 3;

} // namespace

PlaceholderImageBase::PlaceholderImageBase(QQuickItem* parent) : TemplatedControl(parent) {}

void PlaceholderImageBase::SetAnimate(bool animate)
{
    if (_animate == animate)
        return;
    _animate = animate;
    emit AnimateChanged();
}

void PlaceholderImageBase::SetStretchMode(int stretch)
{
    if (_stretch == stretch)
        return;
    _stretch = stretch;
    emit StretchChanged();
}

void PlaceholderImageBase::SetPlaceholderImageSource(const QUrl& source)
{
    if (_placeholderImageSource == source)
        return;
    _placeholderImageSource = source;
    emit PlaceholderImageSourceChanged();
    OnPlaceholderSourceChanged();
}

void PlaceholderImageBase::SetImageSource(const QUrl& source)
{
    if (_imageSource == source)
        return;
    _imageSource = source;
    emit ImageSourceChanged();
    OnImageSourceChanged();
}

void PlaceholderImageBase::SetUriSource(const QUrl& source)
{
    // An equal address emits no change signal, yet a derived control can ask for the load to run
    // again.
    if (_uriSource == source) {
        if (RunsUriChangeOnEveryWrite())
            OnUriSourceChanged();
        return;
    }
    _uriSource = source;
    emit UriSourceChanged();
    OnUriSourceChanged();
}

void PlaceholderImageBase::SubscribePicture()
{
    QObject* part = PicturePart();
    // A second connection would deliver each status change twice.
    if (!part || _pictureConnection)
        return;
    const QMetaObject* meta = part->metaObject();
    // The part is known only as a QObject, so its status property and notify signal are looked up
    // by name at run time. A part without such a property is left unconnected.
    const QMetaProperty status = meta->property(meta->indexOfProperty("status"));
    const QMetaMethod handler = staticMetaObject.method(staticMetaObject.indexOfSlot("OnPicturePartStatusChanged()"));
    if (status.hasNotifySignal())
        _pictureConnection = connect(part, status.notifySignal(), this, handler);
}

void PlaceholderImageBase::UnsubscribePicture()
{
    disconnect(_pictureConnection);
    _pictureConnection = {};
}

void PlaceholderImageBase::OnPicturePartStatusChanged()
{
    _pictureStatusReported = true;
    const int status = PicturePartStatus();
    if (status == PictureReady)
        OnImageOpened();
    else if (status == PictureFailed)
        OnImageFailed();
}

void PlaceholderImageBase::LoadIntoPicture(const QUrl& source, bool afterReset)
{
    SubscribePicture();
    // Cleared right before the write, so a status signal raised during it is noticed. If a picture
    // loads synchronously, the slot has handled the outcome by the time the write returns, and the
    // read below is skipped to avoid handling it twice.
    _pictureStatusReported = false;
    SetPicturePartSource(source);
    if (_pictureStatusReported || !afterReset)
        return;
    const int status = PicturePartStatus();
    if (status == PictureReady)
        OnImageOpened();
    else if (status == PictureFailed)
        OnImageFailed();
}

void PlaceholderImageBase::OnUriSourceChanged()
{
    if (!PicturePart() || !_imageSource.isEmpty())
        return;
    // Unsubscribed before the reset, so status changes that the reset causes are not taken for the
    // outcome of a load.
    UnsubscribePicture();
    if (_uriSource.isEmpty()) {
        ResetToPlaceholder();
        if (_imageSource.isEmpty())
            SetPicturePartSource(QUrl());
        return;
    }
    // Resolved before the comparison below, since the part holds the resolved form: comparing the
    // raw package address would make an unchanged picture look new.
    const QUrl address = Resources::PackageUri::Resolve(_uriSource);
    bool reset = false;
    // The part's picture is reused for the new address; only a different address goes back to the
    // placeholder while it loads.
    if (PicturePartSource().isEmpty() || PicturePartSource() != address) {
        ResetToPlaceholder();
        reset = true;
    }
    // Without a reset the picture is still showing, so its standing status is not reported again.
    LoadIntoPicture(address, reset);
}

void PlaceholderImageBase::OnImageSourceChanged()
{
    if (!PicturePart())
        return;
    UnsubscribePicture();
    ResetToPlaceholder();
    if (_imageSource.isEmpty()) {
        SetPicturePartSource(QUrl());
        return;
    }
    LoadIntoPicture(Resources::PackageUri::Resolve(_imageSource), true);
}

} // namespace Qorvalynx::Controls

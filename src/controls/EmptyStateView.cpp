/*
 * Shows or hides the picture of an empty-state view depending on the room it has, and runs the
 * view's action. Two paths end in the same fade: the picture's first successful load, and a
 * single-shot timer started by a size change that leaves enough room. Applying the template
 * supplies the parts both paths work on, and until then size changes have no effect.
 */
#include "controls/EmptyStateView.h"

#include <QPropertyAnimation>

using namespace Qt::StringLiterals;

namespace Qorvalynx::Controls {

namespace {

constexpr int ImageStatusReady = 1;

bool IsNoHeader(const QVariant& value)
{
    return !value.isValid() || value.isNull();
}

} // namespace

EmptyStateView::EmptyStateView(QQuickItem* parent) : TemplatedControl(parent)
{
    // A repeating timer would start a new fade at every interval.
    _showTimer.setSingleShot(true);
    _showTimer.setInterval(ShowDelay);
    connect(&_showTimer, &QTimer::timeout, this, &EmptyStateView::ShowImage);
}

QUrl EmptyStateView::DefaultTemplateUrl() const
{
    return QUrl(u"qrc:/Qorvalynx/Controls/EmptyStateViewTemplate.qml"_s);
}

void EmptyStateView::SetHeader(const QVariant& header)
{
    _header = header;
    emit HeaderChanged();
    if (_headerTextBlock)
        _headerTextBlock->setVisible(!IsNoHeader(header));
}

void EmptyStateView::OnApplyTemplate()
{
    // Drops the link to the picture of an earlier template before its replacement is looked up.
    disconnect(_imageOpenedConnection);
    _image = GetTemplateChild(ImagePartName, "QQuickImage");
    _container = GetTemplateChild(ContainerPartName);
    _headerTextBlock = GetTemplateChild(HeaderTextBlockPartName, "QQuickText");
    if (_image) {
        // The part is held as a plain QQuickItem, so its signal has to be connected by its text
        // signature.
        _imageOpenedConnection = connect(_image, SIGNAL(statusChanged(QQuickImageBase::Status)), this, SLOT(ImageOnImageOpened()));
        // A picture from the resources may have loaded while the template was built.
        if (_image->property("status").toInt() == ImageStatusReady)
            ImageOnImageOpened();
    }
}

void EmptyStateView::ImageOnImageOpened()
{
    // Loading and error states return here with the connection intact, so a later success still
    // fades in.
    if (!_image || _image->property("status").toInt() != ImageStatusReady)
        return;
    // Only the first load fades in.
    disconnect(_imageOpenedConnection);
    ImageFadeIn(_image);
}

void EmptyStateView::ImageFadeIn(QQuickItem* image)
{
    if (!image)
        return;
    // With no start value the fade begins at the current opacity, so an opaque picture shows no
    // change. The image owns the animation, which also deletes itself when it stops.
    auto* fade = new QPropertyAnimation(image, "opacity", image);
    fade->setEndValue(1.0);
    fade->setDuration(static_cast<int>(FadeInDuration.count()));
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

void EmptyStateView::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    TemplatedControl::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        OnSizeChanged();
}

void EmptyStateView::OnSizeChanged()
{
    // A newer size change supersedes the pending show of an older one.
    _showTimer.stop();
    if (!_image || !_container)
        return;
    // A hidden picture is not counted in the container's height, so its own is added. With a
    // container of 120, a hidden picture of 160 and a control height of 400, 280 is below 300 and
    // the timer starts; at 360 the limit is 270 and the picture stays hidden.
    double needed = _container->height();
    if (!_image->isVisible())
        needed += _image->height();
    if (needed >= MaximumContentShare * height()) {
        _image->setVisible(false);
        // Zero opacity lets the next show fade in from nothing.
        _image->setOpacity(0.0);
        return;
    }
    _showTimer.start();
}

void EmptyStateView::InvokeAction()
try {
    emit actionInvoked();
    QObject* command = _actionCommand;
    if (!command)
        return;
    // A command without a CanExecute method counts as ready to run.
    bool canExecute = true;
    const QMetaObject* meta = command->metaObject();
    if (meta->indexOfMethod("CanExecute(QVariant)") >= 0)
        QMetaObject::invokeMethod(command, "CanExecute", Q_RETURN_ARG(bool, canExecute), Q_ARG(QVariant, QVariant()));
    if (canExecute && meta->indexOfMethod("Execute(QVariant)") >= 0)
        QMetaObject::invokeMethod(command, "Execute", Q_ARG(QVariant, QVariant()));
}
QORV_QML_CATCH()

void EmptyStateView::ShowImage()
{
    // The picture may have been destroyed while the timer was pending.
    if (!_image)
        return;
    if (!_image->isVisible())
        _image->setVisible(true);
    ImageFadeIn(_image);
}

} // namespace Qorvalynx::Controls

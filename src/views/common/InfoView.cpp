/*
 * Turns loosely typed text and visibility values from bindings into the plain string and bool that
 * the template shows. The raw values are stored as given and converted on each read.
 */
#include "views/common/InfoView.h"

#include "foundation/mvvm/Visibility.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::Views {

InfoView::InfoView(QQuickItem* parent) : Controls::TemplatedControl(parent) {}

QUrl InfoView::DefaultTemplateUrl() const
{
    return QUrl(u"qrc:/Qorvalynx/Views/common/InfoViewTemplate.qml"_s);
}

void InfoView::SetText(const QVariant& text)
{
    _text = text;
    emit TextChanged();
}

QString InfoView::DisplayText() const
{
    return _text.isValid() && !_text.isNull() ? _text.toString() : QString();
}

void InfoView::SetImageVisibility(const QVariant& visibility)
{
    _imageVisibility = visibility;
    emit ImageVisibleChanged();
}

bool InfoView::ImageVisible() const
{
    // An unset or null value counts as visible, so a view without a binding shows its picture.
    if (!_imageVisibility.isValid() || _imageVisibility.isNull())
        return true;
    if (_imageVisibility.metaType() == QMetaType::fromType<bool>())
        return _imageVisibility.toBool();
    if (_imageVisibility.metaType() == QMetaType::fromType<ViewModels::Visibility>())
        return _imageVisibility.value<ViewModels::Visibility>() == ViewModels::Visibility::Visible;
    // Other types are compared by number with the enum's Visible value; a value that cannot be
    // converted counts as 0.
    return _imageVisibility.toInt() == static_cast<int>(ViewModels::Visibility::Visible);
}

} // namespace Qorvalynx::Views

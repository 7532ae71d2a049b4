/*
 * Builds a row of stars from a component in the template and checks as many of them as the rating
 * or the hovered star says. The panel's children are the only record of the stars, so each
 * operation looks them up again through Stars. Rating and hover are separate values that paint the
 * same stars, and the one set last is what shows.
 */
#include "views/common/RatingBar.h"

#include "foundation/infrastructure/QmlCallGuard.h"

#include <QQmlContext>
#include <QQmlEngine>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace Qorvalynx::UserControls {

RatingBar::RatingBar(QQuickItem* parent) : Controls::TemplatedControl(parent) {}

QUrl RatingBar::DefaultTemplateUrl() const
{
    return QUrl(u"qrc:/Qorvalynx/Views/common/RatingBarTemplate.qml"_s);
}

void RatingBar::SetRatingValue(int value)
{
    // Clamped before the comparison, so an out-of-range value that ends at the present rating
    // raises no signal. With a rating of 0, setting -3 changes nothing.
    value = std::clamp(value, 0, MaximumRating);
    if (_ratingValue == value)
        return;
    _ratingValue = value;
    emit RatingValueChanged();
    if (!Stars().isEmpty())
        CheckFirst(value);
}

void RatingBar::SetRatingValueHover(int value)
{
    value = std::clamp(value, 0, MaximumRating);
    if (_ratingValueHover == value)
        return;
    _ratingValueHover = value;
    emit RatingValueHoverChanged();
    CheckFirst(value);
}

void RatingBar::SetNumberOfStars(int count)
{
    if (_numberOfStars == count)
        return;
    _numberOfStars = count;
    emit NumberOfStarsChanged();
    BuildStars();
}

void RatingBar::SetStarForegroundColor(const QColor& color)
{
    if (_starForegroundColor == color)
        return;
    _starForegroundColor = color;
    emit StarForegroundColorChanged();
    for (QQuickItem* star : Stars())
        star->setProperty("foreground", color);
}

void RatingBar::SetHeightValue(int value)
{
    if (_heightValue == value)
        return;
    _heightValue = value;
    emit HeightValueChanged();
    for (QQuickItem* star : Stars())
        star->setHeight(value);
}

QList<QQuickItem*> RatingBar::Stars() const
{
    QList<QQuickItem*> stars;
    if (_panel) {
        for (QQuickItem* child : _panel->childItems()) {
            // Only children carrying the tag that BuildStars sets are stars; other items in the
            // panel are left alone, also when the stars are deleted.
            if (child->property("tag").isValid())
                stars << child;
        }
    }
    return stars;
}

void RatingBar::OnApplyTemplate()
{
    _panel = GetTemplateChild(StackRootPanelPartName);
    BuildStars();
}

void RatingBar::BuildStars()
{
    if (!_panel || _numberOfStars < 1)
        return;
    auto* starTemplate = qobject_cast<QQmlComponent*>(TemplateRoot()->property("starTemplate").value<QObject*>());
    if (!starTemplate)
        return;
    // A new count replaces the stars rather than adding to them.
    qDeleteAll(Stars());
    for (int i = 1; i <= _numberOfStars; ++i) {
        // Creation is split in two so that the properties below are in place before completeCreate
        // finishes the component.
        QObject* created = starTemplate->beginCreate(qmlContext(TemplateRoot()));
        auto* star = qobject_cast<QQuickItem*>(created);
        if (!star) {
            delete created;
            continue;
        }
        star->setProperty("ratingBar", QVariant::fromValue<QObject*>(this));
        // Tags count from 1, so a star's tag is the rating it stands for.
        star->setProperty("tag", i);
        star->setHeight(_heightValue);
        star->setProperty("foreground", _starForegroundColor);
        starTemplate->completeCreate();
        QQmlEngine::setObjectOwnership(star, QQmlEngine::CppOwnership);
        // The QObject parent decides the star's lifetime and the parent item its place in the
        // scene; Stars finds it through the latter.
        star->setParent(_panel);
        star->setParentItem(_panel);
    }
    // New stars show the rating the bar holds.
    CheckFirst(_ratingValue);
}

void RatingBar::CheckFirst(int count)
{
    const QList<QQuickItem*> stars = Stars();
    // Relies on the child items being in creation order. With a count of 2, indexes 0 and 1 are
    // checked, which are the stars tagged 1 and 2, and the rest are cleared.
    for (qsizetype i = 0; i < stars.size(); ++i)
        stars[i]->setProperty("checked", i < count);
}

void RatingBar::RatingButtonClick(QQuickItem* star)
try {
    if (!star)
        return;
    // Returns early without repainting when the star's number is already the rating. Clicking star
    // 3 at rating 3 would thus leave it switched off by its own click, hence the line below.
    SetRatingValue(star->property("tag").toInt());
    // The star's own click has just flipped it.
    star->setProperty("checked", true);
    // Raised for each click on a star, even if the rating stays the same, unlike
    // RatingValueChanged.
    emit ratingChanged();
}
QORV_QML_CATCH()

void RatingBar::StarPointerEntered(QQuickItem* star)
try {
    if (star)
        SetRatingValueHover(star->property("tag").toInt());
}
QORV_QML_CATCH()

void RatingBar::StackPanelPointerExited()
try {
    // Setting the hover back to the rating repaints the stars: with rating 2 and the pointer on
    // star 4, four are checked, and leaving brings back two.
    SetRatingValueHover(_ratingValue);
}
QORV_QML_CATCH()

} // namespace Qorvalynx::UserControls

#pragma once

#include "controls/TemplatedControl.h"

#include <QColor>
#include <QPointer>

namespace Qorvalynx::UserControls {

// A row of star toggle buttons for a rating of 0 to 5: the first RatingValue stars are checked.
// Pointing at a star previews that rating; leaving the row shows the chosen one again; clicking a
// star chooses it and raises ratingChanged. Stars are made from the template's starTemplate (with
// the properties ratingBar, tag, foreground and checked; a star reports its clicks and the pointer
// entering it to the bar) and placed in its "StackRootPanel"; a new NumberOfStars replaces the
// stars there.
class RatingBar : public Qorvalynx::Controls::TemplatedControl
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int ratingValue READ RatingValue WRITE SetRatingValue NOTIFY RatingValueChanged)
    Q_PROPERTY(int numberOfStars READ NumberOfStars WRITE SetNumberOfStars NOTIFY NumberOfStarsChanged)
    Q_PROPERTY(int ratingValueHover READ RatingValueHover WRITE SetRatingValueHover NOTIFY RatingValueHoverChanged)
    Q_PROPERTY(QColor starForegroundColor READ StarForegroundColor WRITE SetStarForegroundColor NOTIFY StarForegroundColorChanged)
    Q_PROPERTY(int heightValue READ HeightValue WRITE SetHeightValue NOTIFY HeightValueChanged)
public:
    static inline const QString StackRootPanelPartName = QStringLiteral("StackRootPanel");
    static constexpr int MaximumRating = 5;

    explicit RatingBar(QQuickItem* parent = nullptr);

    int RatingValue() const { return _ratingValue; }
    void SetRatingValue(int value);
    int NumberOfStars() const { return _numberOfStars; }
    void SetNumberOfStars(int count);
    int RatingValueHover() const { return _ratingValueHover; }
    void SetRatingValueHover(int value);
    QColor StarForegroundColor() const { return _starForegroundColor; }
    void SetStarForegroundColor(const QColor& color);
    int HeightValue() const { return _heightValue; }
    void SetHeightValue(int value);

    QList<QQuickItem*> Stars() const;

    // Handlers of the stars and the panel, called by the look.
    Q_INVOKABLE void RatingButtonClick(QQuickItem* star);
    Q_INVOKABLE void StarPointerEntered(QQuickItem* star);
    Q_INVOKABLE void StackPanelPointerExited();

signals:
    void RatingValueChanged();
    void NumberOfStarsChanged();
    void RatingValueHoverChanged();
    void StarForegroundColorChanged();
    void HeightValueChanged();
    void ratingChanged();

protected:
    QUrl DefaultTemplateUrl() const override;
    void OnApplyTemplate() override;

private:
    void BuildStars();
    void CheckFirst(int count);

    int _ratingValue = 5;
    int _numberOfStars = 0;
    int _ratingValueHover = 0;
    QColor _starForegroundColor = Qt::transparent;
    int _heightValue = 30;
    QPointer<QQuickItem> _panel;
};

} // namespace Qorvalynx::UserControls

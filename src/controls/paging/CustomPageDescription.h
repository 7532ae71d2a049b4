#pragma once

#include <QPointer>
#include <QString>
#include <QVariant>

namespace Qorvalynx::Controls {

class CustomFrame;
class CustomPage;

// One entry of the page stack: the page type, its navigation parameter and, once shown, the page.
class CustomPageDescription
{
public:
    CustomPageDescription(QString type, QVariant parameter);
    ~CustomPageDescription();
    CustomPageDescription(const CustomPageDescription&) = delete;
    CustomPageDescription& operator=(const CustomPageDescription&) = delete;

    const QString& Type() const { return _type; }
    const QVariant& Parameter() const { return _parameter; }
    CustomPage* Page() const { return _page; }
    bool IsInstantiated() const { return !_page.isNull(); }

    // The entry's page, created through the frame on first use.
    CustomPage* GetPage(CustomFrame* frame);
    // Drops the page instance (it is deleted later); the entry stays.
    void ReleasePage();

private:
    QString _type;
    QVariant _parameter;
    QPointer<CustomPage> _page;
};

} // namespace Qorvalynx::Controls

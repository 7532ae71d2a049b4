#pragma once

#include "platform/IVisualRenderer.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <stdexcept>
#include <vector>

namespace Qorvalynx::Platform {

// Writes a small picture of a fixed colour per call and keeps what it was asked to render
// (null stands for the window's content).
class FakeVisualRenderer final : public IVisualRenderer
{
public:
    QCoro::Task<> SaveVisualElementToFileAsync(QObject* element, QString filePath) override
    {
        Rendered.push_back(element);
        Paths.push_back(filePath);
        if (Fail)
            throw std::runtime_error("rendering failed");
        QImage picture(4, 3, QImage::Format_ARGB32);
        picture.fill(Colours.empty() ? Qt::red : Colours[(Rendered.size() - 1) % Colours.size()]);
        if (!picture.save(filePath, "PNG"))
            throw std::runtime_error("cannot write the picture");
        co_return;
    }

    std::vector<QObject*> Rendered;
    std::vector<QString> Paths;
    std::vector<QColor> Colours;
    bool Fail = false;
};


} // namespace Qorvalynx::Platform

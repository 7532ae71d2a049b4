#pragma once

#include "foundation/mvvm/BaseScreen.h"

// Page view models whose names pair with the test pages registered by the navigation tests.
namespace Qorvalynx::ViewModels::Pages {

class RecordingPageViewModel : public BaseScreen
{
    Q_OBJECT
public:
    int activations = 0;
    int deactivations = 0;
    int closeQuestions = 0;
    int closes = 0;
    bool allowClose = true;
    bool answerLater = false;
    std::function<void(bool)> pendingAnswer;

    void Activate() override
    {
        ++activations;
        BaseScreen::Activate();
    }
    void Deactivate() override
    {
        ++deactivations;
        BaseScreen::Deactivate();
    }
    // Closes of every instance, by view-model type name (a closed view model may be gone).
    static inline QStringList closedTypes;

    void Close() override
    {
        ++closes;
        closedTypes << QString::fromLatin1(metaObject()->className());
        BaseScreen::Close();
    }
    void CanClose(std::function<void(bool)> callback) override
    {
        ++closeQuestions;
        if (answerLater)
            pendingAnswer = std::move(callback);
        else
            callback(allowClose);
    }
};

class FirstPageViewModel : public RecordingPageViewModel
{
    Q_OBJECT
};

class SecondPageViewModel : public RecordingPageViewModel
{
    Q_OBJECT
};

class ThirdPageViewModel : public RecordingPageViewModel
{
    Q_OBJECT
};

} // namespace Qorvalynx::ViewModels::Pages

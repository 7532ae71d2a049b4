#pragma once

#include "api/model/FormulaRace.h"
#include "foundation/infrastructure/IHandle.h"
#include "foundation/mvvm/BasePageViewModel.h"

namespace Qorvalynx::ViewModels::Pages {

// The chat page of one race weekend. It only keeps its subject: the chat itself has no screen in
// this application, so nothing more is loaded.
class ChatPageViewModel : public Qorvalynx::ViewModels::BasePageViewModel,
                          public Infrastructure::IHandle<std::shared_ptr<API::Model::FormulaRace>>
{
    Q_OBJECT

public:
    ChatPageViewModel();
    ~ChatPageViewModel() override;

    std::shared_ptr<API::Model::FormulaRace> Race() const { return _race; }

    void Handle(const std::shared_ptr<API::Model::FormulaRace>& race) override;

protected:
    void OnClose() override;

private:
    std::shared_ptr<API::Model::FormulaRace> _race;
};

} // namespace Qorvalynx::ViewModels::Pages

/*
 * Flattens the odds model into one list of rows: a market header, the choice names, then price
 * lines whose prices are child view models made by the factory. Initialize, UpdateCore and the
 * expander command all end in UpdateOddsList, which reads the expanded flag, builds new rows and
 * either creates the collection or passes them to the existing one. The flag is read from the
 * local settings instead of a member, so it must be stored before the rows are rebuilt.
 */
#include "viewmodels/match/odds/OddsViewModel.h"

#include "api/model/Event.h"
#include "api/model/EventOddsCategory.h"
#include "api/model/EventOddsItem.h"
#include "api/model/EventOddsUnit.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/helpers/Launchers.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/settings/LocalSettings.h"
#include "localization/LookupTables.h"
#include "localization/Strings.h"
#include "viewmodels/match/odds/OddsCategoryHeaderViewModel.h"
#include "viewmodels/match/odds/OddsChoicesHeaderViewModel.h"
#include "viewmodels/match/odds/OddsChoicesViewModel.h"

#include <QUrlQuery>

#ifndef QORV_BOOKMAKER_HOST
// A build can supply its own value. It has to be a quoted literal, because QStringLiteral accepts
// nothing else, and a bare host name, because BookmakerHomeUri adds the scheme and path.
#define QORV_BOOKMAKER_HOST "www.bookmaker.example"
#endif
#ifndef QORV_BOOKMAKER_AFFILIATE
#define QORV_BOOKMAKER_AFFILIATE "qorvalynx"
#endif

namespace Qorvalynx::ViewModels::Items {

using API::Model::EventOddsCategory;
using API::Model::EventOddsItem;
using Infrastructure::IoC;
using Infrastructure::IViewModelFactory;
using Infrastructure::RelayCommand;
using Localization::StringResources;
using Localization::Strings;
using Settings::LocalSettings;

namespace {

QString LocalizedOddsName(const QString& text)
{
    return StringResources::LocalizedOddsCategories().Get(text);
}

} // namespace

OddsViewModel::OddsViewModel(QObject* parent) : ModelWrapper(parent)
{
    _viewModelFactory = IoC::Resolve<IViewModelFactory>();
    // The lambda captures nothing, so the command does not depend on this section's lifetime. The
    // launch is detached, and its outcome is not awaited here.
    _navigateToBookmakerCommand = std::make_shared<RelayCommand<>>([] {
        auto launch = Helpers::Launchers::LaunchUriAsync(BookmakerHomeUri());
        Async::Detach(std::move(launch));
    });
    _viewExpanderCommand = ExpanderCommand();
    // Sets the first label from the stored flag; otherwise the text would stay unset until
    // SetIsExpanded next stores a value.
    UpdateExpanderText();
}

bool OddsViewModel::IsShownCategoryType(int type)
{
    return type == NormalCategoryType || type == HandicapCategoryType;
}

QUrl OddsViewModel::BookmakerHomeUri()
{
    QUrl uri;
    uri.setScheme(QStringLiteral("https"));
    uri.setHost(QStringLiteral(QORV_BOOKMAKER_HOST));
    uri.setPath(QStringLiteral("/home/"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("affiliate"), QStringLiteral(QORV_BOOKMAKER_AFFILIATE));
    uri.setQuery(query);
    return uri;
}

bool OddsViewModel::IsExpanded() const
{
    // The fallback is false, so the section is collapsed until a choice has been stored.
    return LocalSettings::Load<bool>(QString::fromLatin1(OddsExpandedKey), false);
}

void OddsViewModel::SetIsExpanded(bool value)
{
    // The label and the notification follow only if Store returns true. The label is refreshed
    // first, so it already matches when listeners hear about IsExpanded.
    if (LocalSettings::Store<bool>(QString::fromLatin1(OddsExpandedKey), value)) {
        UpdateExpanderText();
        NotifyOfPropertyChange(QStringLiteral("IsExpanded"));
    }
}

std::shared_ptr<RelayCommand<>> OddsViewModel::ExpanderCommand()
{
    // The returned command may be held longer than the section; the guarded pointer makes a late
    // call do nothing.
    QPointer<OddsViewModel> self(this);
    return std::make_shared<RelayCommand<>>([self] {
        if (!self)
            return;
        // The order matters: UpdateOddsList reads the flag back from the settings, so rebuilding
        // first would show the old state.
        self->SetIsExpanded(!self->IsExpanded());
        self->UpdateOddsList();
    });
}

void OddsViewModel::Initialize(const ContextPtr& context)
{
    // The context must not be null here. The event itself may be, in which case the model's Sport
    // and Event are cleared.
    auto event = context->GetPropertyOfType<std::shared_ptr<API::Model::Event>>();
    if (auto model = Model()) {
        model->Sport = event ? event->Sport : nullptr;
        // The event has to be in the model before the rows are built, because AppendPriceRow takes
        // the match status from it.
        model->Event = event;
    }
    UpdateOddsList();
}

void OddsViewModel::UpdateCore(ModelWrapper<API::Model::EventOddsList>* other)
{
    // The rows come from this section's own Model(), so nothing is read from the other wrapper
    // here.
    Q_UNUSED(other);
    UpdateOddsList();
}

void OddsViewModel::UpdateExpanderText()
{
    SetExpanderText(IsExpanded() ? Strings::Show_less() : Strings::Show_more());
}

void OddsViewModel::AppendCategoryHeader(Rows& rows, const EventOddsCategory& category, bool first)
{
    auto context = std::make_shared<ViewModelContext>();
    context->WithPropertyOfType<QString>(LocalizedOddsName(category.Name));
    auto header = _viewModelFactory->CreateViewModel<OddsCategoryHeaderViewModel>(context);
    // Only the first header has its divider set here; later ones keep the value they were created
    // with.
    if (first)
        header->SetDividerVisibility(Visibility::Collapsed);
    rows.push_back(header);
}

void OddsViewModel::AppendChoicesHeader(Rows& rows, const EventOddsCategory& category, bool allLines)
{
    // Live lines supply the names only when the market has no Regular list at all; an empty
    // Regular list is still the one chosen.
    const auto& lines = category.Regular ? category.Regular : category.Live;
    if (!lines)
        return;
    // Expanded, a market names its choices from its first line; a market without lines has no
    // choices header then.
    if (!allLines && lines->isEmpty())
        return;
    auto context = std::make_shared<OddsChoicesHeaderViewModel::OddsChoicesHeaderViewModelContext>();
    context->IsHandicapHeader = category.Type == HandicapCategoryType;
    // Expanded, this reads index 0 alone, which the check above has shown to exist. Collapsed, the
    // count may be 0: the loop then does not run and the header is added without names.
    const qsizetype lineCount = allLines ? lines->size() : 1;
    for (qsizetype i = 0; i < lineCount; ++i) {
        const auto& line = lines->at(i);
        if (!line || !line->Odds)
            continue;
        for (const auto& unit : *line->Odds)
            context->Choices.append(unit ? LocalizedOddsName(unit->Choice) : QString());
    }
    rows.push_back(_viewModelFactory->CreateViewModel<OddsChoicesHeaderViewModel>(context));
}

void OddsViewModel::AppendPriceRow(Rows& rows, const EventOddsItem& line, bool isLive)
{
    auto model = Model();
    // All prices of the row get this same status; it is null when the model or its event is
    // missing.
    auto status = model && model->Event ? model->Event->Status : nullptr;
    auto context = std::make_shared<OddsChoicesViewModel::OddsChoicesViewModelContext>();
    context->Handicap = line.Handicap;
    if (line.Odds) {
        for (const auto& unit : *line.Odds) {
            if (!unit)
                continue;
            auto unitContext = std::make_shared<ModelWrapperContext<API::Model::EventOddsUnit>>(unit);
            unitContext->WithPropertyOfType<StatusPtr>(status);
            // The bool is added for in-play lines alone; the price item falls back to false when
            // it finds none in its context.
            if (isLive)
                unitContext->WithPropertyOfType<bool>(true);
            context->Choices.push_back(_viewModelFactory->CreateViewModel<OddsChoiceViewModel>(unitContext));
        }
    }
    // The row is added even if the line has no prices, and then carries just its handicap.
    rows.push_back(_viewModelFactory->CreateViewModel<OddsChoicesViewModel>(context));
}

void OddsViewModel::UpdateOddsList()
{
    const bool expanded = IsExpanded();
    // With no model or an empty one this list stays empty and is still handed to the collection at
    // the end.
    Rows rows;
    auto model = Model();
    if (model && !model->isEmpty()) {
        SetExpanderVisibility(model->size() > 1 ? Visibility::Visible : Visibility::Collapsed);
        if (expanded) {
            // Turns false only after a header has been added, so skipped markets do not use it up.
            // With types 3, 1, 2 the first is skipped, type 1 becomes the header without a
            // divider, and type 2 is treated as a later one.
            bool first = true;
            for (const auto& category : *model) {
                if (!category || !IsShownCategoryType(category->Type))
                    continue;
                AppendCategoryHeader(rows, *category, first);
                first = false;
                AppendChoicesHeader(rows, *category, false);
                // Pre-match lines come before in-play lines, and the last argument tells the
                // prices which kind they are.
                if (category->Regular) {
                    for (const auto& line : *category->Regular) {
                        if (line)
                            AppendPriceRow(rows, *line, false);
                    }
                }
                if (category->Live) {
                    for (const auto& line : *category->Live) {
                        if (line)
                            AppendPriceRow(rows, *line, true);
                    }
                }
            }
        } else {
            // Finds the first market that may be shown, not simply the first entry: with types 3,
            // 2 it picks the second. If none qualifies, no rows are added.
            auto found = std::find_if(model->cbegin(), model->cend(),
                [](const auto& category) { return category && IsShownCategoryType(category->Type); });
            if (found != model->cend()) {
                // One dereference is for the iterator and one for the shared pointer, which the
                // search condition has shown to be non-null.
                const auto& category = **found;
                AppendCategoryHeader(rows, category, true);
                AppendChoicesHeader(rows, category, true);
                // Only the first entry counts: if it is null, no pre-match row appears, even when
                // later lines exist.
                if (category.Regular && !category.Regular->isEmpty() && category.Regular->first())
                    AppendPriceRow(rows, *category.Regular->first(), false);
                if (category.Live) {
                    for (const auto& line : *category.Live) {
                        if (line)
                            AppendPriceRow(rows, *line, true);
                    }
                }
            }
        }
    }
    // The collection is created once, with OddsChanged as its signal. Later runs keep the same
    // object, so a view bound to Odds does not have to bind again.
    if (!_odds) {
        SetProperty(_odds, std::make_shared<ViewModelCollection>(std::move(rows)), &OddsViewModel::OddsChanged);
    } else {
        // The update is detached, so this function may return before the merge is complete. The
        // rows have been moved away and must not be used after this.
        auto merge = _odds->Update(std::move(rows));
        Async::Detach(std::move(merge));
    }
}

} // namespace Qorvalynx::ViewModels::Items

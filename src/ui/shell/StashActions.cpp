// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/StashActions.h"

#include "common/Dialogs.h"
#include "common/NumberText.h"
#include "materials/MaterialBillPage.h"
#include "session/AppState.h"
#include "shell/ExchangeActions.h"
#include "shell/MainFrame.h"
#include "stash/StashWindow.h"
#include "yarndb/StashStore.h"
#include "yarndb/YarnBankPage.h"
#include "yarndb/YarnDatabase.h"

#include <QCoreApplication>
#include <QDate>
#include <QMenu>

namespace carvolin {

namespace {

// The last take, kept by the frame for as long as the program runs.
class StashUndoStep final : public QObject {
public:
    // The frame is the parent, so the step lives as long as the frame does. The class has no
    // Q_OBJECT macro, so a findChild for it matches on the object name alone; keep the name the
    // same as in UndoStep and unique among the frame's children.
    explicit StashUndoStep(MainFrame& frame) : QObject(&frame) { setObjectName(QStringLiteral("StashUndo")); }
    // Both lists hold changes in the direction of the take, and at most one of them has entries.
    // After a take this one is filled and undone is empty; a stored undo moves the entries across,
    // and a stored redo moves them back.
    std::vector<StashChange> changes;
    std::vector<StashChange> undone; // the take again, for Redo
    DesignSnapshot design;           // the design the yarn was taken for
    // The database path at the time of the take. StepStands compares it, so the counts of one yarn
    // bank are not written into another after a switch.
    QString bank;
};

// With make false this is a plain lookup that gives null until the first take has been stored.
StashUndoStep* UndoStep(MainFrame& frame, bool make)
{
    auto* step = frame.findChild<StashUndoStep*>(QStringLiteral("StashUndo"), Qt::FindDirectChildrenOnly);
    if (!step && make)
        step = new StashUndoStep(frame);
    return step;
}

// The pages that show quantities show them again.
void ShowStashQuantities(MainFrame& frame)
{
    // The page is looked up, not asked for through the frame's YarnBank(), which would make a page
    // nobody has opened yet. A page not made yet has nothing to redraw.
    if (auto* bank = frame.findChild<YarnBankPage*>())
        bank->ShowOnHand();
    if (auto* bill = frame.findChild<MaterialBillPage*>())
        bill->ShowStashNeeds();
    for (StashWindow* window : frame.findChildren<StashWindow*>())
        window->Refresh();
}

QString Listed(const QStringList& names)
{
    // Two names come out as "  A\n  B". An empty list would still give the two spaces, so callers
    // test the optional lists before adding them to a message.
    return QStringLiteral("  ") + names.join(QStringLiteral("\n  "));
}

// Tells the user why the quantities were not stored; nothing changed.
void TellNotStored(MainFrame& frame, const StashWriteResult& r, const StashNeeds& needs)
{
    if (r.outcome == StashWriteResult::Outcome::ChangedElsewhere) {
        // The yarn's number serves as its name unless a line of the needs carries the same id.
        // Trimming drops the space left over when the description or the color is empty.
        QString name = QCoreApplication::translate("StashActions", "Yarn %1").arg(r.yarnId);
        for (const StashNeed& n : needs.lines)
            if (n.yarnId == r.yarnId)
                name = (n.description + u' ' + n.color).trimmed();
        frame.Ask().Message(StashChangedElsewhereMessage(name, r.theirs, needs.measure));
        return;
    }
    frame.Ask().Message(
        QCoreApplication::translate(
            "StashActions", "The Quantities On Hand Could Not Be Stored (%1), So Nothing Was Changed.")
            .arg(r.message));
}

} // namespace

// Works out what the design needs against what the yarn bank holds. A caller that passes stash
// gets the very quantities the needs were worked out from; it is filled only on success, so after
// nullopt it is as the caller left it.
std::optional<StashNeeds> ReadStashNeeds(MainFrame& frame, std::map<int64_t, OnHand>* stash)
{
    std::optional<QSqlDatabase> db = OpenYarnDatabase(frame);
    if (!db)
        return std::nullopt;
    std::map<int64_t, OnHand> read;
    QString error;
    if (!ReadStash(*db, &read, &error)) {
        frame.Ask().Message(
            QCoreApplication::translate("StashActions",
                                        "The Quantities On Hand Could Not Be Read From The Yarn Bank (%1).")
                .arg(error));
        return std::nullopt;
    }
    StashBuying buying;
    if (!ReadStashBuying(*db, &buying, &error)) {
        frame.Ask().Message(
            QCoreApplication::translate("StashActions",
                                        "The Put-Ups Of The Yarns Could Not Be Read From The Yarn Bank (%1).")
                .arg(error));
        return std::nullopt;
    }
    StashNeeds needs = WorkOutStashNeeds(frame.State().Design, read, frame.State().OnHandMeasure(), buying);
    // Moving has to come after WorkOutStashNeeds, which still reads these quantities.
    if (stash)
        *stash = std::move(read);
    return needs;
}

StashWindow* ShowShoppingList(MainFrame& frame)
{
    // The object name is what keeps this to one window: a second call finds the open list and
    // brings it up through Open instead of making another.
    auto* window = frame.findChild<StashWindow*>(QStringLiteral("ShoppingList"));
    if (!window)
        window =
            new StashWindow(frame, QStringLiteral("ShoppingList"),
                            QCoreApplication::translate("StashActions", "Shopping List"),
                            StashWindow::Follows::Design, [&frame]() -> std::optional<StashSheet> {
                                // Needs are read afresh each time the sheet is asked for, so the
                                // list follows the present design and stock. The lambda holds the
                                // frame by reference and must not outlive it.
                                const std::optional<StashNeeds> needs = ReadStashNeeds(frame);
                                if (!needs)
                                    return std::nullopt;
                                // ReadStashNeeds has opened the yarn bank by now, so the
                                // connection is fetched by its path without opening it again.
                                QSqlDatabase db = YarnDatabaseConnection(frame.State().DatabasePath);
                                SupplierBook book;
                                QString error;
                                if (!ReadSupplierBook(db, &book, &error)) {
                                    frame.Ask().Message(QCoreApplication::translate(
                                                            "StashActions", "The Suppliers Could Not Be Read "
                                                                            "From The Yarn Bank (%1).")
                                                            .arg(error));
                                    return std::nullopt;
                                }
                                return ShoppingSheet(MakeShoppingList(*needs, book));
                            });
    window->Open();
    return window;
}

StashWindow* ShowStashReport(MainFrame& frame)
{
    auto* window = frame.findChild<StashWindow*>(QStringLiteral("StashReport"));
    if (!window)
        window = new StashWindow(
            frame, QStringLiteral("StashReport"), QCoreApplication::translate("StashActions", "Stash Report"),
            StashWindow::Follows::YarnBankOnly, [&frame]() -> std::optional<StashSheet> {
                // The report takes nothing from the design, only the yarn bank and the chosen
                // measure, which is why its window follows the yarn bank alone.
                std::optional<QSqlDatabase> db = OpenYarnDatabase(frame);
                if (!db)
                    return std::nullopt;
                StashReport report;
                QString error;
                if (!MakeStashReport(*db, frame.State().OnHandMeasure(), &report, &error)) {
                    frame.Ask().Message(
                        QCoreApplication::translate("StashActions",
                                                    "The Stash Could Not Be Read From The Yarn Bank (%1).")
                            .arg(error));
                    return std::nullopt;
                }
                return ReportSheet(report);
            });
    window->Open();
    return window;
}

void AddStashMenuItems(MainFrame& frame, QMenu* file)
{
    QAction* shopping = file->addAction(QCoreApplication::translate("StashActions", "S&hopping List…"));
    shopping->setObjectName(QStringLiteral("MnuFileShoppingList"));
    // The frame is the context object, so the connection ends with it and the captured reference
    // is not used afterwards.
    QObject::connect(shopping, &QAction::triggered, &frame, [&frame] { ShowShoppingList(frame); });
    QAction* report = file->addAction(QCoreApplication::translate("StashActions", "S&tash Report…"));
    report->setObjectName(QStringLiteral("MnuFileStashReport"));
    QObject::connect(report, &QAction::triggered, &frame, [&frame] { ShowStashReport(frame); });
}

// Reads, plans, asks, and only then writes. True means the quantities were stored; on every false
// return no undo step has been made or altered.
bool TakeFromStash(MainFrame& frame)
{
    std::map<int64_t, OnHand> stash;
    // The needs and the stash come from one read, so the plan is not made from two different
    // states of the yarn bank.
    const std::optional<StashNeeds> needs = ReadStashNeeds(frame, &stash);
    if (!needs)
        return false;
    if (needs->tooLarge) {
        frame.Ask().Message(
            QCoreApplication::translate("StashActions", "Nothing Was Taken From The Stash: %1")
                .arg(StashTooLargeText(needs->units)));
        return false;
    }
    const StashTake take = PlanStashTake(*needs, stash, QDate::currentDate());
    if (take.changes.empty()) {
        frame.Ask().Message(QCoreApplication::translate(
            "StashActions", "Nothing Was Taken From The Stash: No Quantity On Hand "
                            "Is Recorded For The Yarns Of This Cloth. Enter What "
                            "You Have On The Yarn Bank Page, In \"On Hand\"."));
        return false;
    }
    // Both texts go into one arg call, so a "%1" inside a yarn's name is not taken for a
    // placeholder.
    QString question = QCoreApplication::translate("StashActions", "Take These From The Stash For %1?\n\n%2")
                           .arg(NeedsLengthText(*needs), Listed(take.lines));
    if (!take.stopped.isEmpty())
        question += QCoreApplication::translate(
                        "StashActions", "\n\nThere Is Not Enough Of These, So They Will Stop At 0:\n%1")
                        .arg(Listed(take.stopped));
    if (!take.unrecorded.isEmpty())
        question += QCoreApplication::translate(
                        "StashActions", "\n\nNo Quantity Is Recorded For These, So Nothing Is Taken:\n%1")
                        .arg(Listed(take.unrecorded));
    if (frame.Ask().Message(question, MessageButtons::YesNoDefaultNo) != MessageAnswer::Yes)
        return false;
    QSqlDatabase db = YarnDatabaseConnection(frame.State().DatabasePath);
    // Counts may have changed while the question was on screen. WriteStash reports that as
    // ChangedElsewhere, and the take ends here without an undo step.
    if (const StashWriteResult r = WriteStash(db, take.changes); !r) {
        TellNotStored(frame, r, *needs);
        return false;
    }
    // One step is kept and reused, so a new take replaces the one before it, and clearing undone
    // withdraws any redo still on offer.
    StashUndoStep* step = UndoStep(frame, true);
    step->changes = take.changes;
    step->undone.clear();
    step->design = frame.Snapshot();
    step->bank = frame.State().DatabasePath;
    // The snapshot equals the design on hand, so no design step is added by this. The stash step
    // must be filled first, since CanUndoStashTake looks at it.
    frame.RecordChange(frame.Snapshot()); // Undo is offered now
    ShowStashQuantities(frame);
    if (!take.stopped.isEmpty())
        frame.Ask().Message(QCoreApplication::translate(
                                "StashActions", "Taken From The Stash. These Stopped At 0, So You Will "
                                                "Need More:\n%1\n\nEdit > Undo Puts The Quantities Back.")
                                .arg(Listed(take.stopped)));
    return true;
}

namespace {

// Whether the kept step can be undone (its take) or redone (its undo): while
// the yarn bank and the design are the ones it was taken for.
bool StepStands(MainFrame& frame, bool redo)
{
    const StashUndoStep* step = UndoStep(frame, false);
    // The list for the asked direction must have entries: right after a take, undo passes this
    // test and redo does not.
    if (!step || (redo ? step->undone : step->changes).empty() || step->bank != frame.State().DatabasePath)
        return false;
    // the design itself, not how its boxes show it: a change of units
    // rewrites every box and is no step, so the take still comes first
    const DesignSnapshot now = frame.Snapshot();
    // A differing design only suspends the step, as the lists are left alone. Once the edit is
    // undone and all four parts match again, the take can be undone. Saving under another path
    // suspends it too.
    return step->design.Design == now.Design && step->design.WovenDraft == now.WovenDraft &&
           step->design.DraftYarnsToAdd == now.DraftYarnsToAdd && step->design.Path == now.Path;
}

// Writes the counts back (undo) or takes the yarn again (redo), with the
// same check as the take: a count changed meanwhile is not overwritten, the
// weaver is told, and neither way is offered on it any more.
bool MoveStep(MainFrame& frame, bool redo)
{
    // False means there was no step to move and nothing was tried. True means the request was
    // dealt with here, even when the write failed and the user was told.
    if (!StepStands(frame, redo))
        return false;
    StashUndoStep* step = UndoStep(frame, false);
    std::vector<StashChange>& from = redo ? step->undone : step->changes;
    std::vector<StashChange>& to = redo ? step->changes : step->undone;
    // This is a copy, made before the list is moved from below. If a take brought a yarn from 10
    // to 7, undo writes 7 back to 10, while redo writes the stored change as it stands.
    const std::vector<StashChange> writes = redo ? from : ReversedChanges(from);
    QSqlDatabase db = YarnDatabaseConnection(frame.State().DatabasePath);
    if (const StashWriteResult r = WriteStash(db, writes); !r) {
        // The needs serve only to name the yarn and give the measure for the message, so an empty
        // stash is enough and the yarn bank is not read again.
        TellNotStored(frame, r, WorkOutStashNeeds(frame.State().Design, {}, frame.State().OnHandMeasure()));
        to.clear();
    } else {
        to = std::move(from);
    }
    // A moved-from vector has no guaranteed contents, and StepStands relies on this one being
    // empty. After a failed write it leaves both lists empty, so neither direction is offered.
    from.clear();
    // Runs after a failed write too, so the pages pick up counts that were changed elsewhere.
    ShowStashQuantities(frame);
    return true;
}

} // namespace

bool CanUndoStashTake(MainFrame& frame)
{
    return StepStands(frame, false);
}
bool UndoStashTake(MainFrame& frame)
{
    return MoveStep(frame, false);
}
// Holds only after an undo that was stored, until a redo or a new take empties the list.
bool CanRedoStashTake(MainFrame& frame)
{
    return StepStands(frame, true);
}
bool RedoStashTake(MainFrame& frame)
{
    return MoveStep(frame, true);
}

} // namespace carvolin

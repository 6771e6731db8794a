// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "design/DesignHistory.h"

#include <utility>

class QString;
class QWidget;

namespace carvolin {

struct AppState;
class Dialogs;
class Page;
enum class Weave;

// The pages the frame takes turns in showing, named without their classes.
enum class PageId {
    MainMenu,
    Construction,
    Weft,
    Warp,
    MaterialBill,
    YarnBank,
    Supplier,
    Converter,
    Planner
};

// All a page knows of the frame it is shown in: the state, the dialogs, the
// other pages by name, the caption, and the few things of the whole program a
// page's button starts. What a page shows comes from the state, never from
// another page.
class PageHost {
public:
    virtual AppState& State() = 0;
    virtual Dialogs& Ask() = 0;
    // The window the pages are shown in, to parent the windows they open.
    virtual QWidget* Window() = 0;

    // The page, made when first asked for.
    virtual Page* PageOf(PageId id) = 0;
    // Showing a page puts the focus on its first input and tells a screen
    // reader which page it is.
    virtual void ShowPage(Page* page) = 0;
    void ShowPage(PageId id) { ShowPage(PageOf(id)); }
    virtual void HidePage(Page* page) = 0;
    // The page at Left 0; null only while the pages are being made.
    virtual Page* CurrentPage() const = 0;
    // The caption names the step of the work.
    virtual void SetCaption(const QString& caption) = 0;

    // "List Of Materials": the bill in place of `from`, worked out for the
    // length its box holds.
    virtual void ShowMaterialBill(Page* from) = 0;
    // The planner in place of whatever page is on show.
    virtual void OpenPlanner() = 0;
    virtual void ShowFabricPreview() = 0;
    // The yarn bank page in place of the page on show.
    virtual void ShowYarnBankPage() = 0;

    // The document: save and read, a new fabric, files written.
    virtual bool SaveFabricData() = 0;
    virtual void ReadFabricData() = 0;
    virtual bool MakeNewFabric() = 0;
    virtual bool MayReplaceFile(const QString& path) = 0;
    virtual void ShowFileWritten(const QString& path) = 0;

    virtual bool MayReplaceDesign() = 0;
    virtual void ReadRecentDesign(const QString& path) = 0;
    // The file the design on hand was read from or saved to; empty for a new one.
    virtual const QString& DesignPath() const = 0;
    virtual void UndoDesign() = 0;
    virtual void RedoDesign() = 0;
    // Every figure on show drawn again, as after a change of the units.
    virtual void RedrawFigures() = 0;

    // The yarn bank found and opened, once; anything that reads it asks first.
    virtual void OpenYarnBank() = 0;
    // Where the yarn bank lives: a switch to a file path or a server key,
    // and the file on this computer.
    virtual void UseYarnBank(const QString& key) = 0;
    virtual QString FileYarnBankPath() = 0;
    // Both yarn pick lists read again, as after a yarn is saved.
    virtual void ReloadPickLists() = 0;

    // The weave the preview shows and the printed sheet draws.
    virtual Weave ClothWeave() const = 0;
    virtual void SetClothWeave(Weave weave) = 0;
    virtual void ShowDraftEditor() = 0;

    // Undo: the design with what goes with it, kept before an operation and
    // recorded as a step when the operation changed it.
    virtual DesignSnapshot Snapshot() const = 0;
    virtual void RecordChange(DesignSnapshot before) = 0;
    virtual void Restore(const DesignSnapshot& snapshot) = 0;

protected:
    PageHost() = default;
    ~PageHost() = default;
    PageHost(const PageHost&) = delete;
    PageHost& operator=(const PageHost&) = delete;
};

// Put at the start of an operation on the design: when the operation has
// changed the design, the design as it was becomes a step Undo goes back to
// (and the design has unsaved changes).
class DesignChange final {
public:
    explicit DesignChange(PageHost& host) : m_host(host), m_before(host.Snapshot()) {}
    ~DesignChange() { m_host.RecordChange(std::move(m_before)); }
    DesignChange(const DesignChange&) = delete;
    DesignChange& operator=(const DesignChange&) = delete;

    // The design as Undo will bring it back.
    const DesignSnapshot& Before() const { return m_before; }

private:
    PageHost& m_host;
    DesignSnapshot m_before;
};

} // namespace carvolin

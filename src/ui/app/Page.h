// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/PageHost.h"
#include "common/NumberEntry.h"
#include "units/ShownFigures.h"

#include <QFont>
#include <QHash>
#include <QPalette>
#include <QPushButton>
#include <QWidget>

#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QKeyEvent;
class QLineEdit;

namespace carvolin {

struct AppState;
class Dialogs;

// A full-size borderless child of the frame's client area. A page is shown
// at Left 0 and hidden at HiddenLeft, out of sight; a hidden page is also
// taken out of the focus chain so it takes no input.
// A page fills the client area: enlarged past its designed size, its grids
// and lists take the extra room and the rest keeps its arrangement.
class Page : public QWidget {
    Q_OBJECT
public:
    Page(const QString& name, PageHost& host, QWidget* parent);

    // Left edge in twips: 0 when shown, HiddenLeft when hidden.
    int Left() const { return m_left; }
    void SetLeft(int twips);
    bool IsShown() const { return m_left == 0; }

    // The frame has just shown this page: the one place where a page brings
    // what it shows up to date. Pages that read the yarn database try it
    // again when the last try found it in use, and read a shared yarn bank
    // afresh, since others change it.
    virtual void Opened() {}

    // The text of one of this page's text boxes (a QLineEdit) by objectName.
    // The texts are imperial whatever the units on show: a box that holds a
    // width, length, sett, yield or price shows and takes it in the chosen
    // units and converts here. A page writes only its own boxes; what
    // another page shows comes from the state.
    QString Box(const QString& name) const;
    void SetBox(const QString& name, const QString& text);
    // What the box shows, in the units on show, and a text for it in those
    // units, as if the weaver had typed it.
    QString ShownBox(const QString& name) const;
    // What SetBox(name, text) would show, without showing it.
    QString ShownFor(const QString& name, const QString& text) const;
    void SetShownBox(const QString& name, const QString& text);

    // The units have changed from `from` to the state's: every box that
    // holds a measure shows its figure in the new units, and the page's
    // captions follow.
    void ConvertBoxes(UnitSystem from);

    // Puts the keyboard focus on the page's first input, or on its first
    // button where it has none.
    void FocusFirstInput();

    // The frame's caption while this page is on show, set whenever it is
    // shown, so no page is left under the caption of the one before.
    const QString& OwnCaption() const { return m_ownCaption; }

    // Whether a control of a page takes a share of the room the page has
    // past its designed size. Grids and lists (item views) grow unless told
    // otherwise; anything else may be told to.
    static void SetGrows(QWidget* control, bool grows);
    static bool Grows(const QWidget* control);
    // How much wider and taller than designed a control of a page is shown.
    static QSize Growth(const QWidget* control);

protected:
    PageHost& Host() { return m_host; }
    void SetOwnCaption(const QString& caption) { m_ownCaption = caption; }
    AppState& State();
    const AppState& State() const;
    // Box without remembering the text as typed: for reading a box as it is
    // being typed.
    QString UnrememberedBox(const QString& name) const;
    // Names what a box holds, so Box and SetBox convert it.
    void SetBoxQuantity(const QString& name, Quantity quantity) { m_quantities.insert(name, quantity); }
    // Names the kind of figure a box holds: ReadNumberBoxes reads it by the
    // one rule for number boxes, and under a decimal comma it shows its
    // figure with a comma while Box gives it with a point.
    // A box the page does not convert may still name its measure's words
    // ("cm", "in").
    void SetBoxKind(const QString& name, NumberKind kind, std::optional<Quantity> measuredAs = std::nullopt)
    {
        m_kinds.insert(name, kind);
        if (measuredAs)
            m_measuredAs.insert(name, *measuredAs);
    }
    // The units the page's number boxes speak: those on show, unless the
    // page keeps units of its own.
    virtual UnitSystem NumberUnits() const;
    // Reads the named boxes in turn by the one rule. At the first whose text
    // is refused, or whose seldom-meant figure the weaver does not confirm,
    // it says why, puts the focus back in the box with its text selected and
    // returns false, so the page changes nothing. An empty box is left to
    // the page. A figure confirmed is not asked about again while its box
    // holds it; askSeldom false leaves such questions to the page.
    bool ReadNumberBoxes(const QStringList& names, bool askSeldom = true);
    // What the one rule says of the first of the named boxes whose text it
    // refuses, telling no one (for figures worked out as the weaver types);
    // empty when it refuses none.
    QString NumberRefusal(const QStringList& names) const;
    // The same rule for a figure typed into an input box: the text in the
    // form Box gives (a point, the units on show left as they are), or
    // nothing once the weaver has been told why it is refused or has not
    // confirmed it. An empty reply is given back as it is.
    std::optional<QString> ReadNumberReply(NumberKind kind, const QString& caption, const QString& reply,
                                           std::optional<Quantity> quantity = std::nullopt);
    // Brings the captions that name units up to the state's units.
    virtual void ShowUnits() {}
    // A label's new caption, and the name its box is announced by.
    QLabel* Recaption(const QString& labelName, const QString& caption);
    Dialogs& Ask();
    // Shows what the yarn database has to report that the user has not seen
    // yet (damage, once; another program's lock).
    void ReportYarnDatabase();

    // Controls placed in twips. A text box is the buddy of its label, so it
    // is found and announced by the label's caption; a button is named by
    // its caption.
    QPushButton* AddButton(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                           int width, int height, bool bold = true);
    QLabel* AddLabel(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                     int width, int height, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
    QLineEdit* AddTextBox(QWidget* parent, const QString& name, int left, int top, int width, int height,
                          QLabel* label = nullptr);
    QComboBox* AddComboBox(QWidget* parent, const QString& name, int left, int top, int width, int height,
                           QLabel* label = nullptr);
    // The same for a list box made elsewhere (one with behaviour of its own).
    QComboBox* PlaceComboBox(QComboBox* box, const QString& name, int left, int top, int width, int height,
                             QLabel* label = nullptr);
    QCheckBox* AddCheckBox(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                           int width, int height);
    QGroupBox* AddFrame(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                        int width, int height);

    // Gives a button its Alt+letter key. The caption stays exactly as it
    // is, so the key is named in the button's tooltip instead.
    void SetAltKey(QPushButton* button, char letter);

    // Enter in the box presses the button, the page's main one for that box.
    void PressOnEnter(QLineEdit* box, QPushButton* button);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The rule a registered box is read by: its kind, caption and units.
    NumberBox NumberRule(const QString& name, const QLineEdit& box) const;
    // A number box's text as the core reads it: a decimal point, and no unit word.
    QString FigureText(const QString& name, const QLineEdit& box) const;
    // Places the page's controls for its size from where the design put them.
    void FitToSize();

    PageHost& m_host;
    int m_left = 0;
    QString m_ownCaption;
    QHash<QString, Quantity> m_quantities;
    QHash<QString, NumberKind> m_kinds;
    QHash<QString, Quantity> m_measuredAs;
    // the text of each box whose seldom-meant figure the weaver confirmed
    QHash<QString, QString> m_confirmed;
};

// A push button whose caption wraps at its blanks inside a narrow button,
// so runs of blanks in a caption break it over two lines. text() keeps the
// caption exactly as given. It presses itself on Enter as well as on the
// space bar.
class CaptionButton final : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

    // The caption as it is drawn, one text per line: broken at blanks
    // only, so "Shots/cm" stays whole.
    QStringList CaptionLines() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// Text with the dark blue, bold look of the pages' headings.
void StyleHeading(QLabel* label, int pointSize);

// The program's own face: the pages are laid out in twips for it, so they
// use it whatever font the desktop sets.
QFont ProgramFont();

// The light surface the pages' colours were chosen for. The pages paint it
// themselves, so their navy headings, blue figures and coloured panels keep
// their contrast under a dark desktop theme.
QPalette PagePalette();

// Screen readers hear a page as a panel and a top-level window of the
// program as a frame; installed once, before the first page is made.
void InstallAccessibleRoles();
// A window of the program's own beside the frame (the guide, the preview),
// heard as a window; marked first thing in its constructor.
void MarkOwnWindow(QWidget* window);

} // namespace carvolin

// SPDX-License-Identifier: GPL-3.0-or-later
#include "Page.h"
#include "app/CaptionFit.h"

#include "app/GridAccessible.h"
#include "app/GridView.h"
#include "app/PageHost.h"
#include "app/Twips.h"
#include "common/Dialogs.h"
#include "common/Geometry.h"
#include "common/Growth.h"
#include "session/AppState.h"
#include "units/NumberBoxes.h"
#include "yarndb/YarnDatabaseHealth.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QShortcut>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace carvolin {

Page::Page(const QString& name, PageHost& host, QWidget* parent) : QWidget(parent), m_host(host)
{
    InstallAccessibleRoles();
    setObjectName(name);
    setAccessibleName(name);
    // the client area behind the pages is in the workspace colour; a page
    // paints its own light surface in its own font, whatever the desktop's
    setFont(ProgramFont());
    setPalette(PagePalette());
    setBackgroundRole(QPalette::Window);
    setForegroundRole(QPalette::WindowText);
    setAutoFillBackground(true);
    setGeometry(TwipsRect(0, 0, PageWidth, PageHeight));
    // the page is as large as the area it is shown in, and never smaller
    // than designed
    if (parent) {
        parent->installEventFilter(this);
        resize(size().expandedTo(parent->size()));
    }
}

namespace {

// Set on a control of a page: whether it grows, when told; and how far the
// page has moved and grown it from its designed place, as a rectangle of
// (right, down, wider, taller), so the designed place is always known again
// (also after the page itself has moved or sized the control).
constexpr char GrowsProperty[] = "carvolinGrows";
constexpr char PlacementProperty[] = "carvolinPlacement";
// Set on a window of the program's own beside the frame.
constexpr char OwnWindowProperty[] = "carvolinOwnWindow";

} // namespace

void Page::SetGrows(QWidget* control, bool grows)
{
    control->setProperty(GrowsProperty, grows);
}

bool Page::Grows(const QWidget* control)
{
    const QVariant told = control->property(GrowsProperty);
    return told.isValid() ? told.toBool() : qobject_cast<const QAbstractItemView*>(control) != nullptr;
}

QSize Page::Growth(const QWidget* control)
{
    return control->property(PlacementProperty).toRect().size();
}

bool Page::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        resize(TwipsRect(0, 0, PageWidth, PageHeight).size().expandedTo(parentWidget()->size()));
    return QWidget::eventFilter(watched, event);
}

void Page::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FitToSize();
}

void Page::FitToSize()
{
    QList<QWidget*> controls;
    QList<GrowingPlace> places;
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->isWindow())
            continue;
        const QRect applied = w->property(PlacementProperty).toRect();
        const QRect now = w->geometry();
        controls.append(w);
        places.append({QRect(now.topLeft() - applied.topLeft(), now.size() - applied.size()), Grows(w)});
    }
    const QList<QRect> placed = GrownPlaces(TwipsRect(0, 0, PageWidth, PageHeight).size(), size(), places);
    for (qsizetype i = 0; i < controls.size(); ++i) {
        const QRect& designed = places[i].designed;
        controls[i]->setProperty(PlacementProperty, QRect(placed[i].topLeft() - designed.topLeft(),
                                                          placed[i].size() - designed.size()));
        controls[i]->setGeometry(placed[i]);
    }
}

void Page::SetLeft(int twips)
{
    m_left = twips;
    move(TwipsToPixelsX(twips), 0);
    setVisible(twips == 0);
}

QString Page::Box(const QString& name) const
{
    const auto* box = findChild<QLineEdit*>(name);
    Q_ASSERT_X(box, "Page::Box", qPrintable(name));
    if (!box)
        return QString();
    const auto quantity = m_quantities.constFind(name);
    if (quantity == m_quantities.constEnd())
        return m_kinds.contains(name) ? FigureText(name, *box) : box->text();
    // the typed text is remembered, so it shows again as typed
    AppState& state = m_host.State();
    return StoredBoxText(FigureText(name, *box), *quantity, state.Units, state.Typed);
}

QString Page::FigureText(const QString& name, const QLineEdit& box) const
{
    const QString pointed = PointFigureText(box.text());
    // a unit word the box's caption names ("2.5 in") is taken by the rule, so
    // whatever reads the box gets the figure without it
    if (m_kinds.contains(name)) {
        const NumberReading r = ReadNumberBox(NumberRule(name, box), box.text());
        if (r.Taken() && pointed.trimmed() != r.numberText)
            return r.numberText;
    }
    return pointed;
}

QString Page::UnrememberedBox(const QString& name) const
{
    const auto* box = findChild<QLineEdit*>(name);
    if (!box)
        return QString();
    const auto quantity = m_quantities.constFind(name);
    if (quantity == m_quantities.constEnd())
        return m_kinds.contains(name) ? FigureText(name, *box) : box->text();
    TypedFigures scratch = m_host.State().Typed;
    return StoredBoxText(FigureText(name, *box), *quantity, m_host.State().Units, scratch);
}

QString Page::ShownBox(const QString& name) const
{
    const auto* box = findChild<QLineEdit*>(name);
    Q_ASSERT_X(box, "Page::ShownBox", qPrintable(name));
    return box ? box->text() : QString();
}

void Page::SetShownBox(const QString& name, const QString& text)
{
    auto* box = findChild<QLineEdit*>(name);
    Q_ASSERT_X(box, "Page::SetShownBox", qPrintable(name));
    if (box)
        box->setText(m_kinds.contains(name) || m_quantities.contains(name) ? LocalFigureText(text) : text);
}

QString Page::ShownFor(const QString& name, const QString& text) const
{
    const auto quantity = m_quantities.constFind(name);
    if (quantity == m_quantities.constEnd())
        return m_kinds.contains(name) ? LocalFigureText(text) : text;
    AppState& state = m_host.State();
    return LocalFigureText(ShownBoxText(text, *quantity, state.Units, state.Typed));
}

void Page::SetBox(const QString& name, const QString& text)
{
    auto* box = findChild<QLineEdit*>(name);
    Q_ASSERT_X(box, "Page::SetBox", qPrintable(name));
    if (!box)
        return;
    box->setText(ShownFor(name, text));
}

QLabel* Page::Recaption(const QString& labelName, const QString& caption)
{
    auto* label = findChild<QLabel*>(labelName);
    Q_ASSERT_X(label, "Page::Recaption", qPrintable(labelName));
    if (!label)
        return nullptr;
    label->setText(caption);
    if (QWidget* box = label->buddy())
        box->setAccessibleName(caption.simplified());
    RefitCaptions(label->parentWidget());
    return label;
}

UnitSystem Page::NumberUnits() const
{
    return State().Units;
}

NumberBox Page::NumberRule(const QString& name, const QLineEdit& box) const
{
    std::optional<Quantity> quantity;
    if (m_quantities.contains(name))
        quantity = m_quantities.value(name);
    else if (m_measuredAs.contains(name))
        quantity = m_measuredAs.value(name);
    return NumberBoxFor(m_kinds.value(name, NumberKind::Any),
                        BoxCaption(box.accessibleName().isEmpty() ? name : box.accessibleName()),
                        NumberUnits(), quantity);
}

QString Page::NumberRefusal(const QStringList& names) const
{
    for (const QString& name : names)
        if (const auto* box = findChild<QLineEdit*>(name)) {
            const NumberReading r = ReadNumberBox(NumberRule(name, *box), box->text());
            if (r.verdict == NumberReading::Verdict::Refused)
                return r.message;
        }
    return QString();
}

bool Page::ReadNumberBoxes(const QStringList& names, bool askSeldom)
{
    for (const QString& name : names) {
        auto* box = findChild<QLineEdit*>(name);
        Q_ASSERT_X(box, "Page::ReadNumberBoxes", qPrintable(name));
        if (!box)
            continue;
        const NumberBox rule = NumberRule(name, *box);
        const NumberReading r = ReadNumberBox(rule, box->text());
        const bool refused = r.verdict == NumberReading::Verdict::Refused;
        const bool asked = askSeldom && r.verdict == NumberReading::Verdict::Question &&
                           m_confirmed.value(name) != box->text();
        if (!refused && !asked)
            continue;
        if (refused) {
            Ask().Message(r.message);
        } else {
            if (Ask().Message(r.message, MessageButtons::YesNo, tr("Check The Figure")) ==
                MessageAnswer::Yes) {
                m_confirmed.insert(name, box->text());
                continue;
            }
        }
        box->setFocus();
        box->selectAll();
        return false;
    }
    return true;
}

std::optional<QString> Page::ReadNumberReply(NumberKind kind, const QString& caption, const QString& reply,
                                             std::optional<Quantity> quantity)
{
    const NumberReading r =
        ReadNumberBox(NumberBoxFor(kind, BoxCaption(caption), State().Units, quantity), reply);
    switch (r.verdict) {
    case NumberReading::Verdict::Empty:
        return reply;
    case NumberReading::Verdict::Refused:
        Ask().Message(r.message);
        return std::nullopt;
    case NumberReading::Verdict::Question:
        if (Ask().Message(r.message, MessageButtons::YesNo, tr("Check The Figure")) != MessageAnswer::Yes)
            return std::nullopt;
        break;
    case NumberReading::Verdict::Value:
        break;
    }
    return r.numberText;
}

void Page::ConvertBoxes(UnitSystem from)
{
    for (auto it = m_quantities.constBegin(); it != m_quantities.constEnd(); ++it)
        if (auto* box = findChild<QLineEdit*>(it.key()))
            box->setText(LocalFigureText(ConvertedBoxText(PointFigureText(box->text()), it.value(), from,
                                                          State().Units, State().Typed)));
    ShowUnits();
    RefitCaptions(this);
}

void Page::FocusFirstInput()
{
    auto takes = [this](QWidget* w) {
        return isAncestorOf(w) && w->isVisibleTo(this) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus);
    };
    auto isInput = [](QWidget* w) {
        if (auto* box = qobject_cast<QLineEdit*>(w))
            return !box->isReadOnly() && !qobject_cast<QComboBox*>(w->parentWidget());
        return qobject_cast<QComboBox*>(w) != nullptr;
    };
    QWidget* firstButton = nullptr;
    // the focus chain runs through the whole window in the order Tab takes
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (w == window())
            break;
        if (!takes(w))
            continue;
        if (isInput(w)) {
            // as if tabbed to: a box's text is selected, so typing replaces it
            // (also when the box had the focus already, or the window is not
            // active yet, when focusing selects nothing)
            w->setFocus(Qt::TabFocusReason);
            if (auto* box = qobject_cast<QLineEdit*>(w))
                box->selectAll();
            return;
        }
        if (!firstButton && qobject_cast<QAbstractButton*>(w))
            firstButton = w;
    }
    if (firstButton)
        firstButton->setFocus(Qt::TabFocusReason);
}

void Page::SetAltKey(QPushButton* button, char letter)
{
    const QChar key = QChar::fromLatin1(letter).toUpper();
    auto* shortcut =
        new QShortcut(QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(key.unicode()))), button);
    shortcut->setObjectName(QStringLiteral("AltKey"));
    // a hidden page's buttons are hidden with it, so only the shown page answers
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, button, [button] {
        if (!button->isVisible() || !button->isEnabled())
            return;
        button->setFocus(Qt::ShortcutFocusReason);
        button->click();
    });
    //: a button's tool tip: its caption, then the key that presses it
    button->setToolTip(tr("%1 (Alt+%2)").arg(button->text().simplified(), key));
}

void Page::PressOnEnter(QLineEdit* box, QPushButton* button)
{
    connect(box, &QLineEdit::returnPressed, button, [button] {
        if (button->isVisible() && button->isEnabled())
            button->click();
    });
}

AppState& Page::State()
{
    return m_host.State();
}

const AppState& Page::State() const
{
    return m_host.State();
}

void Page::ReportYarnDatabase()
{
    if (const QString report = TakeYarnDatabaseReport(State().DatabasePath); !report.isEmpty())
        Ask().Message(report);
}

Dialogs& Page::Ask()
{
    return m_host.Ask();
}

QPushButton* Page::AddButton(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                             int width, int height, bool bold)
{
    auto* b = new CaptionButton(caption, parent);
    b->setObjectName(name);
    b->setAccessibleName(caption.simplified());
    b->setGeometry(TwipsRect(left, top, width, height));
    if (bold) {
        QFont f = b->font();
        f.setBold(true);
        b->setFont(f);
    }
    b->setAutoDefault(false);
    return b;
}

QLabel* Page::AddLabel(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                       int width, int height, Qt::Alignment align)
{
    auto* l = new QLabel(caption, parent);
    l->setObjectName(name);
    l->setGeometry(TwipsRect(left, top, width, height));
    l->setAlignment(align);
    l->setWordWrap(true);
    return l;
}

QLineEdit* Page::AddTextBox(QWidget* parent, const QString& name, int left, int top, int width, int height,
                            QLabel* label)
{
    auto* t = new QLineEdit(QStringLiteral(" "), parent);
    t->setObjectName(name);
    t->setGeometry(TwipsRect(left, top, width, height));
    if (label) {
        label->setBuddy(t);
        t->setAccessibleName(label->text().simplified());
    }
    return t;
}

QComboBox* Page::AddComboBox(QWidget* parent, const QString& name, int left, int top, int width, int height,
                             QLabel* label)
{
    return PlaceComboBox(new QComboBox(parent), name, left, top, width, height, label);
}

QComboBox* Page::PlaceComboBox(QComboBox* c, const QString& name, int left, int top, int width, int height,
                               QLabel* label)
{
    c->setObjectName(name);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setGeometry(TwipsRect(left, top, width, height));
    if (label) {
        label->setBuddy(c);
        c->setAccessibleName(label->text().simplified());
    }
    return c;
}

QCheckBox* Page::AddCheckBox(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                             int width, int height)
{
    auto* c = new QCheckBox(caption, parent);
    c->setObjectName(name);
    c->setAccessibleName(caption.simplified());
    c->setGeometry(TwipsRect(left, top, width, height));
    return c;
}

QGroupBox* Page::AddFrame(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                          int width, int height)
{
    auto* g = new QGroupBox(caption, parent);
    g->setObjectName(name);
    g->setAccessibleName(caption.trimmed().isEmpty() ? name : caption.trimmed());
    g->setGeometry(TwipsRect(left, top, width, height));
    return g;
}

QStringList CaptionButton::CaptionLines() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const int width = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).width();
    // lines are broken at blanks only: the line breaking rules would part
    // "Shots/cm" after its slash
    // (a run of blanks takes its room, so it still breaks a caption)
    const QStringList words = text().trimmed().split(u' ');
    const QFontMetrics metrics = fontMetrics();
    QStringList lines;
    bool lineStarts = true;
    for (const QString& word : words) {
        if (lineStarts) {
            if (word.isEmpty())
                continue;
            lines << word;
            lineStarts = false;
            continue;
        }
        const QString longer = lines.last() + u' ' + word;
        if (word.isEmpty() || metrics.horizontalAdvance(longer) <= width) {
            lines.last() = longer;
            continue;
        }
        // the blanks the break falls on are not drawn
        while (lines.last().endsWith(u' '))
            lines.last().chop(1);
        lines << word;
    }
    for (QString& line : lines)
        while (line.endsWith(u' '))
            line.chop(1);
    return lines;
}

void CaptionButton::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    p.drawControl(QStyle::CE_PushButton, option);
    const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.drawText(area, Qt::AlignCenter, CaptionLines().join(u'\n'));
}

void CaptionButton::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void StyleHeading(QLabel* label, int pointSize)
{
    QFont f = label->font();
    f.setBold(true);
    f.setPointSize(pointSize);
    label->setFont(f);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, QColor(0, 0, 128));
    label->setPalette(p);
}

QFont ProgramFont()
{
    // Arial's metrics (Liberation Sans on Linux) keep every caption inside
    // its control at the designed size
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    return font;
}

QPalette PagePalette()
{
    const QColor surface(240, 240, 240);
    const QColor ink(0, 0, 0);
    const QColor grey(109, 109, 109); // 5:1 against the surface
    QPalette p(surface, surface);
    p.setColor(QPalette::Window, surface);
    p.setColor(QPalette::WindowText, ink);
    p.setColor(QPalette::Text, ink);
    p.setColor(QPalette::BrightText, Qt::white);
    p.setColor(QPalette::Light, Qt::white);
    p.setColor(QPalette::Dark, QColor(160, 160, 160));
    p.setColor(QPalette::Mid, QColor(160, 160, 160));
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::AlternateBase, QColor(245, 245, 245));
    p.setColor(QPalette::Button, surface);
    p.setColor(QPalette::ButtonText, ink);
    p.setColor(QPalette::Midlight, QColor(227, 227, 227));
    p.setColor(QPalette::Shadow, QColor(105, 105, 105));
    p.setColor(QPalette::Highlight, QColor(0, 90, 180));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, QColor(0, 0, 238));
    p.setColor(QPalette::ToolTipBase, QColor(255, 255, 220));
    p.setColor(QPalette::ToolTipText, ink);
    p.setColor(QPalette::PlaceholderText, grey);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, grey);
    return p;
}

namespace {

QAccessibleInterface* ProgramAccessible(const QString&, QObject* object)
{
    if (auto* page = qobject_cast<Page*>(object))
        return new QAccessibleWidget(page, QAccessible::Pane);
    // the windows of their own beside the frame are windows to a screen
    // reader, not the "filler" a plain widget would be taken for
    if (object->isWidgetType() && object->property(OwnWindowProperty).toBool())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    // so is every other plain window (the shopping list, the stash report,
    // the yarn bank table); dialogs and the frame have interfaces of their own
    if (auto* widget = qobject_cast<QWidget*>(object);
        widget && widget->windowType() == Qt::Window && widget->metaObject()->superClass() &&
        qstrcmp(widget->metaObject()->superClass()->className(), "QWidget") == 0)
        return new QAccessibleWidget(widget, QAccessible::Window);
    // a grid's corner is read out as the heading of its fixed column
    if (auto* grid = qobject_cast<GridView*>(object))
        return new GridAccessible(grid);
    if (CellWidgetsSpoken(object))
        return new GridAccessible(static_cast<QTableView*>(object));
    if (QAccessibleInterface* choice = CellChoiceInterface(object))
        return choice;
    return nullptr;
}

} // namespace

void MarkOwnWindow(QWidget* window)
{
    window->setProperty(OwnWindowProperty, true);
}

void InstallAccessibleRoles()
{
    static const bool installed = [] {
        QAccessible::installFactory(&ProgramAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace carvolin

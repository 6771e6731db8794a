// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesignStyle.h"

#include "app/CaptionFit.h"

#include "app/Page.h"
#include "yarndb/YarnChoices.h"
#include "yarndb/YarnSearch.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPalette>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSortFilterProxyModel>
#include <QStatusTipEvent>
#include <QStyleOptionFrame>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace carvolin {

void UseDialogFont(QWidget* widget, double pointSize, bool bold)
{
    QFont f = widget->font();
    // the program's classic face where the system has it, the system's own otherwise
    f.setFamilies({QStringLiteral("MS Sans Serif"), ProgramFont().family()});
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    widget->setFont(f);
}

void FillPanel(QWidget* panel, uint32_t bgr)
{
    QPalette p = panel->palette();
    p.setColor(QPalette::Window, QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                                        static_cast<int>((bgr >> 16) & 0xFF)));
    panel->setPalette(p);
    panel->setBackgroundRole(QPalette::Window);
    panel->setAutoFillBackground(true);
}

void FitOnOneLine(QLabel* label)
{
    label->setWordWrap(false);
    // the room it needs taken where it is free, never over the box before it
    RefitCaptions(label->parentWidget());
}

namespace {

// The yarns of a pick list that hold every word typed. The words of each
// item are made ready once per filling of the list, so a keystroke only
// looks them up, even over tens of thousands of yarns.
class PickListFilter final : public QSortFilterProxyModel {
public:
    explicit PickListFilter(QObject* parent) : QSortFilterProxyModel(parent) {}

    void setSourceModel(QAbstractItemModel* source) override
    {
        QSortFilterProxyModel::setSourceModel(source);
        // a new filling shows the whole list again
        const auto startAfresh = [this] {
            m_texts.clear();
            m_words.clear();
        };
        connect(source, &QAbstractItemModel::modelAboutToBeReset, this, startAfresh);
        connect(source, &QAbstractItemModel::layoutAboutToBeChanged, this, startAfresh);
        connect(source, &QAbstractItemModel::rowsInserted, this, [this] { m_texts.clear(); });
        connect(source, &QAbstractItemModel::rowsRemoved, this, [this] { m_texts.clear(); });
        connect(source, &QAbstractItemModel::dataChanged, this, [this] { m_texts.clear(); });
    }

    const QStringList& Words() const { return m_words; }
    void SetWords(const QStringList& words)
    {
        if (words == m_words)
            return;
        m_words = words;
        invalidateFilter();
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override
    {
        if (m_words.isEmpty() || parent.isValid())
            return true;
        const int rows = sourceModel()->rowCount();
        if (static_cast<int>(m_texts.size()) != rows) {
            m_texts.clear();
            m_texts.reserve(static_cast<size_t>(rows));
            for (int i = 0; i < rows; ++i)
                m_texts.push_back(PickItemSearchText(sourceModel()->index(i, 0).data().toString()));
        }
        return row < rows && HoldsEveryWord(m_texts[static_cast<size_t>(row)], m_words);
    }

private:
    QStringList m_words;
    mutable std::vector<QString> m_texts;
};

PickListFilter* FilterOf(const QComboBox* list)
{
    return dynamic_cast<PickListFilter*>(list->model());
}

QStringView WithoutLeadingBlanks(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == u' ')
        ++i;
    return text.mid(i);
}

// The row of the whole list that a row of the list on show stands for.
int WholeListRow(const QComboBox* list, int shownRow)
{
    const PickListFilter* filter = FilterOf(list);
    if (!filter || shownRow < 0)
        return shownRow;
    return filter->mapToSource(filter->index(shownRow, list->modelColumn())).row();
}

} // namespace

int ChosenItem(const QComboBox* list)
{
    const int index = list->currentIndex();
    // the item found as its first letters were typed shows them as typed
    if (index < 0 || index >= list->count() ||
        WithoutLeadingBlanks(list->currentText())
                .compare(WithoutLeadingBlanks(list->itemText(index)), Qt::CaseInsensitive) != 0)
        return -1;
    return WholeListRow(list, index);
}

namespace {

class TypeAhead final : public QObject {
public:
    explicit TypeAhead(QComboBox* list) : QObject(list), m_list(list)
    {
        // the list on show is the whole list, or the yarns that hold the
        // words typed; the whole list stays the page's own model
        m_filter = new PickListFilter(list);
        QAbstractItemModel* whole = list->model();
        if (whole->parent() == list)
            whole->setParent(m_filter); // a combo box deletes its own model when given another
        m_filter->setSourceModel(whole);
        list->setModel(m_filter);
        connect(list->lineEdit(), &QLineEdit::textEdited, this, [this] { Filter(); });
        // a yarn picked from the filtered list is picked from the whole list
        connect(list, &QComboBox::activated, this, [this](int shown) {
            if (!m_filter->Words().isEmpty())
                ShowWholeList(WholeListRow(m_list, shown));
        });
        // the list's own completer would look for the typed letters at the
        // very start, before the blank
        list->setCompleter(nullptr);
        // keys reach the text field through the list, or straight from a test
        list->installEventFilter(this);
        list->lineEdit()->installEventFilter(this);
        list->view()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // the status bar speaks of this list only while its page is on show
        if (watched == m_list && event->type() == QEvent::Hide && !m_told.isEmpty()) {
            m_told.clear();
            QStatusTipEvent tip{QString()};
            QCoreApplication::sendEvent(m_list, &tip);
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool inBox = watched == m_list || watched == m_list->lineEdit();
        if (inBox && !m_filter->Words().isEmpty() && key->modifiers() == Qt::NoModifier) {
            // Down shows the yarns found; Esc brings the whole list back
            if (key->key() == Qt::Key_Down) {
                m_list->showPopup();
                // on the first yarn found, so that Enter takes it
                if (m_filter->rowCount() > 0)
                    m_list->view()->setCurrentIndex(m_filter->index(0, m_list->modelColumn()));
                return true;
            }
            if (key->key() == Qt::Key_Escape) {
                ShowWholeList(-1);
                m_list->clearEditText();
                return true;
            }
        }
        const QString typed = key->text();
        if (typed.isEmpty() || !typed.at(0).isPrint() ||
            (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false;
        if (watched == m_list || watched == m_list->lineEdit())
            return TypeInBox(typed);
        if (watched == m_list->view())
            return SearchOpenList(typed);
        return false;
    }

private:
    int Find(QStringView start) const
    {
        if (start.isEmpty())
            return -1;
        for (int i = 0; i < m_list->count(); ++i)
            if (WithoutLeadingBlanks(m_list->itemText(i)).startsWith(start, Qt::CaseInsensitive))
                return i;
        return -1;
    }

    bool TypeInBox(const QString& typed)
    {
        QLineEdit* edit = m_list->lineEdit();
        QString text = edit->text();
        const int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
        const int replaced = edit->hasSelectedText() ? static_cast<int>(edit->selectedText().size()) : 0;
        text.replace(start, replaced, typed);
        const int cursor = start + static_cast<int>(typed.size());
        // only letters typed at the end look for an item; an edit in the
        // middle of the text is left alone
        if (!text.mid(cursor).isEmpty())
            return false;
        const QStringView wanted = WithoutLeadingBlanks(QStringView(text).left(cursor));
        Filter(wanted.toString());
        const int item = Find(wanted);
        if (item < 0)
            return false;
        m_list->setCurrentIndex(item);
        const QString found = m_list->itemText(item);
        const auto typedEnd = found.size() - WithoutLeadingBlanks(found).size() + wanted.size();
        // the words stay as they were typed; only the rest of the item is added, selected
        const QString typedText = wanted.toString();
        edit->setText(typedText + found.mid(typedEnd));
        edit->setSelection(static_cast<int>(edit->text().size()),
                           -static_cast<int>(edit->text().size() - typedText.size()));
        return true;
    }

    bool SearchOpenList(const QString& typed)
    {
        if (!m_typedAt.isValid() || m_typedAt.elapsed() > QApplication::keyboardInputInterval())
            m_search.clear();
        m_typedAt.restart();
        m_search += typed;
        int item = Find(m_search);
        if (item < 0) {
            m_search = typed;
            item = Find(m_search);
        }
        if (item >= 0)
            m_list->view()->setCurrentIndex(m_list->model()->index(item, m_list->modelColumn()));
        return true;
    }

    // Shows only the yarns that hold every word of typed (the text in the
    // box up to the part a found item added); the box keeps what it shows.
    void Filter(const QString& typed)
    {
        const QStringList words = SearchWords(typed);
        if (words == m_filter->Words())
            return;
        QLineEdit* edit = m_list->lineEdit();
        const QString text = edit->text();
        const int cursor = edit->cursorPosition();
        const int selectionStart = edit->selectionStart();
        const int selected = static_cast<int>(edit->selectedText().size());
        const int chosen = ChosenItem(m_list);
        {
            const QSignalBlocker quiet(m_list);
            m_filter->SetWords(words);
            m_list->setCurrentIndex(ShownRow(chosen));
        }
        TellWhatIsFound();
        edit->setText(text);
        if (selected > 0)
            edit->setSelection(selectionStart + selected, -selected);
        else
            edit->setCursorPosition(cursor);
    }
    void Filter()
    {
        QLineEdit* edit = m_list->lineEdit();
        const QString text = edit->text();
        Filter(edit->hasSelectedText() ? text.left(edit->selectionStart()) : text);
    }

    // The whole list again, on the item of the whole list given (-1: none).
    void ShowWholeList(int wholeRow)
    {
        const QString text = m_list->lineEdit()->text();
        {
            const QSignalBlocker quiet(m_list);
            m_filter->SetWords({});
            m_list->setCurrentIndex(wholeRow);
        }
        TellWhatIsFound();
        if (wholeRow < 0)
            m_list->setEditText(text);
    }

    // Words that no yarn holds leave the list empty, and Down opens
    // nothing; the frame's status bar says so, and how to have the list back.
    void TellWhatIsFound()
    {
        const QString told =
            !m_filter->Words().isEmpty() && m_filter->rowCount() == 0
                ? QCoreApplication::translate("DesignStyle", "No yarn in the list holds every word typed. "
                                                             "Esc brings the whole list back.")
                : QString();
        if (told == m_told)
            return;
        m_told = told;
        QStatusTipEvent tip(told);
        QCoreApplication::sendEvent(m_list, &tip);
    }

    int ShownRow(int wholeRow) const
    {
        if (wholeRow < 0)
            return -1;
        return m_filter->mapFromSource(m_filter->sourceModel()->index(wholeRow, m_list->modelColumn())).row();
    }

    QComboBox* m_list;
    PickListFilter* m_filter = nullptr;
    QString m_search;
    QElapsedTimer m_typedAt;
    QString m_told; // what the status bar was last told
};

} // namespace

void UseTypeAhead(QComboBox* list)
{
    new TypeAhead(list);
}

namespace {

// The widths of a list's items, kept from one filling to the next: a yarn
// bank of thousands of yarns is measured once, and each later filling
// measures only the items that are new. It goes with its list.
class ItemWidths final : public QObject {
public:
    using QObject::QObject;
    QFont font;
    QHash<QString, int> widths;
};

} // namespace

void FitPopupToItems(QComboBox* list)
{
    QAbstractItemView* view = list->view();
    view->setFont(list->font());
    ItemWidths* known = nullptr;
    for (QObject* child : list->children())
        if ((known = dynamic_cast<ItemWidths*>(child)))
            break;
    if (!known)
        known = new ItemWidths(list);
    if (known->font != view->font()) {
        known->widths.clear();
        known->font = view->font();
    }
    const QFontMetrics metrics(view->font());
    QHash<QString, int> shown;
    shown.reserve(list->count());
    int widest = 0;
    for (int i = 0; i < list->count(); ++i) {
        const QString text = list->itemText(i);
        const auto found = known->widths.constFind(text);
        const int width = found != known->widths.constEnd() ? *found : metrics.horizontalAdvance(text);
        shown.insert(text, width);
        widest = std::max(widest, width);
    }
    // only the items on show now are kept
    known->widths = std::move(shown);
    // the item's own margins, the frame and the scroll bar come on top
    const int extra = 4 * view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 8 +
                      view->verticalScrollBar()->sizeHint().width() +
                      2 * list->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, list);
    view->setMinimumWidth(widest + extra);
}

QString ShortenedYarn(const QString& item, const QFontMetrics& metrics, int width)
{
    if (metrics.horizontalAdvance(item) <= width)
        return item;
    // the tail every item ends with: "  <yield> yds/lb  ID: <number>"
    qsizetype tail = -1;
    for (const QStringView unit : {QStringView(u" yds/lb"), QStringView(u" m/kg")})
        if (const qsizetype at = item.lastIndexOf(unit); at > 0) {
            tail = item.lastIndexOf(u' ', at - 1);
            break;
        }
    if (tail > 0) {
        const QString kept = item.mid(tail);
        const int room = width - metrics.horizontalAdvance(kept);
        // the yield is worth more than the middle of the description
        if (room > metrics.horizontalAdvance(QStringLiteral("MMMMMM")))
            return metrics.elidedText(item.left(tail), Qt::ElideMiddle, room) + kept;
    }
    return metrics.elidedText(item, Qt::ElideMiddle, width);
}

namespace {

// The edit field of a yarn pick list. A chosen yarn too long for the box is
// shown shortened in the middle of its description, so that its start and
// its yield both show; the field's text stays the whole item (the tip and a
// screen reader say it whole), and typing or moving in it shows it as it is.
class YarnEdit final : public QLineEdit {
public:
    explicit YarnEdit(QComboBox* list) : QLineEdit(list), m_list(list) {}

    QString Shown() const
    {
        const int chosen = m_list->currentIndex();
        const bool onlyShown = !hasFocus() || (cursorPosition() == 0 && !hasSelectedText());
        if (chosen < 0 || !onlyShown || text() != m_list->itemText(chosen))
            return text();
        return ShortenedYarn(text(), fontMetrics(), TextRect().width());
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        const QString shown = Shown();
        if (shown == text()) {
            QLineEdit::paintEvent(event);
            return;
        }
        QPainter painter(this);
        QStyleOptionFrame panel;
        initStyleOption(&panel);
        style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
        const QRect room = TextRect();
        painter.drawText(room, static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter), shown);
        // the cursor stands before the yarn while the box has the focus
        if (hasFocus())
            painter.drawLine(room.left(), room.top() + 2, room.left(), room.bottom() - 2);
    }

private:
    QRect TextRect() const
    {
        QStyleOptionFrame panel;
        initStyleOption(&panel);
        // QLineEdit keeps two pixels either side of its text
        return style()
            ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
            .marginsRemoved(textMargins())
            .adjusted(2, 0, -2, 0);
    }

    QComboBox* m_list;
};

} // namespace

QString ShownYarn(const QComboBox* list)
{
    if (const auto* edit = dynamic_cast<const YarnEdit*>(list->lineEdit()))
        return edit->Shown();
    return list->lineEdit() ? list->lineEdit()->text() : list->currentText();
}

PickListBox::PickListBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    setLineEdit(new YarnEdit(this));
    if (auto* items = qobject_cast<QListView*>(view()))
        items->setUniformItemSizes(true);
    // A chosen yarn longer than the box would show its end, the cursor
    // being there ("al Cotton 8/2"); its beginning names it.
    connect(this, &QComboBox::activated, this, [this] {
        if (QLineEdit* edit = lineEdit())
            edit->setCursorPosition(0);
    });
    // a yarn longer than the box shows whole in the box's tip
    connect(this, &QComboBox::currentTextChanged, this,
            [this](const QString& text) { setToolTip(text.trimmed()); });
}

void PickListBox::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    if (QLineEdit* edit = lineEdit())
        edit->setCursorPosition(0);
}

void PickListBox::showPopup()
{
    FitPopupToItems(this);
    QComboBox::showPopup();
}

} // namespace carvolin

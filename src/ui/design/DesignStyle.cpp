// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesignStyle.h"

#include "app/Page.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFont>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPalette>
#include <QScrollBar>
#include <QWidget>

#include <algorithm>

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
    const int needed = label->fontMetrics().horizontalAdvance(label->text()) + 2 * label->margin() + 4;
    label->setWordWrap(false);
    QRect r = label->geometry();
    if (needed <= r.width())
        return;
    r.setLeft(r.right() + 1 - needed);
    label->setGeometry(r);
}

int ChosenItem(const QComboBox* list)
{
    const int index = list->currentIndex();
    if (index < 0 || index >= list->count() || list->currentText() != list->itemText(index))
        return -1;
    return index;
}

namespace {

QStringView WithoutLeadingBlanks(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == u' ')
        ++i;
    return text.mid(i);
}

class TypeAhead final : public QObject {
public:
    explicit TypeAhead(QComboBox* list) : QObject(list), m_list(list)
    {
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
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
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
        const int item = Find(wanted);
        if (item < 0)
            return false;
        m_list->setCurrentIndex(item);
        const QString found = m_list->itemText(item);
        const int typedEnd =
            static_cast<int>(found.size() - WithoutLeadingBlanks(found).size() + wanted.size());
        edit->setSelection(static_cast<int>(found.size()), typedEnd - static_cast<int>(found.size()));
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

    QComboBox* m_list;
    QString m_search;
    QElapsedTimer m_typedAt;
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

PickListBox::PickListBox(QWidget* parent) : QComboBox(parent)
{
    if (auto* items = qobject_cast<QListView*>(view()))
        items->setUniformItemSizes(true);
    // A chosen yarn longer than the box would show its end, the cursor
    // being there ("al Cotton 8/2"); its beginning names it.
    connect(this, &QComboBox::activated, this, [this] {
        if (QLineEdit* edit = lineEdit())
            edit->setCursorPosition(0);
    });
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

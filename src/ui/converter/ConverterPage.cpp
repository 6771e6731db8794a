// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConverterPage.h"

#include "common/Dialogs.h"
#include "common/Geometry.h"
#include "converter/YarnSizeConversion.h"
#include "session/AppState.h"
#include "units/NumberBoxes.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace carvolin {

namespace {

// The entry fields in two columns, each with its label ending just left of
// it. A double-click clears a field for a fresh entry; Lea and Cut is left
// with two blanks, which still convert like an empty entry.
struct FieldLayout {
    int Number; // Text<Number>
    const char16_t* Label;
    const char* Caption; // translated where shown
    int Left;
    int Top;
    char16_t Code;
    const char16_t* DoubleClickText;
};

constexpr FieldLayout Layout[] = {
    {1, u"Label1", QT_TRANSLATE_NOOP("carvolin::ConverterPage", "Cotton Count:"), 3000, 2040, u'c', u""},
    {2, u"label2", QT_TRANSLATE_NOOP("carvolin::ConverterPage", "Worsted Count:"), 3000, 2400, u'w', u""},
    {3, u"Label3", QT_TRANSLATE_NOOP("carvolin::ConverterPage", "Wool Run:"), 3000, 2760, u'r', u""},
    {13, u"Label15", QT_TRANSLATE_NOOP("carvolin::ConverterPage", "Lea and Cut:"), 3000, 3120, u'l', u"  "},
    {4, u"Label4", QT_TRANSLATE_NOOP("carvolin::ConverterPage", "Ply / Grains:"), 3000, 3720, u'x', u""},
    {5, u"Label5", QT_TRANSLATE_NOOP("carvolin::ConverterPage", "Yards / Pound:"), 3000, 4080, u'y', u""},
    {6, u"Label6", QT_TRANSLATE_NOOP("carvolin::ConverterPage", "Grains / 50 yards:"), 3000, 4440, u'g', u""},
    {7, u"Label7", QT_TRANSLATE_NOOP("carvolin::ConverterPage", "Grains / 120 yards:"), 3000, 4800, u'a',
     u""},
    {8, u"Label8", QT_TRANSLATE_NOOP("carvolin::ConverterPage", "Metric Count: "), 6720, 2040, u'm', u""},
    //: Denier, Dtex and Tex are the count systems' own names
    {9, u"Label9", QT_TRANSLATE_NOOP("carvolin::ConverterPage", "Denier Grams / 9000 M: "), 6720, 2400, u'd',
     u""},
    {10, u"Label10", QT_TRANSLATE_NOOP("carvolin::ConverterPage", "Dtex Grams / 10000 M: "), 6720, 2760, u'b',
     u""},
    {12, u"Label12", QT_TRANSLATE_NOOP("carvolin::ConverterPage", "Tex Grams / 1000 M: "), 6720, 3120, u'f',
     u""},
    {11, u"Label11", QT_TRANSLATE_NOOP("carvolin::ConverterPage", "Meters / Kilogram: "), 6720, 3480, u'e',
     nullptr},
};

constexpr int FieldWidth = 1215;
constexpr int FieldHeight = 285;
constexpr int LabelGap = 60;
// The right column's labels start just past the left column's fields.
constexpr int RightLabelLeft = 3000 + FieldWidth + LabelGap;
constexpr int LeftLabelLeft = 120;

QString BoxName(int number)
{
    return QStringLiteral("Text%1").arg(number);
}

bool IsQuotationMark(QChar c)
{
    return QStringView(u"\"'\u00AB\u00BB\u2039\u203A\u201C\u201D\u201E\u201F\u2018\u2019\u201A\u201B")
        .contains(c);
}

bool IsBlank(QChar c)
{
    return c == u' ' || c == u'\u00A0' || c == u'\u202F';
}

// A refusal of one side of the slash, naming the whole entry instead: the
// side stands between the language's quotation marks, whichever they are
// and with the blanks some languages set inside them.
QString NamingWholeEntry(const QString& message, const QString& part, const QString& entry)
{
    for (qsizetype at = message.indexOf(part); at >= 0 && !part.isEmpty();
         at = message.indexOf(part, at + 1)) {
        qsizetype before = at - 1;
        while (before >= 0 && IsBlank(message.at(before)))
            --before;
        qsizetype after = at + part.size();
        while (after < message.size() && IsBlank(message.at(after)))
            ++after;
        if (before >= 0 && after < message.size() && IsQuotationMark(message.at(before)) &&
            IsQuotationMark(message.at(after)))
            return message.left(at) + entry + message.mid(at + part.size());
    }
    return message;
}

} // namespace

ConverterPage::ConverterPage(PageHost& host, QWidget* parent) : Page(QStringLiteral("S"), host, parent)
{
    SetOwnCaption(tr("Yarn Size Converter"));
    setWindowTitle(tr("Yarn Size Converter"));
    setAccessibleName(tr("Yarn Size Converter"));
    QFont pageFont = ProgramFont();
    pageFont.setFamilies({QStringLiteral("MS Sans Serif"), ProgramFont().family()});
    pageFont.setBold(true);
    setFont(pageFont);
    QPalette pagePalette = palette();
    pagePalette.setColor(QPalette::WindowText, QColor(0, 0, 128));
    setPalette(pagePalette);

    QLabel* title = AddLabel(this, QStringLiteral("Label14"), tr("Convert Yarn Size "), 1680, 840, 6255, 615,
                             Qt::AlignCenter);
    StyleHeading(title, 18);

    for (size_t i = 0; i < std::size(Layout); ++i) {
        const FieldLayout& f = Layout[i];
        const int labelLeft = f.Left == 3000 ? LeftLabelLeft : RightLabelLeft;
        QLabel* label =
            AddLabel(this, QString::fromUtf16(f.Label), tr(f.Caption), labelLeft, f.Top,
                     f.Left - LabelGap - labelLeft, FieldHeight, Qt::AlignRight | Qt::AlignVCenter);
        QLineEdit* box = AddTextBox(this, BoxName(f.Number), f.Left, f.Top, FieldWidth, FieldHeight, label);
        box->installEventFilter(this);
        m_fields[i] = Field{box, QChar(f.Code), f.DoubleClickText, QString(), QString()};
    }

    QLabel* banner = AddLabel(this, QStringLiteral("Label13"), QString(), 4440, 4440, 3855, 975);
    QPalette bannerPalette = banner->palette();
    bannerPalette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    banner->setPalette(bannerPalette);

    QPushButton* useYield =
        AddButton(this, QStringLiteral("Command2"), tr("Use Yield"), 3840, 5640, 1935, 615);
    QPushButton* main = AddButton(this, QStringLiteral("Command1"), tr("Main"), 4200, 6840, 1215, 615);
    SetAltKey(useYield, 'Y');
    SetAltKey(main, 'M');
    connect(main, &QPushButton::clicked, this, [this] {
        Host().HidePage(this);
        Host().ShowPage(PageId::MainMenu);
    });
    connect(useYield, &QPushButton::clicked, this, &ConverterPage::UseYield);

    // First load: centred on the screen with its banner filled; the frame
    // then places it like every other page.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(CenterOnScreen(screen->geometry().size(), size()));
    banner->setText(tr("Type a size in any box and press Enter.\n"
                       "Cotton, Lea, Metric: count / ply (20/2).\n"
                       "All the others: ply / count (2/20)."));
}

const ConverterPage::Field* ConverterPage::FieldOf(QObject* object) const
{
    for (const Field& f : m_fields)
        if (f.Box == object)
            return &f;
    return nullptr;
}

bool ConverterPage::eventFilter(QObject* watched, QEvent* event)
{
    const Field* field = FieldOf(watched);
    if (!field)
        return Page::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Convert(*field);
            return true; // the field never sees the Enter
        }
    } else if (event->type() == QEvent::MouseButtonDblClick && field->DoubleClickText) {
        field->Box->setText(QString::fromUtf16(field->DoubleClickText));
        return true;
    }
    return Page::eventFilter(watched, event);
}

std::optional<QString> ConverterPage::ReadEntry(const Field& field)
{
    QString entry = field.Box->text();
    while (entry.endsWith(u' '))
        entry.chop(1);
    if (!field.Written.isEmpty() && field.Box->text() == field.Written)
        return field.WrittenAsWorked;
    // a size, or a size and a ply on either side of the first slash: each
    // is read by the one rule for figures, and an empty one as nothing
    const qsizetype slash = entry.indexOf(u'/');
    const QStringList parts =
        slash < 0 ? QStringList{entry} : QStringList{entry.first(slash), entry.sliced(slash + 1)};
    QStringList read;
    const NumberBox rule =
        NumberBoxFor(NumberKind::ConverterSize, BoxCaption(field.Box->accessibleName()), State().Units);
    for (const QString& part : parts) {
        const NumberReading r = ReadNumberBox(rule, part);
        if (r.verdict == NumberReading::Verdict::Refused) {
            // the message names the whole entry, as it was typed
            Ask().Message(NamingWholeEntry(r.message, part.trimmed(), entry.trimmed()));
            field.Box->setFocus();
            field.Box->selectAll();
            return std::nullopt;
        }
        read << (r.verdict == NumberReading::Verdict::Empty ? part : r.numberText);
    }
    return read.join(u'/');
}

void ConverterPage::Convert(const Field& field)
{
    const std::optional<QString> entry = ReadEntry(field);
    if (!entry)
        return;
    const YarnSizeConversion result = ConvertYarnSize(*entry, field.Code);
    const int own = SystemField(field.Code);
    for (int n = 1; n <= YarnSizeFieldCount; ++n) {
        // An entry that cannot be converted stays exactly as typed.
        if (!result.Converted && n == own)
            continue;
        // "5.25 / 2" under a decimal comma shows "5,25 / 2"
        QStringList parts = result.Text(n).split(u'/');
        for (QString& part : parts)
            part = LocalFigureText(part);
        SetBox(BoxName(n), parts.join(u'/'));
        for (Field& f : m_fields)
            if (f.Box->objectName() == BoxName(n)) {
                f.Written = f.Box->text();
                f.WrittenAsWorked = result.Text(n);
            }
    }
}

void ConverterPage::UseYield()
{
    // Only a yarn being added or edited takes the yield: checking a count on
    // the converter must never change a stored yarn.
    // In Metric the yarn bank takes the yards per pound in metres per
    // kilogram, as if typed.
    emit YieldForYarnBank(
        ShownBoxText(Box(QStringLiteral("Text5")), Quantity::Yield, State().Units, State().Typed));
    Host().ShowPage(PageId::YarnBank);
    Host().HidePage(this);
}

} // namespace carvolin

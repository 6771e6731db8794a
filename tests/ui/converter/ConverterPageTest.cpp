// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FrameFixture.h"
#include "support/TestSupport.h"

#include "app/MainMenuPage.h"
#include "common/Geometry.h"
#include "common/NumberEntry.h"
#include "converter/ConverterPage.h"
#include "yarndb/RecordNavigator.h"
#include "yarndb/YarnBankPage.h"

#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <map>

using namespace carvolin;
using namespace carvolin::test;

namespace {

// Field texts of Cotton Count 10/2, by field name.
const std::map<QString, QString> TenTwoPly = {
    {"Text1", "10.0 / 2"}, {"Text13", "28.0 / 2"}, {"Text2", " 2 /15.0"}, {"Text3", " 2 /5.250"},
    {"Text6", "83.33"},    {"Text4", " 2 /41.67"}, {"Text5", "4200"},     {"Text9", "1,063"},
    {"Text7", "200.00"},   {"Text8", "16.9 / 2"},  {"Text10", "1,181"},   {"Text11", "16,934"},
    {"Text12", "118"},
};

// Field texts for a single yarn of one yard to the pound, which is what an empty entry converts
// to. The weights follow from 7000 grains in a pound: 7000 x 50 / 1 is 350000.00 and 7000 x 120 /
// 1 is 840000.00. A cotton count of 1 / 840 rounds away and shows as 0.0.
const std::map<QString, QString> OneYardPerPound = {
    {"Text1", "0.0 / 1"},   {"Text13", "0.0 / 1"},      {"Text2", " 1 /0.0"},    {"Text3", " 1 /0.001"},
    {"Text6", "350000.00"}, {"Text4", " 1 /350000.00"}, {"Text5", "1"},          {"Text9", "4,464,600"},
    {"Text7", "840000.00"}, {"Text8", "0.0 / 1"},       {"Text10", "4,960,667"}, {"Text11", "2"},
    {"Text12", "496,067"},
};

// Each test starts with the converter opened from the main menu, as a user would reach it. The
// helpers below work on that one page through real key events, so the page's own key handling is
// exercised.
class ConverterPageTest : public FrameFixture {
protected:
    void SetUp() override
    {
        // Has to come first, because the lines after it already use m_frame.
        FrameFixture::SetUp();
        m_page = m_frame->S();
        Click(m_frame->Main1(), "Command1"); // "Convert Yarn        Size"
    }

    QLineEdit* Box(const QString& name) { return Find<QLineEdit>(m_page, name); }

    // Replaces a field's text by typing, then presses Enter in it.
    void Enter(const QString& name, const QString& typed, Qt::Key key = Qt::Key_Return)
    {
        QLineEdit* box = Box(name);
        // A fatal assertion in a helper returns from the helper only; the calling test goes on.
        ASSERT_NE(box, nullptr);
        // The field still holds a blank or an earlier result, which the typed text would otherwise
        // be mixed with.
        box->clear();
        QTest::keyClicks(box, typed);
        QTest::keyClick(box, key);
    }

    // Snapshot of all thirteen fields by name, so that a test can compare the whole page with a
    // table or with an earlier snapshot in one step.
    std::map<QString, QString> Texts()
    {
        std::map<QString, QString> texts;
        for (int n = 1; n <= 13; ++n) {
            const QString name = QStringLiteral("Text%1").arg(n);
            texts[name] = Box(name)->text();
        }
        return texts;
    }

    // Taken from m_frame in SetUp; the fixture never deletes it.
    ConverterPage* m_page = nullptr;
};

using ConverterStartupTest = FrameFixture;

// Runs on the plain FrameFixture, since ConverterPageTest would already have opened the page and
// its hidden position could not be seen.
TEST_F(ConverterStartupTest, StartsHiddenWithItsFieldsLabelsTitleAndBanner)
{
    ConverterPage* page = m_frame->S();
    EXPECT_EQ(page->Left(), HiddenLeft);
    EXPECT_EQ(page->objectName(), "S");

    struct FieldLabel {
        const char* field;
        const char* label;
        const char* caption;
    };
    // The numbers in the names do not always match: Text13 belongs to Label15, while Label13 and
    // Label14 are texts without a field and are checked after the loop.
    const FieldLabel fields[] = {
        {"Text1", "Label1", "Cotton Count:"},
        {"Text2", "label2", "Worsted Count:"},
        {"Text3", "Label3", "Wool Run:"},
        {"Text13", "Label15", "Lea and Cut:"},
        {"Text4", "Label4", "Ply / Grains:"},
        {"Text5", "Label5", "Yards / Pound:"},
        {"Text6", "Label6", "Grains / 50 yards:"},
        {"Text7", "Label7", "Grains / 120 yards:"},
        {"Text8", "Label8", "Metric Count: "},
        {"Text9", "Label9", "Denier Grams / 9000 M: "},
        {"Text10", "Label10", "Dtex Grams / 10000 M: "},
        {"Text12", "Label12", "Tex Grams / 1000 M: "},
        {"Text11", "Label11", "Meters / Kilogram: "},
    };
    for (const auto& f : fields) {
        auto* box = Find<QLineEdit>(page, f.field);
        auto* label = Find<QLabel>(page, f.label);
        // Stops the test here, as both pointers are dereferenced below.
        ASSERT_TRUE(box && label) << f.field;
        // A field starts with one blank, not empty. After a failed conversion the fields are
        // really empty, so the two states can be told apart.
        EXPECT_EQ(box->text(), " ") << f.field;
        EXPECT_EQ(label->buddy(), box) << f.field;
        EXPECT_EQ(label->text(), f.caption) << f.field;
        // Tests the one flag, so a vertical alignment set beside it does not matter.
        EXPECT_TRUE(label->alignment() & Qt::AlignRight) << f.field;
        EXPECT_LT(label->geometry().right(), box->geometry().left()) << f.field;
    }
    EXPECT_EQ(Find<QLabel>(page, "Label14")->text(), "Convert Yarn Size ");
    EXPECT_EQ(Find<QLabel>(page, "Label13")->text().split('\n').size(), 3);
    EXPECT_EQ(Find<QPushButton>(page, "Command1")->text(), "Main");
    EXPECT_EQ(Find<QPushButton>(page, "Command2")->text(), "Use Yield");
}

// One entry and the texts it must lead to. The map may name just some of the fields; those left
// out are not checked.
struct EntryCase {
    const char* field;
    const char* typed;
    std::map<QString, QString> expected;
};

// GoogleTest finds this by argument lookup and names a failing case by its field and typed text
// instead of dumping the bytes of the struct.
void PrintTo(const EntryCase& c, std::ostream* os)
{
    *os << c.field << " \"" << c.typed << '"';
}

class ConverterEntryTest : public ConverterPageTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(ConverterEntryTest, EnterRewritesEveryField)
{
    const auto& c = GetParam();
    // The spy must exist before the key is pressed. QLineEdit emits returnPressed when Return
    // reaches it, so a count of zero shows that the key was taken before the box saw it.
    QSignalSpy returned(Box(c.field), &QLineEdit::returnPressed);
    Enter(c.field, c.typed);
    EXPECT_EQ(returned.count(), 0) << "the field must not receive the Enter key";
    const auto texts = Texts();
    // Walks the expected map and not the page, which is what allows a partial table.
    for (const auto& [name, text] : c.expected)
        EXPECT_EQ(texts.at(name), text) << name.toStdString();
}

// The short cases can be followed by hand. 150 denier is 4,464,600 / 150 = 29764 yards a pound,
// and 29764 / 840 gives 35.4 cotton. In Text12 a ply multiplies, 2 x 30 = 60 tex, while in Text11
// and Text5 it divides: 20000 / 2 = 10,000 and 5000 / 2 = 2500. The last one weighs 350000 / 2500
// = 140 grains per 50 yards, so 70.00 for each of the two plies.
INSTANTIATE_TEST_SUITE_P(
    Table, ConverterEntryTest,
    ::testing::Values(
        EntryCase{"Text1", "10/2", TenTwoPly}, EntryCase{"Text1", "", OneYardPerPound},
        EntryCase{"Text13", "28.0 / 2", TenTwoPly}, EntryCase{"Text2", " 2 /15.0", TenTwoPly},
        EntryCase{"Text3", " 2 /5.250", TenTwoPly},
        EntryCase{"Text9", "150", {{"Text5", "29764"}, {"Text10", "167"}, {"Text1", "35.4 / 1"}}},
        EntryCase{"Text12", "2/30", {{"Text12", "60"}, {"Text5", "8268"}, {"Text1", "9.8 / 1"}}},
        EntryCase{"Text11", "2/20000", {{"Text11", "10,000"}, {"Text8", "10.0 / 1"}}},
        EntryCase{"Text5", "2/5000", {{"Text5", "2500"}, {"Text4", " 2 /70.00"}}}));

// Pressing Enter on a shown result must not make the figures drift, although they are rounded for
// display. Wool run 5.250 in two plies, for instance, gives 5.25 x 1600 / 2 = 4200 again.
TEST_F(ConverterPageTest, EnterInAFieldThatShowsAResultReproducesThePage)
{
    Enter("Text1", "10/2");
    ASSERT_EQ(Texts(), TenTwoPly);
    // the keypad's Enter converts too
    for (const char* name : {"Text1", "Text13", "Text2", "Text3"}) {
        QTest::keyClick(Box(name), Qt::Key_Enter);
        EXPECT_EQ(Texts(), TenTwoPly) << name;
    }
    // a grouped figure reads whole: 1,063 denier is 4200 yards per pound
    QTest::keyClick(Box("Text9"), Qt::Key_Return);
    EXPECT_EQ(Box("Text5")->text(), "4200");
    EXPECT_EQ(Box("Text9")->text(), "1,063");
}

// A figure is typed as the locale writes it; a comma that could be a
// decimal or a thousands' mark is asked about rather than guessed.
TEST_F(ConverterPageTest, ReadsTheEntryAsTheLocaleWritesIt)
{
    {
        // Lives until the closing brace, so the English part below starts without the German
        // locale.
        const LocaleForTest german("de_DE");
        Enter("Text1", "10,0/2");
        EXPECT_EQ(Box("Text5")->text(), "4200");
        EXPECT_EQ(Box("Text3")->text(), " 2 /5,250") << "shown with the locale's comma";
        EXPECT_EQ(Box("Text9")->text(), "1.063");
        // the conversion's own grouped figure converts again unchanged
        QTest::keyClick(Box("Text9"), Qt::Key_Return);
        EXPECT_EQ(Box("Text5")->text(), "4200");
        Enter("Text1", "10.0/2");
        EXPECT_EQ(Box("Text5")->text(), "4200") << "a point is a decimal point too";
    }
    // None of the German entries, neither the comma, the point nor the grouped 1.063, may have
    // raised a question.
    EXPECT_TRUE(m_dialogs.AskedOf(ScriptedDialogs::Kind::Message).isEmpty());
    const LocaleForTest english("en_US");
    Enter("Text1", "10/2");
    const auto before = Texts();
    // Differs from the 1,063 on show, so it counts as a typed entry and its comma is ambiguous.
    // The untouched 1,063 converts without a question in the test above.
    Enter("Text9", "1,062");
    Enter("Text1", "ten/2");
    const auto asked = m_dialogs.AskedOf(ScriptedDialogs::Kind::Message);
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked[0].text,
              "Denier Grams / 9000 M: \"1,062\" Could Be 1.062 Or 1062 - Please Write A Decimal "
              "Point (1.062)");
    EXPECT_EQ(asked[1].text, "Cotton Count: \"ten/2\" Is Not A Number");
    // The two refused boxes keep what was typed in them. Putting their old texts back into the
    // snapshot lets one comparison cover the other eleven fields.
    auto after = Texts();
    after["Text9"] = before.at("Text9");
    after["Text1"] = before.at("Text1");
    EXPECT_EQ(after, before) << "nothing else changes";
    // The refused text stays selected, ready to be typed over.
    EXPECT_EQ(Box("Text1")->selectedText(), "ten/2");
}

// A size and a ply with a decimal size: "20,5/2" where the locale writes a
// decimal comma, "20.5/2" in every locale, both the same yarn; under a
// decimal point a comma is asked about, never guessed.
struct DecimalSizeCase {
    const char* name;
    const char* locale;
    const char* typed;
    bool read;
};

// Runs one entry under one locale per case and compares the outcome with the same yarn entered in
// English.
class ConverterDecimalSizeTest : public ConverterPageTest,
                                 public ::testing::WithParamInterface<DecimalSizeCase> {};

TEST_P(ConverterDecimalSizeTest, ReadsTheSizeAsTheLocaleWritesIt)
{
    const DecimalSizeCase& c = GetParam();
    // Reference figures for 20.5/2, taken under the English locale before the locale of the case
    // is set.
    std::map<QString, QString> english;
    {
        const LocaleForTest locale("en_US");
        Enter("Text1", "20.5/2");
        english = Texts();
        // Puts another yarn on the page. Without this the figures of 20.5/2 would still be
        // showing, and a conversion that did nothing would pass.
        Enter("Text1", "10/2");
    }
    const auto before = Texts();
    const LocaleForTest locale(c.locale);
    Enter("Text1", QString::fromUtf8(c.typed));
    const auto asked = m_dialogs.AskedOf(ScriptedDialogs::Kind::Message);
    // A refused entry must be quoted in a single message and leave the other twelve fields at the
    // 10/2 figures.
    if (!c.read) {
        ASSERT_EQ(asked.size(), 1);
        EXPECT_TRUE(asked[0].text.contains(QString::fromUtf8(c.typed).trimmed()))
            << asked[0].text.toStdString();
        auto after = Texts();
        after["Text1"] = before.at("Text1");
        EXPECT_EQ(after, before) << "nothing changes";
        return;
    }
    // value(0) yields a default entry when the list is empty, so the failure text can be built
    // even when nothing was asked.
    EXPECT_TRUE(asked.isEmpty()) << asked.value(0).text.toStdString();
    const QLocale shown(QString::fromUtf8(c.locale));
    for (const auto& [name, text] : Texts()) {
        // each field the English figures, written as the locale writes them
        QStringList parts = english.at(name).split(u'/');
        for (QString& part : parts)
            part = LocalFigureText(part, shown);
        EXPECT_EQ(text, parts.join(u'/')) << name.toStdString();
    }
    EXPECT_EQ(Box("Text5")->text(), "8610") << "20.5s cotton, 2 ply: 840 x 20.5 / 2 yards a pound";
}

// The same text can go either way: "20,5/2" is read under a decimal comma and asked about under
// en_US. "1.020,5/2" is refused even in German, where the point would be a grouping mark.
INSTANTIATE_TEST_SUITE_P(
    Table, ConverterDecimalSizeTest,
    ::testing::Values(DecimalSizeCase{"GermanComma", "de_DE", "20,5/2", true},
                      DecimalSizeCase{"GermanPoint", "de_DE", "20.5/2", true},
                      DecimalSizeCase{"GermanBlanksAroundTheSlash", "de_DE", "20,5 / 2", true},
                      DecimalSizeCase{"FrenchComma", "fr_FR", "20,5/2", true},
                      DecimalSizeCase{"SwedishComma", "sv_SE", "20,5/2", true},
                      DecimalSizeCase{"EnglishPoint", "en_US", "20.5/2", true},
                      DecimalSizeCase{"EnglishCommaAsked", "en_US", "20,5/2", false},
                      DecimalSizeCase{"GermanGroupedRefused", "de_DE", "1.020,5/2", false}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {
// The number boxes' refusals with the quotation marks other languages use.
class QuotesTranslator final : public QTranslator {
public:
    explicit QuotesTranslator(QString open, QString close)
        : m_open(std::move(open)), m_close(std::move(close))
    {}
    // A QTranslator with no catalogue loaded reports itself empty, and installTranslator then
    // returns false. This one makes its texts in code, so it has to say that it has some.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        // A null string means no translation here, so Qt goes on to other translators or the
        // source text. Captions and other contexts thus stay English.
        if (QLatin1StringView(context) != QLatin1StringView("NumberEntry"))
            return QString();
        // Only the marks around the placeholder change; %2 itself stays for the caller to fill in.
        // A source text without a quoted %2 comes back as it was.
        return QString::fromUtf8(source).replace(QStringLiteral("\"%2\""),
                                                 m_open + QStringLiteral("%2") + m_close);
    }

private:
    QString m_open;
    QString m_close;
};
} // namespace

// Only "ten" is unreadable, yet the message must quote the whole "ten/2". Running it with foreign
// marks shows that this does not depend on finding plain quotation marks in the finished message.
TEST_F(ConverterPageTest, ARefusedSideIsNamedByTheWholeEntryWhateverTheQuotationMarks)
{
    const LocaleForTest english("en_US");
    // The second pair carries no-break spaces inside the marks, so an opening or closing mark can
    // be longer than one character.
    const std::pair<QString, QString> marks[] = {
        {QStringLiteral("\u201E"), QStringLiteral("\u201C")},
        {QStringLiteral("\u00AB\u00A0"), QStringLiteral("\u00A0\u00BB")}};
    for (const auto& [open, close] : marks) {
        QuotesTranslator quotes(open, close);
        QCoreApplication::installTranslator(&quotes);
        // Declared after the translator and therefore destroyed before it. It also runs when an
        // assertion leaves the test early, so no later test sees the changed marks.
        const auto english = qScopeGuard([&] { QCoreApplication::removeTranslator(&quotes); });
        // Each round expects exactly one message, so those of the round before must go.
        m_dialogs.ClearAsked();
        Enter("Text1", "ten/2");
        const auto asked = m_dialogs.AskedOf(ScriptedDialogs::Kind::Message);
        ASSERT_EQ(asked.size(), 1);
        EXPECT_EQ(asked[0].text, "Cotton Count: " + open + "ten/2" + close + " Is Not A Number");
    }
}

TEST_F(ConverterPageTest, OtherKeysOnlyType)
{
    // Typed without clearing the box first, unlike Enter, to show that the starting blank is
    // replaced.
    QTest::keyClicks(Box("Text1"), "10/2");
    QTest::keyClick(Box("Text1"), Qt::Key_Tab);
    EXPECT_EQ(Box("Text1")->text(), "10/2"); // the box's blank was selected when the page came up
    EXPECT_EQ(Box("Text5")->text(), " ");
}

// The weight of zero and the ply of zero both leave no yield to compute. The entry stays exactly
// as typed, trailing blanks included, and the other fields become empty instead of keeping figures
// of the yarn before.
TEST_F(ConverterPageTest, AnEntryThatWouldDivideByZeroKeepsItsTextAndEmptiesTheRest)
{
    Enter("Text1", "10/2");
    Enter("Text6", "0  ");
    EXPECT_EQ(Box("Text6")->text(), "0  ");
    for (const auto& [name, text] : Texts())
        if (name != "Text6") {
            EXPECT_TRUE(text.isEmpty()) << name.toStdString() << ": " << text.toStdString();
        }

    Enter("Text2", "0/20"); // no ply
    EXPECT_EQ(Box("Text2")->text(), "0/20");
    EXPECT_TRUE(Box("Text6")->text().isEmpty());

    // still usable
    Enter("Text1", "10/2");
    EXPECT_EQ(Texts(), TenTwoPly);
}

// What a double-click does depends on the field: Text13 gets two blanks, Text9 is emptied and
// Text11 keeps its figure. No conversion runs until Enter is pressed, so Text1 still shows the old
// yarn.
TEST_F(ConverterPageTest, DoubleClickPreparesOneFieldForAnEntry)
{
    Enter("Text1", "10/2");
    QTest::mouseDClick(Box("Text13"), Qt::LeftButton);
    EXPECT_EQ(Box("Text13")->text(), "  ");
    QTest::mouseDClick(Box("Text9"), Qt::LeftButton);
    EXPECT_EQ(Box("Text9")->text(), "");
    QTest::mouseDClick(Box("Text11"), Qt::LeftButton);
    EXPECT_EQ(Box("Text11")->text(), "16,934");
    EXPECT_EQ(Box("Text1")->text(), "10.0 / 2");

    // two blanks in Lea and Cut convert like an empty entry
    QTest::keyClick(Box("Text13"), Qt::Key_Return);
    EXPECT_EQ(Texts(), OneYardPerPound);
}

TEST_F(ConverterPageTest, FieldTextsSurviveHiding)
{
    Enter("Text1", "10/2");
    Click(m_page, "Command1");
    EXPECT_EQ(ShownPages(), QStringList{"Main1"});
    Click(m_frame->Main1(), "Command1");
    EXPECT_EQ(ShownPages(), QStringList{"S"});
    EXPECT_EQ(Texts(), TenTwoPly);
}

TEST_F(ConverterPageTest, UseYieldWithoutAYarnBeingEditedOnlyShowsTheYarnBank)
{
    Enter("Text1", "10/2");
    // findChild gives null when there is no such box, and the checks on it are then left out.
    auto* yield = m_frame->YarnBank()->findChild<QLineEdit*>("Text3");
    const QString before = yield ? yield->text() : QString();
    // A marker, so that the caption checked below can only have been set by the click.
    m_frame->SetCaption("before");
    Click(m_page, "Command2");
    EXPECT_EQ(ShownPages(), QStringList{"frmYarnBank"});
    EXPECT_EQ(m_frame->Caption(), "Yarn Information");
    if (yield) {
        EXPECT_EQ(yield->text(), before);
    }
}

// The add begun on the yarn bank stays open while its page is hidden, and that open edit is what
// lets Use Yield write into the box.
TEST_F(ConverterPageTest, UseYieldCopiesTheYardsPerPoundWhileAYarnIsEdited)
{
    auto* yield = m_frame->YarnBank()->findChild<QLineEdit*>("Text3");
    if (!yield)
        GTEST_SKIP() << "the yarn bank page has no yield box Text3 yet";
    Click(m_frame->YarnBank(), "Command1"); // "Add New Yarn"
    m_frame->HidePage(m_frame->YarnBank());
    Enter("Text1", "10/2");
    Click(m_page, "Command2");
    EXPECT_EQ(ShownPages(), QStringList{"frmYarnBank"});
    EXPECT_EQ(yield->text(), "4200");

    // copied exactly as shown, also when the figure comes to nothing
    Click(m_frame->Main1(), "Command1");
    m_frame->HidePage(m_frame->YarnBank());
    // Less than half a yard rounds to nothing and shows as an empty text, which must then replace
    // the 4200 copied before.
    Enter("Text5", "0.4");
    ASSERT_EQ(Box("Text5")->text(), "");
    Click(m_page, "Command2");
    EXPECT_EQ(yield->text(), "");
}

// Once a yarn has been added in this run, checking a count on the converter
// must still not reach into the yarn shown on the yarn bank.
TEST_F(ConverterPageTest, UseYieldAfterAnAddIsOverChangesNoStoredYarn)
{
    YarnBankPage* bank = m_frame->YarnBank();
    auto* yield = bank->findChild<QLineEdit*>("Text3");
    ASSERT_NE(yield, nullptr);
    const QString shown = yield->text();
    // Taken before any add, to be compared with the same record at the end.
    const QVariant stored = bank->Data1().Field("Yield");
    for (const char* ends : {"Command4", "Command2"}) { // "Cancel", and "Save/Update" of a finished add
        SCOPED_TRACE(ends);
        Click(bank, "Command1");
        // Only the add that is to be saved is given a name and a yield; the cancelled one is left
        // as it opened.
        if (QString(ends) == "Command2") {
            bank->SetBox("Text1", "4/2 Carpet warp");
            bank->SetBox("Text3", "1600");
        }
        Click(bank, ends);
        // The rest of the round means nothing while an edit is still open, so the test stops here
        // in that case.
        ASSERT_EQ(bank->Data1().Mode(), RecordNavigator::EditMode::None);
        m_frame->HidePage(bank);
        m_frame->ShowPage(m_page);
        Enter("Text1", "10/2");
        Click(m_page, "Command2");
        EXPECT_EQ(ShownPages(), QStringList{"frmYarnBank"});
        EXPECT_EQ(bank->Data1().Mode(), RecordNavigator::EditMode::None) << "no edit was started";
        EXPECT_FALSE(bank->Data1().HasPendingChanges());
        // The box must agree with the current record, so the converter's 4200 has not slipped in
        // as an unsaved text.
        EXPECT_EQ(yield->text(), bank->Data1().FieldText("Yield"));
    }
    // The adds may have left another record current, so the first one is made current again before
    // it is compared with the values taken at the start.
    bank->Data1().MoveFirst();
    EXPECT_EQ(bank->Data1().Field("Yield"), stored);
    EXPECT_EQ(bank->Box("Text3"), shown);
}

} // namespace

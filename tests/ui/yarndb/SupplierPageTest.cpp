// SPDX-License-Identifier: GPL-3.0-or-later
#include "YarnPagesFixture.h"

#include "yarndb/RecordNavigator.h"
#include "yarndb/SupplierPage.h"
#include "yarndb/YarnBankPage.h"

#include <QLabel>

using namespace carvolin;
using namespace carvolin::test;

namespace {

class SupplierTest : public YarnPagesFixture {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, since m_frame is used on the next line.
        YarnPagesFixture::SetUp();
        m_page = m_frame->Supplier();
        m_frame->HidePage(m_frame->Main1());
        m_frame->ShowPage(m_page);
    }

    // Reads the list on the yarn bank page, not on this one, so a test can see whether a supplier
    // change has reached the other page.
    QStringList PickList() { return Items(Find<QComboBox>(m_frame->YarnBank(), "Combo1")); }
    // Both buttons have to show. With just one of them showing, Saving and NotSaving are both
    // false, so neither can stand for the negation of the other.
    bool Saving() { return Shown(m_page, "Command2") && Shown(m_page, "Command6"); }
    bool NotSaving() { return !Shown(m_page, "Command2") && !Shown(m_page, "Command6"); }

    SupplierPage* m_page = nullptr;
};

TEST_F(SupplierTest, ShowsTheFirstSupplierInFieldsFoundByTheirLabels)
{
    EXPECT_EQ(Text(m_page, "Text2"), "Riverbend");
    EXPECT_EQ(Text(m_page, "Text1"), "1");
    EXPECT_FALSE(Shown(m_page, "Text1"));
    EXPECT_TRUE(NotSaving());
    // Starts at 2 because Text1 is the hidden field checked above. The ASSERT ends the test on a
    // missing label before buddy() is called on it.
    for (int i = 2; i <= 11; ++i) {
        auto* label = Find<QLabel>(m_page, QString("Label%1").arg(i));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->buddy(), Find<QWidget>(m_page, QString("Text%1").arg(i)));
    }
    EXPECT_EQ(Find<QLabel>(m_page, "Label11")->text(), "Web Site http://www.");
}

TEST_F(SupplierTest, ASavedSupplierIsOfferedOnTheYarnBankAtOnce)
{
    Click(m_page, "Command1");
    EXPECT_TRUE(Saving());
    EXPECT_EQ(Text(m_page, "Text2"), "");
    Type(m_page, "Text2", "Harbor Loom Works");
    Type(m_page, "Text5", "Portland");
    Type(m_page, "Text11", "harborloom.example");
    Click(m_page, "Command2");
    EXPECT_TRUE(NotSaving());
    // The list also fixes the order: the new supplier comes last, and the two last() checks below
    // depend on that.
    EXPECT_EQ(Stored("SupplierName", "Suppliers"),
              (QStringList{"Riverbend", "Old Mill", "Prairie Loom", "Harbor Loom Works"}));
    EXPECT_EQ(Stored("City", "Suppliers").last(), "Portland");
    EXPECT_EQ(Stored("Web URL  www", "Suppliers").last(), "harborloom.example");
    EXPECT_EQ(PickList(), (QStringList{"Riverbend", "Old Mill", "Prairie Loom", "Harbor Loom Works"}));
    EXPECT_GT(m_dialogs.PendingEventsCalls(), 0);
    // the yarn bank still shows its own yarn's supplier
    EXPECT_EQ(Find<QComboBox>(m_frame->YarnBank(), "Combo1")->currentText(), "Riverbend");
    // Refilling the list must not count as a change to the yarn on show, or a later move there
    // would have an edit to deal with that nobody made.
    EXPECT_FALSE(m_frame->YarnBank()->Data1().HasPendingChanges());
    EXPECT_EQ(Stored("Supplier"), (QStringList{"Riverbend", "Old Mill"}));
}

TEST_F(SupplierTest, AddThenCancelStoresNothingAndShowsTheSupplierBefore)
{
    // Starting from the second supplier tells a return to the one before apart from a jump to the
    // first: Old Mill is expected, not Riverbend.
    Find<QPushButton>(m_page->findChild<QWidget*>("Data1"), "MoveNext")->click();
    Click(m_page, "Command1");
    Type(m_page, "Text2", "Never kept");
    Click(m_page, "Command6");
    EXPECT_TRUE(NotSaving());
    EXPECT_EQ(Text(m_page, "Text2"), "Old Mill");
    EXPECT_EQ(Stored("SupplierName", "Suppliers"), (QStringList{"Riverbend", "Old Mill", "Prairie Loom"}));
}

TEST_F(SupplierTest, ARenamedSupplierRefillsTheListAndOldYarnsKeepTheOldName)
{
    Click(m_page, "Command5");
    EXPECT_TRUE(Saving());
    Type(m_page, "Text2", "Riverbend Fibers");
    Click(m_page, "Command2");
    EXPECT_EQ(PickList(), (QStringList{"Riverbend Fibers", "Old Mill", "Prairie Loom"}));
    // Yarns keep the supplier's name as their own text, so the rename reaches the pick list but
    // neither the stored yarns nor the one on show.
    EXPECT_EQ(Stored("Supplier"), (QStringList{"Riverbend", "Old Mill"}));
    EXPECT_EQ(Text(m_frame->YarnBank(), "Text5"), "Riverbend");
}

TEST_F(SupplierTest, MovingAwayFromAnEditStoresItAndEndsTheEdit)
{
    Click(m_page, "Command5");
    Type(m_page, "Text8", "(802) 555-0199");
    // No answer is scripted: an edit begun with Command5 is stored by the move itself, while
    // SupplierMoveTest covers typing alone, which is asked about.
    Find<QPushButton>(m_page->findChild<QWidget*>("Data1"), "MoveNext")->click();
    EXPECT_EQ(Stored("PhoneNumber", "Suppliers")[0], "(802) 555-0199");
    EXPECT_EQ(Text(m_page, "Text2"), "Old Mill");
    EXPECT_TRUE(NotSaving());
}

TEST_F(SupplierTest, DeleteAsksNamingTheSupplierThenShowsTheFirstAndTheYarnBankStillOffersTheName)
{
    Find<QPushButton>(m_page->findChild<QWidget*>("Data1"), "MoveLast")->click();
    Click(m_page, "Command4"); // nothing scripted: No
    ASSERT_EQ(Messages(), QStringList{"Delete This Supplier?\nPrairie Loom"});
    EXPECT_EQ(m_dialogs.Asked()[0].buttons, MessageButtons::YesNoDefaultNo);
    EXPECT_EQ(Stored("SupplierName", "Suppliers"), (QStringList{"Riverbend", "Old Mill", "Prairie Loom"}));

    m_dialogs.SetNextAnswer(MessageAnswer::Yes);
    Click(m_page, "Command4");
    EXPECT_EQ(Stored("SupplierName", "Suppliers"), (QStringList{"Riverbend", "Old Mill"}));
    EXPECT_EQ(Text(m_page, "Text2"), "Riverbend");
    // Three names against two stored rows: a delete does not refill the yarn bank's list, though a
    // save does.
    EXPECT_EQ(PickList(), (QStringList{"Riverbend", "Old Mill", "Prairie Loom"}));
}

// A supplier changed by typing while browsing, then the user moves on.
struct SupplierMoveCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    MessageAnswer answer;
    const char* storedCity;
    const char* shownSupplier;
    bool stillEditing;
};

// GoogleTest finds this by argument type when it prints a case; without it a failure would show
// the struct as raw bytes.
void PrintTo(const SupplierMoveCase& c, std::ostream* os)
{
    *os << c.name;
}

class SupplierMoveTest : public SupplierTest, public ::testing::WithParamInterface<SupplierMoveCase> {};

TEST_P(SupplierMoveTest, TypingShowsTheEditAndMovingOnAsksWhetherToSaveIt)
{
    const SupplierMoveCase& c = GetParam();
    ASSERT_TRUE(NotSaving());
    Type(m_page, "Text5", "Burlington");
    EXPECT_TRUE(Saving());
    m_dialogs.SetNextAnswer(c.answer);
    Find<QPushButton>(m_page->findChild<QWidget*>("Data1"), "MoveNext")->click();

    ASSERT_EQ(Messages(), QStringList{"Save Changes To This Supplier?\nRiverbend"});
    EXPECT_EQ(m_dialogs.Asked()[0].buttons, MessageButtons::YesNoCancel);
    // Yes stores Burlington and moves on to Old Mill. No moves on too but leaves the city as it
    // was, and Cancel stays on Riverbend with the edit open.
    EXPECT_EQ(Stored("City", "Suppliers")[0], c.storedCity);
    EXPECT_EQ(Text(m_page, "Text2"), c.shownSupplier);
    EXPECT_EQ(Saving(), c.stillEditing);
    EXPECT_EQ(NotSaving(), !c.stillEditing);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SupplierMoveTest,
    ::testing::Values(SupplierMoveCase{"Yes", MessageAnswer::Yes, "Burlington", "Old Mill", false},
                      SupplierMoveCase{"No", MessageAnswer::No, "<null>", "Old Mill", false},
                      SupplierMoveCase{"Cancel", MessageAnswer::Cancel, "<null>", "Riverbend", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SupplierTest, QuittingWithTypingUnsavedAsksAndYesStoresItBeforeTheEnd)
{
    Type(m_page, "Text5", "Burlington");
    // The question comes up inside close(), so the answer has to be waiting before that call.
    m_dialogs.SetNextAnswer(MessageAnswer::Yes);
    m_frame->close();
    EXPECT_EQ(Messages(), QStringList{"Save Changes To This Supplier?\nRiverbend"});
    EXPECT_EQ(Stored("City", "Suppliers")[0], "Burlington");
    EXPECT_TRUE(m_frame->HasEnded());
}

} // namespace

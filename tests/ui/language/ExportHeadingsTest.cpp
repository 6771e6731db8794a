// SPDX-License-Identifier: GPL-3.0-or-later
// An export made in another language: its headings and row words in the
// weaver's language when she reads it herself, in English for other
// programs, its figures with a point either way.
#include "core/materials/SampleDesigns.h"
#include "support/FrameFixture.h"
#include "support/TestSupport.h"

#include "materials/MaterialBillPage.h"

#include <QLineEdit>

using namespace carvolin;
using namespace carvolin::test;

namespace {

// One answer to the language question and the headings it should lead to. The Cancel row's english
// value is not read, because the test returns before that branch.
struct HeadingCase {
    const char* name;
    MessageAnswer answer; // to "Write the column headings in Deutsch?"
    bool english;
};

class ExportHeadingsTest : public FrameFixture, public ::testing::WithParamInterface<HeadingCase> {
protected:
    // googletest constructs the fixture before it calls SetUp, so German is already set when any
    // SetUp runs.
    ExportHeadingsTest() { m_language = QStringLiteral("de"); }
};

TEST_P(ExportHeadingsTest, TheBillsHeadingsAreTheWeaversOrEnglishAndItsFiguresHaveAPoint)
{
    const HeadingCase& c = GetParam();
    TwoWeftThreeWarp(m_state->Design);
    MaterialBillPage* page = m_frame->MaterialBill();
    Find<QLineEdit>(page, QStringLiteral("Text1"))->setText(QStringLiteral("10"));
    Click(page, QStringLiteral("Command1"));
    const QString out = m_dir.filePath(QStringLiteral("materials.csv"));
    // The file name and the answer are queued before the click, since the checks read the messages
    // and the file straight after it.
    m_dialogs.SetNextFileName(out);
    m_dialogs.SetNextAnswer(c.answer);
    Click(page, QStringLiteral("CommandCsv"));
    ASSERT_FALSE(Messages().isEmpty());
    EXPECT_TRUE(Messages().first().contains(QStringLiteral("Deutsch"))) << Messages().first().toStdString();
    const QString text = QString::fromUtf8(ReadBytes(out));
    // A cancelled export must leave no text to read. It returns here because splitting empty text
    // gives one line, which would fail the size check below.
    if (c.answer == MessageAnswer::Cancel) {
        EXPECT_TRUE(text.isEmpty()) << "nothing written";
        return;
    }
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    ASSERT_GT(lines.size(), 8);
    if (c.english) {
        // Expected and read text both pass through fromUtf8, so the byte order mark is treated
        // alike on both sides.
        EXPECT_TRUE(lines[0].startsWith(
            QString::fromUtf8("\xEF\xBB\xBFRow,Yarn Description,Color,Yield,Shots/Ends,Lbs/Yard,")))
            << lines[0].toStdString();
        // Three empty fields follow the row name, so 244 falls under Shots/Ends and 0.094 under
        // Lbs/Yard. The line breaks at both ends pin the whole row.
        EXPECT_TRUE(text.contains(QStringLiteral("\r\nWarp Totals,,,,244,0.094,0.003,0.946,0.015,10\r\n")));
    } else {
        // Only the absence of the English words is checked, so a reworded translation does not
        // break the test.
        EXPECT_FALSE(lines[0].contains(QStringLiteral("Yarn Description"))) << lines[0].toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("Warp Totals")));
        // the figures as files keep them, whatever the language
        EXPECT_TRUE(text.contains(QStringLiteral(",,,,244,0.094,0.003,0.946,0.015,10\r\n")))
            << text.toStdString();
    }
}

// Each name becomes part of a test's name, so it must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Answers, ExportHeadingsTest,
                         ::testing::Values(HeadingCase{"InGerman", MessageAnswer::Yes, false},
                                           HeadingCase{"ForOtherPrograms", MessageAnswer::No, true},
                                           HeadingCase{"Cancelled", MessageAnswer::Cancel, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/design/DesignFrameFixture.h"

#include "common/NumberEntry.h"
#include "common/NumberText.h"
#include "shell/MainFrame.h"

#include <QDir>
#include <QFile>

using namespace carvolin;
using namespace carvolin::test;

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A design goes from a German weaver to an English one unchanged: the
// figures typed with commas in German are kept, written and read with a
// point, so her file is byte for byte the file of the same design typed with
// points in English, and reads there with every figure the same.
class DesignAcrossLanguagesTest : public DesignFrameFixture {
protected:
    DesignAcrossLanguagesTest() { m_language = QStringLiteral("de"); }

    // The whole design through its pages: the construction, a weft and a
    // warp yarn from the bank, and the bill's yards woven.
    void TypeDesign(bool commas)
    {
        const auto figure = [commas](const char* pointed) {
            QByteArray text(pointed);
            if (commas)
                text.replace('.', ',');
            return text;
        };
        const QByteArray waste = figure("18.5"), length = figure("10.25"), reed = figure("10.1"),
                         picks = figure("20.5"), woven = figure("5.797");
        EnterConstruction({{"Text8", "12"},
                           {"Text1", "10"},
                           {"Text2", waste.constData()},
                           {"Text5", length.constData()},
                           {"Text3", reed.constData()},
                           {"Text6", "12"},
                           {"Text4", picks.constData()}});
        FillWeftAndOpenWarp();
        Choose(m_frame->Warp(), 1, "12");
        Click(m_frame->Warp(), QStringLiteral("Command2"));
        Click(m_frame->Warp(), QStringLiteral("Command8"));
        Find<QLineEdit>(m_frame->MaterialBill(), QStringLiteral("Text1"))
            ->setText(QString::fromLatin1(woven));
        Click(m_frame->MaterialBill(), QStringLiteral("Command1"));
    }
};

TEST_F(DesignAcrossLanguagesTest, ADesignSavedInGermanReadsInEnglishWithTheSameFigures)
{
    // one name in two folders: the file names itself
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("de")) &&
                QDir(m_dir.path()).mkpath(QStringLiteral("en")));
    const QString germanFile = m_dir.path() + QStringLiteral("/de/towels.txt");
    const QString englishFile = m_dir.path() + QStringLiteral("/en/towels.txt");
    ASSERT_TRUE(WritesDecimalComma()) << "the frame speaks German";
    TypeDesign(true);
    ASSERT_TRUE(m_dialogs.AskedOf(ScriptedDialogs::Kind::Message).isEmpty()) << LastMessage().toStdString();
    const FabricDesign german = m_state->Design;
    EXPECT_EQ(german.ReedWidth, Single(10.1));
    EXPECT_EQ(german.WarpLength, Single(5.797)) << "the yards woven the bill was worked out for";
    m_dialogs.SetNextFileName(germanFile);
    ASSERT_TRUE(m_frame->SaveFabricData());

    const LanguageForTest english(QStringLiteral("en"));
    ASSERT_FALSE(WritesDecimalComma());
    ASSERT_TRUE(m_frame->MakeNewFabric());
    TypeDesign(false);
    ASSERT_TRUE(m_dialogs.AskedOf(ScriptedDialogs::Kind::Message).isEmpty()) << LastMessage().toStdString();
    EXPECT_EQ(m_state->Design, german);
    m_dialogs.SetNextFileName(englishFile);
    ASSERT_TRUE(m_frame->SaveFabricData());
    QByteArray bytes = ReadAll(germanFile);
    ASSERT_FALSE(bytes.isEmpty());
    QByteArray englishBytes = ReadAll(englishFile);
    // the file's own name is the one line that may differ, by its folder
    bytes.replace(QFile::encodeName(m_dir.path() + QStringLiteral("/de/")), "");
    englishBytes.replace(QFile::encodeName(m_dir.path() + QStringLiteral("/en/")), "");
    EXPECT_EQ(bytes.toStdString(), englishBytes.toStdString());
    EXPECT_TRUE(bytes.contains("10.1")) << bytes.toStdString();
    EXPECT_FALSE(bytes.contains("10,1"));

    m_dialogs.SetNextFileName(englishFile);
    Click(m_frame->Main1(), QStringLiteral("Command4"));
    const FabricDesign readEnglish = m_state->Design;
    ASSERT_TRUE(m_frame->MakeNewFabric());
    m_dialogs.SetNextFileName(germanFile);
    Click(m_frame->Main1(), QStringLiteral("Command4"));
    EXPECT_EQ(m_state->Design, readEnglish) << "read in English, the German file is the English design";
    EXPECT_EQ(m_state->Design.ReedWidth, Single(10.1));
    EXPECT_EQ(m_state->Design.WarpWaste, Single(18.5));
    EXPECT_EQ(m_state->Design.PicksPerInch, Single(20.5));
    EXPECT_EQ(m_state->Design.WarpLength, Single(5.797));
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/WifWriter.h"
#include "../materials/SampleDesigns.h"
#include "common/Cp1252.h"
#include "preview/ClothThreads.h"
#include "preview/YarnColours.h"
#include "session/AppState.h"
#include "support/TestSupport.h"

#include <QHash>
#include <QMap>

#include <gtest/gtest.h>

using namespace carvolin;
using namespace carvolin::test;

namespace {

// A reader written from the format's description alone: an INI file of
// [SECTION] headers and key=value lines, ';' starting a comment, section and
// key names without regard to case.
class WifReader {
public:
    explicit WifReader(const QByteArray& bytes)
    {
        const QString text = DecodeCp1252(bytes);
        QString section;
        for (QString line : text.split(QStringLiteral("\r\n"))) {
            line = line.trimmed();
            if (line.isEmpty() || line.startsWith(u';'))
                continue;
            if (line.startsWith(u'[') && line.endsWith(u']')) {
                section = line.mid(1, line.size() - 2).trimmed().toUpper();
                m_order << section;
                m_sections[section];
                continue;
            }
            const qsizetype eq = line.indexOf(u'=');
            if (eq < 0) {
                m_badLines << line;
                continue;
            }
            m_sections[section].insert(line.left(eq).trimmed().toUpper(), line.mid(eq + 1).trimmed());
        }
    }

    bool Has(const QString& section) const { return m_sections.contains(section); }
    QString Value(const QString& section, const QString& key) const
    {
        return m_sections.value(section).value(key.toUpper());
    }
    int Int(const QString& section, const QString& key) const { return Value(section, key).toInt(); }
    double Double(const QString& section, const QString& key) const { return Value(section, key).toDouble(); }
    const QStringList& Order() const { return m_order; }
    const QStringList& BadLines() const { return m_badLines; }

    // A numbered section as a list, entry 1 first; a missing entry reads 0.
    QList<int> Numbered(const QString& section, int count) const
    {
        QList<int> values;
        for (int i = 1; i <= count; ++i)
            values << Int(section, QString::number(i));
        return values;
    }

    // The colour of every thread of the warp or the weft, through the palette.
    QList<QColor> ThreadColours(const QString& which) const
    {
        const int threads = Int(which, QStringLiteral("Threads"));
        QList<QColor> colours;
        for (int index : Numbered(which + QStringLiteral(" COLORS"), threads)) {
            const QStringList rgb = Value(QStringLiteral("COLOR TABLE"), QString::number(index)).split(u',');
            colours << (rgb.size() == 3 ? QColor(rgb[0].toInt(), rgb[1].toInt(), rgb[2].toInt()) : QColor());
        }
        return colours;
    }

private:
    QHash<QString, QHash<QString, QString>> m_sections;
    QStringList m_order;
    QStringList m_badLines;
};

// Stripes: navy 4 and natural 2 ends, twice, with three red edge ends (one
// left, two right); a weft of 2 gold and 1 heathered pick.
void StripedDesign(FabricDesign& d)
{
    d.ReedWidth = 1.25f;
    d.WarpRepeats = 2;
    d.PicksPerInch = 2;
    d.WarpLength = 0.1f; // 7.2 picks: two whole weft repeats
    AddWarp(d, QStringLiteral("Perle 5/2"), QStringLiteral("Navy"), 2100, 8, 0, 0, 4);
    d.Warp(1).YarnId = 11;
    d.Warp(1).CostPerPound = Currency::FromTenThousandths(225000);
    AddWarp(d, QStringLiteral("Coton égyptien"), QStringLiteral("Natural"), 8400, 4, 0, 0, 2);
    d.Warp(2).YarnId = 12;
    AddWarp(d, QStringLiteral("Linen, 16/2"), QStringLiteral("Red"), 2400, 3, 0, 0, 0);
    d.Warp(3).YarnId = 13;
    AddWeft(d, QStringLiteral("Tussah"), QStringLiteral("Gold"), 5000, 2, 0, 0);
    d.Weft(1).YarnId = 21;
    AddWeft(d, QStringLiteral("Shetland"), QStringLiteral("Heathered"), 1800, 1, 0, 0);
    d.Weft(2).YarnId = 22;
}

YarnColours StripeColours()
{
    YarnColours colours;
    colours.SetSwatch(11, QColor(0x1F, 0x4E, 0x79)); // the swatch wins over the name "Navy"
    return colours;
}

class WifWriterTest : public ::testing::Test {
protected:
    void SetUp() override { StripedDesign(m_state.Design); }
    AppState m_state;
};

TEST_F(WifWriterTest, AStripedDesignReadsBackWithItsThreadCountsAndColours)
{
    const QByteArray bytes =
        WriteWif(MakeWifDraft(m_state.Design, QStringLiteral("Stripes"), Weave::Plain, StripeColours()),
                 QStringLiteral("1.0.0"));
    const WifReader wif(bytes);
    EXPECT_TRUE(wif.BadLines().isEmpty()) << wif.BadLines().join(u'|').toStdString();
    EXPECT_EQ(wif.Value("WIF", "Version"), "1.1");
    EXPECT_EQ(wif.Value("WIF", "Source Program"), "Carvolin");
    EXPECT_EQ(wif.Value("TEXT", "Title"), "Stripes");
    for (const char* section : {"COLOR PALETTE", "TEXT", "WEAVING", "WARP", "WEFT", "COLOR TABLE",
                                "WARP COLORS", "WEFT COLORS", "THREADING", "TIEUP", "TREADLING"}) {
        EXPECT_TRUE(wif.Has(section)) << section;
        EXPECT_EQ(wif.Value("CONTENTS", section), "true") << section;
    }

    const QColor navy(0x1F, 0x4E, 0x79);
    const QColor natural = *ColourFromName(u"Natural");
    const QColor red(255, 0, 0);
    EXPECT_EQ(wif.Int("WARP", "Threads"), 15);
    EXPECT_EQ(wif.ThreadColours("WARP"), (QList<QColor>{red, navy, navy, navy, navy, natural, natural, navy,
                                                        navy, navy, navy, natural, natural, red, red}));
    const QColor gold(255, 215, 0);
    EXPECT_EQ(wif.Int("WEFT", "Threads"), 6);
    EXPECT_EQ(wif.ThreadColours("WEFT"),
              (QList<QColor>{gold, gold, NeutralGrey(), gold, gold, NeutralGrey()}));

    EXPECT_EQ(wif.Value("WARP", "Units"), "Inches");
    EXPECT_NEAR(wif.Double("WARP", "Spacing"), 1.0 / 12, 1e-6); // 15 ends in 1.25 inches
    EXPECT_NEAR(wif.Double("WEFT", "Spacing"), 0.5, 1e-9);
    EXPECT_EQ(wif.Int("WEAVING", "Shafts"), 2);
    EXPECT_EQ(wif.Int("WEAVING", "Treadles"), 2);
    EXPECT_EQ(wif.Value("WEAVING", "Rising Shed"), "true");
    EXPECT_EQ(wif.Numbered("THREADING", 4), (QList<int>{1, 2, 1, 2}));
    EXPECT_EQ(wif.Numbered("TREADLING", 6), (QList<int>{1, 2, 1, 2, 1, 2}));
    EXPECT_EQ(wif.Value("TIEUP", "1"), "1");
    EXPECT_EQ(wif.Value("TIEUP", "2"), "2");

    // the yarn data other programs have no place for
    EXPECT_EQ(wif.Int("PRIVATE CARVOLIN YARNS", "Yarns"), 5);
    EXPECT_EQ(wif.Value("PRIVATE CARVOLIN YARNS", "Warp 2 Description"), "Coton égyptien");
    EXPECT_EQ(wif.Value("PRIVATE CARVOLIN YARNS", "Warp 3 Description"), "Linen, 16/2");
    EXPECT_EQ(wif.Int("PRIVATE CARVOLIN YARNS", "Warp 1 Yarn Id"), 11);
    EXPECT_EQ(wif.Value("PRIVATE CARVOLIN YARNS", "Warp 1 Cost Per Pound"), "22.5000");
    EXPECT_EQ(wif.Int("PRIVATE CARVOLIN YARNS", "Weft 2 Yield"), 1800);
    EXPECT_EQ(wif.Int("PRIVATE CARVOLIN YARNS", "Weft 2 Palette"), 5);
    EXPECT_EQ(wif.Order().last(), "PRIVATE CARVOLIN YARNS");
}

TEST_F(WifWriterTest, MatchesTheHandCheckedFile)
{
    const QByteArray bytes =
        WriteWif(MakeWifDraft(m_state.Design, QStringLiteral("Stripes"), Weave::Plain, StripeColours()),
                 QStringLiteral("1.0.0"));
    const QByteArray expected = ReadBytes(QStringLiteral(EXCHANGE_FIXTURES "/stripes.wif"));
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(bytes, expected);
    // every line ends in CR LF, and the one accent is a single Windows-1252 byte
    EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n'));
    EXPECT_TRUE(bytes.contains("Coton \xE9gyptien"));
}

class WifWeaveTest : public ::testing::TestWithParam<Weave> {};

// Each draft written lifts, end by end and pick by pick, what the cloth
// picture shows.
TEST_P(WifWeaveTest, ThreadingTieUpAndTreadlingWeaveTheChosenWeave)
{
    AppState state;
    StripedDesign(state.Design);
    const Weave weave = GetParam();
    const WifReader wif(
        WriteWif(MakeWifDraft(state.Design, QStringLiteral("W"), weave, YarnColours()), QStringLiteral("1")));
    EXPECT_EQ(wif.Int("WEAVING", "Shafts"), WeaveShafts(weave));
    EXPECT_EQ(wif.Int("WEAVING", "Treadles"), WeaveTreadles(weave));
    const int ends = wif.Int("WARP", "Threads");
    const int picks = wif.Int("WEFT", "Threads");
    const QList<int> threading = wif.Numbered("THREADING", ends);
    const QList<int> treadling = wif.Numbered("TREADLING", picks);
    for (int end = 0; end < ends; ++end)
        for (int pick = 0; pick < picks; ++pick) {
            const QStringList lifted =
                wif.Value("TIEUP", QString::number(treadling[pick])).split(u',', Qt::SkipEmptyParts);
            EXPECT_EQ(lifted.contains(QString::number(threading[end])), WarpUp(weave, end, pick))
                << WeaveName(weave).toStdString() << " end " << end << " pick " << pick;
        }
}

INSTANTIATE_TEST_SUITE_P(Weaves, WifWeaveTest, ::testing::ValuesIn(AllWeaves()),
                         [](const ::testing::TestParamInfo<Weave>& info) {
                             return WeaveName(info.param).remove(u' ').remove(u'/').toStdString();
                         });

struct PicksCase {
    const char* name;
    float wovenLength;
    float picksPerInch;
    int picks;
};

class WifPicksTest : public ::testing::TestWithParam<PicksCase> {};

// The weft is written as whole repeats of its 3 picks.
TEST_P(WifPicksTest, TheWeftIsWholeRepeatsForTheWovenLength)
{
    AppState state;
    StripedDesign(state.Design);
    state.Design.WarpLength = GetParam().wovenLength;
    state.Design.PicksPerInch = GetParam().picksPerInch;
    const WifDraft draft = MakeWifDraft(state.Design, QStringLiteral("W"), Weave::Plain, YarnColours());
    EXPECT_EQ(static_cast<int>(draft.weftColours.size()), GetParam().picks);
    EXPECT_EQ(static_cast<int>(draft.treadling.size()), GetParam().picks);
    EXPECT_EQ(draft.weftRepeats * 3, GetParam().picks);
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, WifPicksTest,
    ::testing::Values(PicksCase{"NoLengthYetGivesOneRepeat", 0, 16, 3},
                      PicksCase{"NoPicksPerInchGivesOneRepeat", 5, 0, 3},
                      PicksCase{"ShorterThanARepeatGivesOne", 0.01f, 2, 3},
                      PicksCase{"TenYardsAtSixteen", 10, 16, 5760},
                      PicksCase{"AVeryLongWarpStopsAtTheLongestTreadling", 1000, 100, 32766}),
    [](const ::testing::TestParamInfo<PicksCase>& info) { return std::string(info.param.name); });

} // namespace

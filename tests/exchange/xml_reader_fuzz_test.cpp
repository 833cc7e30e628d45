// Random and mutated texts through the reader: it must always come back, quickly, with the sheet restored.
#include "exchange/xml_reader.h"
#include "fuzz_texts.h"
#include "platform/prompts.h"
#include "reader_test_support.h"
#include "sheets/role_switch.h"

#include <QAction>
#include <gtest/gtest.h>
#include <random>

using namespace ImportExport;

namespace {

// Answers every message box at random; the reader asks nothing else.
class RandomAnswers final : public Prompts::Backend {
public:
    explicit RandomAnswers(std::mt19937& random) : random_(random) { Prompts::setBackend(this); }
    ~RandomAnswers() override { Prompts::setBackend(nullptr); }

    int messages = 0;

    int messageBox(const QString&, int, const QString&) override
    {
        ++messages;
        return random_() % 2 ? Prompts::vbOK : Prompts::vbCancel;
    }
    std::optional<QString> inputBox(const QString&, const QString&, const QString&) override { return Unexpected(); }
    std::optional<Prompts::FileDialogResult> openFile(const Prompts::FileDialogRequest&) override { return Unexpected(); }
    std::optional<Prompts::FileDialogResult> saveFile(const Prompts::FileDialogRequest&) override { return Unexpected(); }
    QAction* popupMenu(QMenu&, const QPoint&) override { return Unexpected(); }
    int runModal(QDialog&) override { return Unexpected(); }

private:
    struct Nothing {
        template <typename T> operator T() const { return T{}; }
    };
    static Nothing Unexpected()
    {
        ADD_FAILURE() << "the reader asked for something other than a message box";
        return {};
    }
    std::mt19937& random_;
};

// A fingerprint of the cells the fuzz texts can reach.
std::vector<QStringList> Snapshot(const Grid::GridModel& sheet)
{
    return sheet.GetBlock(Grid::Range::Block(1, 1, 120, 5));
}

} // namespace

TEST(ImportXmlFuzz, RandomAndMutatedTextsAlwaysComeBackRestored)
{
    std::mt19937 random(20240611);
    RandomAnswers answers(random);
    const std::vector<QString> seeds = {
        FixtureText("cast_attribute.xml"), FixtureText("cast_element.xml"), FixtureText("crew_attribute.xml"),
        FixtureText("crew_element.xml"), FixtureText("empty_cast_element.xml"), FixtureText("empty_crew_attribute.xml"),
    };

    int imported = 0;
    // One set of sheets for all runs: each run starts from what the last one left.
    ReaderSheets s;
    for (int i = 0; i < 3000; ++i) {
        const QString text = i % 3 == 0 ? RandomText(random) : Mutated(seeds[random() % seeds.size()], random);
        s.options.append = random() % 2;
        s.askAnswer = random() % 4 != 0;
        s.calls.clear();
        if (random() % 8 == 0)
            s.cast.SetValue(Grid::Range::Block(4, 1, 10000, 5), QString());
        if (random() % 2)
            ReaderSheets::PutRows(s.cast, {{"Old", "", "Cast", "Role"}});
        // The order switch moves the whole data area each way, so only some runs take it.
        if (i % 100 == 0)
            Sheets::RoleSwitchSub(s.cast, s.roleSwitch, true, QStringLiteral("Yes"), false);
        else if (s.roleSwitch)
            Sheets::RoleSwitchSub(s.cast, s.roleSwitch, true, QStringLiteral("No"), false);
        const std::vector<QStringList> cast = Snapshot(s.cast), crew = Snapshot(s.crew);

        const ImportResult result = s.Import(text);

        ASSERT_TRUE(s.cast.ScreenUpdating()) << text.toStdString();
        ASSERT_EQ(Sheets::IsRoleFirstOrder(s.cast), s.roleSwitch) << text.toStdString();
        if (result == ImportResult::Cancelled || result == ImportResult::NotCastCrewData) {
            ASSERT_EQ(Snapshot(s.cast), cast) << text.toStdString();
            ASSERT_EQ(Snapshot(s.crew), crew) << text.toStdString();
        }
        imported += result == ImportResult::Imported;
    }
    EXPECT_GT(imported, 100) << "the mutations should leave many texts readable";
    EXPECT_GT(answers.messages, 100);
}

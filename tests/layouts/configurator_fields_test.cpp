// The configurator's field arithmetic and its list order, without a window.
#include "layouts/configurator_fields.h"
#include "layouts/control_selection.h"
#include "layouts/layout_format.h"

#include <gtest/gtest.h>

using namespace Layouts;

namespace {

// Types each key into a number field the way the key filter and the field do together.
struct Typed {
    QString text;
    int applies = 0;
    std::optional<QString> lastApplied;
};

// Each key meets the text as the keys before it left it, and typing only appends, as with the
// cursor at the end. The keys 1, a, 2 on an empty field give "1", still "1" after the a, then
// "12".
Typed TypeInto(QString text, const QString& keys, bool stepField)
{
    Typed result;
    for (QChar key : keys) {
        const FieldKey outcome = stepField ? StepFieldKey(text, QString(key)) : NumberFieldKey(text, QString(key));
        // Taken over before the outcome is looked at, so that lastApplied records the new number
        // and not the one the key started from.
        if (outcome.NewText)
            text = *outcome.NewText;
        // Codes below 32 are control characters: the filter may pass them, but they put no text
        // into the field.
        if (outcome.Outcome == KeyOutcome::Pass && key.unicode() >= 32)
            text += key;
        if (outcome.Outcome == KeyOutcome::Apply) {
            ++result.applies;
            result.lastApplied = text;
        }
    }
    result.text = text;
    return result;
}

} // namespace

TEST(ConfiguratorFields, KeysOfTheNumberAndStepFields)
{
    // In the number field "q" adds 100 and "a" takes 100 off, but only if at least 1 is left: 101
    // goes to 1, while 100 stays and nothing is applied. Raising stops at 20000, so 19950 does not
    // become 20050 and 99999 comes down. Return applies 25000 with the text as typed; limiting
    // such a number is left to ApplyField. In the step field 32767 stays, as another 100 would not
    // fit in 16 bits.
    const struct {
        const char* field;
        const char* keys;
        bool step;
        const char* text;
        int applies;
    } rows[] = {
        {"150", "a", false, "50", 1},    {"100", "a", false, "100", 0},  {"101", "a", false, "1", 1},
        {"2055", "q", false, "2155", 1}, {"", "q", false, "", 0},         {"", "a", false, "", 0},
        {"", "1a2", false, "12", 0},     {"12", "Q-x ", false, "12", 0},  {"19950", "q", false, "20000", 1},
        {"99999", "q", false, "20000", 1}, {"25000", "\r", false, "25000", 1}, {"abc", "q", false, "abc", 0},
        // The step field changes without applying, and "a" lowers it from 100 on.
        {"100", "a", true, "0", 0},      {"99", "a", true, "99", 0},      {"200", "q", true, "300", 0},
        {"32767", "q", true, "32767", 0}, {"", "q", true, "", 0},        {"20", "a", true, "20", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.field) + " + " + row.keys);
        const Typed typed = TypeInto(QString::fromLatin1(row.field), QString::fromLatin1(row.keys), row.step);
        EXPECT_EQ(typed.text, QString::fromLatin1(row.text));
        EXPECT_EQ(typed.applies, row.applies);
    }
    // Keys that type nothing (arrows, Delete) and control characters reach the field.
    EXPECT_EQ(NumberFieldKey(QStringLiteral("5"), QString()).Outcome, KeyOutcome::Pass);
    // 0x16 is the text that Ctrl+V delivers, so a filter that swallowed it would keep the field
    // from seeing the paste key.
    EXPECT_EQ(NumberFieldKey(QStringLiteral("5"), QStringLiteral("\x16")).Outcome, KeyOutcome::Pass);
}

TEST(ConfiguratorFields, ApplyClampsAndRefusesWhatIsNoNumber)
{
    // No value means the text is refused. Above 20000 the value is cut and the field's text
    // rewritten; below -32768, the smallest 16-bit number, only the value is cut and the text
    // stays. A number too long for an int counts as too large, not as no number.
    const struct {
        const char* text;
        std::optional<int> value;
        std::optional<QString> newText;
    } rows[] = {
        {"2055", 2055, std::nullopt},        {"20000", 20000, std::nullopt},   {"20001", 20000, QStringLiteral("20000")},
        {"99999", 20000, QStringLiteral("20000")}, {"-150", -150, std::nullopt}, {"-99999", -32768, std::nullopt},
        {"", std::nullopt, std::nullopt},     {"12a", std::nullopt, std::nullopt}, {"1 2", std::nullopt, std::nullopt},
        {"99999999999999999999999", 20000, QStringLiteral("20000")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        const std::optional<FieldApply> apply = ApplyField(QString::fromLatin1(row.text));
        // Stops the test on a mismatch, so the dereference of row.value below cannot meet an empty
        // optional.
        ASSERT_EQ(apply.has_value(), row.value.has_value());
        if (apply) {
            EXPECT_EQ(apply->Value, *row.value);
            EXPECT_EQ(apply->NewText, row.newText);
        }
    }
}

TEST(ConfiguratorFields, MoveButtonsStopAtTheClientArea)
{
    using D = MoveDirection;
    // Up and Left subtract the step and stop at 0; Down and Right add it and stop at extent -
    // size. From 8600 a step of 200 would give 8800, past 9000 - 300 = 8700, so 8700 comes back
    // with within false. A control larger than the area gets a negative limit, 9000 - 12000 =
    // -3000. The sum 32000 + 32767 is first cut to 32767, which lies below the limit of 40000, so
    // within stays true.
    const struct {
        D direction;
        int position;
        const char* step;
        int extent, size;
        std::optional<int> value;
        // Not compared in the rows without a value, where the step is no number and no move
        // results.
        bool within;
    } rows[] = {
        {D::Up, 150, "200", 9000, 300, 0, false},       {D::Up, 200, "200", 9000, 300, 0, true},
        {D::Up, 500, "200", 9000, 300, 300, true},      {D::Left, 50, "100", 9000, 300, 0, false},
        {D::Down, 8500, "200", 9000, 300, 8700, true},  {D::Down, 8600, "200", 9000, 300, 8700, false},
        {D::Right, 100, "200", 9000, 300, 300, true},   {D::Down, 0, "200", 9000, 12000, -3000, false},
        {D::Up, 400, "0", 9000, 300, 400, true},         {D::Up, 400, "", 9000, 300, std::nullopt, true},
        {D::Up, 400, "x", 9000, 300, std::nullopt, true}, {D::Right, 32000, "32767", 40000, 0, 32767, true},
        {D::Up, -32000, "32767", 9000, 0, 0, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << int(row.direction) << " " << row.position << " " << row.step);
        const std::optional<MoveResult> moved =
            MoveByStep(row.direction, row.position, QString::fromLatin1(row.step), row.extent, row.size);
        ASSERT_EQ(moved.has_value(), row.value.has_value());
        if (moved) {
            EXPECT_EQ(moved->Value, *row.value);
            EXPECT_EQ(moved->WithinLimit, row.within);
        }
    }
}

TEST(ControlSelection, TheOrderHoldsEveryLayoutControlOnceAndDiffersFromTheFilesOrder)
{
    const std::span<const QStringView> order = SelectionOrder();
    // An assertion, because the lookups below reach index 53 and would run past the end of a
    // shorter list.
    ASSERT_EQ(order.size(), 54u);
    EXPECT_EQ(order[0], u"cb_export");
    EXPECT_EQ(order[3], u"SheetCast");
    EXPECT_EQ(order[43], u"combo_layoutname");
    EXPECT_EQ(order[53], u"Frame10");
    for (const LayoutControlEntry& entry : LayoutControls())
        EXPECT_EQ(std::count(order.begin(), order.end(), entry.Name), 1) << entry.Name.toString().toStdString();
}

TEST(ControlSelection, GridsCaptionlessControlsAndFramesAreToldApartByName)
{
    struct Row {
        const char* name;
        bool grid, captionless, captionKey;
        std::optional<int> frame;
    };
    // Frame names count only in the exact spelling Frame1 to Frame10: another case, a leading zero
    // or a number outside 1 to 10 makes them unknown names. Frames have a caption key like
    // ordinary controls; grids, captionless controls and unknown names have none.
    const Row rows[] = {
        {"SheetCast", true, false, false, {}},      {"SheetCrew", true, false, false, {}},
        {"list_crewroles", false, true, false, {}}, {"cb_moveup", false, true, false, {}},
        {"cb_movedown", false, true, false, {}},    {"combo_layoutname", false, true, false, {}},
        {"cb_export", false, false, true, {}},      {"check_append", false, false, true, {}},
        {"Frame1", false, false, true, 1},          {"Frame10", false, false, true, 10},
        {"Frame0", false, false, false, {}},        {"Frame11", false, false, false, {}},
        {"frame1", false, false, false, {}},        {"Frame01", false, false, false, {}},
        {"no_such_control", false, false, false, {}},
    };
    for (const Row& row : rows) {
        const QString name = QString::fromLatin1(row.name);
        SCOPED_TRACE(row.name);
        EXPECT_EQ(IsGrid(name), row.grid);
        EXPECT_EQ(IsCaptionless(name), row.captionless);
        EXPECT_EQ(HasCaptionKey(name), row.captionKey);
        EXPECT_EQ(FrameNumber(name), row.frame);
        EXPECT_EQ(IsFrame(name), row.frame.has_value());
    }
    const std::span<const QStringView> order = SelectionOrder();
    // Four is the number of captionless rows in the table above, so a fifth such control in the
    // order would fail here.
    EXPECT_EQ(std::count_if(order.begin(), order.end(), [](QStringView name) { return IsCaptionless(name); }), 4);
}

TEST(ControlSelection, TheFirstControlInOrderWinsAndNoMatchFindsNothing)
{
    // cb_appendcustom reads like cb_appendvoice; it lies earlier in the file's order but later in this one.
    const auto texts = [](QStringView control) -> std::optional<QString> {
        if (control == u"cb_appendvoice" || control == u"cb_appendcustom")
            return QStringLiteral("Append (voice)");
        if (control == u"cb_export")
            return QStringLiteral("Export");
        // Every other control answers with its own name, so none of them can match the texts
        // searched for below.
        return control.toString();
    };
    EXPECT_EQ(FindControlByText(QStringLiteral("Append (voice)"), texts), std::optional<QStringView>(u"cb_appendvoice"));
    EXPECT_EQ(FindControlByText(QStringLiteral("Export"), texts), std::optional<QStringView>(u"cb_export"));
    EXPECT_FALSE(FindControlByText(QStringLiteral("export"), texts));
    EXPECT_FALSE(FindControlByText(QString(), texts));
}

TEST(ControlSelection, TheListSortsWithoutRegardToCaseAndListsTheFramesInUse)
{
    const QStringList frames = {QStringLiteral("Frame 1"), QStringLiteral("Frame 2"), QStringLiteral("Frame 3")};
    const QStringList texts = {QStringLiteral("export"), QStringLiteral("Cut"), QStringLiteral("Append"),
                               QStringLiteral("Cut")};
    // Four texts, the extra entry and the first two frames make seven. Equal texts are both kept,
    // and "export" sorts before "Frame 1" despite its small letter.
    EXPECT_EQ(ControlListEntries(texts, QStringLiteral("Display Both Sheets"), frames, 2),
              (QStringList{"Append", "Cut", "Cut", "Display Both Sheets", "export", "Frame 1", "Frame 2"}));
    // The frame count is held between 0 and the number of names: -3 gives 4 + 1 + 0 entries, 12
    // gives 4 + 1 + 3.
    EXPECT_EQ(ControlListEntries(texts, QStringLiteral("Both"), frames, -3).size(), 5);
    EXPECT_EQ(ControlListEntries(texts, QStringLiteral("Both"), frames, 12).size(), 8);
    // A new entry goes behind one that is equal but for case: "b" lands after "B", at index 2.
    EXPECT_EQ(SortedPosition({"a", "B", "c"}, QStringLiteral("b")), 2);
    EXPECT_EQ(SortedPosition({}, QStringLiteral("b")), 0);
}

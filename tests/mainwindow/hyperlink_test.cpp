// Link boxes: their look under the pointer and what a click hands to the shell service.
#include "common/test_environment.h"
#include "mainwindow/hyperlink.h"

#include "platform/twips.h"

#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

using namespace basHyperlink;

namespace {

using Call = RecordingShell::Call;

} // namespace

TEST(LinkBox, ClickOpensTheTargetByItsStart)
{
    struct Case {
        QString target;
        std::vector<Call> expected;
    } cases[] = {
        {"www.x.org", {{Call::Url, "http://www.x.org", {}, true}}},
        {"http://x", {{Call::Url, "http://x", {}, true}}},
        {"mailto:a@b?subject=Marvane", {{Call::Url, "mailto:a@b?subject=Marvane", {}, false}}},
        {"App:/srv/f.abc", {{Call::Document, "/srv/f.abc", {}, false}}},
        {"https://x", {}},
        {"WWW.x", {}},
        {"HTTP://x", {}},
        {"ftp://x", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target.toStdString());
        // A new environment for each case starts with an empty list of calls, so the count below
        // belongs to this one click.
        TestEnvironment env;
        QWidget owner;
        LinkBox box(&owner);
        MakeHyperlink(box, "text", c.target, &owner);
        StyleHyperlink(box);
        QTest::mouseClick(&box, Qt::LeftButton);
        // Stops the test if the counts differ, since the loop below indexes the recorded calls by
        // the expected ones.
        ASSERT_EQ(env.shell.calls().size(), c.expected.size());
        for (size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(env.shell.calls()[i].kind, c.expected[i].kind);
            EXPECT_EQ(env.shell.calls()[i].target, c.expected[i].target);
            EXPECT_EQ(env.shell.calls()[i].maximised, c.expected[i].maximised);
        }
    }
}

TEST(LinkBox, DocumentWithoutProgramOffersTheChoiceOfOne)
{
    for (Shell::OpenResult result : {Shell::OpenResult::ok, Shell::OpenResult::noAssociation,
                                     Shell::OpenResult::notFound, Shell::OpenResult::other}) {
        TestEnvironment env;
        // The shell's answer is set before the call, because OpenDocument decides by it whether a
        // second call follows.
        env.shell.documentResult = result;
        OpenDocument("/srv/f.abc");
        // Only a missing association leads to the choice of a program. A file that is not found or
        // any other failure ends after the first call.
        const bool offered = result == Shell::OpenResult::noAssociation;
        ASSERT_EQ(env.shell.calls().size(), offered ? 2u : 1u);
        if (offered) {
            EXPECT_EQ(env.shell.calls()[1].kind, Call::OpenWith);
            EXPECT_EQ(env.shell.calls()[1].target, "/srv/f.abc");
        }
    }
}

TEST(LinkBox, HoverLookInsideTheBoxEdgesIncluded)
{
    TestEnvironment env;
    QWidget owner;
    QPalette ownerPalette = owner.palette();
    // An unusual colour, so that finding it in the box means it was taken from the owner and is
    // not a default.
    ownerPalette.setColor(owner.backgroundRole(), QColor(1, 2, 3));
    owner.setPalette(ownerPalette);
    LinkBox box(&owner);
    // Measures are twips: 3000 by 300 is a box of 200 by 20 pixels.
    Twips::Move(&box, 0, 0, 3000, 300);
    MakeHyperlink(box, "www.x.org", "www.x.org", &owner);
    StyleHyperlink(box);
    EXPECT_EQ(box.palette().color(QPalette::Base), QColor(1, 2, 3)) << "the owner's background";
    EXPECT_TRUE(box.isReadOnly());
    EXPECT_FALSE(box.hasFrame());
    EXPECT_EQ(box.focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(box.Tag, "www.x.org");
    EXPECT_EQ(ForeColor(box), QColor(57, 107, 165));
    EXPECT_FALSE(IsUnderlined(box));

    // The edges belong to the box: (3000, 300) still has the hover look, while 3001 across or 301
    // down is outside. Negative coordinates are outside as well.
    struct Point {
        double x, y;
        bool inside;
    } points[] = {{0, 0, true}, {3000, 300, true}, {1500, 150, true}, {3001, 10, false}, {10, 301, false}, {-1, -1, false}};
    for (const Point& p : points) {
        SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
        HyperlinkMouseMove(box, p.x, p.y);
        EXPECT_EQ(ForeColor(box), p.inside ? QColor(255, 0, 0) : QColor(57, 107, 165));
        EXPECT_EQ(IsUnderlined(box), p.inside);
    }
    // The last two arguments are the normal and the hover colour, in that order. Inside the box
    // the second applies, outside it the first.
    HyperlinkMouseMove(box, 5, 5, 0x00FF00, 0xFF0000);
    EXPECT_EQ(ForeColor(box), QColor(0, 0, 255)) << "a custom hover colour, blue in 0xBBGGRR";
    HyperlinkMouseMove(box, -1, -1, 0x00FF00, 0xFF0000);
    EXPECT_EQ(ForeColor(box), QColor(0, 255, 0));

    // The pointer moving over the box, then leaving it; a click restores the normal look before it opens.
    QMouseEvent move(QEvent::MouseMove, QPointF(10, 5), QPointF(10, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // Event positions are in pixels, so (10, 5) lies well inside the box of 200 by 20.
    QCoreApplication::sendEvent(&box, &move);
    EXPECT_TRUE(IsUnderlined(box));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&box, &leave);
    EXPECT_FALSE(IsUnderlined(box));
    // Puts the hover look back on, so that the click has something to undo.
    HyperlinkMouseMove(box, 10, 5);
    HyperlinkClick(box);
    EXPECT_FALSE(IsUnderlined(box));
    // The default colour again: the custom colours given above held only for those two calls.
    EXPECT_EQ(ForeColor(box), QColor(57, 107, 165));
    // One call in all, from the click; moving over the box and leaving it opened nothing.
    ASSERT_EQ(env.shell.calls().size(), 1u);
    EXPECT_EQ(env.shell.calls()[0].target, "http://www.x.org");
}

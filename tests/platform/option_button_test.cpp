// The option button wraps a caption that is wider than its room and answers a click anywhere on it.
#include "platform/option_button.h"

#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The rows in which the caption left ink, right of the indicator.
std::pair<int, int> InkRows(OptionButton& button)
{
    const QImage image = button.grab().toImage();
    const QRgb background = image.pixel(image.width() - 1, 0);
    int first = -1, last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 22; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < qGray(background) - 80) {
                if (first < 0)
                    first = y;
                last = y;
            }
    return {first, last};
}

} // namespace

TEST(OptionButton, CaptionWiderThanItsRoomTakesASecondLine)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(8.25);
    OptionButton button;
    button.setFont(font);
    button.resize(89, 33);

    button.setText(QStringLiteral("Elenco"));
    const auto [oneTop, oneBottom] = InkRows(button);
    button.setText(QStringLiteral("Equipe Técnica"));
    const auto [twoTop, twoBottom] = InkRows(button);
    ASSERT_GE(oneTop, 0);
    ASSERT_GE(twoTop, 0);
    // A second line roughly doubles the height the ink covers.
    EXPECT_GT(twoBottom - twoTop, 2 * (oneBottom - oneTop) - 2);

    // The second line is the control as much as the first.
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(60, twoBottom - 1));
    EXPECT_TRUE(button.isChecked());
}

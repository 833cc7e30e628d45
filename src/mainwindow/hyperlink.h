#pragma once
// Link boxes: borderless read-only text boxes that look and act like links on a web page. A box keeps its
// target in Tag; the pointer over it turns it to the hover colour, underlined; a click opens the target
// through the shell service. Colours are 0xBBGGRR numbers, red in the low byte.

#include <QLineEdit>
#include <QString>

class LinkBox final : public QLineEdit {
    Q_OBJECT
public:
    explicit LinkBox(QWidget* parent = nullptr);

    QString Tag;

Q_SIGNALS:
    // A left click released over the box.
    void Click();
    // The pointer moved over the box (x, y in twips of the box), or left it (-1, -1).
    void MouseMove(double x, double y);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
};

namespace basHyperlink {

inline constexpr int DefaultNormalColor = 10840889;  // RGB 57, 107, 165
inline constexpr int DefaultHoverColor = 255;        // red

// Text, target and the read-only, frameless look; with an owner, the owner's background.
void MakeHyperlink(LinkBox& box, const QString& text, const QString& target, const QWidget* owner = nullptr);
// The normal colour, no underline, the hand pointer.
void StyleHyperlink(LinkBox& box, int normalColor = DefaultNormalColor);
// Edges count as inside: 0 <= x <= width and 0 <= y <= height, in the box's twips.
bool IsInside(double x, double y, double width, double height);
// Hover look for a point inside the box, normal look otherwise.
void HyperlinkMouseMove(LinkBox& box, double x, double y, int normalColor = DefaultNormalColor,
                        int hoverColor = DefaultHoverColor);
// The normal look, then the target by its start (case-sensitive): "www." or "http://" a web page (with
// "http://" put in front of "www."), "mailto:" a new mail, "App:" a document; anything else nothing.
void HyperlinkClick(LinkBox& box, int normalColor = DefaultNormalColor);
// The file with the program the desktop associates with it; with none, the desktop's choice of program.
void OpenDocument(const QString& path);

// The box's look as it stands, for whoever needs to read it back.
QColor ForeColor(const LinkBox& box);
bool IsUnderlined(const LinkBox& box);

} // namespace basHyperlink

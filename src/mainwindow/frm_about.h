#pragma once
// The About box: the program's title and version, its home page and contact mail as links, and the credits
// window. Ctrl on its icon switches the hidden features on.

#include <QDialog>

class LinkBox;
class QFrame;
class QLabel;
class QPushButton;

// The program's own addresses, as the link boxes open them.
namespace AboutLinks {
inline constexpr char16_t HomePage[] = u"www.marvane.org";
inline constexpr char16_t MailAddress[] = u"marvane@marvane.org";
// "mailto:", the address and the program's title as the subject, blanks written as "%20".
QString MailTarget();
} // namespace AboutLinks

class frmAbout final : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    // Topmost, placed over the main window, the About texts (which load the credits window, hidden), the
    // version and title labels and the two links.
    void Load();
    void cb_thanks_Click();
    void cmdOK_Click();
    void picIcon_KeyDown(int keyCode, int shift);

    QLabel* picIcon = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    LinkBox* hyper_homepage = nullptr;
    QFrame* Line1 = nullptr;
    QLabel* lblDisclaimer = nullptr;
    LinkBox* hyper_mail = nullptr;
    QPushButton* cb_thanks = nullptr;
    QPushButton* cmdOK = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The About texts of one language, in their fixed order: the About caption, lblDisclaimer, the credits
// window's caption, cb_thanks. Either window that is not loaded yet is loaded by its first text, hidden; a
// language index outside the five sets nothing.
void SetTextsAbout(int language);

// Centred horizontally on the main window, its middle at one third of the main window's height.
void PlaceOverMainWindow(QWidget* window);

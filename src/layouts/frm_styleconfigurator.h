#pragma once
// The layout configurator: a small tool window above the main window in which the user picks a main-window
// control, moves, sizes, renames and hides it, adds frames, and names, loads and saves the layout.

#include "layouts/design_mode_selection.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <optional>

class Form1;
class LinkBox;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

class frm_StyleConfigurator final : public QWidget, public Layouts::DesignModeSelection {
    Q_OBJECT
public:
    static constexpr int NarrowWidth = 3045;
    static constexpr int WideWidth = 6100;
    static constexpr int ClientHeight = 7860;
    // The page of more layouts that the "get more" link opens.
    static constexpr const char* MoreLayoutsAddress = "http://www.marvane.org/layouts";

    explicit frm_StyleConfigurator(QWidget* parent = nullptr);
    ~frm_StyleConfigurator() override;

    // The opening steps: owner and topmost, the layout names, the current custom layout, the list.
    void Load();
    // The texts of the current language, the list rebuilt, the link's text.
    void Form_Resize();
    int WidthTwips() const { return widthTwips_; }

    void SetTextsStyleConfigurator(int language);
    void SetTextsStyleConfiguratorEnglish();
    void SetTextsStyleConfiguratorGerman();
    void SetTextsStyleConfiguratorDutch();
    void SetTextsStyleConfiguratorPortuguese();
    void SetTextsStyleConfiguratorBrazilPortuguese();

    // Puts the main window's Creator, Description and date into the fields.
    void ShowLayoutFields();
    // The control list with the frames in use; "Add Frame" follows them.
    void FillComboControl();
    void StatusControls(bool enabled);
    void SelectControl(const QString& displayText) override;
    void ShowInControlList(const QString& listText) override;
    QWidget* HideSelectedControl() override;
    QWidget* SelectedControl() const { return selected_; }
    QString SelectedControlName() const;

    void check_dragmode_Click();
    void cb_addframe_Click();
    void cb_extended_Click();
    void cb_load_Click();
    void cb_save_Click();
    void combo_stylename_Change();
    void combo_controls_Click();
    void cb_setcontrol_Click();
    void text_controlcaption_Change();
    void check_visibilitycontrol_Click();
    void cb_moveupcontrol_Click();
    void cb_movedowncontrol_Click();
    void cb_moveleftcontrol_Click();
    void cb_moverightcontrol_Click();
    // The apply step of a number field (Enter, or the focus leaving it for another control).
    void ValidateField(QLineEdit* field);

    QLabel* label_style = nullptr;
    QComboBox* combo_stylename = nullptr;
    QPushButton* cb_load = nullptr;
    QPushButton* cb_save = nullptr;
    LinkBox* hyper_getlayout = nullptr;
    QLineEdit* text_savedate = nullptr;
    QLabel* label_creator = nullptr;
    QLineEdit* text_creator = nullptr;
    QLabel* label_description = nullptr;
    QPlainTextEdit* text_description = nullptr;
    QFrame* Line1 = nullptr;
    QCheckBox* check_dragmode = nullptr;
    QLabel* label_selectcontrol = nullptr;
    QComboBox* combo_controls = nullptr;
    QLabel* label_controlcaption = nullptr;
    QLineEdit* text_controlcaption = nullptr;
    QToolButton* cb_moveupcontrol = nullptr;
    QCheckBox* check_visibilitycontrol = nullptr;
    QToolButton* cb_moveleftcontrol = nullptr;
    QToolButton* cb_moverightcontrol = nullptr;
    QToolButton* cb_movedowncontrol = nullptr;
    QLabel* label_StepSize = nullptr;
    QLineEdit* int_StepSize = nullptr;
    QLabel* label_controlwidth = nullptr;
    QLabel* label_controlheight = nullptr;
    QLineEdit* int_controlwidth = nullptr;
    QLineEdit* int_controlheight = nullptr;
    QLabel* label_posx = nullptr;
    QLabel* label_posy = nullptr;
    QLineEdit* int_controlposx = nullptr;
    QLineEdit* int_controlposy = nullptr;
    QPushButton* cb_setcontrol = nullptr;
    QPushButton* cb_addframe = nullptr;
    QFrame* Line2 = nullptr;
    QPushButton* cb_extended = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Form1* Main() const;
    QWidget* Control(QStringView name) const;
    std::optional<QString> DisplayTextOf(QStringView name) const;
    void SetWidthTwips(int width);
    void RefreshField(QLineEdit* field);
    void Move(int direction);

    QPointer<QWidget> selected_;
    QString selectedName_;
    QStringList styleNames_;
    int widthTwips_ = NarrowWidth;
    bool showingFields_ = false;
};
